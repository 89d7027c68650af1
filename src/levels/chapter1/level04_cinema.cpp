#include "levels/chapter1/level04_cinema.h"

#include <algorithm>

#include "core/game_controller.h"
#include "engine/animation/tween.h"
#include "engine/scene/application.h"
#include "engine/story/flowchart.h"
#include "engine/ui/ui_rect.h"

namespace sg {
namespace {

constexpr glm::vec4 kShown{1, 1, 1, 1}, kClear{1, 1, 1, 0};

// The subtitles are words on the screen, so they are an interface block; its local y is its
// place from the anchors in reference pixels. A plain object moves its transform instead.
float LocalY(Object& o) {
  if (auto* rect = o.Get<UIRect>()) return rect->anchoredPosition.y;
  return o.transform().localPosition().y;
}

void SetLocalY(Object& o, float y) {
  if (auto* rect = o.Get<UIRect>()) {
    rect->anchoredPosition.y = y;
    return;
  }
  glm::vec3 p = o.transform().localPosition();
  o.transform().SetLocalPosition({p.x, y, p.z});
}

// A crawl that takes no time cannot be played: its speed would have no size.
bool CrawlTakesTime(const float& seconds, const Value& at, Resolver& r) {
  if (seconds > 0) return true;
  r.Fail(at, "SubTitleMoveTime must be more than 0 seconds, found " + at.Describe());
  return false;
}

}  // namespace

void LevelController_4::Describe(Schema<LevelController_4>& s) {
  using L = LevelController_4;
  s.Base<HiddenMomentLevel>();
  s.Field("GirlBack", &L::GirlBack);
  s.Field("GirlSide", &L::GirlSide);
  s.Field("GirlSmile", &L::GirlSmile);
  s.Field("subtitleContent", &L::subtitleContent);
  s.Field("Title_RightMovie", &L::Title_RightMovie);
  s.Field("Title_WrongMovie", &L::Title_WrongMovie);
  s.Field("SubTitleContentFinalPos", &L::SubTitleContentFinalPos);
  s.Field("SubTitleMoveTime", &L::SubTitleMoveTime, CrawlTakesTime);
  s.Operation("SetGirlTurn", &L::SetGirlTurn);
  s.Operation("SetGirlSmile", &L::SetGirlSmile);
}

void LevelController_4::Awake() {
  LevelController::Awake();
  // She starts from behind; the side and the smile come when the story turns her.
  if (GirlSide) SetColor(*GirlSide, kClear);
  if (GirlSmile) SetColor(*GirlSmile, kClear);
  if (subtitleContent)
    SubTitleMoveSpeed = (SubTitleContentFinalPos - LocalY(*subtitleContent)) / SubTitleMoveTime;
  // The film was chosen before they came in; the titles do not change during the showing.
  bool right = GameController::instance().IsChapter2_Movie_Success;
  if (Title_RightMovie) Title_RightMovie->SetActive(right);
  if (Title_WrongMovie) Title_WrongMovie->SetActive(!right);
}

void LevelController_4::Update() {
  if (GameController::instance().IsGamePaused || !subtitleContent) return;
  double dt = Application::Current().clock().deltaTime;
  float y = LocalY(*subtitleContent);
  if (dt <= 0 || y >= SubTitleContentFinalPos) return;
  SetLocalY(*subtitleContent, std::min(SubTitleContentFinalPos, y + float(SubTitleMoveSpeed * dt)));
}

void LevelController_4::LoadDataFromGameControl() {
  if (!mainflow) return;
  auto& gc = GameController::instance();
  mainflow->SetIntegerVariable("Int_Resturant_Num", gc.Int_Chapter3_Resturant_Found);
  mainflow->SetBooleanVariable("Is_Movie_Right", gc.IsChapter2_Movie_Success);
}

void LevelController_4::SaveDataFromGameControl() {
  auto& gc = GameController::instance();
  gc.IsChapter4_Food_Success = mainflow && mainflow->GetBooleanVariable("Is_Resturant_Right");
  if (gc.IsChapter2_Movie_Success && gc.IsChapter4_Food_Success) gc.UnLockAlbum(1, 4);
}

void LevelController_4::SetGirlTurn() {
  if (GirlBack) ColorTo(*GirlBack, kClear, {.time = 1s});
  if (GirlSide) ColorTo(*GirlSide, kShown, {.time = 1s});
  if (GirlSmile) SetColor(*GirlSmile, kClear);
}

void LevelController_4::SetGirlSmile() {
  if (GirlBack) SetColor(*GirlBack, kClear);
  if (GirlSide) ColorTo(*GirlSide, kClear, {.time = 1s});
  if (GirlSmile) ColorTo(*GirlSmile, kShown, {.time = 1s});
}

}  // namespace sg
