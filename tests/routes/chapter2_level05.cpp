// Level 2-5 as a player plays it. The quick way listens: she holds a note or leaves a beat
// empty at 13, 26, 37 and 49 s of her part, and he touches the screen there. The long way misses
// until she has taught him three times (her hands, then her playing his part once, then the
// light), and then plays on the white flashes.
#include "chapter2_play.h"
#include "engine/animation/tween.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"

namespace sg {
namespace {

// Anywhere over the room, clear of the options button and of the dialog.
constexpr glm::vec2 kKeys{640, 430};

AudioSource* HerPart(Driver& d) {
  Object* o = d.Find("Music/Her");
  AudioSource* a = o ? o->Get<AudioSource>() : nullptr;
  d.Expect(a != nullptr, "her part of the duet");
  return a;
}

bool HerPlaying(Driver& d) { return HerPart(d)->isPlaying(); }

// Through the talk to where he sits with his hand over his key and nothing is said.
void TalkUntilReady(Driver& d) {
  TalkUntil(d, "his hand over his key", 120s, [&] {
    return !d.Visible("SayDialog/Panel") && !d.Visible("MenuDialog/Answer1") &&
           Drawing(d, "Room/Boy") == "chapter2/duet/boy-ready";
  });
}

void StartTheTune(Driver& d) {
  TalkUntilReady(d);
  d.TapAt(kKeys);
  d.WaitUntil("her playing", 5s, [&] { return HerPlaying(d); });
}

// His four answers, on what is heard.
void PlayByEar(Driver& d) {
  int n = 0;
  for (double at : {13.0, 26.0, 37.0, 49.0}) {
    d.WaitUntil("the room she leaves at " + std::to_string(int(at)) + " s", 60s,
                [&] { return HerPart(d)->time() >= at; });
    d.TapAt(kKeys);
    if (++n == 1) d.Shot("level2-5-his-note");
    d.Expect(HerPlaying(d) || n == 4, "her playing on after his note");
  }
}

// His four answers, each on the white flash that comes just before it.
void PlayOnTheLight(Driver& d) {
  Object* frame = d.Find("Room/Frame");
  for (int n = 0; n < 4; ++n) {
    d.WaitUntil("the flash for note " + std::to_string(n + 1), 60s,
                [&] { return GetColor(*frame).a > 0.5f; });
    if (n == 0) d.Shot("level2-5-light");
    d.TapAt(kKeys);
    d.WaitUntil("the flash fading", 2s, [&] { return GetColor(*frame).a < 0.3f; });
  }
}

// A try that goes wrong at once: a touch long before his first note.
void MissOnce(Driver& d) {
  StartTheTune(d);
  d.Wait(1s);
  d.TapAt(kKeys);
  d.WaitUntil("her stopping", 5s, [&] { return !HerPlaying(d); });
}

}  // namespace

void PlayLevel2_5(Driver& d, bool win) {
  d.Wait(2s);
  d.Shot("level2-5-opening");
  if (win) {
    StartTheTune(d);
    d.Shot("level2-5-playing");
    PlayByEar(d);
  } else {
    MissOnce(d);
    d.WaitUntil("her laughing", 5s, [&] { return !Saying(d).empty(); });
    d.Shot("level2-5-miss");
    for (int i = 1; i < 6; ++i) MissOnce(d);
    TalkUntilTheMenu(d);
    d.Shot("level2-5-offer");
    Answer(d, 1);  // "Play it for me."
    TalkUntil(d, "her playing his part", 30s, [&] { return HerPlaying(d); });
    d.WaitUntil("the demonstration ending", 80s, [&] { return !Saying(d).empty(); });
    for (int i = 0; i < 3; ++i) MissOnce(d);
    StartTheTune(d);
    PlayOnTheLight(d);
  }
  d.WaitUntil("the kiss", 5s, [&] { return Drawing(d, "Room/Girl") == "chapter2/duet/girl-kiss"; });
  d.Shot("level2-5-kiss");
  UntilTheLastLine(d, "the last time being right", "最后一次对了就行", "The last time was right");
  d.Shot("level2-5-success");
}

namespace {
void Level2_5Alone(Driver& d) {
  d.LaunchInScene("level2-5");
  PlayLevel2_5(d, true);
  d.Expect(d.SavedString("Chapter2_Album").substr(3, 1) == "1", "chapter 2's picture of the duet");
  d.LaunchInScene("level2-5");
  PlayLevel2_5(d, false);
}
const RouteRegistration kLevel2_5{"chapter2-level5", Level2_5Alone};
}  // namespace

}  // namespace sg
