/*
 * Carries out the instructions that the cloud client's extend service sends: a reminder pop-up, a
 * pop-up that quits the game, or a web page. instance() finds or creates the one controller, and
 * its Init subscribes OnViglaInstruction, which walks a response in order and reports the named
 * instructions back. ShowViglaPopUp builds the window and also serves the reconnect handler's
 * network error. In return the controller reads that handler's lastReconnectTime to hold back
 * reminders.
 */
#include "online/frontend/vigla.h"

#include <nlohmann/json.hpp>

#include "engine/scene/application.h"
#include "engine/scene/host.h"
#include "engine/scene/log.h"
#include "engine/scene/scene_loader.h"
#include "engine/ui/ui_text.h"
#include "online/frontend/reconnect_handler.h"
#include "online/skiff/skiff_client.h"
#include "online/tessel/tessel_tools.h"

namespace sg {
namespace {
Ref<ViglaInstructionController>& Cached() {
  static Ref<ViglaInstructionController> controller;
  return controller;
}
}  // namespace

void ViglaInstructionPopUp::Describe(Schema<ViglaInstructionPopUp>& s) {
  s.Field("text_title", &ViglaInstructionPopUp::text_title);
  s.Field("text_content", &ViglaInstructionPopUp::text_content);
  s.Field("IsQuitAfterConfirm", &ViglaInstructionPopUp::IsQuitAfterConfirm);
  s.Operation("OnConfirm", &ViglaInstructionPopUp::OnConfirm);
}

void ViglaInstructionPopUp::Awake() { DontDestroyOnLoad(object()); }

// The text widgets are null when the pop-up was made without a template; the wording is still kept
// in title and content.
void ViglaInstructionPopUp::Init(const std::string& t, const std::string& c, bool quit) {
  title = t;
  content = c;
  IsQuitAfterConfirm = quit;
  if (text_title) text_title->SetText(t);
  if (text_content) text_content->SetText(c);
}

void ViglaInstructionPopUp::OnConfirm() {
  log::Info("确认防沉迷");
  if (IsQuitAfterConfirm) {
    Application::Current().Quit();
    return;
  }
  Application::Current().Destroy(object());
}

// The scene system owns the pop-up and OnConfirm may destroy it, so the returned reference should
// not be kept.
ViglaInstructionPopUp& ShowViglaPopUp(const std::string& title, const std::string& content,
                                      bool quitAfterConfirm) {
  auto& app = Application::Current();
  bool portrait = app.host().orientation() == Orientation::Portrait;
  Object* root = Instantiate(portrait ? "Canvas_ViglaInstructionPopUp_Portrait"
                                      : "Canvas_ViglaInstructionPopUp");
  auto* popUp = root ? root->Get<ViglaInstructionPopUp>() : nullptr;
  if (!popUp) {  // without the templates the notice still stands, and still quits
    // A template lacking the component is removed first, so no window is left that nothing
    // controls.
    if (root) app.Destroy(*root);
    log::Warning("the pop-up template is missing; the notice has no window");
    popUp = &app.CreateObject("ViglaInstructionPopUp").Add<ViglaInstructionPopUp>();
  }
  popUp->Init(title, content, quitAfterConfirm);
  return *popUp;
}

// Looks in the cache, then in the current and persistent scenes, and creates a controller only if
// none is found. Calling this once is what starts the listening.
ViglaInstructionController& ViglaInstructionController::instance() {
  auto& cached = Cached();
  if (ViglaInstructionController* live = cached.get()) return *live;
  auto& app = Application::Current();
  ViglaInstructionController* found = nullptr;
  for (Scene* scene : {&app.scene(), &app.persistent()})
    scene->ForEachObject([&](Object& o) {
      // Objects already marked destroyed may still be visited and must not be picked.
      if (!found && !o.destroyed()) found = o.Get<ViglaInstructionController>();
    });
  if (!found)
    found = &app.CreateObject("ViglaInstructionController").Add<ViglaInstructionController>();
  cached = Ref<ViglaInstructionController>(found);
  found->Init();
  return *found;
}

void ViglaInstructionController::Init() {
  // instance() may find a controller that is already set up; a second pass would subscribe it
  // twice and show its notices twice.
  if (Inited) return;
  Inited = true;
  DontDestroyOnLoad(object());
  log::Info("防沉迷初始化开始");
  skiff::SkiffClient::Instance().GetExtendService().ViglaInstructionEvent +=
      skiff::Handler(this, &ViglaInstructionController::OnViglaInstruction);
}

std::string SentroWebViewConfig(const std::string& url, int modal) {
  nlohmann::ordered_json config;
  config["url"] = url;
  config["show_titlebar"] = "0";
  config["show_title"] = "0";
  config["buttons"] = nlohmann::ordered_json::array();
  // With modal 1 the button list stays empty, so the config offers no way back to the game; other
  // values add one return button.
  if (modal != 1)
    config["buttons"].push_back({{"buttonId", "1"}, {"name", "返回游戏"}, {"action", "0"}});
  return config.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void ViglaInstructionController::OnViglaInstruction(const skiff::ViglaResponse& response) {
  // Looked up when a response arrives, since the handler may start after this controller; if none
  // is live, the next response tries again.
  if (!reconnectHandler)
    if (SkiffReconnectHandler* handler = SkiffReconnectHandler::Live()) {
      log::Info("找到ReconnectHandler");
      reconnectHandler = Ref<SkiffReconnectHandler>(handler);
    }
  log::Info("防沉迷启动");
  if (response.Result.ErrorCode != skiff::SkiffErrorCode::Success) {
    log::Info("防沉迷启动失败error code:" + skiff::ToString(response.Result.ErrorCode));
    return;
  }
  log::Info("防沉迷启动成功");
  log::Info("SignIn Success");
  log::Info("response.ViglaInstructions.Count:" +
            std::to_string(response.ViglaInstructions.size()));
  auto& extend = skiff::SkiffClient::Instance().GetExtendService();
  for (const auto& ins : response.ViglaInstructions) {
    log::Info("防沉迷下发的rulename" + ins.ruleName);
    // An instruction without a rule name is neither shown nor reported.
    if (ins.ruleName.empty()) continue;
    log::Info("防沉迷下发的ins.type：" + std::to_string(ins.type));
    if (ins.type == 1) {
      // After a reconnect at 100 s, a reminder at 120 s is held back and one at 131 s is shown.
      // Before any reconnect lastReconnectTime is -FLT_MAX, so the gap is huge and the reminder
      // appears.
      float now = float(Application::Current().clock().time);
      if (reconnectHandler) {
        log::Info("测试点1");
        // Right after a reconnect the player has just been told; no second reminder.
        if (now - reconnectHandler->lastReconnectTime > 30) {
          log::Info("防沉迷：弹窗提醒");
          ShowViglaPopUp(ins.title, ins.msg, false);
        }
      } else {
        log::Info("防沉迷：弹窗提醒");
        log::Info("测试点1");
        ShowViglaPopUp(ins.title, ins.msg, false);
      }
    } else if (ins.type == 2) {
      log::Info("防沉迷：强制下线");
      // Passing true makes confirming this notice quit the game.
      ShowViglaPopUp(ins.title, ins.msg, true);
    } else if (ins.type == 3) {
      log::Info("防沉迷：网页窗口");
      TesselTools::OpenSentroWebView(SentroWebViewConfig(ins.url, ins.modal));
    }
    // Reached for every named instruction, including a reminder that was held back and a type not
    // handled above.
    extend.ReportExcute(&response.TraceId, &ins.ruleName);
  }
}

}  // namespace sg
