/*
 * Runs the repair as one long routine that pauses at each tap, talk, turn and camera move. Taps
 * and talks share a single flag, IsPlayerTriggered, which PlayerTrigged raises, called either by a
 * part's event or as an operation. Each FindPart is paired with a FoundPart that takes the
 * listener, the blink and the turning away again. The way out is decided apart from the routine:
 * SaveDataFromGameControl stores the flowchart's answer and NextLevel picks the scene from it.
 */
#include "levels/chapter2/level2_04_repair.h"

#include "core/event_hub.h"
#include "core/game_controller.h"
#include "core/sound_effects.h"
#include "engine/animation/tween.h"
#include "engine/render/camera.h"
#include "engine/scene/application.h"
#include "engine/story/flowchart.h"
#include "levels/chapter2/level2_04_box_parts.h"
#include "levels/chapter2/level2_04_music_box.h"
#include "levels/common/colour_fade.h"

namespace sg {

using L24 = LevelController_24;

namespace {
// Hides through alpha alone and sets the colour to plain white either way, so a tint given in the
// scene does not survive the call.
void Show(const Ref<Object>& o, bool shown) {
  if (o) SetColor(*o, {1, 1, 1, shown ? 1.0f : 0.0f});
}
template <class C>
void Show(const Ref<C>& c, bool shown) {
  if (c) SetColor(c->object(), {1, 1, 1, shown ? 1.0f : 0.0f});
}
}  // namespace

void LevelController_24::Describe(Schema<LevelController_24>& s) {
  s.Base<LevelController>();
  s.Field("OpenCaseRotation", &L24::OpenCaseRotation);
  s.Field("RotateFaTiaoRotation", &L24::RotateFaTiaoRotation);
  s.Field("RemoveZuZhiQiRotation", &L24::RemoveZuZhiQiRotation);
  s.Field("JiePaiQi", &L24::JiePaiQi);
  s.Field("CameraUpPos", &L24::CameraUpPos);
  s.Field("rotateByMouse", &L24::rotateByMouse);
  s.Field("gaizi", &L24::gaizi);
  s.Field("fatiao", &L24::fatiao);
  s.Field("zuzhiqi", &L24::zuzhiqi);
  s.Field("dirver", &L24::dirver);
  s.Field("piano", &L24::piano);
  s.Field("girl_normal", &L24::girl_normal);
  s.Field("girl_talk", &L24::girl_talk);
  s.Field("girl_cry", &L24::girl_cry);
  s.Field("girl_smile", &L24::girl_smile);
  s.Field("dirver_close", &L24::dirver_close);
  s.Field("allBlack", &L24::allBlack);
  s.Operation("OnForeSayDone", &L24::OnForeSayDone);
  s.Operation("PlayerTrigged", &L24::PlayerTrigged);
  s.Operation("WalkAway", &L24::WalkAway);
  s.Operation("ComeBack", &L24::ComeBack);
  s.Operation("BlackFadeOut", &L24::BlackFadeOut);
  s.Operation("BlackFadeIn", &L24::BlackFadeIn);
  // These are the blocks RepairHandle runs by name; one added there belongs in this list too.
  s.RunsBlocks({"Talk1", "Talk2", "Talk3", "Talk5", "ClearMenu", "Talk6", "MenuBlock",
                "SucessBlock1", "SucessBlock2"});
}

void LevelController_24::Start() {
  LevelController::Start();
  // Taken before the routine moves the camera: each descent returns to this point, and it also
  // stands in for CameraUpPos when that is empty.
  if (Camera* cam = Camera::main()) CameraOriginPos = cam->transform().position();
  for (const Ref<Object>& o : {girl_cry, girl_smile, girl_talk, dirver_close}) Show(o, false);
  Show(dirver, false);
  GameController::instance().SetChapter2MaxLevel(4);
}

void LevelController_24::OnForeSayDone() { StartRoutine(RepairHandle()); }

Routine LevelController_24::WaitForPlayerTriggered() {
  IsPlayerTriggered = false;
  co_await Until([this] { return IsPlayerTriggered; });
}

Routine LevelController_24::Talk(const char* block) {
  // The flag is cleared after the block has been started, so only a PlayerTrigged that comes once
  // ExecuteBlock has returned ends the wait.
  if (mainflow) mainflow->ExecuteBlock(block);
  co_await WaitForPlayerTriggered();
}

Routine LevelController_24::FindPart(const Ref<MusicBoxPart>& part, bool rotating) {
  if (rotating && rotateByMouse) rotateByMouse->ActiveRotate(true);
  if (part) {
    part->SetCanClick(true);
    // The name must be that of the part's own object, since the touch area raises its event under
    // it. With no part, nothing is listened for here and only the PlayerTrigged operation can end
    // the wait.
    MyEventManager::StartListening(part->object().name(), Listen(this, &L24::PlayerTrigged));
  }
  co_await WaitForPlayerTriggered();
}

// Needs the same part and `rotating` value as the FindPart before it. Turning by finger has to be
// off before TurnBox runs, or a drag and the tween would both move the box.
void LevelController_24::FoundPart(const Ref<MusicBoxPart>& part, bool rotating) {
  if (part) {
    MyEventManager::StopListening(part->object().name(), Listen(this, &L24::PlayerTrigged));
    part->SetCanClick(false);
  }
  if (rotating && rotateByMouse) rotateByMouse->ActiveRotate(false);
}

// The box turns to show the part at work; the turn's end starts the part's animation.
Routine LevelController_24::TurnBox(glm::vec3 view, const char* key) {
  // Turn and wait start together, so of the 6 s about 4 are left for the animation once the 2 s
  // turn is over. The turn's end calls PlayAnimeHandle by its registered name on the box's object
  // with the key as parameter, so renaming that operation means changing the string here.
  if (JiePaiQi)
    RotateTo(JiePaiQi->object(), view,
             {.time = 2s,
              .ease = Ease::EaseOutExpo,
              .onComplete = "PlayAnimeHandle",
              .onCompleteTarget = Ref<Object>(&JiePaiQi->object()),
              .onCompleteParams = Value(std::string(key))});
  co_await Wait(6.0);
}

Routine LevelController_24::MoveCamera(glm::vec3 to) {
  // The move takes 2.5 s of the 4 s wait, which leaves the view at rest for 1.5 s before the next
  // step.
  if (Camera* cam = Camera::main())
    MoveTo(cam->object(), to, {.time = 2.5s, .ease = Ease::EaseOutCubic});
  co_await Wait(4.0);
}

// Each numbered state does its work and then waits, in this order, once.
Routine LevelController_24::RepairHandle() {
  const glm::vec3 up = CameraUpPos ? CameraUpPos->transform().position() : CameraOriginPos;
  co_await FindPart(gaizi, true);  // 0
  FoundPart(gaizi, true);          // 1
  co_await TurnBox(OpenCaseRotation, "OpenCase");
  co_await Talk("Talk1");                // 2
  co_await Wait(1.0);                    // 3
  co_await MoveCamera(up);               // 4
  co_await Talk("Talk2");                // 5
  co_await Wait(1.0);                    // 6
  co_await MoveCamera(CameraOriginPos);  // 7
  co_await FindPart(fatiao, true);       // 8
  FoundPart(fatiao, true);               // 9
  co_await TurnBox(RotateFaTiaoRotation, "FaTiao");
  Show(girl_normal, false);  // 10: she has thought of her screwdriver
  Show(girl_talk, true);
  Show(dirver, true);
  co_await Talk("Talk3");
  co_await MoveCamera(up);           // 11
  co_await Talk("Talk5");            // 12
  co_await FindPart(dirver, false);  // 13
  FoundPart(dirver, false);          // 14
  if (mainflow) mainflow->ExecuteBlock("ClearMenu");
  // The fade takes 1 s and the wait 1.5 s, so the tapped picture is gone before dirver_close
  // appears.
  if (dirver) FadeColour(&dirver->object(), {1, 1, 1, 0}, 1);
  co_await Wait(1.5);
  Show(dirver_close, true);  // 15
  co_await MoveCamera(CameraOriginPos);
  Show(girl_talk, false);  // 16
  Show(girl_cry, true);
  co_await FindPart(zuzhiqi, true);
  FoundPart(zuzhiqi, true);  // 17
  co_await TurnBox(RemoveZuZhiQiRotation, "ZuZhiFa");
  // "Move" switches the box's animator off, so it has to come after the three keys that play
  // animations.
  co_await TurnBox(RotateFaTiaoRotation, "Move");  // 18: the needle swings again
  co_await Talk("Talk6");                          // 19
  co_await MoveCamera(up);                         // 20
  if (JiePaiQi) JiePaiQi->StopMovingNeedle();      // 21
  // Not run through Talk, so the routine goes straight on and the piano can be tapped while the
  // block is running.
  if (mainflow) mainflow->ExecuteBlock("MenuBlock");
  co_await FindPart(piano, false);
  FoundPart(piano, false);  // 22
  co_await Talk("SucessBlock1");
  co_await Wait(1.0);                           // 23
  // The two fades run side by side for 2 s, so one face melts into the other, and the 3 s wait
  // holds the smile for another second.
  FadeColour(girl_cry.get(), {1, 1, 1, 0}, 2);  // 24
  FadeColour(girl_smile.get(), {1, 1, 1, 1}, 2);
  co_await Wait(3.0);
  if (mainflow) mainflow->ExecuteBlock("SucessBlock2");  // 25
}

// Has to run before NextLevel, which does not ask the flowchart itself. Without a flowchart the
// result is false and the level leads to the ending.
void LevelController_24::SaveDataFromGameControl() {
  GameController::instance().IsLevel24Success =
      mainflow && mainflow->GetBooleanVariable("IsSuccess");
}

// Only what SaveDataFromGameControl last stored decides.
void LevelController_24::NextLevel() {
  auto& gc = GameController::instance();
  if (gc.IsLevel24Success) {
    Application::Current().LoadScene("level2-5");
    return;
  }
  gc.Chapter2EndLevel = 4;
  Application::Current().LoadScene("Level2_Ending1");
}

void LevelController_24::WalkAway() {
  MySEController::instance().PlaySE(AudioKey::Level24_StepLeave);
}
void LevelController_24::ComeBack() {
  MySEController::instance().PlaySE(AudioKey::Level24_StepCome);
}

// Out and In speak of the black, not of the picture behind it: this one takes the black to alpha 0
// and uncovers the scene, the next takes it to 1 and covers it.
void LevelController_24::BlackFadeOut() { FadeColour(allBlack.get(), {1, 1, 1, 0}, 1); }
void LevelController_24::BlackFadeIn() { FadeColour(allBlack.get(), {1, 1, 1, 1}, 1); }

}  // namespace sg
