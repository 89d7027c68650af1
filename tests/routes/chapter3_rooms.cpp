// The steps every room of the house takes: wait for exploring, touch and read, open and close a
// close-up, look at the item in hand.
#include "chapter3_play.h"
#include "engine/animation/tween.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_image.h"

namespace sg {
namespace {
bool Uncovered(Driver& d, const std::string& room) {
  Object* cover = d.Find(room + "/AllBlack");
  return cover && (!cover->activeInHierarchy() || GetColor(*cover).a < 0.02f);
}

// Reads on until the dialog has been down for a moment: a block that says one line after
// another leaves the dialog up between them.
void ReadToTheEnd(Driver& d, const std::string& what) {
  d.WaitUntil(what + " starting to talk", 5s, [&] { return !Saying(d).empty(); });
  int quiet = 0;
  TalkUntil(d, what + " told to the end", 90s, [&] {
    quiet = Saying(d).empty() ? quiet + 1 : 0;
    return quiet > 20;
  });
}
}  // namespace

void UntilExploring(Driver& d, const std::string& room) {
  TalkUntil(d, "the room uncovered", 90s, [&] { return Uncovered(d, room) && Saying(d).empty(); });
  d.Wait(0.3s);
}

void Look(Driver& d, const std::string& thing) {
  d.Tap(thing);
  ReadToTheEnd(d, "\"" + thing + "\"");
}

void OpenCloseUp(Driver& d, const std::string& thing, const std::string& closeUp) {
  d.Tap(thing);
  d.WaitUntil("the close-up " + closeUp, 5s, [&] { return ShownFully(d, closeUp); });
  // A first visit tells something before the close-up can be closed.
  d.Wait(0.5s);
  if (!Saying(d).empty()) ReadToTheEnd(d, "the first look at " + closeUp);
}

void CloseCloseUp(Driver& d, const std::string& closeUp, const std::string& blackBg) {
  // The background is touched at the left edge of the view, beside whatever the close-up shows.
  Object* bg = d.Find(blackBg);
  d.Expect(bg && bg->activeInHierarchy(), "the black background behind " + closeUp);
  glm::vec2 at = d.ScreenPointOf(*bg);
  d.TapAt({24, at.y});
  d.WaitUntil("the close-up " + closeUp + " put away", 5s, [&] { return !d.Visible(closeUp); });
  d.Wait(0.2s);
}

void LookAtItemInHand(Driver& d) {
  d.Tap("ItemUI/Slip/Icon");
  ReadToTheEnd(d, "the item in hand");
  d.WaitUntil("the item put away", 5s, [&] { return !d.Find("ItemCloseUp"); });
  d.Wait(0.3s);
}

void ReadOn(Driver& d, const std::string& what) { ReadToTheEnd(d, what); }

std::string InHand(Driver& d) {
  Object* icon = d.Find("ItemUI/Slip/Icon");
  auto* image = icon ? icon->Get<UIImage>() : nullptr;
  return image && image->enabled() && d.Visible("ItemUI") ? image->sprite : "";
}

void HoldItem(Driver& d, const std::string& sprite) {
  for (int turns = 0; turns < 10; ++turns) {
    if (InHand(d) == sprite) return;
    d.Tap("ItemUI/Slip/Right");
    d.Wait(0.2s);
  }
  d.Expect(false, "the bar showing " + sprite);
}

}  // namespace sg

namespace sg {

void GoThrough(Driver& d, const std::string& door, const std::string& scene) {
  d.Tap(door);
  TalkUntilScene(d, scene, 30s);
}

}  // namespace sg
