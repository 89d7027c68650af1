// Level 9, the broken mug: she sits braced; the win is to pick up two pieces before answering
// (she gets up to help at the second); the loss answers kindly and leaves them on the floor.
#include "chapter1_play.h"
#include "engine/animation/tween.h"
#include "engine/scene/object.h"

namespace sg {

void PlayLevel9(Driver& d, bool win) {
  d.Wait(2s);
  d.Shot("level9-flat");
  TalkUntilTheMenu(d);
  d.Shot("level9-answers");
  if (win) {
    d.Tap("Flat/Piece2");  // the side with his face on it
    d.Wait(0.6s);
    d.Tap("Flat/Piece1");
    d.WaitUntil("her up from the sofa", 3s, [&] { return ShownFully(d, "Flat/StandGirl"); });
    d.Expect(!d.Visible("MenuDialog/Answer1"), "the answers taken away");
    d.Shot("level9-pieces");
    TalkUntil(d, "the last piece swept up together", 20s, [&] {
      Object* last = d.Find("Flat/Piece3");
      return last && GetColor(*last).a < 0.05f;
    });
    d.Shot("level9-together");
  } else {
    Answer(d, 2);  // "are you hurt?"
    TalkUntil(d, "her picking them up herself", 15s,
              [&] { return ShownFully(d, "Flat/StandGirl"); });
    d.Shot("level9-herself");
  }
  TalkUntilScene(d, "level10", 60s);
}

namespace {

void Level9Alone(Driver& d) {
  for (bool win : {true, false}) {
    d.LaunchInScene("level9");
    PlayLevel9(d, win);
    std::string album = d.SavedString("Chapter1_Album");
    d.Expect((album.size() > 13 && album[13] == '1') == win,
             win ? "the mended mug in the album" : "no mended mug yet");
  }
}
const RouteRegistration kLevel9{"chapter1-level9", Level9Alone};

}  // namespace
}  // namespace sg
