// The options panel: two volume sliders (music, effects), on the title also the twelve
// language toggles. In a level it is the pause panel, with a button back to the title.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace sg {

class AudioSource;
class UISlider;
class UIText;
class UIToggle;

class OptionController : public Component {
 public:
  static void Describe(Schema<OptionController>& s);
  void Start() override;

  void UpdateSlider();
  void UpdateVolume();
  void ChangeLanguge(Object* toggle);

  Ref<UISlider> slider_music, slider_SE;
  Ref<UIText> Text_music, Text_SE, Text_BackToTitle;
  bool IsTitle = false;
  Ref<UIToggle> Toggle_schinese, Toggle_tchinese, Toggle_english, Toggle_japan, Toggle_spainish,
      Toggle_russian, Toggle_italian, Toggle_portuguese, Toggle_polish, Toggle_korean,
      Toggle_french, Toggle_germany;
  Ref<Object> MusicContainInScene;
  std::vector<Ref<AudioSource>> Music_AudiosInScene;
  bool IsInited = false;

 private:
  void FindManager();
  Ref<Object> manager_;  // the flowchart engine's music manager, found by name
};

}  // namespace sg
