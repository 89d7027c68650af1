/*
 * Polls the keyboard once per frame, raising events for fresh presses and writing held keys into
 * the player's input relay. Events go out even when no relay is set.
 */
#include "levels/chapter4/platformer/console_keys.h"

#include <algorithm>
#include <initializer_list>

#include "core/event_hub.h"
#include "engine/input/input.h"
#include "engine/scene/application.h"
#include "levels/chapter4/platformer/simple_player.h"

namespace sg {
namespace {

constexpr std::initializer_list<const char*> kLeft = {"left", "a"}, kRight = {"right", "d"},
                                             kJump = {"space", "z", "x", "w", "up"},
                                             kPause = {"p", "escape"};

bool Any(const Input& in, std::initializer_list<const char*> keys, bool down) {
  return std::any_of(keys.begin(), keys.end(),
                     [&](const char* k) { return down ? in.GetKeyDown(k) : in.GetKey(k); });
}

}  // namespace

void ConsoleKeys::Describe(Schema<ConsoleKeys>& s) { s.Field("input", &ConsoleKeys::input); }

void ConsoleKeys::Update() {
  const Input& in = app().input();
  // The pause keys count as a button too. With no run playing, OnPauseButton ignores "OnPause", so
  // the "OnButton" that follows can still start the game.
  bool pause = Any(in, kPause, true);
  bool pressed = pause || Any(in, kLeft, true) || Any(in, kRight, true) || Any(in, kJump, true);
  // As on the console: the pause button's own event comes before the one every button raises.
  if (pause) MyEventManager::TriggerEvent("OnPause");
  if (pressed) MyEventManager::TriggerEvent("OnButton");
  if (!input) return;
  // Left and right held together cancel out: 1 - 1 gives 0.
  float x = (Any(in, kRight, false) ? 1.0f : 0.0f) - (Any(in, kLeft, false) ? 1.0f : 0.0f);
  input->SetDirection({x, 0});
  input->SetJumpButtonOn(Any(in, kJump, false));
}

}  // namespace sg
