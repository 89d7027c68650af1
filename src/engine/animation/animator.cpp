/*
 * Plays keyed animation states on an object and the objects below it. Awake parses the described
 * states and transitions once; after that StepAll drives the enabled animators. A step first tries
 * the transitions, then advances time_, fires the events it passed and applies the pose. Play and
 * the transitions both go through Enter, which resets the time and the offset bases. Triggers and
 * bools are only stored when set, and take effect at the next step.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/tween.h"
#include "engine/scene/log.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/tint.h"

namespace sg {

enum class Property { Position, Offset, Scale, Rotation, Color, Alpha, Active, Sprite };

// Alpha and Active use only value.x, and Sprite only the text.
struct Key {
  double time = 0;
  glm::vec4 value{0};
  std::string text;  // sprite names
};

struct Track {
  std::string object;  // below the animator's object; empty for itself
  Property property;
  // Sorted by time in Awake; Sample depends on it.
  std::vector<Key> keys;
  glm::vec3 base{0};  // offset tracks: where the object stood when the state began
  bool based = false;
};

struct AnimatorEvent {
  double time;
  std::string operation;
  Value argument;
};

struct AnimatorState {
  double length = 1;
  bool loop = false;
  std::vector<Track> tracks;
  std::vector<AnimatorEvent> events;
};

// One condition counts per rule: the trigger if named, else the bool, else exit.
struct AnimatorTransition {
  std::string from, to, trigger, boolean;
  bool boolValue = true;
  bool exit = false;
};

namespace {
// The enabled animators, which OnEnable and OnDisable add and remove.
std::vector<Ref<Animator>>& Live() {
  static std::vector<Ref<Animator>> live;
  return live;
}

bool ParseProperty(const std::string& name, Property* out) {
  static const std::pair<const char*, Property> kNames[] = {
      {"position", Property::Position}, {"offset", Property::Offset}, {"scale", Property::Scale},
      {"rotation", Property::Rotation}, {"color", Property::Color},   {"colour", Property::Color},
      {"alpha", Property::Alpha},       {"active", Property::Active}, {"sprite", Property::Sprite}};
  for (auto& [n, p] : kNames)
    if (name == n) {
      *out = p;
      return true;
    }
  return false;
}

// A key's value as four numbers; a single number fills what the property needs.
bool ParseValue(Property p, const Value& v, Key& key) {
  NullResolver quiet;
  switch (p) {
    case Property::Sprite:
      key.text = v.AsString();
      return v.IsString();
    case Property::Active:
      key.value.x = v.AsBool() ? 1.f : 0.f;
      return true;
    case Property::Alpha:
      key.value.x = float(v.AsDouble());
      return v.IsNumber();
    case Property::Color: {
      Color c;
      if (!FieldTraits<Color>::Set(c, v, quiet)) return false;
      key.value = c;
      return true;
    }
    // A single 2 becomes (2, 2, 1): depth isn't scaled.
    case Property::Scale:
      if (v.IsNumber()) {
        key.value = glm::vec4(float(v.AsDouble()));
        key.value.z = 1;
        return true;
      }
      key.value = glm::vec4(1);
      return detail::SetVector(&key.value[0], 3, v, quiet);
    // A single number turns about z: 90 becomes (0, 0, 90).
    case Property::Rotation:
      if (v.IsNumber()) {
        key.value = glm::vec4(0, 0, float(v.AsDouble()), 0);
        return true;
      }
      return detail::SetVector(&key.value[0], 3, v, quiet);
    case Property::Position:
    case Property::Offset:
      return detail::SetVector(&key.value[0], 3, v, quiet);
  }
  return false;
}

// Writes the blended value to out and returns the key in force, which the stepped properties use.
// Keys at 0 and 2 with values 10 and 20 give 12.5 at t = 0.5, and the first key. Outside the keys'
// range the nearest end holds; with no keys the result is null and out is untouched.
const Key* Sample(const std::vector<Key>& keys, double t, glm::vec4* out) {
  if (keys.empty()) return nullptr;
  if (t <= keys.front().time) {
    *out = keys.front().value;
    return &keys.front();
  }
  for (size_t i = 1; i < keys.size(); ++i)
    if (t < keys[i].time) {
      double span = keys[i].time - keys[i - 1].time;
      float f = span > 0 ? float((t - keys[i - 1].time) / span) : 1.f;
      *out = glm::mix(keys[i - 1].value, keys[i].value, f);
      return &keys[i - 1];
    }
  *out = keys.back().value;
  return &keys.back();
}
}  // namespace

// Constructor and destructor stand here, where AnimatorState and AnimatorTransition are complete,
// as unique_ptr needs to delete them.
Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Describe(Schema<Animator>& s) {
  s.Field("start", &Animator::start_);
  s.Field("states", &Animator::states_);
  s.Field("transitions", &Animator::transitions_);
  s.Field("speed", &Animator::speed);
  s.Operation("Play", &Animator::Play);
  s.Operation("SetTrigger", &Animator::SetTrigger);
  s.Operation("SetBool", &Animator::SetBool);
}

// A faulty track, key or event is reported and left out, and the rest of its state still plays.
void Animator::Awake() {
  for (const auto& [name, desc] : states_.AsMap()) {
    auto state = std::make_unique<AnimatorState>();
    state->length = desc.Has("length") ? desc["length"].AsDouble() : 1.0;
    state->loop = desc["loop"].AsBool();
    for (const Value& t : desc["tracks"].AsList()) {
      Track track;
      track.object = t["object"].AsString();
      if (!ParseProperty(t["property"].AsString(), &track.property)) {
        ReportContentError(t, "unknown animated property " + t["property"].Describe());
        continue;
      }
      for (const Value& k : t["keys"].AsList()) {
        const auto& pair = k.AsList();
        Key key;
        key.time = pair.empty() ? 0 : pair[0].AsDouble();
        // The size is tested first, so pair[1] is read only when it exists.
        if (pair.size() != 2 || !ParseValue(track.property, pair[1], key)) {
          ReportContentError(k,
                             "a key is [time, value] fitting its property, found " + k.Describe());
          continue;
        }
        track.keys.push_back(std::move(key));
      }
      std::sort(track.keys.begin(), track.keys.end(),
                [](auto& a, auto& b) { return a.time < b.time; });
      state->tracks.push_back(std::move(track));
    }
    for (const Value& e : desc["events"].AsList()) {
      const auto& list = e.AsList();
      if (list.size() < 2) {
        ReportContentError(e, "an event is [time, Operation] or [time, Operation, argument]");
        continue;
      }
      state->events.push_back(
          {list[0].AsDouble(), list[1].AsString(), list.size() > 2 ? list[2] : Value()});
    }
    parsed_[name] = std::move(state);
  }
  for (const Value& r : transitions_.AsList()) {
    auto rule = std::make_unique<AnimatorTransition>();
    rule->from = r["from"].AsString();
    rule->to = r["to"].AsString();
    rule->trigger = r["trigger"].AsString();
    rule->boolean = r["bool"].AsString();
    if (r.Has("value")) rule->boolValue = r["value"].AsBool();
    rule->exit = r["exit"].AsBool();
    if (!parsed_.count(rule->to) || (rule->from != "any" && !parsed_.count(rule->from)))
      ReportContentError(r, "a transition names a state this animator does not have");
    rules_.push_back(std::move(rule));
  }
  std::string first = start_.AsString();
  if (first.empty() && !parsed_.empty()) first = parsed_.begin()->first;
  // The first state is entered while the scene is still waking, before drawings have taken
  // their places on their sheets: its first pose waits for the first step.
  if (!first.empty()) Enter(first, /*pose=*/false);
}

