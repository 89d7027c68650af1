#include "shell/achievements/achievements.h"

#include "core/game_controller.h"
#include "engine/animation/tween.h"
#include "engine/scene/application.h"
#include "engine/scene/host.h"
#include "engine/scene/log.h"
#include "engine/scene/scene_loader.h"
#include "engine/story/flowchart.h"
#include "engine/story/localisation.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"

namespace sg {

bool AchievementRuleHolds(GameController& g, int id) {
  switch (id) {
    case 0:
      for (int i = 1; i <= 11; ++i)
        if (!g.AchievementState[size_t(i)]) return false;
      return true;
    case 1:
      return g.IsChapter1_Success;
    case 2:
      return g.IsChapter3_FindResturantPerfect;
    case 3:
      return g.IsChapter2_Movie_Success && g.IsChapter4_Food_Success;
    case 4:
      return g.IsChapter5_HoldHand_Success;
    case 5:
      return g.IsChapter6_Common_Success;
    case 6:
      return g.IsChapter7_Argue_Success;
    case 7:
      return g.IsChapter8_Listen_Success;
    case 8:
      return g.IsChapter9_Contain_Success;
    case 9:
      return g.IsBE;
    case 10:
      return g.IsGE;
    case 11:
      return g.IsPE;
    case 12:
      return g.IsChapter2_AllLike;
    case 13:
      return g.Chapter2_Ending[0];
    case 14:
      return g.Chapter2_Ending[1];
    case 15:
      return g.Chapter2_Ending[2];
    case 16:
      return g.CheckAllHouseWorkDone();
    case 17:
      return g.IsGetPlanPaper;
    case 18:
      return g.Chapter3_Ending[0];
    case 19:
      return g.Chapter3_Ending[1];
    case 20:
      return g.IsLevel41Success;
    case 21:
      return g.IsLevel42Success;
    case 22:
      return g.IsLevel42GameSuccess;
    case 23:
      return g.IsLevel43Success;
    case 24:
      return g.IsLevel43StudySuccess;
    case 25:
      return g.IsLevel44Success;
    case 26:
      return g.IsLevel44WorkSuccess;
    case 27:
      return g.IsLevel45Honest;
    case 28:
      return g.IsLevel45Success;
    case 29:
      return g.IsLevel4GoodEnd;
    default:
      return false;
  }
}

void AchievementManager::Describe(Schema<AchievementManager>& s) {
  s.Field("IsPortrait", &AchievementManager::IsPortrait);
  s.Operation("UnlockAchievement", &AchievementManager::UnlockAchievement);
}

void AchievementManager::Update() {
  auto& gc = GameController::instance();
  for (int id = 0; id < 30; ++id)
    if (!gc.AchievementState[size_t(id)] && AchievementRuleHolds(gc, id)) UnlockAchievement(id);
}

void AchievementManager::UnlockAchievement(int id) {
  float now = float(Application::Current().clock().time);
  if (now - LastTimeAchieve < 5) return;
  log::Info("解锁成就id：" + std::to_string(id));
  LastTimeAchieve = now;
  auto& gc = GameController::instance();
  gc.AchievementState[size_t(id)] = true;
  gc.SaveEndingData();
  gc.SaveAlbumData();
  gc.SaveDataToDisk();
  Object* popup = Instantiate(IsPortrait ? "Canvas_Achievement_Portrait" : "Canvas_Achievement");
  if (auto* window = popup ? popup->Get<AchievementPopUpWindow>() : nullptr) window->Init(id);
}

void AchievementPopUpWindow::Describe(Schema<AchievementPopUpWindow>& s) {
  s.Field("AchievementSprites", &AchievementPopUpWindow::AchievementSprites);
  s.Field("window", &AchievementPopUpWindow::window);
  s.Field("IsLandScape", &AchievementPopUpWindow::IsLandScape);
  s.Operation("MoveWindow", &AchievementPopUpWindow::MoveWindow);
  s.Operation("KillSelf", &AchievementPopUpWindow::KillSelf);
}

void AchievementPopUpWindow::Init(int id) {
  DontDestroyOnLoad(object());
  auto& texts = Localisation::Get();
  if (Object* image = object().Find("AchievementPopWindow/Image"))
    if (auto* ui = image->Get<UIImage>(); ui && id >= 0 && id < int(AchievementSprites.size()))
      ui->sprite = AchievementSprites[size_t(id)];
  if (Object* o = object().Find("AchievementPopWindow/Text_UnLock"))
    if (auto* t = o->Get<UIText>()) t->SetText(texts.Text("AchievementUnLock"));
  if (Object* o = object().Find("AchievementPopWindow/Text_Achievement"))
    if (auto* t = o->Get<UIText>()) t->SetText(texts.Text("AchiText_" + std::to_string(id + 1)));
  StartRoutine(Slide());
}

Routine AchievementPopUpWindow::Slide() {
  float offset = 0;
  if (IsLandScape) {
    glm::ivec2 screen = Application::Current().host().ScreenSize();
    offset = ((float(screen.x) / float(screen.y)) / 1.7777778f - 1) * 1920 * 0.5f;
    log::Info("屏幕尺寸：" + std::to_string(screen.x) + "x" + std::to_string(screen.y));
    log::Info("屏幕尺寸对应ui横移量：" + std::to_string(offset));
  }
  if (!window) co_return;
  float x = WindowX();
  ValueTo(object(), x, x + 420 + offset, [this](float v) { MoveWindow(v); });
  co_await Wait(4s);
  x = WindowX();
  ValueTo(object(), x, x - (420 + offset), [this](float v) { MoveWindow(v); });
  co_await Wait(2s);
  KillSelf();
}

// On a canvas the panel's local x is its anchored position; elsewhere its transform's.
float AchievementPopUpWindow::WindowX() const {
  if (!window) return 0;
  if (auto* r = window->Get<UIRect>()) return r->anchoredPosition.x;
  return window->transform().localPosition().x;
}

void AchievementPopUpWindow::MoveWindow(float x) {
  if (!window) return;
  if (auto* r = window->Get<UIRect>()) {
    r->anchoredPosition.x = x;
    return;
  }
  glm::vec3 p = window->transform().localPosition();
  window->transform().SetLocalPosition({x, p.y, p.z});
}

void AchievementPopUpWindow::KillSelf() { Destroy(&object()); }

void AchievementDisplay::Describe(Schema<AchievementDisplay>& s) {
  using A = AchievementDisplay;
  s.Field("Obj_Chapter1", &A::Obj_Chapter1);
  s.Field("Obj_Chapter2", &A::Obj_Chapter2);
  s.Field("Obj_Chapter3", &A::Obj_Chapter3);
  s.Field("Obj_Chapter4", &A::Obj_Chapter4);
  s.Field("Achievements", &A::Achievements);
  s.Field("Achievement_sprites_on", &A::Achievement_sprites_on);
  s.Field("Achievement_sprites_off", &A::Achievement_sprites_off);
  s.Field("Achievement_BgSprite_on", &A::Achievement_BgSprite_on);
  s.Field("Achievement_BgSprite_off", &A::Achievement_BgSprite_off);
  s.Field("Button_Chapter1", &A::Button_Chapter1);
  s.Field("Button_Chapter2", &A::Button_Chapter2);
  s.Field("Button_Chapter3", &A::Button_Chapter3);
  s.Field("Button_Chapter4", &A::Button_Chapter4);
  s.Field("Reborn_Chpater1", &A::Reborn_Chpater1);
  s.Field("Reborn_Chpater2", &A::Reborn_Chpater2);
  s.Field("Reborn_Chpater3", &A::Reborn_Chpater3);
  s.Field("Reborn_Chpater4", &A::Reborn_Chpater4);
  s.Field("ButtonSprite_Chapter1_Active", &A::ButtonSprite_Chapter1_Active);
  s.Field("ButtonSprite_Chapter1_InActive", &A::ButtonSprite_Chapter1_InActive);
  s.Field("ButtonSprite_Chapter2_Active", &A::ButtonSprite_Chapter2_Active);
  s.Field("ButtonSprite_Chapter2_InActive", &A::ButtonSprite_Chapter2_InActive);
  s.Field("ButtonSprite_Chapter3_Active", &A::ButtonSprite_Chapter3_Active);
  s.Field("ButtonSprite_Chapter3_InActive", &A::ButtonSprite_Chapter3_InActive);
  s.Field("ButtonSprite_Chapter4_Active", &A::ButtonSprite_Chapter4_Active);
  s.Field("ButtonSprite_Chapter4_InActive", &A::ButtonSprite_Chapter4_InActive);
  s.Field("mainflow", &A::mainflow);
  s.Operation("ButtonPressed", &A::ButtonPressed);
  s.Operation("OnCloseButton", &A::OnCloseButton);
  s.Operation("BackToTitle", &A::BackToTitle);
  s.Operation("LocalazationHandle", &A::LocalazationHandle);
  s.RunsBlocks({"ToTitle"});
}

void AchievementDisplay::Init() {
  if (Inited) return;
  Inited = true;
  auto& gc = GameController::instance();
  auto& texts = Localisation::Get();
  auto spriteOf = [](Object* o, const std::string& sprite) {
    if (auto* image = o ? o->Get<UIImage>() : nullptr) image->sprite = sprite;
  };
  auto textOf = [](Object* o, const std::string& text) {
    if (auto* t = o ? o->Get<UIText>() : nullptr) t->SetText(text);
  };
  for (size_t i = 0; i < Achievements.size() && i < 30; ++i) {
    Object* entry = Achievements[i].get();
    if (!entry) continue;
    bool on = gc.AchievementState[i];
    auto& pictures = on ? Achievement_sprites_on : Achievement_sprites_off;
    if (i < pictures.size()) spriteOf(entry->Find("Image"), pictures[i]);
    spriteOf(entry, on ? Achievement_BgSprite_on : Achievement_BgSprite_off);
    textOf(entry->Find("ID"), texts.Text("Achievement") + " " + std::to_string(i + 1));
    textOf(entry->Find("Text1"), texts.Text("AchiText_" + std::to_string(i + 1)));
  }
  Ref<Object>* badges[] = {&Reborn_Chpater1, &Reborn_Chpater2, &Reborn_Chpater3, &Reborn_Chpater4};
  for (int c = 0; c < 4; ++c) {
    bool all = true;
    for (int id = kAchievementPages[c].first; id <= kAchievementPages[c].last; ++id)
      all = all && gc.AchievementState[size_t(id)];
    if (*badges[c]) (*badges[c])->SetActive(all);
  }
  Select(1);
}

void AchievementDisplay::Select(int chapter) {
  selectedChapter = chapter;
  Ref<Object>* tabs[] = {&Button_Chapter1, &Button_Chapter2, &Button_Chapter3, &Button_Chapter4};
  std::string* active[] = {&ButtonSprite_Chapter1_Active, &ButtonSprite_Chapter2_Active,
                           &ButtonSprite_Chapter3_Active, &ButtonSprite_Chapter4_Active};
  std::string* inactive[] = {&ButtonSprite_Chapter1_InActive, &ButtonSprite_Chapter2_InActive,
                             &ButtonSprite_Chapter3_InActive, &ButtonSprite_Chapter4_InActive};
  Ref<Object>* pages[] = {&Obj_Chapter1, &Obj_Chapter2, &Obj_Chapter3, &Obj_Chapter4};
  for (int c = 0; c < 4; ++c) {
    if (*tabs[c])
      if (auto* image = (*tabs[c])->Get<UIImage>()) {
        image->sprite = c + 1 == chapter ? *active[c] : *inactive[c];
        image->SetNativeSize();
      }
    if (*pages[c]) (*pages[c])->SetActive(c + 1 == chapter);
  }
}

void AchievementDisplay::ButtonPressed(int chapter) {
  if (IsWaiting || chapter == selectedChapter || chapter < 1 || chapter > 4) return;
  Select(chapter);
}

void AchievementDisplay::OnCloseButton() {
  IsWaiting = true;
  if (mainflow) mainflow->ExecuteBlock("ToTitle");
}

void AchievementDisplay::BackToTitle() { Application::Current().LoadScene("Title"); }

void AchievementDisplay::LocalazationHandle() {
  if (mainflow) mainflow->SetStringVariable("Language", Localisation::Get().language());
}

}  // namespace sg
