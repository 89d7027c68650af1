// Phones running the login scene on the real account and cloud stand-ins: each phone has a data
// folder of its own; phones of one test share the service file, as one player's devices would.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "core/event_hub.h"
#include "core/game_controller.h"
#include "engine/native/native_library.h"
#include "engine/storage/device_flags.h"
#include "engine/storage/preference_store.h"
#include "engine/test_app.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/ui_toggle.h"
#include "online/frontend/install.h"
#include "online/frontend/login_scene.h"
#include "online/frontend/reconnect_handler.h"
#include "online/tessel/tessel_fixture.h"

namespace sg::test {
namespace fs = std::filesystem;

// The cloud stand-in's own door, for failures a real service would have on its own.
inline int CloudDoor(const std::string& json) {
  // -99 means the library or its entry point could not be opened, so a caller that expects 0 fails
  // for that reason too.
  auto lib = NativeLibrary::Open("skiff");
  auto door = lib ? lib->Entry<int (*)(const char*)>("standin_skiff_side_door") : nullptr;
  return door ? door(json.c_str()) : -99;
}

// The constructor sets up the app's services, then the online side, then the scene objects, and
// tests drive the result frame by frame. game() goes through a static instance() and not through
// this phone's app, so a test with two phones lets the first go out of scope before it makes the
// second.
class LoginPhone {
 public:
  LoginPhone(const fs::path& folder, const fs::path& serviceFile, bool agreedToTerms = true)
      : folder_(folder) {
    // Nothing is built for a requested scene: its name is written down and success reported.
    // `loaded` is therefore the full, ordered list of scene loads.
    t.app.SetSceneBuilder([this](Application&, Scene&, std::string_view name) {
      loaded.emplace_back(name);
      return true;
    });
    t.app.Provide(std::make_shared<PreferenceStore>(folder / "saveData.txt"));
    auto flags = std::make_shared<DeviceFlags>(folder / "device.json");
    // An answer already in device.json is kept, so reopening a folder does not overwrite what the
    // player chose there. With agreedToTerms false the key stays unset and the terms come up
    // first.
    if (agreedToTerms && !flags->HasKey("IsShowPolicyPopUp")) flags->SetInt("IsShowPolicyPopUp", 0);
    t.app.Provide(flags);
    FrontendConfig config;
    // The cloud's address and service_db below name the same file; a second phone given that file
    // finds the first one's account and save.
    config.online.skiff.url = "file:" + serviceFile.string();
    config.native_dir = SG_NATIVE_DIR;
    config.data_dir = folder;
    config.service_db = serviceFile;
    InstallOnline(t.app, config);
    t.app.CreateObject("EventManager").Add<MyEventManager>();
    Build();
  }
  ~LoginPhone() { t.app.Quit(); }
  LoginPhone(const LoginPhone&) = delete;

