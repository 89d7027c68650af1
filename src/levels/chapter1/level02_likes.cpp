/*
 * Flips a like on each button and polls the buttons every frame to set a lasting flag in
 * GameController. The buttons do not know their watcher, which only reads their IsLike. A separate
 * component keeps a touch flag that ignores touches while the game is paused.
 */
#include "levels/chapter1/level02_likes.h"

#include <algorithm>

#include "core/game_controller.h"
#include "engine/scene/log.h"
#include "engine/ui/ui_image.h"

namespace sg {

void LikeButton::Describe(Schema<LikeButton>& s) {
  s.Field("IsLike", &LikeButton::IsLike);
  s.Field("likeimage", &LikeButton::likeimage);
  s.Field("unlikeimage", &LikeButton::unlikeimage);
  s.Operation("OnClikeHandle", &LikeButton::OnClikeHandle);
}

void LikeButton::OnClikeHandle() {
  log::Info("Clicked");
  IsLike = !IsLike;
  if (auto* image = object().Get<UIImage>()) image->SetSprite(IsLike ? likeimage : unlikeimage);
}

void CheckAllLike::Describe(Schema<CheckAllLike>& s) {
  s.Field("likebuttons", &CheckAllLike::likebuttons);
}

void CheckAllLike::Update() {
  // A button that is gone counts as not liked.
  bool all = std::all_of(likebuttons.begin(), likebuttons.end(),
                         [](const Ref<LikeButton>& b) { return b && b->IsLike; });
  // The scene must fill likebuttons, because all_of is true for an empty list.
  if (all) GameController::instance().IsChapter2_AllLike = true;
}

void ClickTrigger::Describe(Schema<ClickTrigger>& s) {
  s.Field("IsBeClicked", &ClickTrigger::IsBeClicked);
}

void ClickTrigger::OnMouseDown() {
  if (!GameController::instance().IsGamePaused) IsBeClicked = true;
}

}  // namespace sg
