// Level 2-4 as a player plays it: the box is turned to its sides first, then each part is found
// as a player finds it, by turning the box until the blinking part faces them and tapping it.
// The win presses the little piano at the end; the loss hands the box back instead.
#include <glm/glm.hpp>

#include "chapter2_play.h"
#include "engine/input/pointer.h"
#include "engine/scene/object.h"

namespace sg {
namespace {

const char* const kCase = "JiePaiQi/Case";

// Whether the finger would land on this object (or in it) if it touched there now.
bool UnderTheFinger(Driver& d, const std::string& path) {
  Object* o = d.Find(path);
  if (!o || !o->activeInHierarchy()) return false;
  Object* top = PointerDispatch::ObjectAt(d.ScreenPointOf(*o));
  return top && (top == o || top->IsChildOf(*o));
}

// Talks on; with nothing to read (a line may stay up over answers), taps the part if it faces the
// player, else turns the box a little by its case (`turn` in screen pixels; none: the part is
// tapped where it is).
void FindPart(Driver& d, const std::string& what, const std::string& area, glm::vec2 turn,
              const std::function<bool()>& found) {
  d.WaitUntil(what, 120s, [&] {
    if (found()) return true;
    if (d.Visible("SayDialog/Panel") && !d.Visible("MenuDialog/Answer1"))
      d.TapAt(d.ScreenPointOf(*d.Find("SayDialog/Panel")));
    else if (UnderTheFinger(d, area))
      d.Tap(area);
    else if (turn != glm::vec2(0) && UnderTheFinger(d, kCase))
      d.DragBy(kCase, turn, 0.4s);
    return false;
  });
}

float LocalTurn(Driver& d, const std::string& path, int axis) {
  Object* o = d.Find(path);
  return o ? o->transform().localEulerAngles()[axis] : 0;
}

}  // namespace

void PlayLevel2_4(Driver& d, bool win) {
  d.Wait(1.5s);
  d.Shot("level2-4-opening");
  // The opening talk names the lid; once it is read, the player turns the box to look at it.
  TalkUntil(d, "the end of the opening talk", 60s, [&] { return !d.Visible("SayDialog/Panel"); });
  d.Wait(1s);
  for (const char* side : {"front", "back", "end"}) {
    d.Shot(std::string("level2-4-side-") + side);
    d.Expect(UnderTheFinger(d, kCase), "the case's face under the finger, to turn it by");
    d.DragBy(kCase, {-400, 0}, 0.8s);  // a third of a turn each time: round and home again
  }
  FindPart(d, "the lid up", "JiePaiQi/LidHinge/盖子/TouchArea", {-120, 0},
           [&] { return LocalTurn(d, "JiePaiQi/LidHinge", 0) < -60; });
  d.Wait(2s);
  d.Shot("level2-4-lid-open");
  FindPart(d, "the spring wound", "JiePaiQi/SpringKey/TouchArea", {-120, 0},
           [&] { return ShownFully(d, "Kitchen/Dirver"); });
  d.Shot("level2-4-screwdriver");
  FindPart(d, "the screwdriver taken", "Kitchen/Dirver/TouchArea", {0, 0},
           [&] { return ShownFully(d, "Kitchen/DirverClose"); });
  FindPart(d, "the stop valve off", "JiePaiQi/Valve/TouchArea", {0, 120}, [&] {
    Object* valve = d.Find("JiePaiQi/Valve");
    return valve && valve->transform().localPosition().y < -0.8f;
  });
  d.Wait(3s);
  d.Shot("level2-4-valve-off");
  TalkUntil(d, "the last question", 90s, [&] { return d.Visible("MenuDialog/Answer1"); });
  d.Wait(0.5s);
  d.Shot("level2-4-answers");
  if (win) {
    d.Tap("JiePaiQi/Piano/TouchArea");
    d.Expect(!d.Visible("MenuDialog/Answer1"), "the answers gone once the piano is pressed");
    d.WaitUntil("her smile", 60s, [&] {
      if (d.Visible("SayDialog/Panel") && !ShownFully(d, "Kitchen/GirlSmile"))
        d.TapAt(d.ScreenPointOf(*d.Find("SayDialog/Panel")));
      return ShownFully(d, "Kitchen/GirlSmile");
    });
    d.Shot("level2-4-smile");
    UntilTheLastLine(d, "the box playing all night", "谁也没去关它",
                     "neither of them turned it off");
    d.Shot("level2-4-success");
  } else {
    Answer(d, 1);
    UntilTheLastLine(d, "the box on the shelf", "谁也没再提起它",
                     "Neither of them mentions it again");
    d.Shot("level2-4-failure");
  }
}

namespace {
void Level2_4Alone(Driver& d) {
  d.LaunchInScene("level2-4");
  PlayLevel2_4(d, true);
  d.LaunchInScene("level2-4");
  PlayLevel2_4(d, false);
}
const RouteRegistration kLevel2_4{"chapter2-level4", Level2_4Alone};
}  // namespace

}  // namespace sg
