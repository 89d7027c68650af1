// Level 5, the walk home: she says it is cold, his hand creeps towards hers, and the win is to
// take it (touch the hands) before answering; the loss offers her his jacket.
#include "chapter1_play.h"

namespace sg {

void PlayLevel5(Driver& d, bool win) {
  d.Wait(2s);
  d.Shot("level5-river");
  TalkUntilTheMenu(d);
  d.Shot("level5-answers");
  if (win) {
    d.Tap("River/Hands");  // the gesture no answer offers
    d.WaitUntil("the close-up of their hands", 3s, [&] { return ShownFully(d, "River/Hand"); });
    d.Expect(!d.Visible("MenuDialog/Answer1"), "the answers taken away");
    d.Wait(1s);  // the close-up's fade ends
    d.Shot("level5-hands");
  } else {
    Answer(d, 1);  // his jacket
    TalkUntil(d, "his jacket round her shoulders", 10s,
              [&] { return ShownFully(d, "River/Jacket"); });
    d.Shot("level5-jacket");
  }
  TalkUntilScene(d, "level6", 60s);
}

namespace {

void Level5Alone(Driver& d) {
  for (bool win : {true, false}) {
    d.LaunchInScene("level5");
    PlayLevel5(d, win);
    std::string album = d.SavedString("Chapter1_Album");
    d.Expect(album.size() > 6 && album[5] == '1', "the river path in the album");
    d.Expect(album[6] == (win ? '1' : '0'), win ? "their hands in the album" : "no hands yet");
  }
}
const RouteRegistration kLevel5{"chapter1-level5", Level5Alone};

}  // namespace
}  // namespace sg
