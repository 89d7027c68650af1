#include "engine/ui/ui_world_anchor.h"

#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/tint.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"

namespace sg {

namespace {
// The fade of the thing itself: its own first tinted part, opaque when it has none.
float OwnAlpha(const Object& o) {
  for (const auto& c : o.components())
    if (const auto* t = dynamic_cast<const Tintable*>(c.get())) return t->tint().a;
  return 1;
}
}  // namespace

void UIWorldAnchor::Describe(Schema<UIWorldAnchor>& s) {
  s.Field("target", &UIWorldAnchor::target);
  s.Field("followScale", &UIWorldAnchor::followScale);
  s.Field("followFade", &UIWorldAnchor::followFade);
  s.Check([](const UIWorldAnchor& a, const Value& at, Resolver& r) {
    if (!a.target) r.Fail(at, "target is missing: the words follow nothing");
  });
}

void UIWorldAnchor::Follow() {
  Camera* cam = Camera::main();
  auto* rect = object().Get<UIRect>();
  Object* parent = object().parent();
  if (!target || !cam || !rect || !parent) return;
  UIPlacement under = PlaceUI(*parent);
  if (under.scale <= 0) return;
  glm::vec2 screen(cam->WorldToScreenPoint(target->transform().position()));
  // The anchors are the parent's bottom left; the pivot stands on the thing.
  rect->anchorMin = rect->anchorMax = {0, 0};
  rect->SetAnchoredPosition((screen - under.rect.min) / under.scale);
  glm::vec3 s = target->transform().lossyScale();
  if (followScale) object().transform().SetLocalScale({s.x, s.y, 1});
  // A thing shrunk to nothing, switched off or faded out takes its words with it; text at no
  // size would still leave a speck.
  bool shown = target->activeInHierarchy() && (!followScale || (s.x != 0 && s.y != 0));
  if (followFade)
    if (auto* group = object().Get<CanvasGroup>()) group->SetAlpha(shown ? OwnAlpha(*target) : 0);
}

}  // namespace sg
