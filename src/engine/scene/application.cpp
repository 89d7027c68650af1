/*
 * Runs one game's scenes frame by frame: it wakes, starts, updates and frees the components of a
 * replaceable scene and of a persistent one that outlives scene changes. Components enter through
 * a shared list of references, which each step of a frame walks, skipping entries whose component
 * is gone or may not run. Destroying and scene loading are requests during a frame and are carried
 * out at its end, so callbacks can keep using the objects they hold. Component callbacks go
 * through one guard that logs failures.
 */
#include "engine/scene/application.h"

#include <algorithm>
#include <exception>

#include "engine/scene/component.h"
#include "engine/scene/host.h"
#include "engine/scene/log.h"

namespace sg {
namespace {
// The application that engine code reaches through Current(). Each application remembers the one
// it replaced and puts it back when destroyed, so nested ones must go in reverse order of making.
Application* g_current = nullptr;

// A callback that throws is logged with its object and ends there; the frame goes on.
template <class Fn>
void Guarded(Component& c, const char* what, Fn&& fn) {
  // Anything thrown that does not derive from std::exception passes on to the caller.
  try {
    fn();
  } catch (const std::exception& e) {
    log::Error(std::string(what) + " of " + c.type().name + " on " + c.object().Path() +
               " failed: " + e.what());
  }
}
}  // namespace

Application::Application(Host& host, Input& input, uint64_t seed)
    : host_(host),
      input_(input),
      random_(seed),
      routines_(clock_),
      scene_(std::make_unique<Scene>("")) {
  // The unnamed scene made above keeps scene_ non-null before the first load.
  previous_ = g_current;
  g_current = this;
}

Application::~Application() {
  // Free the routines' frames before the objects their code points into.
  scene_->ForEachObject([&](Object& o) {
    for (auto& c : o.components()) routines_.CancelOwnedBy(*c);
  });
  persistent_.ForEachObject([&](Object& o) {
    for (auto& c : o.components()) routines_.CancelOwnedBy(*c);
  });
  routines_.Collect();
  scene_->Clear();
  persistent_.Clear();
  g_current = previous_;
}

Application& Application::Current() {
  if (!g_current)
    std::terminate();  // engine code used outside any application: a programming error
  return *g_current;
}
bool Application::Exists() { return g_current != nullptr; }

Object* Application::Find(std::string_view path) const {
  if (Object* o = scene_->Find(path)) return o;
  return persistent_.Find(path);
}

// A child is made in its parent's scene, so one under a persistent parent is persistent too.
Object& Application::CreateObject(std::string name, Object* parent) {
  return parent ? parent->scene().CreateObject(std::move(name), parent)
                : scene_->CreateObject(std::move(name));
}

// Marking at once makes a second call do nothing, so the object is listed once; DestroyPending
// frees it later.
void Application::Destroy(Object& object) {
  if (object.destroyed()) return;
  object.MarkDestroyed();
  doomedObjects_.emplace_back(&object);
}

void Application::Destroy(Component& component) {
  if (component.doomed()) return;
  component.MarkDoomed();
  doomedComponents_.emplace_back(&component);
}

// Only roots can change scene, so the object takes its topmost ancestor and that whole tree along.
void Application::DontDestroyOnLoad(Object& object) {
  Object* root = &object;
  while (root->parent()) root = root->parent();
  if (&root->scene() == &persistent_) return;
  persistent_.AdoptRoot(root->scene().DetachRoot(*root));
}

// A later request in the same frame replaces an earlier one, and an empty name means none is
// waiting.
void Application::LoadScene(std::string name) { pending_ = std::move(name); }

// Builds the new scene beside the old one, so a builder that fails or throws leaves the old scene
// untouched.
bool Application::LoadSceneNow(const std::string& name) {
  pending_.clear();
  if (!builder_) {
    log::Error("no scene builder: cannot load \"" + name + "\"");
    return false;
  }
  auto next = std::make_unique<Scene>(name);
  BeginBuild();
  bool ok = false;
  try {
    ok = builder_(*this, *next, name);
  } catch (const std::exception& e) {
    log::Error("scene \"" + name + "\" failed to build: " + e.what());
  }
  --building_;
  if (!ok) {
    log::Error("no scene named \"" + name + "\"; staying in \"" + scene_->name() + "\"");
    next->Clear();
    return false;
  }
  // The old scene leaves with its callbacks, then the new one wakes.
  for (auto& root : scene_->roots()) TearDown(*root);
  routines_.Collect();
  scene_ = std::move(next);
  ++scenesLoaded_;
  std::erase_if(live_, [](auto& r) { return !r; });
  // Indexed, with the sizes read afresh, because an Awake may add roots or components while this
  // runs.
  for (size_t i = 0; i < scene_->roots().size(); ++i) {
    Object& root = *scene_->roots()[i];
    root.ForEachInTree([&](Object& o) {
      if (!o.activeInHierarchy()) return;
      for (size_t k = 0; k < o.components().size(); ++k) Wake(*o.components()[k]);
    });
  }
  RunHooks(Phase::SceneLoaded);
  return true;
}

void Application::EndBuild(Object* root) {
  --building_;
  if (!root) return;
  root->ForEachInTree([&](Object& o) {
    if (!o.activeInHierarchy()) return;
    for (size_t k = 0; k < o.components().size(); ++k) Wake(*o.components()[k]);
  });
}

void Application::Register(Component& c) { live_.emplace_back(&c); }

// Awake runs once in a component's life, OnEnable on each call that finds it active. The second
// doomed check is there because Awake may destroy its own component.
void Application::Wake(Component& c) {
  if (c.doomed()) return;
  if (!c.awake()) {
    c.MarkAwake();
    Guarded(c, "Awake", [&] { c.Awake(); });
  }
  if (c.enabled() && c.object().activeInHierarchy() && !c.doomed())
    Guarded(c, "OnEnable", [&] { c.OnEnable(); });
}

void Application::AddHook(Phase phase, std::function<void()> hook) {
  hooks_.emplace_back(phase, std::move(hook));
}

void Application::RunHooks(Phase phase) {
  for (auto& [p, hook] : hooks_)
    if (p == phase) hook();
}

// Runs orders of 0 or below first, as registered, then the positive ones sorted: A(0), B(5), C(0),
// D(2) run as A, C, D, B. The count is taken up front, so components registered by a callback wait
// for a later pass.
template <class Fn>
void Application::ForEachLive(Fn&& fn) {
  auto runs = [](Component* c) {
    return c && !c->doomed() && c->started() && c->isActiveAndEnabled();
  };
  size_t count = live_.size();
  bool late = false;
  for (size_t i = 0; i < count; ++i) {
    Component* c = live_[i].get();
    if (!runs(c)) continue;
    if (c->executionOrder() > 0) {
      late = true;
      continue;
    }
    fn(*c);
  }
  if (!late) return;
  // Nothing is destroyed before the frame's end, so the pointers hold for this step.
  // Sorted as they are inserted; equal orders keep the order of making.
  ordered_.clear();
  auto earlier = [](Component* a, Component* b) {
    return a->executionOrder() < b->executionOrder();
  };
  for (size_t i = 0; i < count; ++i)
    if (Component* c = live_[i].get(); runs(c) && c->executionOrder() > 0)
      ordered_.insert(std::upper_bound(ordered_.begin(), ordered_.end(), c, earlier), c);
  // Checked again, since an earlier callback may have disabled or doomed this one.
  for (Component* c : ordered_)
    if (runs(c)) fn(*c);
}

void Application::StartNewComponents() {
  // The size is read each round, so a component registered by another's Start can still start in
  // this pass.
  for (size_t i = 0; i < live_.size(); ++i) {
    Component* c = live_[i].get();
    if (!c || c->doomed() || c->started() || !c->awake() || !c->isActiveAndEnabled()) continue;
    // Marked before the call, so a Start that throws is not tried again every frame.
    c->MarkStarted();
    Guarded(*c, "Start", [&] { c->Start(); });
  }
}

void Application::Frame(double realDelta) {
  Application* outer = g_current;
  g_current = this;
  clock_.Advance(realDelta);
  RunHooks(Phase::Input);
  StartNewComponents();
  fixedAccumulator_ += clock_.deltaTime;
  // Whole fixed steps are taken and the rest is carried over: a delta of 0.25 with steps of 0.1
  // gives two steps and leaves 0.05. A step of 0 would never use up the accumulator, hence the
  // second condition.
  while (fixedAccumulator_ >= clock_.fixedDeltaTime && clock_.fixedDeltaTime > 0) {
    fixedAccumulator_ -= clock_.fixedDeltaTime;
    clock_.fixedTime += clock_.fixedDeltaTime;
    ForEachLive([](Component& c) { Guarded(c, "FixedUpdate", [&] { c.FixedUpdate(); }); });
    RunHooks(Phase::FixedStep);
  }
  ForEachLive([](Component& c) { Guarded(c, "Update", [&] { c.Update(); }); });
  routines_.Tick(RoutineScheduler::Phase::Frame);
  RunHooks(Phase::Animate);
  ForEachLive([](Component& c) { Guarded(c, "LateUpdate", [&] { c.LateUpdate(); }); });
  if (host_.WantsDrawing()) RunHooks(Phase::Draw);
  routines_.Tick(RoutineScheduler::Phase::EndOfFrame);
  DestroyPending();
  // Passed as a copy, because LoadSceneNow takes a reference and clears pending_ first.
  if (!pending_.empty()) LoadSceneNow(std::string(pending_));
  g_current = outer;
}

// Only calls back and cancels routines; freeing is the caller's part, after Collect(). Components
// that never woke get neither callback.
void Application::TearDown(Object& object) {
  object.ForEachInTree([&](Object& o) {
    bool active = o.activeInHierarchy();
    for (auto& c : o.components()) {
      if (c->awake()) {
        if (active && c->enabled()) Guarded(*c, "OnDisable", [&] { c->OnDisable(); });
        Guarded(*c, "OnDestroy", [&] { c->OnDestroy(); });
      }
      routines_.CancelOwnedBy(*c);
    }
  });
}

void Application::DestroyPending() {
  // OnDestroy may destroy more; go on until nothing is left.
  while (!doomedObjects_.empty() || !doomedComponents_.empty()) {
    // The lists are emptied before any callback, so whatever OnDestroy dooms lands in the next
    // round.
    auto objects = std::move(doomedObjects_);
    auto components = std::move(doomedComponents_);
    doomedObjects_.clear();
    doomedComponents_.clear();
    for (auto& ref : components) {
      Component* c = ref.get();
      if (!c) continue;
      if (c->awake()) {
        if (c->isActiveAndEnabled()) Guarded(*c, "OnDisable", [&] { c->OnDisable(); });
        Guarded(*c, "OnDestroy", [&] { c->OnDestroy(); });
      }
      routines_.CancelOwnedBy(*c);
    }
    for (auto& ref : objects)
      if (Object* o = ref.get()) TearDown(*o);
    // Routine frames go before the components and objects they may refer to.
    routines_.Collect();
    for (auto& ref : components)
      if (Component* c = ref.get()) c->object().RemoveComponent(*c);
    for (auto& ref : objects) {
      Object* o = ref.get();
      if (!o) continue;  // freed with an ancestor
      if (o->parent())
        o->parent()->DetachChild(*o).reset();
      else
        o->scene().DetachRoot(*o).reset();
    }
  }
  std::erase_if(live_, [](auto& r) { return !r; });
}

void Application::Quit() {
  if (quit_) return;
  // Set before the broadcast, so a callback that calls Quit again returns at once.
  quit_ = true;
  Broadcast([](Component& c) { c.OnApplicationQuit(); });
}

void Application::NotifyPause(bool paused) {
  Broadcast([paused](Component& c) { c.OnApplicationPause(paused); });
}

void Application::NotifyFocus(bool focused) {
  Broadcast([focused](Component& c) { c.OnApplicationFocus(focused); });
}

// Unlike ForEachLive this needs no Start, so a component that is awake but not yet started hears
// the notice too.
void Application::Broadcast(const std::function<void(Component&)>& fn) {
  size_t count = live_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = live_[i].get();
    if (!c || c->doomed() || !c->awake() || !c->isActiveAndEnabled()) continue;
    Guarded(*c, "application notice", [&] { fn(*c); });
  }
}

// Null is ignored before Current() is asked, so it needs no application.
void Destroy(Object* object) {
  if (object) Application::Current().Destroy(*object);
}
void Destroy(Component* component) {
  if (component) Application::Current().Destroy(*component);
}
void DontDestroyOnLoad(Object& object) { Application::Current().DontDestroyOnLoad(object); }

}  // namespace sg
