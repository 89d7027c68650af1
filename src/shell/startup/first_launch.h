// The first scene of every start: sets the screen up, the device flags, and moves on at once.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/scene_loader.h"

namespace sg {

struct PageAddresses;

class IosPermissonController : public Component {
 public:
  static void Describe(Schema<IosPermissonController>& s);
  void Start() override;

  // Bound to the scene's buttons, should the scene data keep it on screen.
  void ContractButton1();
  void ContractButton2();
  void ContractButton3();
  void ContractButton4();
  void YesButton();
  void NoButton();
  void BackButton() {}

  Ref<Object> PermissionObj, Contract1, Contract2, Contract3, AllBlack;  // unused by the code

 private:
  void OpenPolicy(std::string PageAddresses::* page);
};

// "FirstScene": plays the intro, whose end loads the scene named in the scene data.
class IntroController : public Component {
 public:
  static void Describe(Schema<IntroController>& s);
  void OnAnimeEnd();
  SceneName nextscene;
};

class FirstSceneController : public Component {
 public:
  static void Describe(Schema<FirstSceneController>&) {}
};

}  // namespace sg