void Animator::OnEnable() { Live().emplace_back(this); }
void Animator::OnDisable() {
  std::erase_if(Live(), [this](auto& r) { return !r || r.get() == this; });
}

// Each Ref is tested again just before its step, since an earlier animator's event may have
// disabled or destroyed it. One enabled during the pass waits for the next.
void Animator::StepAll(double dt) {
  auto live = Live();  // an event may switch animators on or off
  for (auto& ref : live)
    if (ref && ref->isActiveAndEnabled() && !ref->doomed()) ref->Step(dt);
  std::erase_if(Live(), [](auto& r) { return !r; });
}

bool Animator::HasState(const std::string& name) const { return parsed_.count(name) > 0; }

// Playing the current state restarts it from 0.
void Animator::Play(std::string state) {
  if (!parsed_.count(state)) {
    log::Error("animator on " + object().Path() + " has no state " + state);
    return;
  }
  Enter(state);
}

// A trigger stays set until a rule uses it up; setting it twice before then counts once.
void Animator::SetTrigger(std::string name) {
  if (std::find(triggers_.begin(), triggers_.end(), name) == triggers_.end())
    triggers_.push_back(name);
}
void Animator::SetBool(std::string name, bool value) { bools_[name] = value; }
// A bool that was never set reads as false, so a rule waiting for false can pass at once.
bool Animator::GetBool(const std::string& name) const {
  auto it = bools_.find(name);
  return it != bools_.end() && it->second;
}

// The state must be in parsed_, or `at` throws; Play and TakeTransition check that before calling.
void Animator::Enter(const std::string& state, bool pose) {
  current_ = state;
  time_ = 0;
  AnimatorState& s = *parsed_.at(state);
  // Offset tracks take a new base, so they move from where the object stands now.
  for (Track& track : s.tracks) track.based = false;
  posePending_ = !pose;
  if (!pose) return;
  Apply(s, 0);
  // The lower bound is exclusive, so -1 lets events at time 0 fire.
  FireEvents(s, -1, 0);
}

