/*
 * Counts presses of one button and turns them into a card swap or a departure. Start records
 * whether a gyroscope is enabled and available, and that answer decides if the first press leaves
 * or merely changes cards. OnButton hands the visible card to LoadSecne, which fades it and picks
 * the next scene by saved progress.
 */
#include "levels/chapter4/entry_screen.h"

#include "core/event_hub.h"
#include "core/game_controller.h"
#include "core/game_stage.h"
#include "engine/input/input.h"
#include "engine/scene/application.h"
#include "engine/scene/host.h"
#include "engine/ui/canvas.h"

namespace sg {

void LevelCtrl4_First::Describe(Schema<LevelCtrl4_First>& s) {
  using L = LevelCtrl4_First;
  s.Field("ui1", &L::ui1);
  s.Field("ui2", &L::ui2);
  s.Operation("OnButton", &L::OnButton);
  s.Check([](const L& l, const Value& at, Resolver& r) {
    for (const Ref<Object>* card : {&l.ui1, &l.ui2})
      if (!*card || !(*card)->Get<CanvasGroup>())
        r.Fail(at, "the entry screen's two cards (ui1, ui2) fade by their CanvasGroup");
  });
}

void LevelCtrl4_First::Start() {
  Application& app = Application::Current();
  if (app.host().orientation() != Orientation::Portrait)
    app.host().SetOrientation(Orientation::Portrait);
  GameStage::instance().Fade(false, 0.5, {0, 0, 0, 1});  // the title went out to black
  Input& input = app.input();
  input.gyroEnabled = true;
  IsGyro = input.gyroEnabled && input.gyroAvailable();
  GameController::instance().isGyro = IsGyro;
}

// The hub keeps one copy of a listener however often it is added.
void LevelCtrl4_First::Update() {
  MyEventManager::StartListening("Button", Listen(this, &LevelCtrl4_First::OnButton));
}

void LevelCtrl4_First::OnButton() {
  // The fade and the pause after it last about three seconds, in which a further press would start
  // a second LoadSecne.
  if (IsEnd) return;
  if (IsGyro) {
    IsEnd = true;
    StartRoutine(LoadSecne(ui1.get()));
  } else if (!IsButtonPressOnce) {
    IsButtonPressOnce = true;
    if (ui1) ui1->SetActive(false);
    if (ui2) ui2->SetActive(true);
  } else {
    IsEnd = true;
    StartRoutine(LoadSecne(ui2.get()));
  }
}

Routine LevelCtrl4_First::LoadSecne(Object* ui) {
  Ref<CanvasGroup> group(ui ? ui->Get<CanvasGroup>() : nullptr);
  float a = 1;
  for (;;) {
    float step = float(Application::Current().clock().deltaTime) * 0.5f;
    // Clamping to exactly 0 is what lets the equality test end the loop; at 0.02 s a frame the
    // step is 0.01, so the fade takes two seconds.
    a = a - step > 0 ? a - step : 0;
    if (group) group->alpha = a;
    if (a == 0) break;
    co_await EndOfFrame();
  }
  co_await Wait(1.0);
  auto& gc = GameController::instance();
  if (gc.Chapter4_MaxLevel == 0) {
    Application::Current().LoadScene("level4-1");
  } else {
    // Left true, the flag would make the chapter menu's PhotoHandle skip fading out its interface.
    gc.IsToLevel47Direct = false;
    Application::Current().LoadScene("level4-7");
  }
}

}  // namespace sg
