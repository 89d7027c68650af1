// What every level controller of chapters 1 to 3 offers its scene: the options panel opens and
// closes through it (pausing the dialogue), and the flowchart asks it to push the language, to
// exchange results with the game state, to go back to the title or on, and to start the
// level's main routine. A level's own controller derives from this and adds only its own.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace sg {

class Flowchart;
class MenuDialog;
class SayDialog;

class LevelController : public Component {
 public:
  static void Describe(Schema<LevelController>& s);

  Ref<Flowchart> mainflow;
  Ref<Object> OptionUI;
  bool IsOptionUICanControl = true;
  glm::vec3 OptionUIOriginalPos{0};
  Ref<Object> menudialog;
  Ref<Object> saydialog;
  bool m_MenuDialogState = false;

  // The flowchart on this object runs its "Start" block in its own Start, which may come before
  // this one: the controller holds it from creation, so the block's first calls find it.
  // A controller that does more at creation calls this first.
  void Awake() override;
  void Start() override { DeafualtStartHandle(); }

  // Takes the references from the scene: the flowchart on this object, the panel under
  // "OptionUIObj", the dialogs by name; records where the panel stands.
  virtual void DeafualtStartHandle();
  virtual void OnGamePause();
  virtual void OnGameStart();
  void SetOptionUINotActive();
  void SetOptionUICanControl() { IsOptionUICanControl = true; }
  virtual void BackToTitle();
  virtual void NextLevel();
  virtual void LocalazationHandle();
  virtual void LoadDataFromGameControl() {}
  virtual void SaveDataFromGameControl() {}

 protected:
  // The scene NextLevel loads; empty for a controller that has none.
  virtual std::string NextScene() const { return ""; }
  SayDialog* Say() const;
  MenuDialog* Menu() const;
};

// Controllers with a hidden-object moment: the flowchart opens the gate, a click or the menu
// closes the moment.
class HiddenMomentLevel : public LevelController {
 public:
  static void Describe(Schema<HiddenMomentLevel>& s);
  bool IsCanBeClicked = false;
  bool IsAlreadyBeClicked = false;
  virtual void IsReadyBeClicked() { IsCanBeClicked = true; }
  virtual void OnMenuBeClicked() { IsAlreadyBeClicked = true; }
};

// Controllers whose routines wait on talks: the block they run ends with TalkDone.
class TalkWaitingLevel : public LevelController {
 public:
  static void Describe(Schema<TalkWaitingLevel>& s);
  bool IsWaitingTalk = false;
  virtual void TalkDone() { IsWaitingTalk = false; }
  virtual void OnForeSayDone() {}
};

}  // namespace sg
