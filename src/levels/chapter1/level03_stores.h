// Level 3's restaurants and the folder they are collected in. A store is a little shop-front
// card: touched, it flies into the folder, which counts a good one up and a bad one down. In the
// cup games a touch only marks the store as the player's pick, and the level sends it.
#pragma once

#include "engine/scene/component.h"

namespace sg {

class UIText;

class StoreController : public Component {
 public:
  static void Describe(Schema<StoreController>& s);

  bool IsGoodStore = false;
  Ref<Object> folder;
  bool IsCanClick = true;
  float movespeed = 5;
  bool IsWaittingPlayerClick = false;
  bool IsPlayerClicked = false;

  void OnMouseDown() override;
  // Off to the folder, pulsing; it cannot be sent twice.
  void MoveToFolder();
  void OnMoveToFolderDone();
  void KillSelf();
};

class FolderController : public Component {
 public:
  static void Describe(Schema<FolderController>& s);

  int score = 0;
  int maxscore = 0;
  Ref<UIText> scoretext;

  void Start() override { UpdatescoreUI(); }
  void UpdatescoreUI();
  // A store has landed: the folder bounces and the score moves, never past 0 or maxscore.
  void OnStoreEnter(bool isGoodStore);
};

}  // namespace sg
