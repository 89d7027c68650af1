// The credits roll on the title: the content scrolls up to its end marker, ten times faster
// while a finger is held, then the title comes back.
#pragma once

#include "engine/scene/component.h"

namespace sg {

class TitleController;

class CastController : public Component {
 public:
  static void Describe(Schema<CastController>& s);
  void Awake() override;
  void OnEnable() override { StartMoving(); }
  void Update() override;
  void StartMoving();

  Ref<Object> CastEndPos, Content;
  Ref<TitleController> controller;
  float SpeedSlow = 10, SpeedFast = 100;
  bool IsMoving = false;
  glm::vec3 OriginPos{0};
};

// The title's logo and credits picture follow the language.
class LocalazationController : public Component {
 public:
  static void Describe(Schema<LocalazationController>& s);
  void Start() override;
  void UpdateText();

  Ref<Object> title_CH_CN, title_CH_TW, title_EN, title_JA;
  std::string Cast_schinese, Cast_tchinese, Cast_english;  // pictures, by sprite name
  Ref<Object> CastObj;
};

}  // namespace sg
