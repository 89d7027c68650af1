/*
 * Watches the cloud client's sign-in state and, after a drop, runs a coroutine that signs in again
 * until it works or the attempts run out. Start claims the single live slot and listens for
 * "Connect Start", whose callback subscribes to state changes and notes the login time. The
 * coroutine raises isNetWorkFail and StateChangeCallBack clears it, which is how an attempt is
 * known to have worked. isTesselLogined links ReConnect and OnLoginRetEvent in the same way.
 */
#include "online/frontend/reconnect_handler.h"

#include <optional>

#include "core/event_hub.h"
#include "core/game_controller.h"
#include "engine/scene/application.h"
#include "engine/scene/log.h"
#include "online/frontend/login_records.h"
#include "online/frontend/vigla.h"
#include "online/skiff/skiff_client.h"
#include "online/tessel/tessel_login.h"

namespace sg {
namespace {
// This argument-less Handler() is the live slot; skiff::Handler, used below, builds event
// subscriptions.
Ref<SkiffReconnectHandler>& Handler() {
  static Ref<SkiffReconnectHandler> handler;
  return handler;
}
float GameClock() { return float(Application::Current().clock().time); }
}  // namespace

void SkiffReconnectHandler::Describe(Schema<SkiffReconnectHandler>& s) {
  using H = SkiffReconnectHandler;
  s.Field("reconectInterval", &H::reconectInterval);
  s.Field("reconectMaxTimes", &H::reconectMaxTimes);
  s.Operation("AddReconectCallBack", &H::AddReconectCallBack);
}

SkiffReconnectHandler* SkiffReconnectHandler::Live() { return Handler().get(); }

void SkiffReconnectHandler::Start() {
  auto& live = Handler();
  if (live && live.get() != this) {  // a reloaded login scene brings a second copy
    Application::Current().Destroy(object());
    return;
  }
  live = Ref<SkiffReconnectHandler>(this);
  DontDestroyOnLoad(object());
  MyEventManager::StartListening("Connect Start",
                                 Listen(this, &SkiffReconnectHandler::AddReconectCallBack));
}

void SkiffReconnectHandler::OnDestroy() {
  if (isSkiffCallBackAdd)
    skiff::SkiffClient::Instance().StateChangeEvent() -=
        skiff::Handler(this, &SkiffReconnectHandler::StateChangeCallBack);
  login_.Reset();
}

void SkiffReconnectHandler::AddReconectCallBack() {
  // A repeated "Connect Start" must not subscribe twice, but it does renew the login time.
  if (!isSkiffCallBackAdd) {
    skiff::SkiffClient::Instance().StateChangeEvent() +=
        skiff::Handler(this, &SkiffReconnectHandler::StateChangeCallBack);
    isSkiffCallBackAdd = true;
  }
  lastLoginTime = GameClock();
}

void SkiffReconnectHandler::StateChangeCallBack(skiff::SigningState state,
                                                const skiff::SkiffResult& result) {
  using skiff::SigningState;
  log::Info(std::string("Skiff的State：") + skiff::ToString(state));
  log::Info("SkiffResult.Reason：" + result.Reason);
  log::Info(std::string("isNetWorkFail：") + (isNetWorkFail ? "True" : "False"));
  // Until the login scene allows reconnecting, state changes are only logged.
  if (!isCanReConnect) return;
  if (state == SigningState::SignedIn) {
    if (isNetWorkFail) {
      log::Info("重连成功");
      // Ends the loop in TryToReconnectNetWork; the time noted next lets the notice controller
      // hold back a reminder soon after.
      isNetWorkFail = false;
      lastReconnectTime = GameClock();
    }
    return;
  }
  bool dropped = state == SigningState::NetworkException;
  bool stopped =
      state == SigningState::Error && result.ErrorCode == skiff::SkiffErrorCode::PeerStopSession;
  if (!dropped && !stopped) return;
  if (isNetWorkFail) return;  // this outage is already being handled
  log::Info(dropped ? "断线了, NetworkException 开始尝试重连"
                    : "断线了, Error + peerStop 开始尝试重连");
  StartRoutine(TryToReconnectNetWork());
}

Routine SkiffReconnectHandler::TryToReconnectNetWork() {
  isNetWorkFail = true;
  reconectCount = 0;
  do {
    co_await ReConnect();
    // Leaves the sign-in time to answer through StateChangeCallBack. With 7 s and 10 allowed, the
    // pop-up comes about 77 s into an outage, after 11 attempts, if none had to wait for an
    // account login.
    co_await Wait(double(reconectInterval));
    // Asked only while still cut off: when the last allowed attempt worked, there is no pop-up.
    if (isNetWorkFail && reconectCount > reconectMaxTimes) {
      log::Info("超过重连次数，弹窗退出游戏。");
      ShowNetworkError();
      co_return;
    }
  } while (isNetWorkFail);
}

Routine SkiffReconnectHandler::ReConnect() {
  ++reconectCount;
  auto& client = skiff::SkiffClient::Instance();
  // A failed start costs only this attempt: it is already counted, and the caller's loop goes on.
  if (!client.Initialize(skiff::SkiffInitInfo{true})) {
    log::Info("Init Skiff error!");
    co_return;
  }
  std::optional<TesselLoginRet> ret = TesselLogin::GetLoginRet();
  float expire = ret ? float(ret->TokenExpire) : 0.0f;
  // Renews 100 s ahead of expiry: after a login at 50 s with a TokenExpire of 7200, this holds
  // once the clock passes 7150 s. With no cached login expire is 0, so it holds at once.
  if (GameClock() - lastLoginTime > expire - 100.0f) {
    // Cleared before Login is called, so that an earlier login is not taken for this one's answer.
    isTesselLogined = false;
    if (!isTesselCallBackAdd) {
      login_ = TesselLogin::LoginRetEvent.Subscribe(
          [ref = Ref<SkiffReconnectHandler>(this)](const TesselLoginRet& r) {
            if (ref) ref->OnLoginRetEvent(r);
          });
      isTesselCallBackAdd = true;
    }
    TesselLogin::Login(GameController::instance().loginChannel, "", "", "");
    float asked = GameClock();
    while (!isTesselLogined) {
      if (GameClock() - asked > 30) {
        ShowNetworkError();
        co_return;
      }
      co_await Wait(1.0);
    }
    lastLoginTime = GameClock();
    ret = TesselLogin::GetLoginRet();  // the new login's tokens, not the expired ones
  }
  if (!ret) {
    log::Info("没有缓存的登录结果，本次重连失败");  // no login to sign in with: this attempt fails
    co_return;
  }
  client.SetLoginRet(TesselLoginRetToSkiffLoginRet(*ret), "");
  log::Info("Skiff SetLoginRet");
  // Only starts the sign-in; its outcome arrives in StateChangeCallBack.
  client.SignIn(skiff::ChannelType::Orvix);
}

void SkiffReconnectHandler::OnLoginRetEvent(const TesselLoginRet& ret) {
  log::Info("Tessel Login Callback start!");
  if (ret.RetCode != 0) {
    log::Info("Tessel login failed, ret:" + std::to_string(ret.RetCode) +
              ", retMsg:" + ret.RetMsg.value_or(""));
    ShowNetworkError();
    return;
  }
  isTesselLogined = true;
}

void SkiffReconnectHandler::ShowNetworkError() {
  ShowViglaPopUp("网络连接出错了", "网络连接出错，游戏即将关闭", true);
}

}  // namespace sg
