// Level 2 as a player plays it: the chat on his phone, her page, and the film menu. The win
// reads her page first, likes every post and picks her film; the loss never looks at her page.
#include <string>

#include "chapter1_play.h"
#include "engine/scene/object.h"

namespace sg {
namespace {

const std::string kScreen = "Phone/Screen/";
const std::string kPage = kScreen + "FriendCircleView/";

// Waits for the next answer menu and takes answer n.
void AnswerWhenAsked(Driver& d, int n, const std::string& shot = "") {
  d.WaitUntil("the next answers", 40s, [&] { return d.Visible("MenuDialog/Answer1"); });
  d.Wait(0.3s);
  if (!shot.empty()) d.Shot(shot);
  Answer(d, n);
  d.Wait(0.5s);
}

void ReadHerPage(Driver& d) {
  d.Tap(kScreen + "Tabs/FriendCircleButton");
  d.Wait(0.5s);
  d.Expect(d.Visible(kPage + "Post1/Picture"), "her page with her posts");
  d.Expect(!d.Visible(kScreen + "Tabs/FriendCircleButton/RedDot"), "the red dot gone");
  for (int i = 1; i <= 3; ++i) d.Tap(kPage + "Post" + std::to_string(i) + "/Like");
  d.Wait(0.3s);
  d.Shot("level2-her-page");
  d.Tap(kScreen + "Tabs/ChatButton");
  d.Wait(0.3s);
}

}  // namespace

void PlayLevel2(Driver& d, bool win) {
  d.Wait(1.5s);
  d.Shot("level2-opening");
  TalkUntil(d, "her first message", 40s,
            [&] { return d.Find(kScreen + "ChatView/Scroll/Content/HerBubble") != nullptr; });
  d.Wait(0.5s);
  if (win) ReadHerPage(d);
  AnswerWhenAsked(d, 1, "level2-answers");
  AnswerWhenAsked(d, 2);
  AnswerWhenAsked(d, 1);
  d.WaitUntil("the films", 40s, [&] { return d.Visible("MenuDialog/Answer1"); });
  d.Wait(0.3s);
  d.Shot("level2-films");
  d.Expect(d.Visible("MenuDialog/Answer4") == win, win ? "her film on offer" : "three films");
  Answer(d, win ? 4 : 1);
  d.Wait(win ? 6s : 9s);
  d.Shot(win ? "level2-her-film" : "level2-mm-okay");
  TalkUntilScene(d, "level3", 40s);
}

namespace {
void Level2Alone(Driver& d) {
  d.LaunchInScene("level2");
  PlayLevel2(d, true);
  d.Expect(d.SavedString("Chapter1_Album").substr(1, 2) == "11", "pictures 1 and 2 in the album");
  d.LaunchInScene("level2");
  PlayLevel2(d, false);
}
const RouteRegistration kLevel2{"chapter1-level2", Level2Alone};
}  // namespace

}  // namespace sg
