// Level 1 alone, noticing the scarf before answering, from launch.
#include "chapter1_play.h"

namespace sg {
namespace {

void Level1Scarf(Driver& d) {
  ToTitle(d);
  ToLevel1(d);
  d.Wait(1.5s);
  TalkUntilTheMenu(d);
  d.Tap("Studio/Scarf");
  d.Wait(1.2s);
  d.Expect(!d.Visible("Studio/Scarf"), "the scarf off the chair, round her shoulders");
  d.Expect(d.Visible("Studio/GirlSmiling"), "her shy smile");
}
const RouteRegistration kScarf{"chapter1-level1-scarf", Level1Scarf};

}  // namespace
}  // namespace sg