  // Runs frames, a millisecond of real time apart, until `done` or ten real seconds.
  bool Until(const std::function<bool()>& done) {
    // `done` is tested before a frame is run, so a condition that already holds costs no frame.
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      t.Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  bool Shown(Object* o) const { return o && o->activeSelf(); }
  // Looks through the whole history, not at the latest scene alone.
  bool Reached(const std::string& scene) const {
    return std::find(loaded.begin(), loaded.end(), scene) != loaded.end();
  }
  std::string Status() const { return status ? status->text : ""; }
  PreferenceStore& store() { return t.app.Service<PreferenceStore>(); }
  DeviceFlags& flags() { return t.app.Service<DeviceFlags>(); }
  GameController& game() { return GameController::instance(); }

  // Agrees, then presses the button of a channel; true once "Reminder" is loaded.
  bool LogInWith(void (LoginScene::*button)()) {
    // Waits for the channel buttons, so this suits a phone without a cached account. With one, the
    // automatic login canvas shows instead and this gives up after the ten seconds.
    if (!Until([&] { return Shown(canvasLogin); })) return false;
    // Consent has to be on before the press; otherwise the press just brings up the hint and
    // "Reminder" is not reached.
    consent->SetIsOn(true);
    (login->*button)();
    return Until([&] { return Reached("Reminder"); });
  }

  TestApp t;
  std::vector<std::string> loaded;
  // These pointers own nothing. The login scene's objects go away when the next scene loads, so
  // after "Reminder" use game(), store(), flags() and `loaded` instead.
  LoginScene* login = nullptr;
  SkiffReconnectHandler* reconnect = nullptr;  // outlives the login scene
  UIToggle* consent = nullptr;
  UIText *status = nullptr, *accountText = nullptr;
  Object *canvasLogin, *canvasTryAgain, *canvasText, *canvasAutoLogin, *canvasPolicyUpdate,
      *canvasPolicy, *pleaseCheck, *guest, *apple;

 private:
  // Starting inactive means that a later Shown() proves the login scene switched the object on.
  Object* Hidden(const char* name) {
    Object& o = t.app.CreateObject(name);
    o.SetActive(false);
    return &o;
  }
  void Build() {
    canvasLogin = Hidden("CanvasLogin");
    canvasTryAgain = Hidden("CanvasTryAgain");
    canvasText = Hidden("CanvasText");
    status = &t.app.CreateObject("Status", canvasText).Add<UIText>();
    canvasAutoLogin = Hidden("CanvasAutoLogin");
    accountText = &t.app.CreateObject("Account", canvasAutoLogin).Add<UIText>();
    canvasPolicyUpdate = Hidden("CanvasPolicyUpdate");
    canvasPolicy = Hidden("CanvasPolicy");
    consent = &t.app.CreateObject("Toggle", canvasPolicy).Add<UIToggle>();
    pleaseCheck = Hidden("CanvasPleaseCheckToggle");
    // Both buttons are left as created, not hidden: the scene itself has to put them away until
    // more ways are asked for.
    guest = &t.app.CreateObject("Guest", canvasLogin);
    apple = &t.app.CreateObject("Apple", canvasLogin);
    t.app.BeginBuild();
    reconnect = &t.app.CreateObject("ReconnectHandler").Add<SkiffReconnectHandler>();
    t.app.EndBuild(&reconnect->object());
    t.app.BeginBuild();
    login = &t.app.CreateObject("LoginController").Add<LoginScene>();
    // Assign new references here, before EndBuild, so that the login object is complete when
    // EndBuild receives it.
    login->CanvasLogin = Ref<Object>(canvasLogin);
    login->CanvasTryAgain = Ref<Object>(canvasTryAgain);
    login->CanvasText = Ref<Object>(canvasText);
    login->CanvasAutoLogin = Ref<Object>(canvasAutoLogin);
    login->CanvasPolicyUpdate = Ref<Object>(canvasPolicyUpdate);
    login->CanvasPolicy = Ref<Object>(canvasPolicy);
    login->CanvasPleaseCheckToggle = Ref<Object>(pleaseCheck);
    login->GuestButton = Ref<Object>(guest);
    login->AppleButton = Ref<Object>(apple);
    login->PolicyToggle = Ref<UIToggle>(consent);
    login->AutoLoginAccountText = Ref<UIText>(accountText);
    t.app.EndBuild(&login->object());
  }
  fs::path folder_;
};

// A folder per test, its phones' data folders and the service file they share.
class LoginRoadTest : public ::testing::Test {
 protected:
  // The process id and the test's name keep test processes that run side by side out of each
  // other's files.
  fs::path root =
      fs::temp_directory_path() / ("sg-frontend-" + std::to_string(::getpid()) + "-" +
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
  fs::path serviceFile = root / "services.sqlite";
  LogRecorder logs;

  void SetUp() override {
    // Setting the variable to any value, even an empty one, turns the echo on.
    log::SetEcho(std::getenv("SG_TEST_ECHO") != nullptr);
    fs::remove_all(root);
    fs::create_directories(root);
    NativeLibrary::SetFolder(SG_NATIVE_DIR);
    SideDoor({{"reset", true}, {"open_browser", false}});
  }
  void TearDown() override {
    SideDoor({{"wait_idle_ms", 5000}});  // the account side writes its folder from its thread
    log::SetEcho(true);
    std::error_code ec;
    // With an error code the removal does not throw, so a file that cannot be deleted does not
    // fail the test.
    fs::remove_all(root, ec);
  }
  // The same name gives the same folder, which is how a test restarts a phone with what it had
  // stored.
  fs::path Folder(const std::string& phone) { return root / phone; }
};

}  // namespace sg::test
