// Level 8 as a player plays it: the same complaint as level 2. The win drags him along the
// pavement to her while she is still writing; the loss answers both menus by text.
#include <glm/glm.hpp>

#include "chapter1_play.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"

namespace sg {
namespace {

// Where his road ends, as the player sees it: a little past her side.
glm::vec2 RoadToHer(Driver& d) {
  Object* boy = d.Find("Street/Boy");
  Object* side = d.Find("Street/HerSide");
  Camera* cam = Camera::main();
  d.Expect(boy && side && cam, "his figure, her side of the road and a camera");
  glm::vec2 from(cam->WorldToScreenPoint(boy->transform().position()));
  glm::vec2 to(cam->WorldToScreenPoint(side->transform().position()));
  return to - from + glm::vec2(0.05f * (to.x - from.x), 0);
}

}  // namespace

void PlayLevel8(Driver& d, bool win) {
  d.Wait(1.5s);
  d.Shot("level8-opening");
  TalkUntil(d, "her first message", 40s,
            [&] { return d.Find("Talk/Card/Window/Content/HerBubble") != nullptr; });
  d.WaitUntil("the answers", 40s, [&] { return d.Visible("MenuDialog/Answer1"); });
  d.Wait(0.3s);
  d.Shot("level8-answers");
  if (win) {
    d.DragBy("Street/Boy", RoadToHer(d), 1.5s);
    d.WaitUntil("his first words in person", 10s,
                [&] { return d.Find("Talk/Card/Window/Content/SaidBubble") != nullptr; });
    d.Expect(!d.Visible("MenuDialog/Answer1"), "the typed answers gone");
    d.Wait(0.5s);
    d.Shot("level8-with-her");
  } else {
    Answer(d, 1);
    d.WaitUntil("the second answers", 40s, [&] { return d.Visible("MenuDialog/Answer1"); });
    d.Wait(0.3s);
    Answer(d, 2);
    d.WaitUntil("her dots", 40s, [&] { return d.Visible("SayDialog/Panel"); });
    d.Shot("level8-dots");
  }
  TalkUntil(d, "the end of the talk", 90s, [&] { return d.scene() == "level9"; });
}

namespace {
void Level8Alone(Driver& d) {
  d.LaunchInScene("level8");
  PlayLevel8(d, true);
  d.Expect(d.SavedString("Chapter1_Album").substr(12, 1) == "1", "picture 12 in the album");
  d.LaunchInScene("level8");
  PlayLevel8(d, false);
}
const RouteRegistration kLevel8{"chapter1-level8", Level8Alone};
}  // namespace

}  // namespace sg
