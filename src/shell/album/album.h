// The picture album: the pictures unlocked in chapters 1 to 3, a page of thumbnails per
// chapter behind a tab. A locked picture shows a lock and cannot be opened; an unlocked one
// opens full size and closes on the next tap.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/ui_input_system.h"

namespace sg {

class Flowchart;

class CgController : public Component {
 public:
  static void Describe(Schema<CgController>& s);
  void OnEnable() override;
  void Update() override;

  void Init();
  void UpdateAlbumState();
  void ButtonPressed(int chapter);
  void CgBeClicked(std::string picture, std::string name);
  void ImageIsClicked();
  void SetCanDisplayCGAgain() { IsDisplayingimage = false; }
  void OnCloseButton();
  void BackToTitle();

  Ref<Object> Image;
  bool IsDisplayingimage = false, IsMouseClicked = false;
  Ref<Object> Obj_Chapter1, CgObjContainer_chapter1, Obj_Chapter2, CgObjContainer_chapter2,
      Obj_Chapter3, CgObjContainer_chapter3;
  std::vector<std::string> Cg_sprites_chapter1, Cg_sprites_chapter2, Cg_sprites_chapter3;
  std::vector<Ref<Object>> CgObjs_chapter1, CgObjs_chapter2, CgObjs_chapter3;
  std::string LockSprite;
  Ref<Object> Button_Chapter1, Button_Chapter2, Button_Chapter3, Reborn1, Reborn2, Reborn3;
  std::string ButtonSprite_Chapter1_Active, ButtonSprite_Chapter1_InActive,
      ButtonSprite_Chapter2_Active, ButtonSprite_Chapter2_InActive, ButtonSprite_Chapter3_Active,
      ButtonSprite_Chapter3_InActive;
  Ref<Flowchart> mainflow;
  bool Inited = false;
  std::string ActiveCGname = "CG";
  int selectedChapter = 1;
  Color ButtonColor_selected{1, 1, 1, 1}, ButtonColor_unselected{0.5f, 0.5f, 0.5f, 1};
  bool IsWaiting = false;

 private:
  void Select(int chapter);
  Routine View(std::string picture);
};

class CgButtonTrigger : public Component {
 public:
  static void Describe(Schema<CgButtonTrigger>& s);
  void OnBeClicked();
  void SetSprite(std::string sprite);
  Ref<CgController> controller;
  bool IsCanBeClick = false;

 private:
  Object* Target();
};

// On the open picture: a tap there is the closing tap.
class CGImageCheckBeClick : public Component, public UIPointerHandler {
 public:
  static void Describe(Schema<CGImageCheckBeClick>& s);
  void OnPointerClick(const UIPointer&) override;
  Ref<CgController> cgcontroller;
};

}  // namespace sg
