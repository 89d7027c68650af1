/*
 * Shuffles, lifts and opens a row of cups held in a vector whose order is their order on the
 * screen. CupMoves works on the caller's vector and swaps two entries after each exchange, so that
 * index and place stay in step; the vector must outlive the routines and keep its size while they
 * run. The stand-alone controller adds difficulty steps and an event at the end. The small
 * components after it act on their own object, playing its animations or destroying it.
 */
#include "levels/chapter1/level03_cups.h"

#include <utility>

#include "core/event_hub.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/scene/application.h"
#include "levels/chapter1/level03_stores.h"

namespace sg {
namespace {

// An index out of range gives null, as does a cup that is gone, and the moves then skip it.
Object* Cup(std::vector<Ref<Object>>& caps, int id) {
  if (id < 0 || id >= static_cast<int>(caps.size())) return nullptr;
  return caps[id].get();
}

void LiftTo(Object* cup, float y, float movetime) {
  if (!cup) return;
  glm::vec3 p = cup->transform().localPosition();
  MoveTo(*cup, {p.x, y, p.z}, {.time = Seconds(movetime), .isLocal = true});
}

}  // namespace

Routine CupMoves::CapsMovementHandle(std::vector<Ref<Object>>& caps, float movetime,
                                     int changetime) {
  const int n = static_cast<int>(caps.size());
  auto& random = Application::Current().random();
  for (int i = 0; i < changetime; ++i) {
    int a = random.Range(0, n);
    int b = random.Range(0, n);
    co_await ExChangeProcess(caps, a, b, movetime);
  }
}

Routine CupMoves::ExChangeProcess(std::vector<Ref<Object>>& caps, int a, int b, float movetime) {
  const int n = static_cast<int>(caps.size());
  if (n == 0) co_return;
  // An equal draw still moves two cups. With three cups, 1 and 1 become 2 and 1, which are
  // neighbours, while 2 and 2 wrap to 0 and 2, the outer pair.
  if (a == b) a = (a + 1) % n;
  const Seconds step(movetime);
  if (std::abs(a - b) == 1) {
    Exchange(caps, a, b, movetime);
    co_await Wait(step);
    // Done only after the move, so the entries match the new places; otherwise the next exchange
    // would misjudge which cups are neighbours.
    std::swap(caps[a], caps[b]);
    co_return;
  }
  // The cups between rise one after the other, the two pass under them, and they come down.
  const int low = std::min(a, b), high = std::max(a, b);
  // For cups 0 and 3, cups 1 and 2 rise in turn, the pair crosses, and both come down: five steps,
  // or 2.5 seconds at 0.5 each.
  for (int between = low + 1; between < high; ++between) {
    GoUp(caps, between, movetime);
    co_await Wait(step);
  }
  Exchange(caps, a, b, movetime);
  co_await Wait(step);
  for (int between = low + 1; between < high; ++between) {
    GoDown(caps, between, movetime);
    co_await Wait(step);
  }
  std::swap(caps[a], caps[b]);
}

void CupMoves::Exchange(std::vector<Ref<Object>>& caps, int a, int b, float movetime) {
  Object* first = Cup(caps, a);
  Object* second = Cup(caps, b);
  if (!first || !second) return;
  // Both places are read before either cup starts to move. The vector is left alone;
  // ExChangeProcess swaps the entries itself.
  glm::vec3 at1 = first->transform().position(), at2 = second->transform().position();
  MoveTo(*first, at2, {.time = Seconds(movetime)});
  MoveTo(*second, at1, {.time = Seconds(movetime)});
}

void CupMoves::GoUp(std::vector<Ref<Object>>& caps, int capid, float movetime) const {
  LiftTo(Cup(caps, capid), upY, movetime);
}
void CupMoves::GoDown(std::vector<Ref<Object>>& caps, int capid, float movetime) const {
  LiftTo(Cup(caps, capid), downY, movetime);
}

Routine CupMoves::OpenCap(std::vector<Ref<Object>>& caps, int capid) {
  Object* cup = Cup(caps, capid);
  if (!cup) co_return;
  Ref<StoreController> store(cup->GetInChildren<StoreController>(true));
  // Detached before the cup rises, so the restaurant stays where it is and goes to the folder only
  // after the one-second lift.
  if (store) store->object().SetParent(nullptr);
  GoUp(caps, capid, 1);
  co_await Wait(1s);
  if (store) store->MoveToFolder();
}

// ---- The stand-alone cups

void MagicCapController::Describe(Schema<MagicCapController>& s) {
  s.Field("MagicCaps", &MagicCapController::MagicCaps);
  s.Operation("ExchangeBegin", &MagicCapController::ExchangeBegin);
  s.Operation("OpenCap", &MagicCapController::OpenCap);
}

void MagicCapController::ExchangeBegin(int num) {
  struct Row {
    int exchanges;
    float movetime;
  };
  static constexpr Row kDifficulty[] = {{5, 1.0f}, {7, 0.8f}, {8, 0.6f}, {10, 0.5f}};
  // 0 gives 5 exchanges of 1 second a step, 3 gives 10 of 0.5. Other numbers start nothing, so
  // "ExchangeDone" does not follow either.
  if (num < 0 || num >= 4) return;
  StartRoutine(Shuffle(kDifficulty[num].movetime, kDifficulty[num].exchanges));
}

Routine MagicCapController::Shuffle(float movetime, int changetime) {
  co_await moves_.CapsMovementHandle(MagicCaps, movetime, changetime);
  MyEventManager::TriggerEvent("ExchangeDone");
}

void MagicCapController::OpenCap(int capid) { StartRoutine(moves_.OpenCap(MagicCaps, capid)); }

// ---- The cup's own parts

void MagicCapAnimeController::Describe(Schema<MagicCapAnimeController>& s) {
  s.Operation("OnContainStore", &MagicCapAnimeController::OnContainStore);
  s.Operation("OnMoveDone", &MagicCapAnimeController::OnMoveDone);
}
void MagicCapAnimeController::OnContainStore() {
  if (auto* animator = object().Get<Animator>()) animator->Play("ContainStore");
}
void MagicCapAnimeController::OnMoveDone() {
  if (auto* animator = object().Get<Animator>()) animator->Play("MoveDone");
}

void KillSelfHandle::Describe(Schema<KillSelfHandle>& s) {
  s.Operation("KillSelf", &KillSelfHandle::KillSelf);
}
// Removes the whole object, not just this component; the cup games name it as the callback of
// their last tween on a cup.
void KillSelfHandle::KillSelf() { Destroy(&object()); }

}  // namespace sg
