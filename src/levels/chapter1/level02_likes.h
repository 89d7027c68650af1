// The friend-circle page of level 2: a like button on each of her posts, and one watcher that
// records the achievement once every post is liked. ClickTrigger is a touch flag that the
// chapter's scenes may place for their own use.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace sg {

class LikeButton : public Component {
 public:
  static void Describe(Schema<LikeButton>& s);
  bool IsLike = false;
  std::string likeimage, unlikeimage;
  // Bound to the button: a like, or a like taken back.
  void OnClikeHandle();
};

class CheckAllLike : public Component {
 public:
  static void Describe(Schema<CheckAllLike>& s);
  std::vector<Ref<LikeButton>> likebuttons;
  // Once all are liked the game keeps it, whatever is unliked later.
  void Update() override;
};

class ClickTrigger : public Component {
 public:
  static void Describe(Schema<ClickTrigger>& s);
  bool IsBeClicked = false;
  void OnMouseDown() override;
};

}  // namespace sg
