/*
 * Runs the account-deletion page and the wipe behind it. The switch enables the delete button,
 * whose first press only changes the warning and whose second starts Delete as a routine. From
 * then on isDeletingData makes the page's handlers return at once. Delete clears the local data,
 * uploads the emptied save and checks each frame whether OnGameCloudFlush has confirmed it.
 * Success and timeout both end with a result page and the game quitting.
 */
#include "online/frontend/delete_account.h"

#include "engine/scene/application.h"
#include "engine/scene/log.h"
#include "engine/storage/device_flags.h"
#include "engine/storage/preference_store.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_toggle.h"
#include "online/tessel/tessel_login.h"

namespace sg {
namespace {
void Show(const Ref<Object>& o, bool on) {
  if (o) o->SetActive(on);
}
}  // namespace

void DeleteAccountController::Describe(Schema<DeleteAccountController>& s) {
  using D = DeleteAccountController;
  s.Field("Button_Delete_Yes", &D::Button_Delete_Yes);
  s.Field("Button_BackToDelete", &D::Button_BackToDelete);
  s.Field("Toggle_IsRead", &D::Toggle_IsRead);
  s.Field("Page_Delete", &D::Page_Delete);
  s.Field("Page_Contract", &D::Page_Contract);
  s.Field("Page_DeleteSuccess", &D::Page_DeleteSuccess);
  s.Field("Page_DeleteFail", &D::Page_DeleteFail);
  s.Field("Text_Alert1", &D::Text_Alert1);
  s.Field("Text_Alert2", &D::Text_Alert2);
  s.Field("UI_Option", &D::UI_Option);
  s.Operation("OnToggle_IsRead", &D::OnToggle_IsRead);
  s.Operation("OnButton_Delete_Yes", &D::OnButton_Delete_Yes);
  s.Operation("OnButton_Delete_No", &D::OnButton_Delete_No);
  s.Operation("OnButton_Contract", &D::OnButton_Contract);
  s.Operation("OnButton_Delete_BackToDelete", &D::OnButton_Delete_BackToDelete);
}

// Each time the page is enabled it starts over: first warning, switch off, delete button disabled
// and the press count back at zero.
void DeleteAccountController::OnEnable() {
  isDeleteButtonOn = false;
  Show(Text_Alert1, true);
  Show(Text_Alert2, false);
  Show(Page_Delete, true);
  Show(Page_Contract, false);
  if (Button_Delete_Yes) Button_Delete_Yes->SetInteractable(false);
  // Set without notifying, so resetting the page does not run the switch's own handler.
  if (Toggle_IsRead) Toggle_IsRead->SetIsOnWithoutNotify(false);
}

void DeleteAccountController::OnDestroy() {
  // The handler is attached only in Delete, so a page that was merely opened never touches the
  // profile service.
  if (subscribed_)
    skiff::ProfileService::Instance().FlushRemoteDataEvent -=
        skiff::Handler(this, &DeleteAccountController::OnGameCloudFlush);
}

void DeleteAccountController::OnToggle_IsRead() {
  if (isDeletingData) return;
  // Works both ways: turning the switch off disables the button again, and a missing switch counts
  // as off.
  if (Button_Delete_Yes) Button_Delete_Yes->SetInteractable(Toggle_IsRead && Toggle_IsRead->isOn);
}

void DeleteAccountController::OnButton_Delete_Yes() {
  if (isDeletingData) return;
  // The first press finds false, changes the warning and returns; the second finds true and goes
  // on to the wipe. Moving the switch in between does not reset this.
  if (!isDeleteButtonOn) {
    isDeleteButtonOn = true;
    Show(Text_Alert1, false);
    Show(Text_Alert2, true);
    return;
  }
  // Set before the routine starts, so a further press cannot begin a second wipe.
  isDeletingData = true;
  StartRoutine(Delete());
}

void DeleteAccountController::OnButton_Delete_No() {
  if (isDeletingData) return;
  object().SetActive(false);
  Show(UI_Option, true);
}

void DeleteAccountController::OnButton_Contract() {
  if (isDeletingData) return;
  Show(Page_Delete, false);
  Show(Page_Contract, true);
}

void DeleteAccountController::OnButton_Delete_BackToDelete() {
  if (isDeletingData) return;
  Show(Page_Delete, true);
  Show(Page_Contract, false);
}

Routine DeleteAccountController::Delete() {
  auto& app = Application::Current();
  auto& store = app.Service<PreferenceStore>();
  // Cleared before FileText() is read below, because that text is what gets uploaded over the
  // cloud save.
  store.DeleteAll();
  store.Flush();
  isOnlineDataCleaned = false;
  isVoteDataCleaned = false;
  std::string text = store.FileText();
  log::Info("原始json数据：" + text);
  skiff::Bytes bytes(text.begin(), text.end());
  log::Info("上传云存档byte数据：" + std::to_string(bytes.size()) + " bytes");
  auto& profile = skiff::ProfileService::Instance();
  auto handler = skiff::Handler(this, &DeleteAccountController::OnGameCloudFlush);
  profile.FlushRemoteDataEvent -= handler;
  profile.FlushRemoteDataEvent += handler;
  subscribed_ = true;
  // The id is kept so that OnGameCloudFlush can tell this upload's answer from those of other
  // uploads.
  flushId_ = profile.FlushRemoteData(bytes, uint32_t(bytes.size()));
  // No vote answer is awaited here, so the loop below really depends on isOnlineDataCleaned alone.
  isVoteDataCleaned = true;
  // Unscaled time keeps the limit in real seconds even if the game's time is slowed or paused.
  double started = app.clock().unscaledTime;
  auto& flags = app.Service<DeviceFlags>();
  flags.DeleteAll();
  flags.Save();
  TesselLogin::Logout("", "", false);
  for (;;) {
    // Tested before the time limit, so a confirmation that arrives as the limit passes still
    // counts as success.
    if (isOnlineDataCleaned && isVoteDataCleaned) {
      log::Info("注销账号成功，游戏即将重新开始");
      Show(Page_DeleteSuccess, true);
      break;
    }
    // At exactly 10 seconds the wait goes on; at 10.02 it ends in failure. The local save, the
    // device flags and the login are already gone by then, whatever became of the upload.
    if (app.clock().unscaledTime - started > 10) {
      log::Info("线上数据未删除，请检查网络后重试，游戏即将重新开始");
      Show(Page_DeleteFail, true);
      break;
    }
    co_await EndOfFrame();
  }
  co_await Wait(5s);
  app.Quit();
}

void DeleteAccountController::OnGameCloudFlush(const skiff::FlushDataResponseInfo& info) {
  // A save the game uploaded before the deletion may answer too; it says nothing of this one.
  if (info.AsyncId != flushId_) return;
  log::Info("OnGameCloudFlush");
  // A failed answer is only logged. The flag stays false, and the failure page appears once the 10
  // seconds have run out.
  if (info.Result.ErrorCode != skiff::SkiffErrorCode::Success) {
    log::Info("OnGameCloudFlush Fail");
    log::Info("云存档上传失败,失败代码: " + skiff::ToString(info.Result.ErrorCode));
    return;
  }
  log::Info("云存档删除成功");
  isOnlineDataCleaned = true;
}

}  // namespace sg
