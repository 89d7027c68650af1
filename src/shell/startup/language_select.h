// The language scene: twelve toggles with their labels, a heading and a start button. The
// chosen language is stored and saved at once; the start button goes on to "Reminder".
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/field_traits.h"

namespace sg {

class UIText;
class UIToggle;

class SelectLanuageManager : public Component {
 public:
  static void Describe(Schema<SelectLanuageManager>& s);
  void Start() override;

  void UpdateText();
  void UpdateToggleState();
  void OnToggleTrigger(Object* toggle);
  void GameStart();

  Ref<UIToggle> Toggle_schinese, Toggle_tchinese, Toggle_english, Toggle_japanese, Toggle_Spanish,
      Toggle_Italian, Toggle_Russian, Toggle_Portuguese, Toggle_Polish, Toggle_Korean,
      Toggle_French, Toggle_Germany;
  Ref<UIText> Text_schinese, Text_tchinese, Text_english, Text_japanese, Text_Spanish, Text_Italian,
      Text_Russian, Text_Portuguese, Text_Polish, Text_Korean, Text_French, Text_Germany;
  std::vector<Ref<UIText>> alltext;
  Ref<UIText> Text_ChooseLanguage, Text_StartGame;
  Color SelectedColor{0.5764706f, 0.6509804f, 0.72156864f, 1};
  float LastToggleInTime = 0;
  bool IsOnlyChinese = true;
  int state = 0;

 private:
  std::vector<Ref<UIToggle>*> Toggles();
};

}  // namespace sg
