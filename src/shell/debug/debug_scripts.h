// Small components that no game logic calls: the editor's level keys and progress wipe, a
// distance printer, a turn about a pivot, an asset holder, a sample for the story's calls, and
// empty markers that scenes carry.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace sg {

// In the development run only: 0 loads "Level10", 1 to 9 "Level1" to "Level9", space wipes
// the album, endings and achievements.
class ForDebugController : public Component {
 public:
  static void Describe(Schema<ForDebugController>&) {}
  void Start() override;
  void Update() override;
  bool IsEditor = false;
};

class MyPrintDistance : public Component {
 public:
  static void Describe(Schema<MyPrintDistance>& s);
  void Update() override;
  Ref<Object> Obj1, Obj2;
};

class PostProcessProfile;

// Keeps a profile's effects at v = 0: chromatic aberration v, grain 0.86 v, vignette 0.6 v.
class TestProcessing : public Component {
 public:
  static void Describe(Schema<TestProcessing>& s);
  void Update() override;
  Ref<PostProcessProfile> posteffect;
};

class RotationPivot : public Component {
 public:
  static void Describe(Schema<RotationPivot>& s);
  void SetRotation(glm::quat rotation);
  Ref<Object> target;
};

class AssetHolder : public Component {
 public:
  static void Describe(Schema<AssetHolder>& s);
  std::vector<std::string> shaders, materials;  // kept loaded by being named
};

class CustomScript : public Component {
 public:
  static void Describe(Schema<CustomScript>& s);
  void MyFunction();
  Routine MyCoroutine();
  std::string myString;
  float timeToWait = 1;
};

class TouchTrigger : public Component {
 public:
  static void Describe(Schema<TouchTrigger>&) {}
};
class LocalizationManager : public Component {
 public:
  static void Describe(Schema<LocalizationManager>&) {}
};

}  // namespace sg
