// The shell game of level 3: cups come down over restaurants and change places. `CupMoves`
// are the moves both shufflers share (the level's own and the stand-alone one), on an array
// of cups in slot order, left to right, which every exchange keeps up to date.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace sg {

struct CupMoves {
  float upY;    // a cup lifted to let two others pass under it
  float downY;  // a cup standing on the table

  Routine CapsMovementHandle(std::vector<Ref<Object>>& caps, float movetime, int changetime);
  Routine ExChangeProcess(std::vector<Ref<Object>>& caps, int cap1id, int cap2id, float movetime);
  static void Exchange(std::vector<Ref<Object>>& caps, int cap1id, int cap2id, float movetime);
  void GoUp(std::vector<Ref<Object>>& caps, int capid, float movetime) const;
  void GoDown(std::vector<Ref<Object>>& caps, int capid, float movetime) const;
  // Lifts the cup in a slot and sends the store under it, if any, into the folder.
  Routine OpenCap(std::vector<Ref<Object>>& caps, int capid);
};

// Cups placed in a scene, shuffled at one of four speeds when something asks.
class MagicCapController : public Component {
 public:
  static void Describe(Schema<MagicCapController>& s);
  std::vector<Ref<Object>> MagicCaps;

  void ExchangeBegin(int num);
  void OpenCap(int capid);

 private:
  Routine Shuffle(float movetime, int changetime);
  CupMoves moves_{2, 0.01760185f};
};

// The cup's own animations: a little glow when it has come down on a good store.
class MagicCapAnimeController : public Component {
 public:
  static void Describe(Schema<MagicCapAnimeController>& s);
  void OnContainStore();
  void OnMoveDone();
};

// Lets a tween end a cup, with whatever is under it.
class KillSelfHandle : public Component {
 public:
  static void Describe(Schema<KillSelfHandle>& s);
  void KillSelf();
};

}  // namespace sg
