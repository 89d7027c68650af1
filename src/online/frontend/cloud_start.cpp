// The login scene's second half: the cloud client's start after the account login, and the two
// answers the game waits for before the reminder.
#include "core/event_hub.h"
#include "core/game_controller.h"
#include "engine/scene/application.h"
#include "engine/scene/log.h"
#include "online/frontend/login_records.h"
#include "online/frontend/login_scene.h"
#include "online/frontend/online_settings.h"
#include "online/frontend/reconnect_handler.h"
#include "online/skiff/skiff_client.h"
#include "online/tessel/tessel_login.h"

namespace sg {
namespace {

using skiff::SigningState;
using skiff::SkiffErrorCode;
using skiff::SkiffResult;

// Codes 1 to 4 count as a reason to stop. With 0 or 5 StateChangeCallBack signs in again by
// itself.
bool IsStopReason(int32_t code) { return code >= 1 && code <= 4; }  // StopSessionReason

// The cached account login, converted; an empty login when the SDK has none.
skiff::SkiffLoginRet CachedLogin() {
  auto cached = TesselLogin::GetLoginRet();
  // An empty login converts without trouble: its texts become empty strings and its three tokens
  // carry no text.
  return TesselLoginRetToSkiffLoginRet(cached.value_or(TesselLoginRet{}));
}

void LogState(SigningState state, const SkiffResult& result) {
  log::Info(std::string("StateChangeCallBack state is : ") + skiff::ToString(state));
  log::Info("StateChangeCallBack ErrorCode is : " + skiff::ToString(result.ErrorCode));
  log::Info("StateChangeCallBack ExtCode2 is : " + std::to_string(result.ExtCode2));
}

}  // namespace

// The order matters: the client is initialized, then the handlers are attached, then the login is
// handed over, and SignIn comes last so that its state changes find a listener. A failed
// Initialize leaves before any handler is attached and brings the login buttons back.
void LoginScene::InitSkiff(const std::string& appId) {
  auto& client = skiff::SkiffClient::Instance();
  auto* settings = Application::Current().Find<OnlineSettings>();
  skiff::InitializeInfo info =
      skiff::InitializeInfo::From(settings ? settings->skiff : skiff::SkiffSettings{});
  if (!client.Initialize(info)) {
    log::Info("Init Skiff error!");
    ReLoginHandle();
    return;
  }
  // A second login on this scene (after a failed sign-in) must not hear every answer twice.
  auto state = skiff::Handler(this, &LoginScene::StateChangeCallBack);
  client.StateChangeEvent() -= state;
  client.StateChangeEvent() += state;
  // RemoveCloudHandlers does its work only while this is set, so it must follow the first handler
  // attached here.
  cloudHandlers_ = true;
  MyEventManager::TriggerEvent("Connect Start");
  auto flush = skiff::Handler(this, &LoginScene::OnGameCloudFlush);
  skiff::ProfileService::Instance().FlushRemoteDataEvent -= flush;
  skiff::ProfileService::Instance().FlushRemoteDataEvent += flush;
  log::Info("Skiff InitSkiff Start");
  client.SetLoginRet(CachedLogin(), appId);
  log::Info("Skiff SetLoginRet");
  client.SignIn(skiff::ChannelType::Orvix);
  showText("登录成功...");
}

// Signing in and signed out are only logged. A failure either signs in again or gives up, and a
// successful SignedIn moves on to fetching the player's data.
void LoginScene::StateChangeCallBack(SigningState state, const SkiffResult& result) {
  log::Info("StateChangeCallBack start");
  switch (state) {
    case SigningState::SignedOut:
    case SigningState::SigningIn:
      LogState(state, result);
      return;
    case SigningState::NetworkException:
    case SigningState::Error:
      LogState(state, result);
      // Both conditions must hold for a silent retry. PeerStopSession with ExtCode2 0 signs in
      // again, while the same error with ExtCode2 2, or another error with 0, falls through to the
      // failed login below.
      if (result.ErrorCode == SkiffErrorCode::PeerStopSession && !IsStopReason(result.ExtCode2)) {
        showText("自动重连中...");
        auto& client = skiff::SkiffClient::Instance();
        // The handlers from InitSkiff are still attached, so handing over the login and signing in
        // is enough.
        client.SetLoginRet(CachedLogin(), appid);
        client.SignIn(skiff::ChannelType::Orvix);
        return;
      }
      ReLoginHandle();
      // This shuts the client down and takes the handlers off, so the next login has to pass
      // through InitSkiff again. The message started by ReLoginHandle runs on in its routine
      // meanwhile.
      Logout();
      return;
    case SigningState::SignedIn:
      log::Info("StateChangeCallBack state SignedIn");
      // The state alone does not prove success, so the result is checked too. This path leaves the
      // client and its handlers in place.
      if (!result.IsSuccess()) {
        ReLoginHandle();
        log::Info("StateChangeCallBack Error");
        return;
      }
      log::Info("StateChangeCallBack Success");
      mSigningState = SigningState::SignedIn;
      if (auto* handler = SkiffReconnectHandler::Live()) handler->isCanReConnect = true;
      InitHandleAfterSignIn();
      return;
  }
}

// Both done flags are cleared before either request goes out. Clearing them later could wipe an
// answer that had already come, and the waiting routine would then never finish.
void LoginScene::InitHandleAfterSignIn() {
  isGetCloudSaveDone = false;
  isGetSurveyDone = false;
  showText("正在获取网络数据...");
  GetGameCloudFlush();
  GetVoteResult();
  StartRoutine(WaitForGetDateFromServer());
}

void LoginScene::GetGameCloudFlush() {
  log::Info("测试点:加一个云存档回调");
  auto& profile = skiff::ProfileService::Instance();
  auto load = skiff::Handler(this, &LoginScene::OnLoadRemoteData);
  profile.LoadRemoteDataEvent -= load;  // one merge per answer, however often we sign in
  // The handler is in place before the request goes out, and the answer arrives in
  // OnLoadRemoteData.
  profile.LoadRemoteDataEvent += load;
  profile.LoadRemoteData();
}

void LoginScene::GetVoteResult() {
  auto& extend = skiff::ExtendService::Instance();
  auto tally = skiff::Handler(this, &LoginScene::OnGetVoteResult);
  extend.GetVoteResultEvent -= tally;
  extend.GetVoteResultEvent += tally;
  // Tracked apart from cloudHandlers_ because this handler leaves with its first answer. OnDestroy
  // takes it off if that answer has not come.
  tallyHandler_ = true;
  extend.GetVoteResult(Vote_SetId);
}

// Settles which save the game uses: a download replaces the local file, LoadNoData starts a new
// one, and any other code leaves the local file as it is and marks the fetch as failed.
void LoginScene::OnLoadRemoteData(const skiff::LoadDataResponseInfo& info) {
  log::Info("OnLoadRemoteData");
  auto& gc = GameController::instance();
  bool usable = true;
  if (info.Result.ErrorCode == SkiffErrorCode::Success) {
    log::Info("云存档下载成功，覆盖本地存档");
    log::Info("云存档data: " + info.Data);
    gc.OverWriteSaveFile(info.Data);
  } else if (info.Result.ErrorCode == SkiffErrorCode::LoadNoData) {
    log::Info("暂时还没有云存档，在本地生成新存档");
    gc.CreateNewSaveFile();
  } else {
    log::Info("云存档下载失败，使用本地存档");
    usable = false;
  }
  log::Info("从本地读取存档");
  // Runs in all three cases and after the file was replaced or created, so the game's data follows
  // what is now on disk.
  gc.LoadDataFromDisk();
  isGetCloudSaveSuccess = usable;
  // Set last, because WaitForGetDateFromServer reads the success flag as soon as this one is true.
  isGetCloudSaveDone = true;
}

void LoginScene::OnGetVoteResult(const skiff::GetVoteResultResponse& response) {
  // One answer is enough, so the handler removes itself, and the cleared flag tells OnDestroy that
  // nothing is left to remove.
  skiff::ExtendService::Instance().GetVoteResultEvent -=
      skiff::Handler(this, &LoginScene::OnGetVoteResult);
  tallyHandler_ = false;
  bool success = response.Result.IsSuccess();
  if (success) {
    auto& gc = GameController::instance();
    for (const auto& item : response.vote_items) {
      log::Info("Vote id:" + std::to_string(item.vote_id) +
                ", count:" + std::to_string(item.count));
      // Only ids 1 to 3 are stored. Another id is just logged, and an id absent from the answer
      // leaves its total unchanged.
      if (item.vote_id == 1) gc.GirlName1TotalNum = item.count;
      if (item.vote_id == 2) gc.GirlName2TotalNum = item.count;
      if (item.vote_id == 3) gc.GirlName3TotalNum = item.count;
    }
  } else {
    log::Info("OnGetVoteResult, result:" + response.Result.ToString());
  }
  isGetSurveySuccess = success;
  // Set after a failure too, so a failed vote answer does not hold up the start of the game.
  isGetSurveyDone = true;
}

// Looks once a frame until both answers are in, in whichever order they come. Only the save
// decides whether the game goes on, since the vote totals are optional.
Routine LoginScene::WaitForGetDateFromServer() {
  while (!isGetCloudSaveDone || !isGetSurveyDone) co_await EndOfFrame();
  if (!isGetCloudSaveSuccess) {
    log::Info("无法取得网络数据");
    TryAgain();
    co_return;
  }
  // The vote outcome is passed on instead of being tested: with the save fetched and the votes
  // failed, the Reminder scene still loads and this is false.
  GameController::instance().IsSurveyDataGet = isGetSurveySuccess;
  log::Info("已经取得网络数据，游戏开始！");
  showText("已获取网络数据，游戏马上开始");
  // Only the handlers go here. Unlike Logout, this keeps the client initialized and signed in for
  // the scenes that follow.
  unInitSkiffCallBack();
  Application::Current().LoadScene("Reminder");
}

// Reports uploads in the log and changes no state, so nothing in the login waits for it.
void LoginScene::OnGameCloudFlush(const skiff::FlushDataResponseInfo& info) {
  log::Info("OnGameCloudFlush");
  log::Info(info.Result.ErrorCode == SkiffErrorCode::Success ? "OnGameCloudFlush Success"
                                                             : "OnGameCloudFlush Fail");
}

void LoginScene::Logout() {
  mSigningState = SigningState::SignedOut;
  UnInitSkiff();
}

// Ends the client as well as the handlers, which is why the successful path calls
// unInitSkiffCallBack instead.
void LoginScene::UnInitSkiff() {
  skiff::SkiffClient::Instance().UnInitialize();
  unInitSkiffCallBack();
}

void LoginScene::unInitSkiffCallBack() { RemoveCloudHandlers(true); }

// The state and upload handlers go first; the line then announces the download handler's going,
// as "加一个云存档回调" announced its coming.
void LoginScene::RemoveCloudHandlers(bool logged) {
  if (cloudHandlers_) {  // never made a client just to leave it
    skiff::SkiffClient::Instance().StateChangeEvent() -=
        skiff::Handler(this, &LoginScene::StateChangeCallBack);
    skiff::ProfileService::Instance().FlushRemoteDataEvent -=
        skiff::Handler(this, &LoginScene::OnGameCloudFlush);
  }
  if (logged) log::Info("减一个云存档回调");
  if (cloudHandlers_) {
    // Cleared in this second block because both blocks test it. A repeated call then removes
    // nothing, though it still writes the line above when asked to log. The vote handler is not
    // covered here.
    cloudHandlers_ = false;
    skiff::ProfileService::Instance().LoadRemoteDataEvent -=
        skiff::Handler(this, &LoginScene::OnLoadRemoteData);
  }
}

}  // namespace sg
