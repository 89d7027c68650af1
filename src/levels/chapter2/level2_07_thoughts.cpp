/*
 * Shows a thought as a bubble that cycles through three drawings with their words, and lets the
 * player push it. Init must come first: until then Update does nothing. The words are a separate
 * object under the canvas, so TextHandle moves them after the bubble frame by frame.
 * PointEffector27 turns a single touch into a force field at the finger.
 */
#include "levels/chapter2/level2_07_thoughts.h"

#include "engine/input/input.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/scene/application.h"
#include "engine/scene/log.h"
#include "engine/scene/scene_loader.h"
#include "engine/story/localisation.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"

namespace sg {

using T27 = Thought27;

namespace {
float Now() { return float(Application::Current().clock().time); }
float RandomIn(float from, float to) { return Application::Current().random().Range(from, to); }
}  // namespace

void Thought27::Describe(Schema<Thought27>& s) {
  s.Field("Sprite1", &T27::Sprite1, NamesASprite);
  s.Field("Sprite2", &T27::Sprite2, NamesASprite);
  s.Field("Sprite3", &T27::Sprite3, NamesASprite);
  s.Field("ThoughtId", &T27::ThoughtId);
  s.Field("StateSwitchTime", &T27::StateSwitchTime);
  s.Check([](const T27& t, const Value& at, Resolver& r) {
    if (t.Sprite1.empty() || t.Sprite2.empty() || t.Sprite3.empty())
      r.Fail(at, "Sprite1, Sprite2 and Sprite3 are all needed: one drawing per thought");
  });
}

void Thought27::Init(const std::string& id, Object* thoughtcanvas, float stateswitchtime) {
  ThoughtId = id;
  mCanvas = Ref<Object>(thoughtcanvas);
  // Without the template the bubble still runs and changes its drawings, but has no words.
  Object* words = Instantiate("Level27_ThoughtText");
  if (words) {
    if (thoughtcanvas) words->SetParent(thoughtcanvas, false);
    TextObj = Ref<Object>(words);
    mText = Ref<UIText>(words->Get<UIText>());
  } else {
    log::Error("Thought27: no template Level27_ThoughtText for the words of thought " + id);
  }
  auto& texts = Localisation::Get();
  // For id "3" the words are looked up under Level27.thought3.1, .2 and .3.
  std::string key = "Level27.thought" + id;
  str_1 = texts.Text(key + ".1");
  str_2 = texts.Text(key + ".2");
  str_3 = texts.Text(key + ".3");
  IsInited = true;
  StateSwitchTime = stateswitchtime;
  // Comes last, since it shows str_1 and starts the timer.
  ChangeState(ThoughtState::State1);
}

void Thought27::ChangeState(ThoughtState newstate) {
  const std::string* words[] = {&str_1, &str_2, &str_3};
  const std::string* drawings[] = {&Sprite1, &Sprite2, &Sprite3};
  int i = int(newstate);
  if (mText) mText->text = *words[i];
  if (auto* sprite = object().Get<Sprite>()) sprite->SetSprite(*drawings[i]);
  state = newstate;
  LastStateChangeTime = Now();
}

void Thought27::TextHandle() {
  Camera* cam = Camera::main();
  if (!TextObj || !mCanvas || !cam) return;
  auto* rect = TextObj->Get<UIRect>();
  if (!rect) return;
  UIPlacement canvas = PlaceUI(*mCanvas);
  if (canvas.scale <= 0) return;
  glm::vec2 screen(cam->WorldToScreenPoint(transform().position()));
  // Screen pixels become canvas units: a bubble at (500, 300) on a canvas whose corner is at (100,
  // 0) with scale 2 puts its words at (200, 150).
  rect->SetAnchoredPosition((screen - canvas.rect.min) / canvas.scale);
  TextObj->transform().SetLocalEulerAngles({0, 0, transform().eulerAngles().z});
}

void Thought27::Update() {
  if (!IsInited) return;
  TextHandle();
  // The remainder takes state 2 back to 0, so the three drawings go round.
  if (Now() - LastStateChangeTime > StateSwitchTime)
    ChangeState(ThoughtState((int(state) + 1) % 3));
}

void Thought27::OnMouseDown() {
  if (auto* body = object().Get<Rigidbody2D>()) {
    // A click throws the bubble upwards and spins it by a random amount either way.
    body->AddForce({0, 100});
    body->AddTorque(RandomIn(-150, 150));
  }
}

void PointEffector27::Describe(Schema<PointEffector27>&) {}

void PointEffector27::Update() {
  auto* field = object().Get<PointEffector2D>();
  if (!field) return;
  const Input& input = Application::Current().input();
  Camera* cam = Camera::main();
  // With no finger or with two the force is set to zero, so the field does not go on pushing from
  // its last place.
  if (input.touchCount() != 1 || !cam) {
    field->forceMagnitude = 0;
    return;
  }
  field->forceMagnitude = 3;
  glm::vec3 at = cam->ScreenToWorldPoint(glm::vec3(input.touch(0)->position, 0));
  // The field keeps its own z; x and y follow the finger.
  transform().SetPosition({at.x, at.y, transform().position().z});
}

}  // namespace sg
