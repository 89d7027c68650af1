// The chapter's endings as a player sees them: only the dialog is tapped; the pictures come and
// go between the talks by themselves.
#include "chapter2_play.h"

#include "engine/animation/tween.h"
#include "engine/scene/object.h"

namespace sg {
namespace {

// True when the object is missing, inactive (itself or a parent), or faded below 0.05 alpha, so a
// picture still active at 0.04 counts as gone. The null test comes first because the other two use
// the pointer.
bool Gone(Driver& d, const std::string& path) {
  Object* o = d.Find(path);
  return !o || !o->activeInHierarchy() || GetColor(*o).a < 0.05f;
}

// `piano` picks which room must appear: true waits for PianoRoom and expects RadioRoom hidden at
// the start.
void TheRoom(Driver& d, bool piano) {
  const std::string kept = piano ? "Flat/PianoRoom" : "Flat/RadioRoom";
  const std::string other = piano ? "Flat/RadioRoom" : "Flat/PianoRoom";
  d.Expect(!d.Visible(other), "only one variant of the room");
  TalkUntil(d, "the room as it was", 60s, [&] { return ShownFully(d, "Flat/Container"); });
  d.Shot(std::string("ending2-1-then-") + (piano ? "piano" : "radio"));
  TalkUntil(d, "the room as it is", 60s, [&] { return ShownFully(d, kept); });
  d.Shot(std::string("ending2-1-now-") + (piano ? "piano" : "radio"));
}

void ThePlatform(Driver& d) {
  TalkUntil(d, "her under the lamp", 60s, [&] { return ShownFully(d, "Platform/Girl"); });
  // Looked at once, the moment she is fully shown; tapping on before this could bring him in.
  d.Expect(Gone(d, "Platform/Boy"), "she first, then he");
  d.Shot("ending2-2-her");
  TalkUntil(d, "him under the other lamp", 60s, [&] { return ShownFully(d, "Platform/Boy"); });
  d.Shot("ending2-2-both");
}

void ThreeThings(Driver& d) {
  TalkUntil(d, "the line gone", 30s, [&] { return Gone(d, "Flat/Line"); });
  d.Expect(ShownFully(d, "Flat/Suitcase"), "the suitcase still there");
  d.Shot("ending2-3-no-line");
  TalkUntil(d, "the distance gone", 30s, [&] { return Gone(d, "Flat/Apart"); });
  d.Shot("ending2-3-together");
  TalkUntil(d, "the dark, and her question", 30s, [&] {
    // This beat is recognised by her words, and either language's word will do.
    std::string said = Saying(d);
    return said.find("结婚") != std::string::npos || said.find("married") != std::string::npos;
  });
  d.Shot("ending2-3-question");
}

}  // namespace

// `ending` runs from 1 to 3, and `piano` matters to ending 1 alone.
void PlayChapter2Ending(Driver& d, int ending, bool piano) {
  d.Wait(1.5s);
  d.Shot("ending2-" + std::to_string(ending) + "-opening");
  if (ending == 1) TheRoom(d, piano);
  if (ending == 2) ThePlatform(d);
  if (ending == 3) ThreeThings(d);
  TalkUntilScene(d, "Title", 90s);
  // Read once the title has loaded. The save holds one flag per ending, so ending 2 needs '1' at
  // index 1: "010" and "110" both pass, and endings seen earlier do no harm. The size test guards
  // the index.
  std::string seen = d.SavedString("Chapter2_EndingData");
  d.Expect(seen.size() == 3 && seen[size_t(ending - 1)] == '1',
           "ending " + std::to_string(ending) + " marked in the save: " + seen);
}

namespace {
// Each ending scene started directly. Nothing broke off in this run of the game, so ending 1
// shows the room with the piano.
void EndingsAlone(Driver& d) {
  d.LaunchInScene("Level2_Ending1");
  PlayChapter2Ending(d, 1, true);
  d.LaunchInScene("Level2_Ending2");
  PlayChapter2Ending(d, 2);
  d.LaunchInScene("Level2_Ending3");
  PlayChapter2Ending(d, 3);
}
const RouteRegistration kEndings{"chapter2-ending-scenes", EndingsAlone};
}  // namespace

}  // namespace sg
