/*
 * Scrolls the credits and picks the title's pictures by language. For the roll, Awake remembers
 * where the content starts, StartMoving puts it back there, and Update moves it each frame until
 * it meets the end marker and calls the title controller. The pictures are handled separately:
 * LocalazationController listens to the localisation table and switches logo and credits picture
 * when told of a change.
 */
#include "shell/title/credits.h"

#include "core/game_controller.h"
#include "engine/input/input.h"
#include "engine/scene/application.h"
#include "engine/story/localisation.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "shell/title/title_controller.h"

namespace sg {

void CastController::Describe(Schema<CastController>& s) {
  s.Field("CastEndPos", &CastController::CastEndPos);
  s.Field("Content", &CastController::Content);
  s.Field("controller", &CastController::controller);
  s.Field("SpeedSlow", &CastController::SpeedSlow);
  s.Field("SpeedFast", &CastController::SpeedFast);
  s.Operation("StartMoving", &CastController::StartMoving);
}

namespace {
// Credits on a canvas move by their anchored position (reference pixels); anything else by its
// world position.
glm::vec3 PositionOf(Object& o) {
  // Update subtracts one such position from another, so Content and CastEndPos should be of the
  // same kind, both with a UIRect or both without.
  if (auto* r = o.Get<UIRect>()) return glm::vec3(r->anchoredPosition, 0);
  return o.transform().position();
}
void MoveTo(Object& o, glm::vec3 p) {
  if (auto* r = o.Get<UIRect>())
    r->anchoredPosition = glm::vec2(p);
  else
    o.transform().SetPosition(p);
}
}  // namespace

// Has to run before the first StartMoving, which moves the content to OriginPos; until it is set
// here that is zero.
void CastController::Awake() {
  if (Content) OriginPos = PositionOf(*Content);
}

void CastController::StartMoving() {
  if (Content) MoveTo(*Content, OriginPos);
  IsMoving = true;
}

void CastController::Update() {
  if (!IsMoving || !Content || !CastEndPos) return;
  auto& app = Application::Current();
  float speed = app.input().touchCount() > 0 ? SpeedFast : SpeedSlow;
  glm::vec3 at = PositionOf(*Content), end = PositionOf(*CastEndPos);
  glm::vec3 way = end - at;
  float step = speed * float(app.clock().deltaTime);
  float left = glm::length(way);
  // At speed 10 a frame of 0.02 s moves 0.2 units. When no more than one step is left the content
  // lands exactly on the end, so it can't overshoot, and a distance of zero is never divided by.
  MoveTo(*Content, left <= step ? end : at + way / left * step);
  if (glm::distance(PositionOf(*Content), end) < 0.1f) {
    // Cleared before the callback, so one roll reports its end once; the next StartMoving sets it
    // again.
    IsMoving = false;
    if (controller) controller->BackToTitle();
  }
}

void LocalazationController::Describe(Schema<LocalazationController>& s) {
  using L = LocalazationController;
  s.Field("title_CH_CN", &L::title_CH_CN);
  s.Field("title_CH_TW", &L::title_CH_TW);
  s.Field("title_EN", &L::title_EN);
  s.Field("title_JA", &L::title_JA);
  s.Field("Cast_schinese", &L::Cast_schinese);
  s.Field("Cast_tchinese", &L::Cast_tchinese);
  s.Field("Cast_english", &L::Cast_english);
  s.Field("CastObj", &L::CastObj);
  s.Operation("UpdateText", &L::UpdateText);
}

void LocalazationController::Start() {
  auto& table = Localisation::Get();
  // The old listeners go first, so entering the title again doesn't pile them up. Anything else
  // that listens to this table has to register after this point.
  table.RemoveAllListeners();
  table.AddListener(
      [ref = Ref<LocalazationController>(this)] {
        // The listener holds a Ref and tests it, as the table can outlive this component.
        if (ref) ref->UpdateText();
      },
      this);
  const std::string& wanted = GameController::instance().language;
  // A real change is left to reach UpdateText through the listener added above; with the language
  // already set, the pictures are brought up to date directly.
  if (wanted != table.language())
    table.SetLanguage(wanted);
  else
    UpdateText();
}

void LocalazationController::UpdateText() {
  const std::string& code = Localisation::Get().language();
  // Any code other than the three named falls back to the English logo. If the chosen logo isn't
  // set in the scene, the other logos are still switched off.
  Object* shown = code == "zh-CN"   ? title_CH_CN.get()
                  : code == "zh-TW" ? title_CH_TW.get()
                  : code == "ja"    ? title_JA.get()
                                    : title_EN.get();
  for (Object* logo : {title_CH_CN.get(), title_CH_TW.get(), title_EN.get(), title_JA.get()})
    if (logo) logo->SetActive(logo == shown);
  // Japanese has its own logo but no credits picture of its own: "ja" takes Cast_english, like the
  // remaining languages.
  const std::string& picture = code == "zh-CN"   ? Cast_schinese
                               : code == "zh-TW" ? Cast_tchinese
                                                 : Cast_english;
  if (CastObj)
    if (auto* image = CastObj->Get<UIImage>()) image->sprite = picture;
}

}  // namespace sg
