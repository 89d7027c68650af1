/*
 * Turns the figure's position on the drag line into picture alphas, and reports arrival through an
 * event. While IsUpdateColor is set, Update recomputes the alphas from the position each frame.
 * "Happytalk" ends that link and hands the pictures to a timed fade, so the two never write the
 * same alphas in turn.
 */
#include "levels/chapter1/level08_drag_to_her.h"

#include "core/event_hub.h"
#include "engine/animation/tween.h"
#include "engine/scene/application.h"

namespace sg {

namespace {
void Alpha(const Ref<Object>& o, float a) {
  if (o) SetColor(*o, {1, 1, 1, a});
}
float PlaneDistance(glm::vec3 a, glm::vec3 b) { return glm::distance(glm::vec2(a), glm::vec2(b)); }
}  // namespace

void DropItemController::Describe(Schema<DropItemController>& s) {
  using D = DropItemController;
  s.Base<LineDrag>();
  s.Field("boy1", &D::boy1);
  s.Field("boy2", &D::boy2);
  s.Field("boy3", &D::boy3);
  s.Field("girl1", &D::girl1);
  s.Field("girl2", &D::girl2);
  s.Field("phone", &D::phone);
  s.Field("IsUpdateColor", &D::IsUpdateColor);
  s.Operation("UpdateAlpha", &D::UpdateAlpha);
  s.Operation("OnHappyTalk", &D::OnHappyTalk);
  // The road must go somewhere, and to the right: a target on the start has no line to drag
  // along, one to the left could never be reached.
  s.Check([](const D& d, const Value& at, Resolver& r) {
    if (!d.TargetPos) return;
    glm::vec3 from = d.transform().position(), to = d.TargetPos->transform().position();
    // The failure points at the TargetPos entry when the data has one, otherwise at the component
    // as a whole.
    const Value& where = at.Has("TargetPos") ? at["TargetPos"] : at;
    if (from == to)
      r.Fail(where, "the drag line has no length: TargetPos stands where the figure starts");
    else if (to.x <= from.x)
      r.Fail(where, "TargetPos must lie to the right of where the figure starts");
  });
}

void DropItemController::Start() {
  LineDrag::Start();
  MyEventManager::StartListening("Happytalk", Listen(this, &DropItemController::OnHappyTalk));
}

void DropItemController::Update() {
  SlideBackWhileLetGo();
  if (IsUpdateColor) UpdateAlpha();
}

void DropItemController::OnMouseDrag() {
  if (!IsCanDrag) return;
  bool arrived = false;
  std::optional<glm::vec3> at = HeldPoint(arrived);
  if (!at) return;
  if (arrived) {
    // Dragging is switched off before the event goes out, so further drag calls return at the top
    // and arrival is raised once. The figure is also put exactly on the target, which makes the
    // covered share 1.
    IsCanDrag = false;
    transform().SetPosition(TargetPos->transform().position());
    MyEventManager::TriggerEvent("BoyStayWithGirl");
    return;
  }
  transform().SetPosition(*at);
}

void DropItemController::UpdateAlpha() {
  // Distances ignore z. With a road of 8 and 2 covered, r is 0.25: boy1 and girl1 show at 0.75,
  // boy2, girl2 and phone at 0.25. A missing target or a road of no length gives r = 0 instead of
  // a division by zero.
  float road = TargetPos ? PlaneDistance(OriginalPos, TargetPos->transform().position()) : 0;
  float r = road > 0 ? PlaneDistance(transform().position(), OriginalPos) / road : 0;
  Alpha(boy1, 1 - r);
  Alpha(boy2, r);
  Alpha(girl1, 1 - r);
  Alpha(girl2, r);
  Alpha(phone, r);
}

void DropItemController::OnHappyTalk() {
  if (IsTrigged) return;
  // Left on, Update would overwrite the fade's alphas every frame. IsTrigged matters because the
  // level can raise "Happytalk" several times in one run.
  IsUpdateColor = false;
  IsTrigged = true;
  StartRoutine(HappyFade());
}

// About a second: him listening and her smiling come up together.
Routine DropItemController::HappyFade() {
  float p = 0;
  for (;;) {
    // The pass after p exceeds 0.99 writes exactly 0 and 1 before the routine ends, whatever the
    // frame times were.
    bool last = p > 0.99f;
    p = last ? 1.0f : std::min(1.0f, p + float(Application::Current().clock().deltaTime));
    Alpha(boy2, 1 - p);
    Alpha(boy3, p);
    Alpha(girl1, 1 - p);
    Alpha(girl2, p);
    if (last) co_return;
    co_await EndOfFrame();
  }
}

}  // namespace sg
