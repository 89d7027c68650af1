/*
 * Runs the chapter's menu scene, which offers the episodes and also hosts the seventh one, the
 * photograph. SpecialStart turns saved achievements into flags, stars and the visible pieces of
 * the photograph, and MainHandle then opens either the menu or, when IsToLevel47Direct is set, the
 * photograph. After that `state` is the gate: the button handlers test it before acting, and the
 * routines move it on once their fades are done. Leaving for an episode or the title goes through
 * the shared black cover.
 */
#include "levels/chapter4/chapter4_menu.h"

#include <string>

#include "core/game_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/application.h"
#include "engine/scene/log.h"
#include "engine/ui/canvas.h"

namespace sg {

namespace {

// The ids asked for in this scene run from 20 to 29, so AchievementState must hold entries for all
// of them.
bool Achieved(int id) { return GameController::instance().AchievementState[size_t(id)]; }

// An unset reference is passed over, so the photographs and items, which the scene check does not
// demand, may be left out.
void SetShown(const Ref<Object>& obj, bool on) {
  if (obj) obj->SetActive(on);
}

// Keeps the order of the children, which gives the index its meaning: button 0 is episode 1. An
// unset parent gives an empty list.
std::vector<Ref<Object>> ChildrenOf(const Ref<Object>& parent) {
  std::vector<Ref<Object>> out;
  if (parent)
    for (const auto& child : parent->children()) out.emplace_back(child.get());
  return out;
}

}  // namespace

// Makes UIGroupFadeTo switch touches along with alpha, so of the menu and episode panels the one
// faded out does not take touches meant for the other.
LevelCtrl4_Menu::LevelCtrl4_Menu() { fadesManageInput = true; }

void LevelCtrl4_Menu::Describe(Schema<LevelCtrl4_Menu>& s) {
  using L = LevelCtrl4_Menu;
  s.Base<Chapter4Level>();
  s.Field("EpisodeButtonContainer", &L::EpisodeButtonContainer);
  s.Field("CanvasEpisode", &L::CanvasEpisode);
  s.Field("CanvasMenu", &L::CanvasMenu);
  s.Field("CanvasAllUI", &L::CanvasAllUI);
  s.Field("FinalPhoto", &L::FinalPhoto);
  s.Field("BgObjs", &L::BgObjs);
  s.Field("state", &L::state);
  s.Field("CamPosOrigin", &L::CamPosOrigin);
  s.Field("CamPos1", &L::CamPos1);
  s.Field("CamPos2", &L::CamPos2);
  s.Field("CamPos3", &L::CamPos3);
  s.Field("Mother_Laugh_Pretty_Young", &L::Mother_Laugh_Pretty_Young);
  s.Field("Mother_Laugh_Normal_Old", &L::Mother_Laugh_Normal_Old);
  s.Field("Mother_Laugh_Normal_Young", &L::Mother_Laugh_Normal_Young);
  s.Field("Mother_Laugh_Pretty_Old", &L::Mother_Laugh_Pretty_Old);
  s.Field("Mother_Smile_Normal_Old", &L::Mother_Smile_Normal_Old);
  s.Field("Mother_Smile_Normal_Young", &L::Mother_Smile_Normal_Young);
  s.Field("Mother_Smile_Pretty_Old", &L::Mother_Smile_Pretty_Old);
  s.Field("Mother_Smile_Pretty_Young", &L::Mother_Smile_Pretty_Young);
  s.Field("Father_Laugh_Young", &L::Father_Laugh_Young);
  s.Field("Father_Laugh_Old", &L::Father_Laugh_Old);
  s.Field("Father_Normal_Old", &L::Father_Normal_Old);
  s.Field("Father_Normal_Young", &L::Father_Normal_Young);
  s.Field("Me_Laugh", &L::Me_Laugh);
  s.Field("Me_Normal", &L::Me_Normal);
  s.Field("Girl_Laugh", &L::Girl_Laugh);
  s.Field("Girl_Normal", &L::Girl_Normal);
  s.Field("Photo_Me_Good", &L::Photo_Me_Good);
  s.Field("Photo_Me_Bad", &L::Photo_Me_Bad);
  s.Field("Photo_Father_Good", &L::Photo_Father_Good);
  s.Field("Photo_Father_Bad", &L::Photo_Father_Bad);
  s.Field("Photo_Mother_Good", &L::Photo_Mother_Good);
  s.Field("Photo_Mother_Bad", &L::Photo_Mother_Bad);
  s.Field("Item_Study", &L::Item_Study);
  s.Field("Item_Work", &L::Item_Work);
  s.Field("Item_GamePad", &L::Item_GamePad);
  s.Field("SubtitleContainer", &L::SubtitleContainer);
  s.Field("CamObj", &L::CamObj);
  s.Field("SE_Photo", &L::SE_Photo);
  s.Operation("OnStartGame", &L::OnStartGame);
  s.Operation("OnExitGame", &L::OnExitGame);
  s.Operation("OnSelectEpisodeButton", &L::OnSelectEpisodeButton);
  s.Operation("BackToMenu", &L::BackToMenu);
  s.Operation("CameraToPos", &L::CameraToPos);
  s.Check([](const L& l, const Value& at, Resolver& r) {
    // The panels are required with their groups because GroupFade returns at once without one, and
    // a switch between panels would then show nothing.
    for (const Ref<Object>* group : {&l.CanvasEpisode, &l.CanvasMenu, &l.CanvasAllUI})
      if (!*group || !(*group)->Get<CanvasGroup>())
        r.Fail(at,
               "the menu's panels (CanvasEpisode, CanvasMenu, CanvasAllUI) fade by a CanvasGroup");
    // Exactly seven, because the star rules go by the button's position, from 0 to 6. The children
    // are looked at only once the container is known to exist.
    if (!l.EpisodeButtonContainer || l.EpisodeButtonContainer->children().size() != 7) {
      r.Fail(at, "EpisodeButtonContainer holds the seven episode buttons");
    } else {
      for (const auto& button : l.EpisodeButtonContainer->children())
        if (!button->Find("Star")) r.Fail(at, "each episode button has a child \"Star\"");
    }
    if (!l.SubtitleContainer || l.SubtitleContainer->children().size() < 24) {
      r.Fail(at, "the photograph's SubtitleContainer needs its 24 lines");
    } else {
      for (const auto& line : l.SubtitleContainer->children())
        if (!line->Get<CanvasGroup>())
          r.Fail(at, "each of the photograph's lines fades by a CanvasGroup");
    }
    for (const Ref<Object>* obj : {&l.CamObj, &l.FinalPhoto, &l.BgObjs, &l.AllWhiteUI})
      if (!*obj) r.Fail(at, "the photograph needs CamObj, FinalPhoto, BgObjs and AllWhiteUI");
    const Ref<Object>* figures[] = {&l.Mother_Laugh_Pretty_Young,
                                    &l.Mother_Laugh_Normal_Old,
                                    &l.Mother_Laugh_Normal_Young,
                                    &l.Mother_Laugh_Pretty_Old,
                                    &l.Mother_Smile_Normal_Old,
                                    &l.Mother_Smile_Normal_Young,
                                    &l.Mother_Smile_Pretty_Old,
                                    &l.Mother_Smile_Pretty_Young,
                                    &l.Father_Laugh_Young,
                                    &l.Father_Laugh_Old,
                                    &l.Father_Normal_Old,
                                    &l.Father_Normal_Young,
                                    &l.Me_Laugh,
                                    &l.Me_Normal,
                                    &l.Girl_Laugh,
                                    &l.Girl_Normal};
    for (const Ref<Object>* figure : figures)
      if (!*figure) r.Fail(at, "the photograph needs all sixteen figures");
  });
}

// ---- Start-up

void LevelCtrl4_Menu::SpecialStart() {
  // The achievements are read once here, and the pieces of the photograph below are chosen from
  // these flags.
  isPlayWithDad = Achieved(20);
  isListenMom = Achieved(21);
  isListenDad = Achieved(23);
  isGoodStudent = Achieved(24);
  isHelpMom = Achieved(25);
  isGoodWorker = Achieved(26);
  isHonestToGirl = Achieved(27);
  // Both lists must be filled before the two calls below, which loop over EpisodeButtons and would
  // do nothing on an empty list.
  EpisodeButtons = ChildrenOf(EpisodeButtonContainer);
  Subtitles = ChildrenOf(SubtitleContainer);
  InitEpisodeButton();
  InitEpisodeStars();
  // The figures are hidden by opacity and stay active, so a mesh fade can bring each one in later.
  for (const Ref<Object>* figure :
       {&Mother_Laugh_Pretty_Young, &Mother_Laugh_Normal_Old, &Mother_Laugh_Normal_Young,
        &Mother_Laugh_Pretty_Old, &Mother_Smile_Normal_Old, &Mother_Smile_Normal_Young,
        &Mother_Smile_Pretty_Old, &Mother_Smile_Pretty_Young, &Father_Laugh_Young,
        &Father_Laugh_Old, &Father_Normal_Old, &Father_Normal_Young, &Me_Laugh, &Me_Normal,
        &Girl_Laugh, &Girl_Normal})
    MeshSetTrans(figure->get(), 0);
  // Each photograph has a good and a bad version driven by one flag and its opposite, so exactly
  // one of the pair is switched on. The items have no counterpart and are simply missing when not
  // earned.
  SetShown(Photo_Me_Bad, !isPlayWithDad);
  SetShown(Photo_Me_Good, isPlayWithDad);
  SetShown(Item_GamePad, isPlayWithDad);
  SetShown(Item_Study, isGoodStudent);
  SetShown(Item_Work, isGoodWorker);
  SetShown(Photo_Father_Bad, !isListenDad);
  SetShown(Photo_Father_Good, isListenDad);
  SetShown(Photo_Mother_Bad, !isListenMom);
  SetShown(Photo_Mother_Good, isListenMom);
  // Straight from the call: the seventh episode opens, and is kept, before the photograph.
  auto& gc = GameController::instance();
  // The flag is only read, not cleared, because MainHandle starts after this and needs it to
  // choose the photograph over the menu.
  if (gc.IsToLevel47Direct) {
    gc.SetChapter4MaxLevel(7);
    gc.SaveDataToDisk();
  }
}

// Shows as many buttons as episodes reached: a value of 3 shows indices 0 to 2, which are episodes
// 1 to 3, and 0 shows none.
void LevelCtrl4_Menu::InitEpisodeButton() {
  int reached = GameController::instance().Chapter4_MaxLevel;
  log::Info("Chapter4_MaxLevel " + std::to_string(reached));
  for (size_t i = 0; i < EpisodeButtons.size(); ++i) SetShown(EpisodeButtons[i], int(i) < reached);
}

// The index is one below the episode's number, so the second episode, index 1, needs both 21 and
// 22. Stars are set on hidden buttons too, which does no harm as they are hidden along with their
// button.
void LevelCtrl4_Menu::InitEpisodeStars() {
  // Each episode's star needs its best results; the call's is given, the photograph's is the
  // photo itself.
  auto earned = [](size_t episode) {
    switch (episode) {
      case 0:
        return Achieved(20);
      case 1:
        return Achieved(21) && Achieved(22);
      case 2:
        return Achieved(23) && Achieved(24);
      case 3:
        return Achieved(25) && Achieved(26);
      case 4:
        return Achieved(27) && Achieved(28);
      case 5:
        return true;
      case 6:
        return Achieved(29);
      default:
        return false;
    }
  };
  for (size_t i = 0; i < EpisodeButtons.size(); ++i)
    if (EpisodeButtons[i])
      if (Object* star = EpisodeButtons[i]->Find("Star")) star->SetActive(earned(i));
}

// The menu has no use for the title card, so it is made invisible before the black lifts.
void LevelCtrl4_Menu::MenuInit() {
  UIGroupAlphaUpdate(TextUI.get(), 0);
  if (auto* group = CanvasAllUI ? CanvasAllUI->Get<CanvasGroup>() : nullptr)
    group->interactable = true;
}

void LevelCtrl4_Menu::PhotoInit() {
  // This changes alpha alone. An invisible group could still be pressed, so interaction is
  // switched off separately.
  UIGroupAlphaUpdate(CanvasAllUI.get(), 0);
  if (auto* group = CanvasAllUI ? CanvasAllUI->Get<CanvasGroup>() : nullptr)
    group->interactable = false;
}

// Replaces the common main routine without awaiting Opening, so the menu never switches on the
// look-around from there. The right screen is prepared while the black still covers it.
Routine LevelCtrl4_Menu::MainHandle() {
  // Kept in a local so that the choice made before the two-second fade is the one followed after
  // it.
  bool direct = GameController::instance().IsToLevel47Direct;
  if (direct)
    PhotoInit();
  else
    MenuInit();
  co_await AllBlackFadeTo(0, 2);
  if (!direct) {
    // Set only when the cover is gone, so the menu's state begins with the screen fully visible.
    state = int(MenuState::Menu);
    co_return;
  }
  // On the direct way the title card stays up through the first fade and then takes two seconds to
  // go, so the photograph starts about four seconds in.
  co_await TextUIFadeTo(0, 2);
  StartRoutine(PhotoHandle());
}

// ---- The buttons

void LevelCtrl4_Menu::OnStartGame() {
  if (!InState(MenuState::Menu)) return;
  log::Info("StartGame");
  StartRoutine(StartGameHandle());
}

void LevelCtrl4_Menu::OnExitGame() {
  if (!InState(MenuState::Menu)) return;
  // Leaving the Menu state at once makes a second press, or a press on start, do nothing during
  // the fade.
  state = int(MenuState::None);
  StartRoutine(ExitGameHandle());
}

void LevelCtrl4_Menu::OnSelectEpisodeButton(int value) {
  if (!InState(MenuState::Episode)) return;
  // Changed before any routine starts, so a second choice during the fade is ignored.
  state = int(MenuState::Playing);
  // The seventh episode plays inside this scene; the others each have a scene of their own.
  if (value == 7)
    StartRoutine(PhotoHandle());
  else
    StartRoutine(LoadLevel(value));
}

void LevelCtrl4_Menu::BackToMenu() {
  if (InState(MenuState::Episode)) StartRoutine(BackToMenuHandle());
}

// Id 0 is the original place and 1 to 3 are the other points; any other id is ignored. Only the
// position changes, and the rotation stays as it was.
void LevelCtrl4_Menu::CameraToPos(int id) {
  const glm::vec3* points[] = {&CamPosOrigin, &CamPos1, &CamPos2, &CamPos3};
  if (id < 0 || id > 3 || !CamObj) return;
  CamObj->transform().SetPosition(*points[id]);
}

Routine LevelCtrl4_Menu::StartGameHandle() {
  int reached = GameController::instance().Chapter4_MaxLevel;
  log::Info("Chapter4_MaxLevel " + std::to_string(reached));
  // With nothing reached, the episode panel would have no button to show, so the first episode
  // loads directly.
  if (reached == 0) {
    co_await LoadLevel(1);
    co_return;
  }
  co_await UIGroupFadeTo(CanvasMenu.get(), 0, 1);
  co_await UIGroupFadeTo(CanvasEpisode.get(), 1, 1);
  // Comes after both one-second fades, so episode choices and the way back are accepted only once
  // the panel is fully shown.
  state = int(MenuState::Episode);
}

// The state stays Episode until the menu is completely back, so the start and exit buttons do not
// answer halfway through.
Routine LevelCtrl4_Menu::BackToMenuHandle() {
  co_await UIGroupFadeTo(CanvasEpisode.get(), 0, 1);
  co_await UIGroupFadeTo(CanvasMenu.get(), 1, 1);
  state = int(MenuState::Menu);
}

Routine LevelCtrl4_Menu::LoadLevel(int levelid) {
  co_await AllBlackFadeTo(1, 1);
  co_await Wait(0.5);
  Application::Current().LoadScene("level4-" + std::to_string(levelid));
}

Routine LevelCtrl4_Menu::ExitGameHandle() {
  // Started, not awaited, so the one-second fade runs within the two-second wait and the title
  // loads after about two seconds, not three.
  StartRoutine(AllBlackFadeTo(1, 1));
  co_await Wait(2.0);
  Application::Current().LoadScene("Title");
}

}  // namespace sg
