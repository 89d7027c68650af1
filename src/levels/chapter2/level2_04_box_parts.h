// The parts of the music box the player finds one after another. The part to find now blinks
// its outline from black to orange and back; a tap anywhere on the larger touch area round it
// raises the event named after the part, so a small spring key is as easy to hit as the lid.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/field_traits.h"

namespace sg {

class Material;

// Scenes call it `ItemClickTrigger`: the chapter's picture items already hold that name in code.
class MusicBoxPart : public Component {
 public:
  static void Describe(Schema<MusicBoxPart>& s);

  bool IsCanClick = false;
  Material* m = nullptr;  // the part's lit mesh's; a part drawn flat has none and never blinks
  float colorFactor = 0, colorFactorTarget = 1;
  Color SelectedColor{1, 0.6f, 0, 1};

  // Switching it off blacks the outline at once; the blink's phase stays where it was.
  void SetCanClick(bool state);
  void Start() override;
  void Update() override;
};

class MakeItemClickLarger : public Component {
 public:
  static void Describe(Schema<MakeItemClickLarger>& s);

  Ref<MusicBoxPart> targetItem;

  void OnMouseDown() override;
};

}  // namespace sg
