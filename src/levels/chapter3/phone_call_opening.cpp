#include "levels/chapter3/phone_call_opening.h"

#include "core/event_hub.h"
#include "core/game_controller.h"
#include "core/sound_effects.h"
#include "engine/animation/tween.h"
#include "engine/render/camera.h"
#include "engine/scene/application.h"
#include "engine/scene/log.h"
#include "engine/story/dialog_input.h"
#include "engine/story/flowchart.h"
#include "engine/story/music_manager.h"
#include "levels/chapter3/match_three_board.h"
#include "levels/chapter3/phone_move_in_circle.h"
#include "levels/common/colour_fade.h"

namespace sg {

using L31 = LevelController_31;

void LevelController_31::Describe(Schema<LevelController_31>& s) {
  s.Base<PhoneSceneLevel>();
  s.Field("duiDuiPengControl", &L31::duiDuiPengControl);
  s.Field("IphoneXBig", &L31::IphoneXBig);
  s.Field("Iphone7Small2", &L31::Iphone7Small2);
  s.Field("PhoneCallPage", &L31::PhoneCallPage);
  s.Field("IdlePage", &L31::IdlePage);
  s.Field("YesButton", &L31::YesButton);
  s.Field("NoButton", &L31::NoButton);
  s.Field("Icon", &L31::Icon);
  s.Field("Name", &L31::Name);
  s.Field("CallIn", &L31::CallIn);
  s.Field("CallEnd", &L31::CallEnd);
  s.Field("Message1", &L31::Message1);
  s.Field("Message2", &L31::Message2);
  s.Field("Message3", &L31::Message3);
  s.Field("ScreenOff", &L31::ScreenOff);
  s.Field("ChatWords", &L31::ChatWords);
  s.Field("dialoginput", &L31::dialoginput);
  s.Operation("DuiduiPengStart", &L31::DuiduiPengStart);
  s.Operation("OnMessagePressed", &L31::OnMessagePressed);
  s.Operation("OnPowerOff", &L31::OnPowerOff);
  s.Operation("OnNoButtonPressed", &L31::OnNoButtonPressed);
  s.Operation("OnHiddenButtonPressed", &L31::OnHiddenButtonPressed);
  s.Operation("GoodEnd", &L31::GoodEnd);
  s.RunsBlocks({"Talk1", "Talk2", "Talk3", "Talk4"});
  s.Check([](const L31& l, const Value& at, Resolver& r) {
    if (!l.duiDuiPengControl) r.Fail(at, "duiDuiPengControl is missing: no game to play");
  });
}

void LevelController_31::Start() {
  LevelController::Start();
  if (Camera* cam = Camera::main()) CamOriginPos = cam->transform().position();
  ClearColour(IphoneXSmall.get());
  ClearColour(Iphone7Small2.get());
  GameController::instance().SetChapter3MaxLevel(1);
}

DialogInput* LevelController_31::Input() const {
  if (dialoginput) return dialoginput.get();
  return saydialog ? saydialog->Get<DialogInput>() : nullptr;
}

void LevelController_31::OnForeSayDone() { StartRoutine(MainHandle()); }

// Every swap attempt, for the whole scene: her line moves on as if the dialog were tapped.
void LevelController_31::DuiduiPengStart() {
  IsWaitingDuiDuipeng = false;
  if (DialogInput* input = Input()) input->MarkTapped();
}

void LevelController_31::OnHiddenButtonPressed() {
  if (!IsCanPressHiddenButton) return;
  if (MusicManager* music = MusicManager::Find()) music->StopMusic();
  MySEController::instance().PlaySE(AudioKey::Level31_LockMobile);
  IsHiddenButtonPressed = true;
}

void LevelController_31::SaveDataFromGameControl() {
  if (mainflow) GameController::instance().IsLevel31Asked = mainflow->GetBooleanVariable("IsAsked");
}

void LevelController_31::GoodEnd() {
  log::Error("GoodEnd names no scene to load; it stays in this one");
}

Routine LevelController_31::WaitForDuiduipeng() {
  IsWaitingDuiDuipeng = true;
  while (IsWaitingDuiDuipeng) co_await NextFrame();
}

// The flag is raised before the block runs: a talk that ends at once, in the same call, must
// not leave the routine waiting for a TalkDone that has already come.
Routine LevelController_31::WaitForTalk() {
  while (IsWaitingTalk) co_await NextFrame();
}

Routine LevelController_31::RunTalk(const char* block) {
  IsWaitingTalk = true;
  if (mainflow) mainflow->ExecuteBlock(block);
  co_await WaitForTalk();
}

Routine LevelController_31::MainHandle() {
  // His game, and her talk only as fast as he plays.
  if (allBlack) ColorTo(*allBlack, {1, 1, 1, 0}, {.time = 2s});
  if (DialogInput* input = Input()) input->SetClickMode(ClickMode::NoTap);
  if (duiDuiPengControl) duiDuiPengControl->IsGaming = true;
  MyEventManager::StartListening("BlockClicked", Listen(this, &L31::DuiduiPengStart));
  co_await WaitForDuiduipeng();
  co_await RunTalk("Talk1");
  if (DialogInput* input = Input()) input->SetClickMode(ClickMode::TapDialog);
  co_await Wait(10.0);

  // Her phone rings on the cushion; his goes down out of view and the camera follows.
  if (duiDuiPengControl) duiDuiPengControl->IsGaming = false;
  StartBuzzing();
  IsWaitingTalk = true;
  if (mainflow) mainflow->ExecuteBlock("Talk2");
  MySEController::instance().PlaySE(AudioKey::Level31_PhoneVibration, true);
  co_await WaitForTalk();
  if (IphoneXBig) {
    // The second move replaces the first: the phone slides straight down and away.
    MoveBy(*IphoneXBig, {0, -20, 0}, {.time = 2s});
    MoveBy(*IphoneXBig, {0, -20, 0}, {.time = 2s, .ease = Ease::Linear, .space = Space::World});
  }
  co_await Wait(2.0);
  if (Camera* cam = Camera::main(); cam && CamDownPos)
    MoveTo(cam->object(), CamDownPos->transform().position(), {.time = 3s, .ease = Ease::Linear});
  MyEventManager::StartListening("Iphone7s_small", Listen(static_cast<PhoneSceneLevel*>(this),
                                                          &PhoneSceneLevel::OnPlayerClick));
  co_await WaitForClick();

  co_await PickUpThePhone();
  co_await Wait(1.0);
  IsCanPressHiddenButton = true;
  co_await WaitGetTheCall();
  if (IsHiddenButtonPressed) {
    // The screen goes dark; the evening comes by ToTrueEnd. The caller's name and the call
    // line are words over the picture, which a cover does not hide: they go with the screen.
    if (allBlack) SetColor(*allBlack, {0, 0, 0, 1});
    for (const Ref<Object>* o : {&Name, &CallIn})
      if (*o) (*o)->SetActive(false);
    for (;;) co_await Wait(1.0);
  }
  co_await AfterTheCall();
}

// The call ended, the messages, her call from a colleague's phone, and the morning goes on.
Routine LevelController_31::AfterTheCall() {
  IsCanPressHiddenButton = false;
  for (const Ref<Object>* o : {&YesButton, &NoButton, &Name, &CallIn, &Icon})
    if (*o) (*o)->SetActive(false);
  if (CallEnd) CallEnd->SetActive(true);
  co_await Wait(1.0);
  if (CallEnd) CallEnd->SetActive(false);
  FadeOutColour(PhoneCallPage.get(), 0.3f);
  co_await Wait(0.3);

  auto& se = MySEController::instance();
  if (Message1) ScaleTo(*Message1, {1, 1, 1}, {.time = 0.3s});
  co_await Wait(2.0);
  se.PlaySE(AudioKey::Level31_Message);
  if (Message1) MoveBy(*Message1, {0, -0.8f, 0}, {.time = 0.3s});
  if (Message2) ScaleTo(*Message2, {1, 1, 1}, {.time = 0.3s});
  co_await Wait(1.0);
  se.PlaySE(AudioKey::Level31_Message);
  for (const Ref<Object>* o : {&Message1, &Message2})
    if (*o) MoveBy(**o, {0, -0.8f, 0}, {.time = 0.3s});
  if (Message3) ScaleTo(*Message3, {1, 1, 1}, {.time = 0.3s});
  MyEventManager::StartListening("Message_2", Listen(this, &L31::OnMessagePressed));
  MyEventManager::StartListening("Message_3", Listen(this, &L31::OnMessagePressed));
  MyEventManager::StartListening("PowerOff", Listen(this, &L31::OnPowerOff));
  IsWaitingMeassage = IsWaitingPowerOff = true;
  while (IsWaitingMeassage && IsWaitingPowerOff) co_await NextFrame();
  if (!IsWaitingPowerOff) {
    if (allBlack) allBlack->SetActive(true);
    // The cover is clear by now: the phone's own glass shows that it went off, and the
    // messages go with the screen.
    FadeInColour(ScreenOff.get(), 0.3f);
    for (const Ref<Object>* o : {&Message1, &Message2, &Message3})
      if (*o) (*o)->SetActive(false);
  } else {
    for (const Ref<Object>* o : {&Message1, &Message2, &Message3})
      if (*o) (*o)->SetActive(false);
    FadeOutColour(IdlePage.get(), 0.3f);
    // The thread under the home screen: the words are interface, drawn over every sprite, so
    // they come only once the home screen has gone.
    if (ChatWords) ChatWords->SetActive(true);
  }
  co_await Wait(3.0);

  if (mainflow) mainflow->ExecuteBlock("Talk3");
  if (Iphone7Big) MoveBy(*Iphone7Big, {0, -20, 0}, {.time = 1s, .ease = Ease::Linear});
  FadeInColour(Iphone7Small2.get(), 1);
  co_await Wait(2.0);
  if (Camera* cam = Camera::main()) MoveTo(cam->object(), CamOriginPos, {.time = 1.5s});
  co_await Wait(1.0);
  FadeInColour(allBlack.get(), 1);
  co_await Wait(1.0);
  if (mainflow) mainflow->ExecuteBlock("Talk4");
}

Routine LevelController_31::WaitGetTheCall() {
  IsNoButtonPressed = false;
  MyEventManager::StartListening("NoButton", Listen(this, &L31::OnNoButtonPressed));
  MyEventManager::StartListening("YesButton", Listen(this, &L31::OnNoButtonPressed));
  MyEventManager::StartListening("HiddenButton", Listen(this, &L31::OnHiddenButtonPressed));
  for (;;) {
    if (IsHiddenButtonPressed) {
      StartRoutine(ToTrueEnd());
      co_return;
    }
    if (IsNoButtonPressed) co_return;
    co_await NextFrame();
  }
}

Routine LevelController_31::ToTrueEnd() {
  co_await Wait(4.0);
  Application::Current().LoadScene("level3-Dinner_True");
}

}  // namespace sg