// Rules are tried in their written order and the first that passes wins.
bool Animator::TakeTransition(bool stateEnded) {
  for (auto& r : rules_) {
    if (r->from != "any" && r->from != current_) continue;
    if (r->from == "any" && r->to == current_) continue;  // no restarting on a held bool
    bool go = false;
    if (!r->trigger.empty()) {
      auto it = std::find(triggers_.begin(), triggers_.end(), r->trigger);
      if (it != triggers_.end()) {
        triggers_.erase(it);
        go = true;
      }
    } else if (!r->boolean.empty()) {
      go = GetBool(r->boolean) == r->boolValue;
    } else if (r->exit) {
      go = stateEnded;
    }
    if (go && parsed_.count(r->to)) {
      Enter(r->to);
      return true;
    }
  }
  return false;
}

void Animator::Step(double dt) {
  if (current_.empty()) return;
  // A transition taken here ends the step; the new state begins to advance at the next one.
  if (TakeTransition(false)) return;
  AnimatorState& s = *parsed_.at(current_);
  if (posePending_) {
    posePending_ = false;
    Apply(s, 0);
    FireEvents(s, -1, 0);
  }
  double before = time_;
  time_ += dt * speed;
  // Time runs on past the end, but the clamp holds the last pose and keeps events from repeating.
  // With length 1, a step from 0.9 to 1.1 fires those in (0.9, 1]; the next runs from 1.1 to 1 and
  // fires none.
  if (!s.loop || s.length <= 0) {
    FireEvents(s, before, std::min(time_, s.length));
    Apply(s, std::min(time_, s.length));
    if (time_ >= s.length) TakeTransition(true);
    return;
  }
  // Walk every lap the step crossed, so that no event is skipped at a lap's end.
  double from = std::fmod(before, s.length);
  // With length 1, a step from 0.9 to 1.2 fires (0.9, 1], then 0, then (0, 0.2], and poses at 0.2.
  double left = time_ - before;
  // The cap bounds the work of one huge step; the pose still follows time_.
  for (int lap = 0; lap < 100; ++lap) {
    if (from + left < s.length) {
      FireEvents(s, from, from + left);
      break;
    }
    FireEvents(s, from, s.length);
    left -= s.length - from;
    from = 0;
    FireEvents(s, -1, 0);  // a new lap: its events at 0 fire too
  }
  Apply(s, std::fmod(time_, s.length));
}

// Events strictly after `from` and up to `to` fire, in time order.
void Animator::FireEvents(const AnimatorState& s, double from, double to) {
  for (auto& e : s.events)
    if (e.time > from && e.time <= to) {
      std::vector<Value> args;
      // Without an argument the operation is called with an empty list, not with a null.
      if (!e.argument.IsNull()) args.push_back(e.argument);
      if (!SendMessage(object(), e.operation, args))
        log::Error("animation event: " + object().Path() + " has no operation " + e.operation);
    }
}

void Animator::Apply(AnimatorState& s, double t) {
  for (Track& track : s.tracks) {
    // Looked up anew each time, so a child that is absent now is skipped and picked up once it
    // exists.
    Object* target = track.object.empty() ? &object() : object().Find(track.object);
    if (!target) continue;
    glm::vec4 v;
    const Key* at = Sample(track.keys, t, &v);
    if (!at) continue;
    auto& tr = target->transform();
    // Taken at the first pose after Enter, before this track moves the object. A base x of 3 and a
    // value of 2 give 5, and later steps add to the same 3.
    if (track.property == Property::Offset && !track.based) {
      track.base = tr.localPosition();  // where the object stands as the state begins
      track.based = true;
    }
    switch (track.property) {
      case Property::Position:
        tr.SetLocalPosition(glm::vec3(v));
        break;
      case Property::Offset:
        tr.SetLocalPosition(track.base + glm::vec3(v));
        break;
      case Property::Scale:
        tr.SetLocalScale(glm::vec3(v));
        break;
      // Angles blend as plain numbers: 350 to 10 passes through 180, not through 0.
      case Property::Rotation:
        tr.SetLocalEulerAngles(glm::vec3(v));
        break;
      case Property::Color:
        SetColor(*target, v);
        break;
      // Only alpha is replaced, so the object keeps its current red, green and blue.
      case Property::Alpha: {
        glm::vec4 c = GetColor(*target);
        c.a = v.x;
        SetColor(*target, c);
        break;
      }
      // Reads the key in force, not the blend: on at 0 and off at 2 switches at 2, where the blend
      // would cross 0.5 at 1.
      case Property::Active:
        target->SetActive(at->value.x > 0.5f);
        break;
      case Property::Sprite:
        SendMessage(*target, "SetSprite", {Value(at->text)});
        break;
    }
  }
}

}  // namespace sg
