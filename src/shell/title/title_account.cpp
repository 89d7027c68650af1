// The account pages of the title's options: the personal page, attribution, policies, account
// deletion, the permission settings, logout and the privacy assistant.
#include "core/account_link.h"
#include "core/game_controller.h"
#include "core/music.h"
#include "engine/scene/application.h"
#include "engine/scene/log.h"
#include "engine/ui/ui_text.h"
#include "shell/title/title_controller.h"

namespace sg {
namespace {
// The first page is shown, the second hidden, and either may be unset. Only the panels change:
// titlestate stays Option, which the button handlers on both pages rely on.
void Swap(Ref<Object>& show, Ref<Object>& hide) {
  if (show) show->SetActive(true);
  if (hide) hide->SetActive(false);
}
}  // namespace

void TitleController::InitPersonalInfo() {
  if (!UserNameObj) return;
  // A channel that matches none of these leaves the text as the scene has it.
  const std::string& channel = GameController::instance().loginChannel;
  if (channel == "Orbi") UserNameObj->SetText("Orbi用户");
  if (channel == "Yappa") UserNameObj->SetText("雅帕用户");
  if (channel == "Apple") UserNameObj->SetText("Apple用户");
  if (channel == "Guest") UserNameObj->SetText("游客");
}

void TitleController::OnPersonalInfoButton() {
  if (In(TitleState::Option)) Swap(UI_PersonalInfo, UI_Option);
}
// The way back is the same swap with its arguments turned round.
void TitleController::OnPersonalQuitButton() {
  if (In(TitleState::Option)) Swap(UI_Option, UI_PersonalInfo);
}
void TitleController::OnAttributionButton() {
  if (In(TitleState::Option)) Swap(UI_Attribution, UI_Option);
}
void TitleController::OnAttributionQuitButton() {
  if (In(TitleState::Option)) Swap(UI_Option, UI_Attribution);
}
void TitleController::OnPolicyContractButton() {
  if (In(TitleState::Option)) Swap(UI_PolicyContract, UI_Option);
}
void TitleController::OnDeleteAccountButtonOn() {
  if (In(TitleState::Option)) Swap(UI_DeleteAccount, UI_Option);
}

void TitleController::OnChangePermissionButton() {
  if (!In(TitleState::Option)) return;
  // A desktop has no application settings page to open; a phone's permission plug-in would.
  log::Info("OpenAppSettings");
}

void TitleController::OnLogoutButton() {
  if (In(TitleState::Option)) StartRoutine(Logout());
}

// Runs over about six seconds as a routine. The data is saved before the account is logged out,
// and the logged-out page shows during both waits: three seconds before the account call and three
// more before the login scene.
Routine TitleController::Logout() {
  log::Info("登录退出按钮。");
  GameController::instance().SaveDataToDisk();
  MyMusicManager::instance().StopMusic();
  if (PagePersonalInfo) PagePersonalInfo->SetActive(false);
  if (PageAccountLogouted) PageAccountLogouted->SetActive(true);
  co_await Wait(3s);
  AccountLink::Get().Logout("", "", false);
  co_await Wait(3s);
  Application::Current().LoadScene("LoginScene");
}

void TitleController::OnPrivacyAssistButton() {
  if (!In(TitleState::Option)) return;
  auto* pages = Application::Current().Find<PageAddresses>();
  // Parameters are appended with "&" from the start, so GetEncodeUrl has to return an address that
  // already carries a query.
  std::string url = AccountLink::Get().GetEncodeUrl(pages ? pages->privacyAssistant : "");
  // For a game id of 7 the tail becomes
  // "&game_id=7&source=lm_privacy&login_type=tessel&system_id=1&plat_id=1&role_id=0". Without
  // PageAddresses the id is empty and the other parameters are still added.
  url += "&game_id=" + (pages ? pages->privacyAssistantGameId : std::string()) + "&";
  url += "source=lm_privacy&";
  url += "login_type=tessel&";
  url += "system_id=1&";
  // One login channel gets plat_id 2; every other value, an empty one included, gets 1.
  url += GameController::instance().loginChannel == "Yappa" ? "plat_id=2&" : "plat_id=1&";
  url += "role_id=0";
  AccountLink::Get().OpenUrl(url);
}

}  // namespace sg
