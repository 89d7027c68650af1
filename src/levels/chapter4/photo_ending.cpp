// The chapter's ending, a routine of the menu: the camera glides past the paper sets of the son's
// years while lines tell what he did and did not do; his father, his mother and the girl he
// brings home come into the last picture as he treated them; only when he turned to all of them
// is the family photograph taken.
#include <utility>
#include <vector>

#include "core/game_controller.h"
#include "engine/animation/tween.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/application.h"
#include "levels/chapter4/chapter4_menu.h"

namespace sg {

namespace {

bool Achieved(int id) { return GameController::instance().AchievementState[size_t(id)]; }

}  // namespace

Object* LevelCtrl4_Menu::Sub(int i) const {
  return i >= 0 && size_t(i) < Subtitles.size() ? Subtitles[size_t(i)].get() : nullptr;
}

Routine LevelCtrl4_Menu::ShowSub(int i, float time) { return UIGroupFadeTo(Sub(i), 1, time); }
Routine LevelCtrl4_Menu::HideSub(int i) { return UIGroupFadeTo(Sub(i), 0, 1); }

Routine LevelCtrl4_Menu::Say(int i) {
  co_await ShowSub(i);
  co_await Wait(4.0);
  co_await HideSub(i);
}

bool LevelCtrl4_Menu::AllFiveTurns() const {
  return isPlayWithDad && isListenDad && isListenMom && isHelpMom && isHonestToGirl;
}

void LevelCtrl4_Menu::ChooseFigures() {
  // A father who played laughs; one who was listened to has kept his years. A mother told the
  // truth about the girl laughs, one who was helped is bright, one who was listened to is young.
  Dad = (isPlayWithDad ? (isListenDad ? Father_Laugh_Young : Father_Laugh_Old)
                       : (isListenDad ? Father_Normal_Young : Father_Normal_Old))
            .get();
  const Ref<Object>* mothers[2][2][2] = {// [laugh][pretty][young]
                                         {{&Mother_Smile_Normal_Old, &Mother_Smile_Normal_Young},
                                          {&Mother_Smile_Pretty_Old, &Mother_Smile_Pretty_Young}},
                                         {{&Mother_Laugh_Normal_Old, &Mother_Laugh_Normal_Young},
                                          {&Mother_Laugh_Pretty_Old, &Mother_Laugh_Pretty_Young}}};
  Mother = mothers[isHonestToGirl][isHelpMom][isListenMom]->get();
  Girl = (isHonestToGirl ? Girl_Laugh : Girl_Normal).get();
  MeshSetTrans((isPlayWithDad ? Me_Laugh : Me_Normal).get(), 1);
}

void LevelCtrl4_Menu::StandFarOff() {
  // The figures turn about their feet (the sheet gives each its feet as pivot), so a smaller one
  // still stands on the floor it is put on: here the floor of the home box, in front of its sofa,
  // close together by the window and left of where he stands at the front of the shelf.
  constexpr float kFar = 0.38f;
  constexpr float kFloor = -3.12f;
  const std::pair<Object*, float> places[] = {{Dad, -1.1f}, {Mother, -0.7f}, {Girl, -0.3f}};
  for (auto [figure, x] : places) {
    if (!figure) continue;
    Transform& t = figure->transform();
    t.SetLocalScale(glm::vec3(kFar, kFar, 1));
    t.SetLocalPosition({x, kFloor, t.localPosition().z});
  }
}

void LevelCtrl4_Menu::FadeInOnce(Object* figure, bool& shown, float time) {
  if (shown) return;
  shown = true;
  StartRoutine(MeshFadeIn(figure, time));
}

Routine LevelCtrl4_Menu::PhotoHandle() {
  auto& gc = GameController::instance();
  if (!gc.IsToLevel47Direct) co_await UIGroupFadeTo(CanvasAllUI.get(), 0, 1);
  isDadShown = isMomShown = false;
  ChooseFigures();
  if (CamObj) {
    TweenOptions glide;
    glide.time = 70s;
    glide.ease = Ease::Linear;
    MoveAlong(*CamObj, {CamPos1, CamPos2, CamPos3}, glide);
  }
  co_await Wait(10.0);

  // His years: the castle, school and work, leaving home, the call.
  co_await ShowSub(Achieved(20) ? 0 : 1, 1.5f);
  isGoodStudent = Achieved(24);
  isGoodWorker = Achieved(26);
  co_await Wait(16.0);
  co_await ShowSub(isGoodStudent ? 2 : 3);
  co_await Wait(4.0);
  co_await ShowSub(isGoodStudent ? (isGoodWorker ? 4 : 5) : (isGoodWorker ? 6 : 7));
  co_await Wait(3.0);
  for (int i : {8, 9, 10}) {
    co_await ShowSub(i);
    co_await Wait(3.0);
  }
  co_await Wait(11.0);
  co_await Say(11);
  co_await Say(12);
  co_await Wait(1.0);

  // The family, as he treated them.
  if (!isPlayWithDad && !isListenDad && !isListenMom && !isHelpMom) {
    // He never turned to either of them: all three come at once, far off.
    StandFarOff();
    FadeInOnce(Dad, isDadShown, 4);
    FadeInOnce(Mother, isMomShown, 4);
    StartRoutine(MeshFadeIn(Girl, 4));
    co_await Say(21);
    co_await Say(22);
    StartRoutine(AllBlackFadeTo(1, 1));
    co_await Wait(3.0);
  } else {
    co_await Say(13);
    if (isPlayWithDad) {
      FadeInOnce(Dad, isDadShown, 4);
      co_await Say(14);
    }
    if (isListenMom || isListenDad) {
      FadeInOnce(Dad, isDadShown, 4);
      co_await ShowSub(15);
      co_await Wait(4.0);
      FadeInOnce(Mother, isMomShown, 4);
      co_await HideSub(15);
      co_await Say(16);
    }
    if (isHelpMom) {
      FadeInOnce(Mother, isMomShown, 4);
      co_await Say(17);
    }
    StartRoutine(MeshFadeIn(Girl, 2));
    if (isHonestToGirl) {
      co_await Say(23);
      co_await Wait(1.0);
    } else {
      co_await Wait(4.0);
    }
    if (AllFiveTurns()) {
      UIGroupAlphaUpdate(AllWhiteUI.get(), 1);
      if (SE_Photo) SE_Photo->PlayOneShot(SE_Photo->clip);
      co_await Wait(0.1);
      if (BgObjs) BgObjs->SetActive(false);
      if (FinalPhoto) FinalPhoto->SetActive(true);
      co_await UIGroupFadeTo(AllWhiteUI.get(), 0, 2);
      co_await Say(19);
      co_await ShowSub(20);
      co_await Wait(5.0);
      StartRoutine(AllBlackFadeTo(1, 1));
      gc.IsLevel4GoodEnd = true;
      co_await Wait(4.0);
    } else {
      co_await ShowSub(18);
      co_await Wait(4.0);
      StartRoutine(AllBlackFadeTo(1, 1));
      co_await Wait(4.0);
    }
  }
  gc.IsToLevel47Direct = false;
  Application::Current().LoadScene("level4-7");
}

}  // namespace sg
