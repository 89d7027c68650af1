/*
 * Drives the login screen from the start of the account SDK to the hand-over to the cloud client.
 * Start shows the policy pop-up or asks for an automatic login, and the answers to automatic and
 * manual logins all come back through OnLoginRetEvent. A successful automatic login waits for the
 * player's start button, while a manual one goes straight on to InitSkiff. The screen's state lies
 * in which canvases are active, and the player's channel, name, picture and id are left in
 * GameController.
 */
#include "online/frontend/login_scene.h"

#include <map>

#include "core/game_controller.h"
#include "engine/scene/application.h"
#include "engine/scene/log.h"
#include "engine/storage/device_flags.h"
#include "engine/storage/preference_store.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/ui_toggle.h"
#include "online/frontend/login_records.h"
#include "online/frontend/online_settings.h"
#include "online/frontend/vigla.h"
#include "online/tessel/message_center.h"
#include "online/tessel/tessel.h"
#include "online/tessel/tessel_ids.h"
#include "online/tessel/tessel_login.h"
#include "online/tessel/tessel_tools.h"
#include "online/tessel/tessel_web_view.h"

namespace sg {
namespace {

// An object not set in the scene is skipped, so callers need no check of their own.
void Show(const Ref<Object>& o, bool on) {
  if (o) o->SetActive(on);
}

DeviceFlags& Flags() { return Application::Current().Service<DeviceFlags>(); }

const OnlineSettings& Settings() {
  // Static, so that the returned reference stays valid when the application provides no settings.
  static const OnlineSettings kNone;
  auto* s = Application::Current().Find<OnlineSettings>();
  return s ? *s : kNone;
}

// The scene comes before the language choice, so each status line also reads in English.
std::string Bilingual(const std::string& text) {
  static const std::map<std::string, std::string> kEnglish = {
      {"正在连接，请稍候...", "Connecting, please wait..."},
      {"登录中...", "Signing in..."},
      {"登录失败", "Sign-in failed"},
      {"登录成功...", "Signed in..."},
      {"自动重连中...", "Reconnecting..."},
      {"正在获取网络数据...", "Fetching your data..."},
      {"已获取网络数据，游戏马上开始", "Data received, the game begins"},
  };
  auto it = kEnglish.find(text);
  // The whole text must match, dots included. A line without an entry is shown alone.
  return it == kEnglish.end() ? text : text + "\n" + it->second;
}

// What the screen and the profile show for a channel. The names are fixed per channel, and picture
// says whether the login's PictureUrl is used or an empty text takes its place.
struct ChannelRow {
  const char* channel;
  const char* accountText;
  const char* userName;
  bool picture;
};
constexpr ChannelRow kChannels[] = {
    {TesselChannel::Yappa, "已登录雅帕账号", "雅帕玩家", true},
    {TesselChannel::Orbi, "已登录Orbi账号", "Orbi玩家", true},
    {TesselChannel::Guest, "已登录游客账号", "游客", false},
    {TesselChannel::Apple, "已登录Apple账号", "苹果玩家", false},
};
// Null for a channel outside the table, which OnLoginRetEvent takes as a sign to stop. The pointer
// leads into a constant table and stays valid.
const ChannelRow* RowOf(const std::string& channel) {
  for (const auto& row : kChannels)
    if (channel == row.channel) return &row;
  return nullptr;
}

}  // namespace

void LoginScene::Describe(Schema<LoginScene>& s) {
  using L = LoginScene;
  s.Field("CanvasLogin", &L::CanvasLogin);
  s.Field("CanvasTryAgain", &L::CanvasTryAgain);
  s.Field("CanvasText", &L::CanvasText);
  s.Field("CanvasAutoLogin", &L::CanvasAutoLogin);
  s.Field("CanvasPolicyUpdate", &L::CanvasPolicyUpdate);
  s.Field("CanvasPolicy", &L::CanvasPolicy);
  s.Field("CanvasPleaseCheckToggle", &L::CanvasPleaseCheckToggle);
  s.Field("GuestButton", &L::GuestButton);
  s.Field("AppleButton", &L::AppleButton);
  s.Field("MoreWays", &L::MoreWays);
  s.Field("PolicyToggle", &L::PolicyToggle);
  s.Field("AgeInfo", &L::AgeInfo);
  s.Field("AutoLoginAccountText", &L::AutoLoginAccountText);
  s.Operation("onYPLoginBtnClick", &L::onYPLoginBtnClick);
  s.Operation("onOrbiLoginBtnClick", &L::onOrbiLoginBtnClick);
  s.Operation("onGuestLoginBtnClick", &L::onGuestLoginBtnClick);
  s.Operation("onAppleLoginBtnClick", &L::onAppleLoginBtnClick);
  s.Operation("OnMoreWaysButton", &L::OnMoreWaysButton);
  s.Operation("OnAutoLoginStartGameButton", &L::OnAutoLoginStartGameButton);
  s.Operation("OnAutoLoginQuitAccountButton", &L::OnAutoLoginQuitAccountButton);
  s.Operation("OnLoginAgainButton", &L::OnLoginAgainButton);
  s.Operation("LoadSceneAgain", &L::LoadSceneAgain);
  s.Operation("OnUpdatePolicyBtn_Yes", &L::OnUpdatePolicyBtn_Yes);
  s.Operation("OnUpdatePolicyBtn_No", &L::OnUpdatePolicyBtn_No);
  s.Operation("OnPolicyContractBtn1", &L::OnPolicyContractBtn1);
  s.Operation("OnPolicyContractBtn2", &L::OnPolicyContractBtn2);
  s.Operation("OnPolicyContractBtn3", &L::OnPolicyContractBtn3);
  s.Operation("OnPolicyContractBtn4", &L::OnPolicyContractBtn4);
  s.Operation("OnPolicyContractBtnOld2", &L::OnPolicyContractBtnOld2);
  s.Operation("OnAgeInfoBtn", &L::OnAgeInfoBtn);
  s.Operation("OnQuitContractBtn", &L::OnQuitContractBtn);
  s.Operation("OnPolicyContractToggleOn", &L::OnPolicyContractToggleOn);
  s.Operation("YappaInit", &L::YappaInit);
}

void LoginScene::Start() {
  Show(GuestButton, false);
  Show(AppleButton, false);
  // Needed before the first showText, which writes no words while this reference is empty.
  if (CanvasText) textTextCanvas = Ref<UIText>(CanvasText->GetInChildren<UIText>(true));
  // Subscribes to the login event, so it has to come before AutoLogin, whose answer arrives there.
  InitTessel();
  // A missing flag counts as 1, so a first start shows the pop-up. Agreeing stores 0 and reloads
  // the scene, which then takes the other branch.
  if (Flags().GetInt("IsShowPolicyPopUp", 1) == 1) {
    Show(CanvasPolicyUpdate, true);
  } else {
    showText("正在连接，请稍候...");
    TesselLogin::AutoLogin();
  }
  ViglaInstructionController::instance().Init();
  // Uploads go to the cloud from here on; the link is the app's.
  if (auto* link = Application::Current().Find<CloudSaveLink>())
    GameController::instance().SetCloudLink(link);
  log::Info("存档数据：" + Application::Current().Service<PreferenceStore>().FileText());
}

void LoginScene::InitTessel() {
  // Read before Init(), because the question is whether the SDK was already running when this
  // scene began.
  bool again = Tessel::initialized();
  Tessel::isDebug = false;
  log::Info("Tessel它初始化了！");
  Tessel::Init();
  // The SDK starts once per process; a later application hands it its own folders again.
  if (again) {
    std::map<std::string, std::string> config;
    // Empty paths are left out, so they do not replace a value the SDK already has.
    if (!Tessel::settings.data_dir.empty()) config["DATA_DIR"] = Tessel::settings.data_dir.string();
    if (!Tessel::settings.service_db.empty())
      config["SERVICE_DB"] = Tessel::settings.service_db.string();
    if (!config.empty()) TesselTools::UpdateConfig(config);
  }
  TesselMessageCenter::Instance();  // the answers' pump lives in this application
  // The handler holds a checked reference instead of a bare pointer, so an answer that comes after
  // the scene has gone is dropped.
  loginSubscription_ = TesselLogin::LoginRetEvent.Subscribe(
      [ref = Ref<LoginScene>(this)](const TesselLoginRet& ret) {
        if (ref) ref->OnLoginRetEvent(ret);
      });
}

// Counts the "please check" hint down and hides it. Time runs only while the hint is showing, and
// a frame that lands exactly on zero leaves it up for one more.
void LoginScene::Update() {
  if (!CanvasPleaseCheckToggle || !CanvasPleaseCheckToggle->activeSelf()) return;
  pleaseCheckTimer -= float(Application::Current().clock().deltaTime);
  if (pleaseCheckTimer < 0) {
    pleaseCheckTimer = 0;
    Show(CanvasPleaseCheckToggle, false);
  }
}

void LoginScene::OnDestroy() {
  // Every handler goes with the scene; the client and its sign-in stay for the run.
  loginSubscription_.Reset();
  // The vote handler below has a flag of its own because it leaves with its answer, while these
  // stay until the sign-in ends or the scene goes.
  RemoveCloudHandlers();
  if (tallyHandler_)
    skiff::ExtendService::Instance().GetVoteResultEvent -=
        skiff::Handler(this, &LoginScene::OnGetVoteResult);
}

// ---- Channel buttons

void LoginScene::ChannelLogin(const char* channel, const char* permissions, bool qrUnlessInstalled,
                              const char* logLine) {
  // No login is sent until the policy switch is on. A missing switch counts as off and brings up
  // the hint.
  if (!PolicyToggle || !PolicyToggle->isOn) {
    showPleaseCheckToggle();
    return;
  }
  log::Info(logLine);
  Show(CanvasLogin, false);
  Show(CanvasPolicy, false);
  showText("登录中...");
  // Without the Yappa app installed the SDK offers a QR code instead; asked as the login goes.
  std::string extraJson;
  if (qrUnlessInstalled && !TesselTools::IsAppInstalled(Settings().yappa_package, ""))
    extraJson = R"({"QRCode":true})";
  // The answer does not come back here but through OnLoginRetEvent, which also handles the QR-code
  // variant.
  TesselLogin::Login(channel, permissions, "", extraJson);
  // Remembered so that OnLoginAgainButton can repeat the login on the same channel.
  GameController::instance().loginChannel = channel;
}

void LoginScene::onYPLoginBtnClick() {
  ChannelLogin(TesselChannel::Yappa, "", true, "onYPLoginBtnClick...");
}
void LoginScene::onOrbiLoginBtnClick() {
  ChannelLogin(TesselChannel::Orbi, "", false, "onOrbiLoginBtnClick...");
}
void LoginScene::onGuestLoginBtnClick() {
  ChannelLogin(TesselChannel::Guest, "", false, "onGuestLoginBtnClick...");
}
void LoginScene::onAppleLoginBtnClick() {
  // The only channel that asks for permissions; the email and name come back in the answer's
  // ChannelInfo.
  ChannelLogin(TesselChannel::Apple, "email,fullName", false, "onAppleLoginBtnClick...");
}

// Reveals the two buttons that Start hides. Nothing on this screen hides them again short of
// loading the scene anew.
void LoginScene::OnMoreWaysButton() {
  Show(GuestButton, true);
  Show(AppleButton, true);
  Show(MoreWays, false);
}

void LoginScene::OnLoginAgainButton() {
  TesselLogin::Login(GameController::instance().loginChannel, "", "", "");
}

void LoginScene::showPleaseCheckToggle() {
  // A press while the hint is already up does not restart its countdown.
  if (!CanvasPleaseCheckToggle || CanvasPleaseCheckToggle->activeSelf()) return;
  Show(CanvasPleaseCheckToggle, true);
  pleaseCheckTimer = showPleaseCheckTime;
}

// ---- The login's answer

void LoginScene::OnLoginRetEvent(const TesselLoginRet& ret) {
  log::Info("Tessel Login Callback start!");
  auto& gc = GameController::instance();
  // Set for each answer and taken back only when the automatic login succeeds on a known channel.
  gc.isShowPermission = true;
  const std::string channel = ret.Channel.value_or("");
  const std::string openId = ret.OpenId.value_or("");
  const ChannelRow* row = RowOf(channel);
  if (ret.MethodNameId == TESSEL_LOGIN_AUTOLOGIN) {
    // A failed automatic login is not reported to the player as an error: the login buttons simply
    // appear.
    if (ret.RetCode != 0) {
      log::Info("Tessel 自动登录失败, ret:" + std::to_string(ret.RetCode) +
                ", retMsg:" + ret.RetMsg.value_or("") + "手动登录开始");
      Show(CanvasText, false);
      Show(CanvasLogin, true);
      Show(CanvasPolicy, true);
      return;
    }
    // The cloud client is not started yet. The cached account is offered first, and
    // OnAutoLoginStartGameButton goes on from there.
    Show(CanvasAutoLogin, true);
    Show(CanvasPolicy, true);
    Show(CanvasText, false);
    log::Info("openid:" + openId);
    if (!row) return;
    if (AutoLoginAccountText) AutoLoginAccountText->SetText(row->accountText);
    gc.loginChannel = row->channel;
    gc.mUserNameShown = row->userName;
    // A guest or Apple login stores an empty address here, which also clears one left by an
    // earlier account.
    gc.mUserIconUrl = row->picture ? ret.PictureUrl.value_or("") : "";
    gc.playerOpenId = openId;
    gc.isShowPermission = false;
    return;
  }
  if (ret.MethodNameId != TESSEL_LOGIN_LOGIN && ret.MethodNameId != TESSEL_LOGIN_QRCODE) return;
  if (ret.RetCode != 0) {
    log::Info("Tessel登录失败, ret:" + std::to_string(ret.RetCode) +
              ", retMsg:" + ret.RetMsg.value_or(""));
    ReLoginHandle();
    return;
  }
  log::Info("openid:" + openId);
  // A login on a channel outside the table ends here, before the cloud client is started.
  if (!row) return;
  static const std::map<std::string, std::string> kSuccess = {
      {TesselChannel::Yappa, "雅帕登录成功"},
      {TesselChannel::Orbi, "Orbi登录成功"},
      {TesselChannel::Guest, "游客登录成功"},
      {TesselChannel::Apple, "Apple登录成功"}};
  // at() cannot throw here: a row was found, so the channel is one of the four keys.
  log::Info(kSuccess.at(channel));
  // The cloud client takes the login from the SDK's cache and not from ret; only the app id is
  // passed.
  InitSkiff(appid);
  if (channel == TesselChannel::Apple) {
    AppleInfo apple = ReadAppleInfo(ret.ChannelInfo.value_or(""));
    FullNameInfo name = ReadFullNameInfo(apple.full_name);
    // The family name goes first with no space between: family "X" and given "Y" are stored as
    // "XY". Missing parts are empty, so this never fails on a sparse answer.
    Flags().SetString("AppleFullName", name.familyName + name.givenName);
    Flags().SetString("AppleEmail", apple.email);
    Flags().Save();
  } else {
    gc.mUserIconUrl = row->picture ? ret.PictureUrl.value_or("") : "";
  }
  gc.playerOpenId = openId;
  gc.mUserNameShown = row->userName;
}

// ---- The cached account

void LoginScene::OnAutoLoginStartGameButton() {
  // The same policy rule as for the channel buttons applies to a cached account.
  if (!PolicyToggle || !PolicyToggle->isOn) return showPleaseCheckToggle();
  auto cached = TesselLogin::GetLoginRet();
  Show(CanvasAutoLogin, false);
  Show(CanvasPolicy, false);
  static const std::map<std::string, std::string> kSuccess = {
      {TesselChannel::Yappa, "雅帕登录成功"},
      {TesselChannel::Orbi, "Orbi登录成功"},
      {TesselChannel::Guest, "游客登录成功"},
      {TesselChannel::Apple, "苹果登录成功"}};
  // Without a cached login the channel is empty and matches no entry, so InitSkiff runs only for
  // the four known channels.
  auto it = kSuccess.find(cached ? cached->Channel.value_or("") : "");
  if (it == kSuccess.end()) return;
  log::Info(it->second);
  // The player's name and id are already in GameController from the automatic login's answer, so
  // only the cloud sign-in is left.
  InitSkiff(appid);
}

void LoginScene::OnAutoLoginQuitAccountButton() {
  TesselLogin::Logout("", "", false);
  Show(CanvasAutoLogin, false);
  Show(CanvasPolicy, false);
  // Loading the scene again runs Start afresh instead of resetting each canvas by hand. The pause
  // gives the logout a second before that.
  StartRoutine(ReloadAfter(1.0));
}

void LoginScene::LoadSceneAgain() { Application::Current().LoadScene("LoginScene"); }

Routine LoginScene::ReloadAfter(double seconds) {
  co_await Wait(seconds);
  LoadSceneAgain();
}

// ---- The policy-update pop-up and the pages

void LoginScene::OnUpdatePolicyBtn_Yes() {
  Flags().SetInt("IsShowPolicyPopUp", 0);
  // Saved before the reload, since the new scene's Start reads the flag again.
  Flags().Save();
  TesselLogin::Logout("", "", false);
  Show(CanvasPolicyUpdate, false);
  Show(CanvasPolicy, false);
  StartRoutine(ReloadAfter(1.0));
}

// Refusing stores nothing, so the pop-up comes back at the next start.
void LoginScene::OnUpdatePolicyBtn_No() { Application::Current().Quit(); }

void LoginScene::OpenPolicy(const std::string& url) {
  TesselWebView::OpenUrl(url, TesselWebViewOrientation::Auto, false, true, "", false);
}
void LoginScene::OnPolicyContractBtn1() { OpenPolicy(Settings().contract_url); }
void LoginScene::OnPolicyContractBtn2() { OpenPolicy(Settings().privacy_url); }
void LoginScene::OnPolicyContractBtn3() { OpenPolicy(Settings().children_url); }
void LoginScene::OnPolicyContractBtn4() { OpenPolicy(Settings().second_url); }
void LoginScene::OnPolicyContractBtnOld2() { OpenPolicy(Settings().privacy_guide_url); }
void LoginScene::OnAgeInfoBtn() { Show(AgeInfo, true); }
void LoginScene::OnQuitContractBtn() { Show(AgeInfo, false); }

// ---- Status, failure and try-again

void LoginScene::showText(const std::string& text) {
  // The words are set before the canvas appears, so an old line does not show. Without a text
  // object the canvas still comes up.
  if (textTextCanvas) textTextCanvas->SetText(Bilingual(text));
  Show(CanvasText, true);
}

// The end of a sign-in that worked but whose save could not be fetched. It leaves the policy
// canvas alone.
void LoginScene::TryAgain() {
  Show(CanvasLogin, false);
  Show(CanvasText, false);
  Show(CanvasTryAgain, true);
}

// Returns at once while the message runs on as a routine, so callers may carry on, as
// StateChangeCallBack does with Logout.
void LoginScene::ReLoginHandle() { StartRoutine(ReLoginRoutine()); }

Routine LoginScene::ReLoginRoutine() {
  Show(CanvasLogin, false);
  showText("登录失败");
  // The failure line stays up for three seconds before the login buttons return, so the player has
  // time to read it.
  co_await Wait(3s);
  Show(CanvasLogin, true);
  Show(CanvasPolicy, true);
  // Hidden too, because a failure may follow a try-again page that is still up.
  Show(CanvasTryAgain, false);
  Show(CanvasText, false);
}

}  // namespace sg
