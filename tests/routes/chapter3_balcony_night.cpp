// The balcony by night as a player goes round it: in the dark the necklace can't be made out;
// with the pen in hand the controller's broken track is drawn whole, the lights come on, and
// the necklace and the washed slip are taken.
#include "chapter3_play.h"
#include "engine/animation/tween.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"

namespace sg {
namespace {
glm::vec2 OnScreen(Driver& d, const std::string& path) {
  Object* o = d.Find(path);
  Camera* cam = Camera::main();
  d.Expect(o && cam, "\"" + path + "\" to aim at");
  return glm::vec2(cam->WorldToScreenPoint(o->transform().position()));
}
}  // namespace

void OpenNightBoxForThePen(Driver& d) {
  UntilExploring(d);
  HoldItem(d, "items/key");
  OpenCloseUp(d, "Room/Container", "Room/Box_CloseUp");
  d.Tap("Room/Box_CloseUp/Lock");
  TalkUntil(d, "the pen in hand", 30s,
            [&] { return !d.Visible("Room/Box_CloseUp/Pen") && Saying(d).empty(); });
  d.Wait(0.5s);
  CloseCloseUp(d, "Room/Box_CloseUp");
}

void PlayNightBalcony(Driver& d) {
  UntilExploring(d);
  d.Shot("balcony-night-dark");
  for (const char* thing : {"Room/Plant", "Room/Window", "Room/Necklace"}) Look(d, thing);
  d.Expect(d.Visible("Room/Necklace"), "the necklace still there in the dark");
  HoldItem(d, "items/electric-pen");
  Look(d, "Room/Controller");  // with the pen in hand he opens it
  d.WaitUntil("the controller opened", 5s,
              [&] { return ShownFully(d, "Room/Controller_CloseUp/Board"); });
  d.Wait(0.5s);
  if (!Saying(d).empty()) ReadOn(d, "the hint on the board");
  d.Shot("balcony-night-controller");
  // The pen paints from one ring to the other, a little past each.
  glm::vec2 a = OnScreen(d, "Room/Controller_CloseUp/BreakStart");
  glm::vec2 b = OnScreen(d, "Room/Controller_CloseUp/BreakEnd");
  d.Stroke({a - (b - a) * 0.05f, (a + b) * 0.5f + glm::vec2(0, 6), b + (b - a) * 0.05f}, 1.5s);
  d.Shot("balcony-night-drawn");
  d.WaitUntil("the lights on", 15s, [&] { return d.Visible("Room/GiftLight"); });
  d.Wait(0.4s);
  d.Shot("balcony-night-flash");
  ReadOn(d, "the lights' talk");
  d.Shot("balcony-night-lit");
  Look(d, "Room/Necklace");
  d.WaitUntil("the necklace taken", 5s,
              [&] { return GetColor(*d.Find("Room/Necklace")).a < 0.05f; });
  d.WaitUntil("the necklace in hand", 5s, [&] { return InHand(d) == "items/necklace"; });
  d.Wait(0.3s);
  Look(d, "Room/WashingMachine");
  HoldItem(d, "items/password-paper");
  LookAtItemInHand(d);
  d.Shot("balcony-night-slip");
}

namespace {
void NightBalconyAlone(Driver& d) {
  // The pen comes from the bedroom's box; the bedroom's key from under the cake.
  d.LaunchInScene("level3-Night-LivingRoom");
  PlayNightLivingRoomCake(d);
  Look(d, "Room/ToBedRoom");
  d.WaitForScene("level3-Night-BedRoom", 10s);
  OpenNightBoxForThePen(d);
  Look(d, "Room/ToBalcony");
  d.WaitForScene("level3-Night-Balcony", 10s);
  PlayNightBalcony(d);
  d.Expect(d.SavedString("Chapter3_Album").substr(5, 1) == "1",
           "chapter 3's picture of the balcony at night");
}
const RouteRegistration kNightBalcony{"chapter3-night-balcony", NightBalconyAlone};
}  // namespace

}  // namespace sg
