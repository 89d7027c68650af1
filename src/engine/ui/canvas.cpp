/*
 * Places, lays out and draws a canvas's object tree, and works out its scale and fading. Draw runs
 * the layout controllers first, then takes a placement from the painter's screen size and walks
 * down the tree, placing each child under its parent's result. Both walks skip a child that holds
 * a Canvas of its own, so a nested canvas is handled only through itself. Alpha multiplies on the
 * way down, while AllowsInteraction climbs the other way.
 */
#include "engine/ui/canvas.h"

#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/application.h"
#include "engine/scene/host.h"
#include "engine/ui/ui_graphic.h"
#include "engine/ui/ui_input_system.h"

namespace sg {
namespace {

glm::ivec4 ClipRect(const ScreenRect& r) {
  glm::vec2 lo = glm::floor(r.min), hi = glm::ceil(r.max());
  return {int(lo.x), int(lo.y), int(hi.x - lo.x), int(hi.y - lo.y)};
}

void DrawTree(Object& o, const UIPlacement& at, float alpha, Painter& painter) {
  if (auto* g = o.Get<CanvasGroup>(); g && g->enabled()) alpha *= g->alpha;
  // Alpha is a running product, so a 0.5 group inside a 0.5 group draws at 0.25, and zero ends the
  // whole branch. Returning before PushClip keeps pushes and pops paired.
  if (alpha <= 0) return;
  for (auto* g : o.GetAll<UIGraphic>())
    if (g->enabled() && g->awake()) g->DrawUI(painter, at, alpha);
  bool clip = ClipsChildren(o);
  // Pushed after the object's own graphics, so the clip bounds its children and not itself.
  if (clip) painter.PushClip(ClipRect(at.rect));
  for (auto& child : o.children()) {
    if (!child->activeSelf() || child->Get<Canvas>()) continue;  // a canvas draws itself
    const UIRect* r = child->Get<UIRect>();
    DrawTree(*child,
             PlaceUnder(at, r ? r->layout() : RectLayout{}, child->transform().localScale()), alpha,
             painter);
  }
  if (clip) painter.PopClip();
}

void LayOut(Object& o) {
  if (!o.activeSelf()) return;
  for (auto& child : o.children())
    if (!child->Get<Canvas>()) LayOut(*child);
  // Runs after the children's controllers, since a parent may measure what they have set.
  for (auto& c : o.components())
    if (auto* l = dynamic_cast<UILayoutController*>(c.get()); l && c->enabled()) l->ApplyLayout();
}

}  // namespace

void Canvas::Describe(Schema<Canvas>& s) {
  s.Field("sortOrder", &Canvas::sortOrder);
  s.Field("fitCamera", &Canvas::fitCamera);
}

void Canvas::Awake() { UIInputSystem::Attach(); }
void Canvas::Update() { UIInputSystem::Attach(); }  // a pointer dispatch made after the canvas

UIPlacement Canvas::placement() const {
  return placement(glm::vec2(Application::Current().host().ScreenSize()));
}

UIPlacement Canvas::placement(glm::vec2 screen) const {
  UIPlacement p;
  p.rect.size = screen;
  if (fitCamera)
    if (const Camera* camera = Camera::main()) {
      glm::vec4 r = camera->pixelRect();
      p.rect.min = {r.x, r.y};
      p.rect.size = {r.z, r.w};
    }
  const CanvasScaler* s = object().Get<CanvasScaler>();
  // The factor comes from the chosen rectangle, so with fitCamera it follows the camera's viewport
  // and not the full screen.
  p.scale = s && s->enabled() ? s->ScaleFactor(p.rect.size) : 1.0f;
  return p;
}

void Canvas::Layout() { LayOut(object()); }

void Canvas::Draw(Painter& painter) {
  Layout();
  DrawTree(object(), placement(glm::vec2(painter.screenSize())), 1, painter);
}

std::vector<Canvas*> Canvas::AllInOrder() {
  std::vector<Canvas*> out;
  if (!Application::Exists()) return out;
  auto& app = Application::Current();
  auto visit = [&](Object& o) {
    if (!o.activeInHierarchy()) return;
    for (auto* c : o.GetAll<Canvas>())
      if (c->enabled() && c->awake()) out.push_back(c);
  };
  app.scene().ForEachObject(visit);
  app.persistent().ForEachObject(visit);
  // std::sort may reorder equals, so each canvas carries its index; on a tie, scene canvases stay
  // below persistent ones.
  std::vector<std::pair<Canvas*, size_t>> keyed;
  for (size_t i = 0; i < out.size(); ++i) keyed.emplace_back(out[i], i);
  std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
    if (a.first->sortOrder != b.first->sortOrder) return a.first->sortOrder < b.first->sortOrder;
    return a.second < b.second;  // scene order within one sort order
  });
  for (size_t i = 0; i < out.size(); ++i) out[i] = keyed[i].first;
  return out;
}

void CanvasScaler::Describe(Schema<CanvasScaler>& s) {
  s.Field("referenceResolution", &CanvasScaler::referenceResolution);
  s.Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
}

float CanvasScaler::ScaleFactor(glm::vec2 screen) const {
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0)
    return 1;
  float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  float w = std::log2(screen.x / referenceResolution.x);
  float h = std::log2(screen.y / referenceResolution.y);
  // Blends the logarithms, not the ratios: 3840x1080 against 1920x1080 at 0.5 gives 2^0.5, about
  // 1.41.
  return std::exp2(w + (h - w) * m);
}

void CanvasGroup::Describe(Schema<CanvasGroup>& s) {
  s.Field("alpha", &CanvasGroup::alpha);
  s.Field("interactable", &CanvasGroup::interactable);
  s.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
  s.Operation("SetAlpha", &CanvasGroup::SetAlpha);
  s.Operation("SetInteractable", &CanvasGroup::SetInteractable);
}

bool CanvasGroup::AllowsInteraction(const Object& object) {
  for (const Object* o = &object; o; o = o->parent()) {
    if (auto* g = o->Get<CanvasGroup>(); g && g->enabled() && !g->interactable) return false;
    // Tested after the group, so a group on the canvas object itself still counts, but those above
    // it do not.
    if (o->Get<Canvas>()) break;
  }
  return true;
}

}  // namespace sg
