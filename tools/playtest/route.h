// A route plays the game as a person does: it launches the game on a fresh device or from a
// small save, then only touches, drags, types, tilts and waits. It may look at the scene to aim,
// but every tap goes through the real hit test, so a covered, hidden or off-screen target fails
// it. It never calls a controller or writes game state, and every wait has a limit.
//
//   void Startup(Driver& d) {
//     d.Launch();
//     d.WaitForScene("Reminder", 15s);
//     d.Tap("Globe");
//     d.ExpectSaved("language", "ja");
//   }
//   const RouteRegistration kStartup{"startup", Startup};
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace sg {

class Application;
class Game;
class HeadlessHost;
class NativeLibrary;
class Object;
using namespace std::chrono_literals;
using Seconds = std::chrono::duration<double>;

// What a failed route throws; playtest prints it and fails.
struct RouteFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct DriverOptions {
  std::filesystem::path dataDir;   // emptied before a fresh launch
  std::filesystem::path settings;  // optional settings file
  std::filesystem::path shots;     // where Shot() writes; empty: no pictures
  uint64_t seed = 1;
  int fps = 60;
  glm::ivec2 size{1280, 720};
  // Heard, not silent: the sound device is opened and every frame waits for its real time.
  // Each scene the game enters is then printed with the wall-clock moment it began, so that a
  // recording of the device can be read against the story.
  bool sound = false;
};

class Driver {
 public:
  explicit Driver(DriverOptions options);
  ~Driver();

  // A new device (an empty data folder), or one holding this save text.
  void Launch(const std::string& saveText = "");
  // The same device started again: the data folder and the service file are kept.
  void Relaunch();
  // A second phone of the same player: a new, empty data folder of its own beside the first
  // one's, sharing the first one's service file, as two devices of one account share its cloud.
  // Relaunch() then starts this phone again; Launch() goes back to a fresh first device.
  void LaunchSecondPhone();
  // A new device started in one scene as the development run does (`--editor --scene`), for
  // working on a level alone. The chapter routes never use it: they play from Launch.
  void LaunchInScene(const std::string& scene, const std::string& saveText = "");

  // ---- Looking (to aim, and to check at the end)
  Application& app();
  const std::string& scene();
  Object* Find(const std::string& path);  // null when not there
  bool Visible(const std::string& path);  // exists and is switched on
  std::string SaveText();                 // saveData.txt as it stands
  std::string SavedString(const std::string& key);
  // What the cloud holds for an account, as the service file has it ("" for none): the service's
  // side of things, never the game's.
  std::string CloudSave(const std::string& openId);

  // ---- Acting
  void Tap(const std::string& path);  // the middle of the object as the player sees it
  void TapAt(glm::vec2 screen);
  void Drag(const std::string& from, const std::string& to, Seconds time = 0.5s);
  void DragBy(const std::string& path, glm::vec2 screenDelta, Seconds time = 0.5s);
  // One finger stroke through screen points, evenly in time: painting, tracing a path.
  void Stroke(const std::vector<glm::vec2>& screenPoints, Seconds time = 1s);
  void Type(const std::string& text);
  void Key(const std::string& key);
  // A key held down across waits until it is let go (a run, a held jump).
  void PressKey(const std::string& key);
  void ReleaseKey(const std::string& key);
  void Tilt(glm::vec3 rate, Seconds time);
  // A finger put down and kept down across waits and tilts (holding a toy while the phone
  // turns), moved in even steps, and lifted again where it is.
  void Press(glm::vec2 screen);
  void MoveFinger(glm::vec2 screen, Seconds time = 0.5s);
  void Lift();
  // More fingers at once (a thumb on the pad, another on a button), by number from 1: put down
  // or moved to a point, or lifted, at the next frame, and held across waits meanwhile.
  void HoldFinger(int finger, glm::vec2 screen);
  void LiftFinger(int finger);
  void Wheel(float steps);

  // ---- Waiting, always with a limit
  void Wait(Seconds time);
  void WaitForScene(const std::string& name, Seconds limit);
  void WaitUntil(const std::string& what, Seconds limit, const std::function<bool()>& condition);
  void WaitForObject(const std::string& path, Seconds limit);
  // For what the account and cloud services bring. The account service answers on a thread of
  // its own, and before each frame the driver waits until it has answered what it was asked, so
  // that each answer lands in the same frame on every run; what else the services do in real
  // time is given a millisecond of it each frame of this wait (120 s of game time is then at
  // least seven real seconds, however fast the machine steps frames).
  void WaitForServices(const std::string& what, Seconds limit,
                       const std::function<bool()>& condition);

  // ---- Checking
  void Expect(bool condition, const std::string& what);
  void ExpectSaved(const std::string& key, const std::string& value);
  void Shot(const std::string& label);

  HeadlessHost& host();
  uint64_t seed() const { return options_.seed; }  // for a route's own choices
  glm::vec2 ScreenPointOf(Object& object);         // where the player sees it, in screen pixels

 private:
  void Step(int frames = 1);
  void Start(const std::string& scene, bool editor);
  void WaitFrames(const std::string& what, Seconds limit, const std::function<bool()>& condition,
                  bool realTimeToo);
  void Fail(const std::string& why);
  using AccountDoor = char* (*)(const char*);
  AccountDoor AccountServiceDoor();
  void SeedTheAccountService();
  void SettleTheAccountService();
  void NoteSceneChange();
  DriverOptions options_;
  bool serviceSeeded_ = false;
  std::shared_ptr<NativeLibrary> accountService_;  // the account stand-in, held once looked up
  AccountDoor accountDoor_ = nullptr;
  bool accountDoorLooked_ = false;
  std::filesystem::path dataDir_;          // the data folder of the phone in hand
  std::filesystem::path serviceDb_;        // the service file the phone in hand was started with
  std::filesystem::path sharedServiceDb_;  // set on a second phone: the first one's service file
  std::unique_ptr<HeadlessHost> host_;
  std::unique_ptr<Game> game_;
  int shotCount_ = 0;
  bool fingerDown_ = false;
  glm::vec2 fingerAt_{0};
  std::map<int, glm::vec2> heldFingers_;
  std::string lastScene_;  // the scene last noted, in a run with sound
};

using RouteFn = void (*)(Driver&);
struct Route {
  std::string name;
  RouteFn run;
};
std::vector<Route>& Routes();

// A route file declares itself with one of these at namespace scope.
struct RouteRegistration {
  RouteRegistration(std::string name, RouteFn run) { Routes().push_back({std::move(name), run}); }
};

}  // namespace sg
