// Level 4, the cinema: the film runs, she turns (or smiles), and after it he answers where to
// eat. The win is the hot pot she mentioned, which comes right only with his folder from level 3
// full; in a direct start the folder is empty, so the answer finds a queue instead.
#include "chapter1_play.h"

namespace sg {

void PlayLevel4(Driver& d, bool win) {
  d.Wait(2s);
  d.Shot("level4-cinema");
  TalkUntil(d, "her to turn from the screen", 30s,
            [&] { return ShownFully(d, "Cinema/GirlSide") || ShownFully(d, "Cinema/GirlSmile"); });
  d.Shot("level4-turned");
  TalkUntilTheMenu(d);
  d.Shot("level4-answers");
  Answer(d, win ? 1 : 2);  // hot pot, or "wherever, you choose"
  d.Wait(1.5s);
  d.Shot(win ? "level4-hotpot" : "level4-wherever");
  TalkUntilScene(d, "level5", 60s);
}

namespace {

void Level4Alone(Driver& d) {
  for (bool win : {true, false}) {
    d.LaunchInScene("level4");
    PlayLevel4(d, win);
    // Started here, neither her film nor a full folder came before: no picture of the two.
    std::string album = d.SavedString("Chapter1_Album");
    d.Expect(album.size() <= 4 || album[4] != '1', "no cinema picture yet");
  }
}
const RouteRegistration kLevel4{"chapter1-level4", Level4Alone};

}  // namespace
}  // namespace sg
