// The running application: time, randomness, routines, the active scene and the persistent
// objects. One frame runs in a fixed order (see Frame); subsystems hook into its phases.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/scene/clock.h"
#include "engine/scene/random.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/scene.h"

namespace sg {

class Host;
class Input;

// Where a subsystem's work stands in the frame.
enum class Phase {
  Input,        // touches and their callbacks
  FixedStep,    // once per physics step, after the components' FixedUpdate
  Animate,      // tweens and animators, after routines
  Draw,         // after LateUpdate, when the host draws
  SceneLoaded,  // after a scene has been built, before its first frame
};

class Application {
 public:
  Application(Host& host, Input& input, uint64_t seed);
  ~Application();
  Application(const Application&) = delete;

  // The application whose frame is running (or the last one made). Game code reaches the
  // engine through it, so a new application starts clean.
  static Application& Current();
  static bool Exists();

  Host& host() { return host_; }
  Input& input() { return input_; }
  Clock& clock() { return clock_; }
  Random& random() { return random_; }
  RoutineScheduler& routines() { return routines_; }

  Scene& scene() { return *scene_; }
  // How many scenes have been loaded so far: it changes when a new one takes over.
  uint64_t scenesLoaded() const { return scenesLoaded_; }
  Scene& persistent() { return persistent_; }
  Object* Find(std::string_view path) const;  // active scene, then persistent objects

  Object& CreateObject(std::string name, Object* parent = nullptr);
  void Destroy(Object& object);
  void Destroy(Component& component);
  void DontDestroyOnLoad(Object& object);

  // Builds a scene by name. Set by the content layer; returns false when there is none.
  using SceneBuilder = std::function<bool(Application&, Scene&, std::string_view name)>;
  void SetSceneBuilder(SceneBuilder builder) { builder_ = std::move(builder); }
  // Loads at the end of this frame; the last request of a frame wins.
  void LoadScene(std::string name);
  // Loads at once (start-up, tests). Returns false when the scene does not exist.
  bool LoadSceneNow(const std::string& name);
  const std::string& pendingScene() const { return pending_; }

  void AddHook(Phase phase, std::function<void()> hook);

  // Services of this application (the mixer, the save store...): made on first use, or
  // provided at start-up, and gone with the application.
  template <class T>
  T& Service() {
    auto it = services_.find(std::type_index(typeid(T)));
    if (it == services_.end()) {
      if constexpr (std::is_default_constructible_v<T>)
        it = services_.emplace(std::type_index(typeid(T)), std::make_shared<T>()).first;
      else
        throw std::logic_error(std::string("a service was not set up at start-up: ") +
                               typeid(T).name());
    }
    return *static_cast<T*>(it->second.get());
  }
  template <class T>
  void Provide(std::shared_ptr<T> service) {
    services_[std::type_index(typeid(T))] = std::move(service);
  }
  // A provided service, or null: for services that cannot make themselves.
  template <class T>
  T* Find() const {
    auto it = services_.find(std::type_index(typeid(T)));
    return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
  }
  template <class T>
  bool Has() const {
    return services_.count(std::type_index(typeid(T))) > 0;
  }

  // One frame of `realDelta` seconds.
  void Frame(double realDelta);
  void Quit();
  bool quitRequested() const { return quit_; }
  // The development run (--editor): debug keys and editor-only inputs work only here.
  bool editor() const { return editor_; }
  void SetEditor(bool on) { editor_ = on; }
  void NotifyPause(bool paused);
  void NotifyFocus(bool focused);

  // Called by Object: components are registered for their callbacks while they live.
  void Register(Component& c);
  bool building() const { return building_ > 0; }
  void BeginBuild() { ++building_; }
  void EndBuild(Object* root);  // wakes the components of the tree just built
  void Wake(Component& c);

 private:
  template <class Fn>
  void ForEachLive(Fn&& fn);
  void RunHooks(Phase phase);
  void StartNewComponents();
  void DestroyPending();
  void TearDown(Object& object);
  void Broadcast(const std::function<void(Component&)>& fn);

  Host& host_;
  Input& input_;
  Clock clock_;
  Random random_;
  RoutineScheduler routines_;
  Scene persistent_{"DontDestroyOnLoad"};
  std::unique_ptr<Scene> scene_;
  uint64_t scenesLoaded_ = 0;
  SceneBuilder builder_;
  std::string pending_;
  std::vector<Ref<Component>> live_;
  std::vector<Component*> ordered_;  // this step's late components, kept to spare allocations
  std::vector<Ref<Object>> doomedObjects_;
  std::vector<Ref<Component>> doomedComponents_;
  std::vector<std::pair<Phase, std::function<void()>>> hooks_;
  std::map<std::type_index, std::shared_ptr<void>> services_;
  double fixedAccumulator_ = 0;
  bool quit_ = false;
  bool editor_ = false;
  int building_ = 0;
  Application* previous_ = nullptr;
};

inline Application& app() { return Application::Current(); }

// Shorthands for game code.
void Destroy(Object* object);
void Destroy(Component* component);
void DontDestroyOnLoad(Object& object);

}  // namespace sg
