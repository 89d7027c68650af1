/*
 * Plays the game through a headless host: simulated input goes in, frames are stepped, and the
 * outcome is read back from the scene, the save file and the service database. A launch picks the
 * data folder and service file, then Start builds a host and a game over them; whatever touches
 * the game needs that done first. Game time moves only as frames are stepped, so gestures
 * alternate input with Step. A failed check throws RouteFailure, which leaves the rest of the
 * route unplayed.
 */
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "app/game.h"
#include "engine/input/pointer.h"
#include "engine/native/native_library.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/collider3d.h"
#include "engine/render/camera.h"
#include "engine/scene/application.h"
#include "engine/scene/component.h"
#include "engine/storage/files.h"
#include "engine/storage/preference_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_graphic.h"
#include "engine/ui/ui_input_system.h"
#include "engine/ui/ui_rect.h"
#include "host/headless/headless_host.h"
#include "route.h"

namespace sg {
namespace fs = std::filesystem;

// A function-local static is built on the first call, so a RouteRegistration in another file can
// add to it during static initialisation, whatever order the files are initialised in.
std::vector<Route>& Routes() {
  static std::vector<Route> routes;
  return routes;
}

Driver::Driver(DriverOptions options) : options_(std::move(options)), dataDir_(options_.dataDir) {}
// The game was built on *host_, so it has to go before the host does. The destructor is defined
// here because the header only forward-declares both types, and unique_ptr needs them complete to
// delete them.
Driver::~Driver() {
  game_.reset();
  host_.reset();
}

namespace {
// With an empty saveText no saveData.txt is written at all, which is how a device never played on
// looks.
void FreshDataFolder(const fs::path& dir, const std::string& saveText) {
  std::error_code ec;
  fs::remove_all(dir, ec);
  fs::create_directories(dir, ec);
  if (!saveText.empty()) files::WriteAtomic(dir / "saveData.txt", saveText);
}
}  // namespace

void Driver::Launch(const std::string& saveText) {
  // The running game is put down before its folder is emptied, so that nothing it still writes can
  // land in the new device's folder.
  game_.reset();
  dataDir_ = options_.dataDir;
  // Left set, this would make Start hand the fresh device the service file of an earlier second
  // phone.
  sharedServiceDb_.clear();
  FreshDataFolder(dataDir_, saveText);
  Relaunch();
}

void Driver::LaunchSecondPhone() {
  // Start fills serviceDb_, so an empty path means no device has been started by this driver.
  if (serviceDb_.empty()) Fail("a second phone needs a first one launched before it");
  game_.reset();  // the first phone put down: its last writes are on disk
  sharedServiceDb_ = serviceDb_;
  dataDir_ = options_.dataDir;
  // += appends to the name without a separator: "runs/a" becomes "runs/a-second-phone", a sibling
  // folder. Nested inside the first phone's folder, it would be deleted with it by the next
  // Launch.
  dataDir_ += "-second-phone";
  FreshDataFolder(dataDir_, "");
  Relaunch();
}

// Reads over a read-only connection of its own, so it sees what has been committed to the file. A
// database that does not open, a query that does not prepare and an account without a row all give
// "".
std::string Driver::CloudSave(const std::string& openId) {
  sqlite3* db = nullptr;
  std::string out;
  if (sqlite3_open_v2(serviceDb_.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* q = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT data FROM saves WHERE open_id = ?", -1, &q, nullptr) ==
        SQLITE_OK) {
      sqlite3_bind_text(q, 1, openId.c_str(), -1, SQLITE_TRANSIENT);
      // The blob is copied with its byte count, so zero bytes inside it survive, and before the
      // finalize, which ends the life of the column's memory.
      if (sqlite3_step(q) == SQLITE_ROW)
        out.assign(static_cast<const char*>(sqlite3_column_blob(q, 0)),
                   size_t(sqlite3_column_bytes(q, 0)));
    }
    // Finalizing comes before closing, since sqlite3_close refuses a connection with statements
    // left open. Both calls accept null, so the failed paths need no branch of their own.
    sqlite3_finalize(q);
  }
  sqlite3_close(db);
  return out;
}

void Driver::LaunchInScene(const std::string& scene, const std::string& saveText) {
  game_.reset();
  dataDir_ = options_.dataDir;
  sharedServiceDb_.clear();
  FreshDataFolder(dataDir_, saveText);
  // Neither the scene nor the editor flag is remembered: a Relaunch after this keeps the folder
  // but starts in the settings' first scene with the editor flag off.
  Start(scene, true);
}

void Driver::Relaunch() { Start("", false); }

void Driver::Start(const std::string& scene, bool editor) {
  // Game before host, as in the destructor, since the old game still refers to the old host.
  game_.reset();
  host_.reset();
  fingerDown_ = false;  // a new device: no finger on it
  heldFingers_.clear();
  // Sound and real-time pace go together; without sound the host runs as fast as frames can be
  // stepped.
  host_ = std::make_unique<HeadlessHost>(
      HeadlessOptions{options_.fps, options_.size, /*realTime=*/options_.sound});
  GameOptions g;
  if (!options_.settings.empty()) {
    std::string error;
    auto s = Settings::Load(options_.settings, &error);
    if (!s) Fail(error);
    g.settings = *s;
  }
  g.dataDir = dataDir_;
  // Set before ResolveDefaults and read back after it, so that serviceDb_ holds the path the game
  // is really given. CloudSave and LaunchSecondPhone depend on that.
  if (!sharedServiceDb_.empty()) g.settings.service_db = sharedServiceDb_;
  g.seed = options_.seed;
  g.silent = !options_.sound;
  g.editor = editor;
  ResolveDefaults(g.settings, fs::canonical("/proc/self/exe").parent_path(), g.dataDir);
  serviceDb_ = g.settings.service_db;
  game_ = std::make_unique<Game>(*host_, g);
  // Seeding happens before Boot, so the ids are already fixed when the first scene runs.
  if (!serviceSeeded_) SeedTheAccountService();
  // The hook belongs to this host, so each Start has to set it again. It runs ahead of each frame,
  // which is why a new scene is noted at the next frame after it was entered.
  host_->SetBeforeFrame([this] {
    SettleTheAccountService();
    if (options_.sound) NoteSceneChange();
  });
  const std::string& first = scene.empty() ? g.settings.first_scene : scene;
  if (!game_->Boot(first)) Fail("the scene \"" + first + "\" does not load");
}

// The account stand-in draws the open ids of new accounts from the run's seed, so that the
// same seed gives the same log; once a driver, so that a later device's new accounts still get
// ids of their own. The real service has no such door and keeps its own ids.
void Driver::SeedTheAccountService() {
  serviceSeeded_ = true;
  // A seed of 7 sends {"seed_open_ids": 7}. The door's reply is the caller's to free, and free
  // accepts null.
  std::string request = "{\"seed_open_ids\": " + std::to_string(options_.seed) + "}";
  if (AccountDoor door = AccountServiceDoor()) std::free(door(request.c_str()));
}

// The stand-in's own door, looked up once for the driver (null without the stand-in); the
// library is held, so the door stays good across the devices the driver launches.
Driver::AccountDoor Driver::AccountServiceDoor() {
  // The flag records that the lookup was made, not that it succeeded; otherwise a run without the
  // library would try to open it again before every frame.
  if (!accountDoorLooked_) {
    accountDoorLooked_ = true;
    accountService_ = NativeLibrary::Open("TesselCorvoAdapter");
    if (accountService_)
      accountDoor_ = accountService_->Entry<AccountDoor>("standin_tessel_side_door");
  }
  return accountDoor_;
}

// The account stand-in answers from a thread of its own, as the real service answers over the
// network. Before each frame the driver waits (within five seconds) until it has answered all it
// was asked, so that each answer reaches the game in the same frame on every run.
void Driver::SettleTheAccountService() {
  if (AccountDoor door = AccountServiceDoor()) std::free(door("{\"wait_idle_ms\": 5000}"));
}

// One line per scene entered: "scene <unix seconds> <name>", flushed at once so that a capture
// cut short still has its timeline.
void Driver::NoteSceneChange() {
  const std::string& now = scene();
  if (now == lastScene_) return;
  lastScene_ = now;
  double wall =
      std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
  std::printf("scene %.3f %s\n", wall, now.c_str());
  std::fflush(stdout);
}

Application& Driver::app() { return game_->app(); }
HeadlessHost& Driver::host() { return *host_; }
const std::string& Driver::scene() { return app().scene().name(); }

// An object already marked destroyed counts as missing, so callers never aim at one on its way
// out.
Object* Driver::Find(const std::string& path) {
  Object* o = app().Find(path);
  return o && !o->destroyed() ? o : nullptr;
}

bool Driver::Visible(const std::string& path) {
  Object* o = Find(path);
  return o && o->activeInHierarchy();
}

std::string Driver::SaveText() { return files::Read(dataDir_ / "saveData.txt").value_or(""); }

std::string Driver::SavedString(const std::string& key) {
  return PreferenceStore::StringIn(SaveText(), key).value_or("");
}

void Driver::Step(int frames) { host_->Step(app(), frames); }

// During a launch there may be no game yet, and asking for the scene would then go through a null
// pointer, so the scene is named only when a game exists.
void Driver::Fail(const std::string& why) {
  std::string where = game_ ? " (in scene \"" + scene() + "\")" : "";
  throw RouteFailure(why + where);
}

namespace {
// The walk starts at the object itself, so a canvas counts as inside its own canvas.
bool InsideCanvas(const Object& o) {
  for (const Object* p = &o; p; p = p->parent())
    if (p->Get<Canvas>()) return true;
  return false;
}
}  // namespace

// Canvas objects use the centre of their laid-out rectangle; others need a collider and the main
// camera. A polygon is aimed at through the mean of its corners plus the offset: corners (0,0),
// (4,0), (4,2), (0,2) with offset (1,0) give (2,1) + (1,0) = (3,1) in local space, which is then
// taken to world and screen. Other 2D colliders use the offset alone.
glm::vec2 Driver::ScreenPointOf(Object& object) {
  if (InsideCanvas(object)) return PlaceUI(object).rect.centre();
  if (auto* c = object.Get<Collider2D>()) {
    glm::vec2 local = c->offset;
    if (auto* p = dynamic_cast<PolygonCollider2D*>(c); p && !p->points.empty()) {
      glm::vec2 sum(0);
      for (auto& q : p->points) sum += q;
      local += sum / float(p->points.size());
    }
    Camera* cam = Camera::main();
    if (!cam) Fail("no camera to aim with");
    glm::vec3 world = object.transform().TransformPoint(glm::vec3(local, 0));
    return glm::vec2(cam->WorldToScreenPoint(world));
  }
  if (auto* c = object.Get<Collider3D>()) {
    Camera* cam = Camera::main();
    if (!cam) Fail("no camera to aim with");
    return glm::vec2(cam->WorldToScreenPoint(object.transform().TransformPoint(c->center)));
  }
  Fail("\"" + object.Path() + "\" has nothing a finger can touch");
  return {};
}

void Driver::Tap(const std::string& path) {
  Object* o = Find(path);
  if (!o) Fail("nothing named \"" + path + "\" to tap");
  if (!o->activeInHierarchy()) Fail("\"" + path + "\" is hidden");
  glm::vec2 p = ScreenPointOf(*o);
  glm::ivec2 size = host_->ScreenSize();
  // The far edges are outside: on a screen 1280 wide, x = 1279.5 passes and x = 1280 fails.
  if (p.x < 0 || p.y < 0 || p.x >= size.x || p.y >= size.y) Fail("\"" + path + "\" is off screen");
  // The real hit test decides, as it would for a finger: a covered target fails the route.
  if (InsideCanvas(*o)) {
    // A hit on a child counts as a hit on the target, so a label lying on a button does not cover
    // it.
    UIGraphic* hit = UIRaycast(p);
    if (!hit || (&hit->object() != o && !hit->object().IsChildOf(*o)))
      Fail("\"" + path + "\" is covered" +
           (hit ? " by \"" + hit->object().Path() + "\"" : std::string(" by nothing it can take")));
    TapAt(p);
    return;
  }
  Object* top = PointerDispatch::ObjectAt(p);
  if (!top || (top != o && !top->IsChildOf(*o)))
    Fail("\"" + path + "\" is covered" + (top ? " by \"" + top->Path() + "\"" : std::string()));
  TapAt(p);
}

// The frames between press and release let the game see the finger down; the two after it let the
// game react before the route looks.
void Driver::TapAt(glm::vec2 screen) {
  host_->Press(0, screen);
  Step(2);
  host_->Release(0, screen);
  Step(2);
}

void Driver::Drag(const std::string& from, const std::string& to, Seconds time) {
  Object* a = Find(from);
  Object* b = Find(to);
  if (!a || !b) Fail("cannot drag \"" + from + "\" to \"" + to + "\": one is missing");
  // Both points are taken before the finger goes down, so a target that moves during the drag is
  // not followed.
  glm::vec2 pa = ScreenPointOf(*a), pb = ScreenPointOf(*b);
  DragBy(from, pb - pa, time);
}

void Driver::DragBy(const std::string& path, glm::vec2 delta, Seconds time) {
  Object* o = Find(path);
  if (!o) Fail("nothing named \"" + path + "\" to drag");
  glm::vec2 start = ScreenPointOf(*o);
  // Half a second at 60 fps makes 30 moves, one a frame. Each is worked out from the start, not
  // added to the last, so rounding does not build up and the final one lands on start + delta.
  int steps = std::max(2, int(time.count() * options_.fps));
  host_->Press(0, start);
  Step(1);
  for (int i = 1; i <= steps; ++i) {
    host_->Move(0, start + delta * (float(i) / float(steps)));
    Step(1);
  }
  host_->Release(0, start + delta);
  Step(2);
}

void Driver::Stroke(const std::vector<glm::vec2>& points, Seconds time) {
  if (points.size() < 2) Fail("a stroke needs two points at least");
  glm::ivec2 size = host_->ScreenSize();
  for (glm::vec2 p : points)
    if (p.x < 0 || p.y < 0 || p.x >= size.x || p.y >= size.y) Fail("a stroke leaves the screen");
  // At least one step per point, even when the time given is very short.
  int steps = std::max(int(points.size()), int(time.count() * options_.fps));
  auto at = [&](float t) {  // t from 0 to 1 along the points, each leg an equal share
    float f = t * float(points.size() - 1);
    // With three points, t = 0.75 gives f = 1.5, so i = 1 and the finger is halfway along the
    // second leg. At t = 1, f is 2 and the min holds i at 1, which gives the last point instead of
    // reading past the end.
    size_t i = std::min(points.size() - 2, size_t(f));
    return glm::mix(points[i], points[i + 1], f - float(i));
  };
  host_->Press(0, points.front());
  Step(1);
  for (int i = 1; i <= steps; ++i) {
    host_->Move(0, at(float(i) / float(steps)));
    Step(1);
  }
  host_->Release(0, points.back());
  Step(2);
}

void Driver::Type(const std::string& text) {
  host_->Text(text);
  Step(1);
}

void Driver::Key(const std::string& key) {
  host_->KeyDown(key);
  Step(1);
  host_->KeyUp(key);
  Step(1);
}

void Driver::PressKey(const std::string& key) { host_->KeyDown(key); }
void Driver::ReleaseKey(const std::string& key) { host_->KeyUp(key); }

void Driver::Tilt(glm::vec3 rate, Seconds time) {
  host_->Gyro(true, rate);
  Wait(time);
  // The gyro stays on with a rate of zero, so the turning stops without the sensor disappearing.
  host_->Gyro(true, glm::vec3(0));
  Step(1);
}

// This is finger 0, the same one that Tap, Drag and Stroke use, so Lift it before calling those.
void Driver::Press(glm::vec2 screen) {
  if (fingerDown_) Fail("a finger is already down");
  glm::ivec2 size = host_->ScreenSize();
  if (screen.x < 0 || screen.y < 0 || screen.x >= size.x || screen.y >= size.y)
    Fail("a press off the screen");
  host_->Press(0, screen);
  fingerDown_ = true;
  fingerAt_ = screen;
  Step(1);
}

void Driver::MoveFinger(glm::vec2 screen, Seconds time) {
  if (!fingerDown_) Fail("no finger down to move");
  glm::vec2 start = fingerAt_;
  // At least one step, so that a time of zero still brings the finger to its goal.
  int steps = std::max(1, int(time.count() * options_.fps));
  for (int i = 1; i <= steps; ++i) {
    fingerAt_ = glm::mix(start, screen, float(i) / float(steps));
    host_->Move(0, fingerAt_);
    Step(1);
  }
}

void Driver::Lift() {
  if (!fingerDown_) Fail("no finger down to lift");
  host_->Release(0, fingerAt_);
  fingerDown_ = false;
  Step(2);
}

// No frame is stepped here, so several fingers can be changed and all arrive in the same frame.
// Holding a finger where it already is sends nothing.
void Driver::HoldFinger(int finger, glm::vec2 screen) {
  if (finger < 1) Fail("held fingers count from 1; finger 0 is the one Press moves");
  glm::ivec2 size = host_->ScreenSize();
  if (screen.x < 0 || screen.y < 0 || screen.x >= size.x || screen.y >= size.y)
    Fail("a finger held off the screen");
  auto held = heldFingers_.find(finger);
  if (held == heldFingers_.end())
    host_->Press(finger, screen);
  else if (held->second != screen)
    host_->Move(finger, screen);
  heldFingers_[finger] = screen;
}

// Lifting a finger that is not held does nothing, whereas Lift fails for finger 0.
void Driver::LiftFinger(int finger) {
  auto held = heldFingers_.find(finger);
  if (held == heldFingers_.end()) return;
  host_->Release(finger, held->second);
  heldFingers_.erase(held);
}

void Driver::Wheel(float steps) {
  host_->Wheel(steps);
  Step(1);
}

void Driver::Wait(Seconds time) { host_->RunFor(app(), time.count()); }

void Driver::WaitUntil(const std::string& what, Seconds limit,
                       const std::function<bool()>& condition) {
  WaitFrames(what, limit, condition, false);
}

void Driver::WaitForServices(const std::string& what, Seconds limit,
                             const std::function<bool()>& condition) {
  WaitFrames(what, limit, condition, true);
}

void Driver::WaitForScene(const std::string& name, Seconds limit) {
  WaitUntil("the scene \"" + name + "\"", limit, [&] { return scene() == name; });
}

void Driver::WaitFrames(const std::string& what, Seconds limit,
                        const std::function<bool()>& condition, bool realTimeToo) {
  // A limit of 2 s at 60 fps allows 121 steps. The condition is tested before each and once more
  // after the last, so a result brought by the final frame still counts.
  int frames = int(limit.count() * options_.fps) + 1;
  for (int i = 0; i < frames; ++i) {
    if (condition()) return;
    if (app().quitRequested()) Fail("the game quit while waiting for " + what);
    Step(1);
    if (realTimeToo) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  if (!condition()) Fail("waited " + std::to_string(limit.count()) + " s for " + what);
}

void Driver::WaitForObject(const std::string& path, Seconds limit) {
  WaitUntil("\"" + path + "\" to show", limit, [&] { return Visible(path); });
}

void Driver::Expect(bool condition, const std::string& what) {
  if (!condition) Fail("expected " + what);
}

void Driver::ExpectSaved(const std::string& key, const std::string& value) {
  // A missing key or save reads as "", so expecting "" also passes when nothing was saved.
  std::string saved = SavedString(key);
  if (saved != value) Fail("the save holds " + key + " = \"" + saved + "\", not \"" + value + "\"");
}

void Driver::Shot(const std::string& label) {
  if (options_.shots.empty()) return;
  char name[16];
  // Numbers start at 001 and run on across launches of one driver, so the pictures sort in the
  // order taken.
  std::snprintf(name, sizeof name, "%03d-", ++shotCount_);
  fs::create_directories(options_.shots);
  std::string error;
  if (!host_->Screenshot(options_.shots / (name + label + ".png"), &error))
    Fail("screenshot failed: " + error);
}

}  // namespace sg
