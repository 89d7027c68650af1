#include "engine/input/input.h"

#include <algorithm>
#include <map>
#include <vector>

namespace sg {

bool Input::GetButton(const std::string& button) const {
  static const std::map<std::string, std::vector<std::string>> kButtons = {
      {"Jump", {"space"}},
  };
  auto it = kButtons.find(button);
  if (it == kButtons.end()) return false;
  return std::any_of(it->second.begin(), it->second.end(),
                     [&](const std::string& key) { return GetKey(key); });
}

void Input::BeginFrame() {
  std::erase_if(touches_, [](const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
  });
  for (auto& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {0, 0};
  }
  down_.clear();
  wheel_ = 0;
  typed_.clear();
  backspaces_ = 0;
}

Touch* Input::Find(int finger) {
  for (auto& t : touches_)
    if (t.fingerId == finger) return &t;
  return nullptr;
}

void Input::PressFinger(int finger, glm::vec2 pos) {
  if (Touch* t = Find(finger)) {
    // Pressed again before the release reached us: treat as a fresh touch.
    *t = Touch{finger, pos, {0, 0}, TouchPhase::Began};
    return;
  }
  touches_.push_back(Touch{finger, pos, {0, 0}, TouchPhase::Began});
}

void Input::MoveFinger(int finger, glm::vec2 pos) {
  Touch* t = Find(finger);
  if (!t) return;
  t->deltaPosition += pos - t->position;
  t->position = pos;
  if (t->phase == TouchPhase::Stationary) t->phase = TouchPhase::Moved;
}

void Input::ReleaseFinger(int finger, glm::vec2 pos, bool canceled) {
  Touch* t = Find(finger);
  if (!t) return;
  t->deltaPosition += pos - t->position;
  t->position = pos;
  // A touch that began and ended within one frame still shows its Began this frame; it ends
  // in the next (the host keeps it that way by splitting such presses over two frames).
  t->phase = canceled ? TouchPhase::Canceled : TouchPhase::Ended;
}

void Input::CancelAll() {
  for (auto& t : touches_)
    if (t.phase != TouchPhase::Ended) t.phase = TouchPhase::Canceled;
  held_.clear();
}

void Input::KeyDown(const std::string& key) {
  if (held_.insert(key).second) down_.insert(key);
}

void Input::KeyUp(const std::string& key) { held_.erase(key); }

}  // namespace sg
