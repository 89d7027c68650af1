/*
 * Blinks the outline of the part that may be tapped now, and turns a touch on its larger area into
 * an event named after the part's object. IsCanClick is the shared switch: Update blinks only
 * while it is on, and OnMouseDown raises the event only then. Start fetches the material through
 * which both the blink and the switching off write the outline.
 */
#include "levels/chapter2/level2_04_box_parts.h"

#include <cmath>

#include "core/event_hub.h"
#include "engine/render/lit_mesh.h"
#include "engine/scene/application.h"
#include "engine/scene/log.h"
#include "levels/common/clickable_item.h"

namespace sg {

namespace {
const Color kBlack{0, 0, 0, 1};
}  // namespace

void MusicBoxPart::Describe(Schema<MusicBoxPart>& s) {
  s.Field("IsCanClick", &MusicBoxPart::IsCanClick);
  s.Field("colorFactorTarget", &MusicBoxPart::colorFactorTarget);
  s.Field("SelectedColor", &MusicBoxPart::SelectedColor);
  s.Operation("SetCanClick", &MusicBoxPart::SetCanClick);
}

void MusicBoxPart::Start() {
  auto* mesh = object().Get<LitMesh>();
  m = mesh ? &mesh->material : nullptr;
}

void MusicBoxPart::SetCanClick(bool state) {
  IsCanClick = state;
  if (!state && m) m->SetColor("_OutlineColor", kBlack);
}

// One second up to orange, one second back to black.
void MusicBoxPart::Update() {
  if (!IsCanClick) return;
  float step = float(app().clock().deltaTime);
  float gap = colorFactorTarget - colorFactor;
  // The last step is cut to the gap, so the factor lands exactly on its target, and the equality
  // test below relies on that to turn the blink round. At 0.99 on the way to 1, a step of 0.016
  // gives exactly 1 and the target becomes 0.
  colorFactor = std::abs(gap) <= step ? colorFactorTarget : colorFactor + std::copysign(step, gap);
  if (colorFactor == colorFactorTarget) colorFactorTarget = colorFactorTarget > 0.5f ? 0.0f : 1.0f;
  if (m) {
    glm::vec4 c = glm::mix(glm::vec4(kBlack), glm::vec4(SelectedColor), colorFactor);
    m->SetColor("_OutlineColor", Color(c));
  }
}

void MakeItemClickLarger::Describe(Schema<MakeItemClickLarger>& s) {
  s.Field("targetItem", &MakeItemClickLarger::targetItem);
  s.Check([](const MakeItemClickLarger& c, const Value& at, Resolver& r) {
    if (!c.targetItem) r.Fail(at, "a touch area needs the part it stands for (targetItem)");
  });
}

// A touch on a part that is not the one to find now is only written to the log.
void MakeItemClickLarger::OnMouseDown() {
  if (!clickable::FirstTouchOnScene()) return;
  log::Info(object().name());
  if (targetItem && targetItem->IsCanClick)
    MyEventManager::TriggerEvent(targetItem->object().name());
}

}  // namespace sg
