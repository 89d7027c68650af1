// Age ten, the console and the soup, as a player plays it: the game on the console's screen,
// paused while his mother comes with the bowl, the turn to her (or to the bowl she left) by the
// round button or by turning the phone, and the game played out to its end. One way by the
// keyboard, winning; the other by fingers on the console's buttons, losing.
#include <string>

#include "chapter4_play.h"
#include "engine/render/camera.h"
#include "engine/scene/application.h"
#include "engine/scene/host.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_text.h"
#include "save_checks.h"

namespace sg {

namespace {

const std::string kGame = "Console/Platformer";

std::string TextOf(Driver& d, const std::string& path) {
  Object* o = d.Find(path);
  UIText* text = o ? o->Get<UIText>() : nullptr;
  return text ? text->text : "";
}

// Waits until the bubble shows `line`, fully faded in.
void WaitForLine(Driver& d, const std::string& bubble, const std::string& line, Seconds limit) {
  d.WaitUntil("\"" + line + "\"", limit, [&] {
    return AlphaOf(d, "Canvas/" + bubble) == 1 && TextOf(d, "Canvas/" + bubble + "/Text") == line;
  });
}

bool FacingAhead(Driver& d) {
  Camera* camera = Camera::main();
  return camera && camera->transform().rotation() == glm::quat(1, 0, 0, 0);
}

// The console's pause button: its key, or a finger on it.
void PressPause(Driver& d, bool keys) {
  if (keys)
    d.Key("return");
  else
    d.Tap("Console/Keys/Button_pause");
}

// Turns to her, or to the bowl she left, once `bubble`'s line has gone and the turn is offered.
void TurnAndDrink(Driver& d, bool sheIsThere, const std::string& bubble) {
  d.WaitUntil("the line gone and the turn offered", 6s,
              [&] { return AlphaOf(d, "Canvas/" + bubble) == 0; });
  d.Wait(0.6s);
  d.Shot(sheIsThere ? "chapter4-soup-turn-offered" : "chapter4-soup-bowl-left");
  TurnToLook(d, "TurnCanvas/TurnRight", {0, -1.5f, 0});
  d.Expect(!d.Visible("TurnCanvas/TurnRight"), "no turn button while he turns");
  d.WaitUntil("him turning", 2s, [&] { return !FacingAhead(d); });
  d.Wait(0.9s);
  d.Shot("chapter4-soup-turning");
  if (!sheIsThere) {
    d.Wait(1.5s);
    d.Shot("chapter4-soup-bowl-alone");
  }
  if (sheIsThere) {
    WaitForLine(d, "MyBubble", "谢谢妈", 5s);
    d.Shot("chapter4-soup-thanks");
    WaitForLine(d, "MumNearBubble", "乖，趁热喝吧", 6s);
    d.Expect(d.Visible("Kitchen/Her/Mother2"), "she stands there, her hands together now");
    d.Shot("chapter4-soup-drink-it");
  }
  d.WaitUntil("the bowl drunk and back, empty", 10s,
              [&] { return d.Visible("Kitchen/Near/Soup/Empty"); });
  d.Wait(1.2s);
  d.Shot("chapter4-soup-empty-bowl");
  d.WaitUntil("his eyes back on the console", 6s, [&] { return FacingAhead(d); });
  d.Wait(0.5s);
  d.Expect(!d.Visible("TurnCanvas/TurnRight"), "the turn is not offered again");
}

}  // namespace

void PlayChapter4Soup(Driver& d, SoupTurn turn, bool win, bool keys) {
  glm::ivec2 screen = d.app().host().ScreenSize();
  d.Expect(screen.y > screen.x, "the sofa in portrait");
  d.WaitUntil("the black lifted", 4s, [&] { return AlphaOf(d, "BlackCanvas/AllBlack") == 0; });
  d.Shot("chapter4-soup-title");
  d.WaitUntil("the title card gone", 4s, [&] { return AlphaOf(d, "Canvas/TitleCard") == 0; });
  d.Expect(d.Visible(kGame + "/StartScreen"), "the game waits for a button");
  d.Shot("chapter4-soup-console");

  // The pause button before a run only starts it; the second one pauses it.
  PressPause(d, keys);
  d.WaitUntil("the game started", 1s, [&] { return !d.Visible(kGame + "/StartScreen"); });
  d.Expect(!d.Visible(kGame + "/PauseScreen"), "the first press starts, and does not pause");
  // Playing to win, he pauses at once: the climb has no time to spare once the screen scrolls.
  if (!win) {
    // A few steps to the right with the pad, and a hop with A.
    for (int i = 0; i < 3; ++i) d.Tap("Console/Keys/Button_right");
    d.Tap("Console/Keys/Button_a");
  }
  d.Wait(win ? 0.3s : 1s);
  d.Shot("chapter4-soup-playing");
  PressPause(d, keys);
  d.WaitUntil("the game paused", 1s, [&] { return d.Visible(kGame + "/PauseScreen"); });

  // His mother, ten seconds after the first press.
  WaitForLine(d, "MumBubble", "儿子，先别玩了，来喝汤", 12s);
  d.Shot("chapter4-soup-her-call");
  WaitForLine(d, "MyBubble", "知道了，妈...", 6s);
  if (turn == SoupTurn::ToMum) {
    TurnAndDrink(d, true, "MyBubble");
  } else {
    d.Expect(d.Visible("Kitchen/Her/Mother1"), "she is there, out of his sight");
    WaitForLine(d, "MumBubble", "我放这了啊，记得喝呀。", 10s);
    d.Expect(!d.Visible("Kitchen/Her/Mother1") && !d.Visible("Kitchen/Her/Mother2"),
             "she has gone back to the kitchen");
    d.Expect(!d.Visible("TurnCanvas/TurnRight"), "no turn while she says it");
    if (turn == SoupTurn::ToTheBowl) TurnAndDrink(d, false, "MumBubble");
  }

  PressPause(d, keys);
  d.WaitUntil("the game going on", 1s, [&] { return !d.Visible(kGame + "/PauseScreen"); });
  PlayPlatformer(d, kGame, win, !keys);
  WaitForLine(d, "MyBubble", win ? "总算打通了..." : "垃圾游戏...", 8s);
  d.Shot(win ? "chapter4-soup-beaten" : "chapter4-soup-rubbish");
  d.WaitUntil("the black over the sofa", 8s,
              [&] { return AlphaOf(d, "BlackCanvas/AllBlack") == 1; });
  ExpectSavedIntAtLeast(d, "Chapter4_MaxLevel", 2);
}

namespace {

// The results live on as achievements 21 (he turned) and 22 (he beat the game), which the next
// scene's achievement keeper goes on unlocking, one every five seconds.
void ExpectResults(Driver& d, bool turned, bool won) {
  d.WaitForScene("level4-3", 3s);
  d.WaitUntil("the level's results kept", 15s, [&] {
    std::string row = d.SavedString("Achievement");
    return row.size() > 22 && (row[21] == '1') == turned && (row[22] == '1') == won;
  });
}

void Chapter4Level2(Driver& d) {
  d.LaunchInScene("level4-2");
  PlayChapter4Soup(d, SoupTurn::ToMum, true, true);
  ExpectResults(d, true, true);
}
const RouteRegistration kChapter4Level2{"chapter4-level2", Chapter4Level2};

void Chapter4Level2Late(Driver& d) {
  d.LaunchInScene("level4-2");
  PlayChapter4Soup(d, SoupTurn::ToTheBowl, false, false);
  ExpectResults(d, true, false);
}
const RouteRegistration kChapter4Level2Late{"chapter4-level2-late", Chapter4Level2Late};

}  // namespace
}  // namespace sg
