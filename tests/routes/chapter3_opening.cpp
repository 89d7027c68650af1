// Chapter 3's opening as a player plays it: sweets swapped while she talks, her phone picked up
// from the cushion, and the call answered, declined, or locked.
#include <glm/glm.hpp>

#include "chapter3_play.h"
#include "engine/animation/tween.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"

namespace sg {
namespace {

constexpr float kCell = 1.0733333f;  // between the sweets' centres

// The screen point of the sweet at (line, column), from the board's first cell.
glm::vec2 Sweet(Driver& d, int line, int column) {
  Object* zero = d.Find("IphoneXBig/CellZero");
  Camera* cam = Camera::main();
  d.Expect(zero && cam, "the board's first cell and a camera");
  glm::vec3 at =
      zero->transform().position() + glm::vec3(kCell * float(column), kCell * float(line), 0);
  return glm::vec2(cam->WorldToScreenPoint(at));
}

float Alpha(Driver& d, const std::string& path) {
  Object* o = d.Find(path);
  return o ? GetColor(*o).a : 0;
}

bool SaysAny(Driver& d, const char* zh, const char* en) {
  std::string s = Saying(d);
  return s.find(zh) != std::string::npos || s.find(en) != std::string::npos;
}

// One swap of two neighbours by two taps, somewhere along the board; then the sweets settle.
void Swap(Driver& d, int n) {
  int column = n % 6, line = (n / 6) % 4;
  d.TapAt(Sweet(d, line, column));
  d.Wait(0.15s);
  d.TapAt(Sweet(d, line, column + 1));
  d.Wait(1.6s);
}

}  // namespace

void PlayLevel3_1(Driver& d, CallAnswer answer, bool powerOff, bool ask) {
  d.Wait(1.5s);
  d.Shot("level3-1-opening");
  TalkUntil(d, "the game uncovered", 60s, [&] { return Alpha(d, "AllBlack") < 0.05f; });
  // She talks only as fast as he plays: a swap for each line, until she has gone.
  int swaps = 0;
  d.WaitUntil("her at the door talking", 1s, [] { return true; });
  Swap(d, swaps++);
  d.Expect(SaysAny(d, "画室", "studio"), "her first line after his first swap");
  d.Shot("level3-1-game");
  while (!SaysAny(d, "门关上了", "door shuts")) {
    d.Expect(swaps < 60, "her talk coming to the door within sixty swaps");
    Swap(d, swaps++);
  }
  d.Shot("level3-1-door");
  // He plays on until the last line goes: a swap the board takes back, or one made while the
  // sweets still fall, moves nothing, and the line waits for the next.
  while (SaysAny(d, "门关上了", "door shuts")) {
    d.Expect(swaps < 80, "the door's line gone within eighty swaps");
    Swap(d, swaps++);
  }
  TalkUntil(d, "her phone buzzing below", 40s,
            [&] { return SaysAny(d, "她忘带了", "She forgot it"); });
  TalkUntil(d, "the view down at the cushion", 20s, [&] {
    Object* cam = d.Find("Main Camera");
    return cam && cam->transform().position().y < -10.79f;
  });
  d.Shot("level3-1-cushion");
  d.Tap("Room/Cushion/Iphone7s_small");
  d.WaitUntil("her phone up in his hand", 5s, [&] {
    Object* phone = d.Find("Iphone7Big");
    return phone && phone->transform().position().y > -0.01f;
  });
  d.Wait(0.3s);
  d.Shot("level3-1-call");
  if (answer == CallAnswer::Lock) {
    d.Tap("Iphone7Big/HiddenButton");
    d.WaitUntil("the screen gone dark", 3s, [&] {
      Object* cover = d.Find("AllBlack");
      return cover && GetColor(*cover).r < 0.05f;
    });
    d.Expect(!d.Visible("PhoneWords/Name"), "the caller's name gone with the screen");
    d.Shot("level3-1-locked");
    return;
  }
  d.Tap(answer == CallAnswer::Yes ? "Iphone7Big/PhoneCallPage/YesButton"
                                  : "Iphone7Big/PhoneCallPage/NoButton");
  d.WaitUntil("the call ended", 3s, [&] { return d.Visible("PhoneWords/CallEnd"); });
  d.WaitUntil("the third message in", 10s, [&] {
    Object* m = d.Find("Iphone7Big/IdlePage/Message_3");
    return m && m->transform().localScale().x > 0.99f;
  });
  d.Shot("level3-1-messages");
  d.Tap(powerOff ? "Iphone7Big/IdlePage/PowerOff" : "Iphone7Big/IdlePage/Message_3");
  d.Wait(0.6s);
  d.Shot(powerOff ? "level3-1-powered-off" : "level3-1-message-opened");
  TalkUntilTheMenu(d);
  d.Shot("level3-1-her-call");
  Answer(d, ask ? 1 : 2);
  UntilTheLastLine(d, "the day ahead", "一整天，一个人", "A whole day, on his own");
  d.Shot(ask ? "level3-1-asked" : "level3-1-not-asked");
}

namespace {
void OpeningAlone(Driver& d) {
  d.LaunchInScene("Level3-1");
  PlayLevel3_1(d, CallAnswer::Yes, false, true);
  d.LaunchInScene("Level3-1");
  PlayLevel3_1(d, CallAnswer::No, true, false);
  d.LaunchInScene("Level3-1");
  PlayLevel3_1(d, CallAnswer::Lock);
}
const RouteRegistration kOpening{"chapter3-opening", OpeningAlone};
}  // namespace

}  // namespace sg
