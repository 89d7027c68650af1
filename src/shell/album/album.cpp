/*
 * Shows one page of thumbnails per chapter and opens an unlocked one full size. On enabling, the
 * controller collects the thumbnails once and then sets each to its picture or the lock from the
 * album flags in GameController. A tap runs from CgButtonTrigger to the controller, whose View
 * routine shows the picture and then waits for CGImageCheckBeClick to report the closing tap.
 * IsDisplayingimage and IsMouseClicked carry that exchange between the routine, the tap handlers
 * and Update.
 */
#include "shell/album/album.h"

#include "core/game_controller.h"
#include "engine/scene/application.h"
#include "engine/story/flowchart.h"
#include "engine/ui/ui_image.h"

namespace sg {
namespace {
void SetImage(Object* o, const std::string& sprite) {
  if (auto* image = o ? o->Get<UIImage>() : nullptr) image->sprite = sprite;
}
}  // namespace

void CgController::Describe(Schema<CgController>& s) {
  using C = CgController;
  s.Field("Image", &C::Image);
  s.Field("Obj_Chapter1", &C::Obj_Chapter1);
  s.Field("Cg_sprites_chapter1", &C::Cg_sprites_chapter1);
  s.Field("CgObjContainer_chapter1", &C::CgObjContainer_chapter1);
  s.Field("Obj_Chapter2", &C::Obj_Chapter2);
  s.Field("Cg_sprites_chapter2", &C::Cg_sprites_chapter2);
  s.Field("CgObjContainer_chapter2", &C::CgObjContainer_chapter2);
  s.Field("Obj_Chapter3", &C::Obj_Chapter3);
  s.Field("Cg_sprites_chapter3", &C::Cg_sprites_chapter3);
  s.Field("CgObjContainer_chapter3", &C::CgObjContainer_chapter3);
  s.Field("LockSprite", &C::LockSprite);
  s.Field("Button_Chapter1", &C::Button_Chapter1);
  s.Field("Button_Chapter2", &C::Button_Chapter2);
  s.Field("Button_Chapter3", &C::Button_Chapter3);
  s.Field("Reborn1", &C::Reborn1);
  s.Field("Reborn2", &C::Reborn2);
  s.Field("Reborn3", &C::Reborn3);
  s.Field("ButtonSprite_Chapter1_Active", &C::ButtonSprite_Chapter1_Active);
  s.Field("ButtonSprite_Chapter1_InActive", &C::ButtonSprite_Chapter1_InActive);
  s.Field("ButtonSprite_Chapter2_Active", &C::ButtonSprite_Chapter2_Active);
  s.Field("ButtonSprite_Chapter2_InActive", &C::ButtonSprite_Chapter2_InActive);
  s.Field("ButtonSprite_Chapter3_Active", &C::ButtonSprite_Chapter3_Active);
  s.Field("ButtonSprite_Chapter3_InActive", &C::ButtonSprite_Chapter3_InActive);
  s.Field("mainflow", &C::mainflow);
  s.Operation("ButtonPressed", &C::ButtonPressed);
  s.Operation("ImageIsClicked", &C::ImageIsClicked);
  // View passes this operation's name to Invoke as a string, so a rename has to change both.
  s.Operation("SetCanDisplayCGAgain", &C::SetCanDisplayCGAgain);
  s.Operation("OnCloseButton", &C::OnCloseButton);
  s.Operation("BackToTitle", &C::BackToTitle);
  s.RunsBlocks({"ToTitle"});
}

// Init must come first, because UpdateAlbumState walks the thumbnail lists that Init fills. The
// flags are read again on each enabling, so pictures unlocked since the last visit appear.
void CgController::OnEnable() {
  Init();
  UpdateAlbumState();
}

void CgController::Init() {
  if (Inited) return;
  Inited = true;
  // A child's place in its container is its picture number: the same index selects its flag and
  // its sprite in UpdateAlbumState. Reordering the children in the scene changes which picture
  // each one shows.
  for (auto [container, list] : {std::pair{&CgObjContainer_chapter1, &CgObjs_chapter1},
                                 std::pair{&CgObjContainer_chapter2, &CgObjs_chapter2},
                                 std::pair{&CgObjContainer_chapter3, &CgObjs_chapter3}})
    if (*container)
      for (auto& child : (*container)->children()) list->emplace_back(child.get());
  auto& gc = GameController::instance();
  // One locked picture is enough to keep a chapter's Reborn object hidden.
  auto all = [](const auto& flags) {
    for (bool f : flags)
      if (!f) return false;
    return true;
  };
  if (Reborn1) Reborn1->SetActive(all(gc.Chapter1_AlbumState));
  if (Reborn2) Reborn2->SetActive(all(gc.Chapter2_AlbumState));
  if (Reborn3) Reborn3->SetActive(all(gc.Chapter3_AlbumState));
  Select(1);
}

void CgController::UpdateAlbumState() {
  auto& gc = GameController::instance();
  auto fill = [&](std::vector<Ref<Object>>& thumbs, const std::vector<std::string>& pictures,
                  const bool* flags, size_t n) {
    // Extra thumbnails beyond the flags keep the look the scene gave them. A child without a
    // CgButtonTrigger is skipped but still uses up its index.
    for (size_t i = 0; i < thumbs.size() && i < n; ++i) {
      auto* trigger = thumbs[i] ? thumbs[i]->Get<CgButtonTrigger>() : nullptr;
      if (!trigger) continue;
      // A set flag needs a sprite to go with it: with 5 sprites listed, index 5 shows the lock and
      // stays closed even if its flag is set.
      bool open = flags[i] && i < pictures.size();
      trigger->SetSprite(open ? pictures[i] : LockSprite);
      trigger->IsCanBeClick = open;
    }
  };
  fill(CgObjs_chapter1, Cg_sprites_chapter1, gc.Chapter1_AlbumState.data(),
       gc.Chapter1_AlbumState.size());
  fill(CgObjs_chapter2, Cg_sprites_chapter2, gc.Chapter2_AlbumState.data(),
       gc.Chapter2_AlbumState.size());
  fill(CgObjs_chapter3, Cg_sprites_chapter3, gc.Chapter3_AlbumState.data(),
       gc.Chapter3_AlbumState.size());
}

// Expects a chapter from 1 to 3, which ButtonPressed checks; any other number would hide all three
// pages.
void CgController::Select(int chapter) {
  selectedChapter = chapter;
  Ref<Object>* tabs[] = {&Button_Chapter1, &Button_Chapter2, &Button_Chapter3};
  std::string* active[] = {&ButtonSprite_Chapter1_Active, &ButtonSprite_Chapter2_Active,
                           &ButtonSprite_Chapter3_Active};
  std::string* inactive[] = {&ButtonSprite_Chapter1_InActive, &ButtonSprite_Chapter2_InActive,
                             &ButtonSprite_Chapter3_InActive};
  Ref<Object>* pages[] = {&Obj_Chapter1, &Obj_Chapter2, &Obj_Chapter3};
  for (int c = 0; c < 3; ++c) {
    if (*tabs[c])
      if (auto* image = (*tabs[c])->Get<UIImage>()) {
        // Chapters count from 1 and the arrays from 0: for chapter 2, c = 1 gets the active sprite
        // and its page is shown, while c = 0 and c = 2 go inactive. The native size is taken after
        // the sprite is changed, so that it fits the new one.
        image->sprite = c + 1 == chapter ? *active[c] : *inactive[c];
        image->SetNativeSize();
      }
    if (*pages[c]) (*pages[c])->SetActive(c + 1 == chapter);
  }
}

void CgController::ButtonPressed(int chapter) {
  if (IsWaiting || chapter == selectedChapter || chapter < 1 || chapter > 3) return;
  Select(chapter);
}

void CgController::Update() {
  if (!IsDisplayingimage) IsMouseClicked = false;  // taps before a picture opens do not count
}

void CgController::CgBeClicked(std::string picture, std::string name) {
  if (IsWaiting || IsDisplayingimage) return;
  ActiveCGname = std::move(name);
  StartRoutine(View(std::move(picture)));
}

// The picture name is taken by value because the routine outlives the call that started it.
// IsDisplayingimage stays false for the first 0.5 s, so Update keeps clearing taps and the tap
// that opened the picture cannot also close it.
Routine CgController::View(std::string picture) {
  SetImage(Image.get(), picture);
  if (Image) Image->SetActive(true);
  co_await Wait(0.5s);
  IsDisplayingimage = true;
  while (!IsMouseClicked) co_await EndOfFrame();
  if (Image) Image->SetActive(false);
  // The picture is hidden at once, but IsDisplayingimage stays true for another 0.5 s, so a quick
  // second tap does not open the thumbnail underneath.
  Invoke("SetCanDisplayCGAgain", 0.5);
}

void CgController::ImageIsClicked() {
  if (!IsWaiting) IsMouseClicked = true;
}

void CgController::OnCloseButton() {
  // From here on the tabs, the thumbnails and the closing tap are ignored while the block runs.
  IsWaiting = true;
  if (mainflow) mainflow->ExecuteBlock("ToTitle");
}

void CgController::BackToTitle() { Application::Current().LoadScene("Title"); }

void CgButtonTrigger::Describe(Schema<CgButtonTrigger>& s) {
  s.Field("controller", &CgButtonTrigger::controller);
  s.Operation("OnBeClicked", &CgButtonTrigger::OnBeClicked);
  s.Operation("SetSprite", &CgButtonTrigger::SetSprite);
}

Object* CgButtonTrigger::Target() { return object().child(0); }

void CgButtonTrigger::OnBeClicked() {
  if (!IsCanBeClick || !controller) return;
  auto* image = Target() ? Target()->Get<UIImage>() : nullptr;
  // The full-size picture is whatever sprite the thumbnail shows now, so SetSprite also decides
  // what opens.
  controller->CgBeClicked(image ? image->sprite : "", object().name());
}

void CgButtonTrigger::SetSprite(std::string sprite) { SetImage(Target(), sprite); }

void CGImageCheckBeClick::Describe(Schema<CGImageCheckBeClick>& s) {
  s.Field("cgcontroller", &CGImageCheckBeClick::cgcontroller);
}

void CGImageCheckBeClick::OnPointerClick(const UIPointer&) {
  if (cgcontroller) cgcontroller->ImageIsClicked();
}

}  // namespace sg
