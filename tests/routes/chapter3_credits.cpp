// The song as a player sees it: nothing to do but watch, or hold the screen to leave.
#include "chapter3_play.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "save_checks.h"

namespace sg {
namespace {

// How far the hint for leaving early has faded in.
float HintAlpha(Driver& d) {
  Object* hint = d.Find("Song/Leave");
  CanvasGroup* group = hint ? hint->Get<CanvasGroup>() : nullptr;
  return group ? group->alpha : 0;
}

// A finger held on the screen for that long (a drag that barely moves).
void Hold(Driver& d, Seconds time) { d.DragBy("Song/Hold", {4, 0}, time); }

}  // namespace

void PlayCredits(Driver& d, bool leave) {
  d.Wait(1s);
  d.Shot("credits-opening");
  d.WaitUntil("the song's first line", 40s, [&] { return ShownFully(d, "Song/Lines/Line01"); });
  d.WaitUntil("the first picture", 20s, [&] { return ShownFully(d, "Wall/Pictures/Scaled/Hill"); });
  d.Shot("credits-first-picture");
  if (leave) {
    Hold(d, 5s);
    d.WaitForScene("Title", 10s);
    return;
  }
  // Each picture of their years in turn, as the song reaches it.
  for (const char* picture : {"MidnightChat", "Cinema", "TwoHands", "CafeClouds", "MendedMug",
                              "TwoScreens", "PianoWindow", "FourHands", "FerrisWheel", "TwoClocks",
                              "ChalkLine", "WeddingPhoto", "PaperTheatre"}) {
    const std::string path = std::string("Wall/Pictures/Scaled/") + picture;
    d.WaitUntil(picture, 40s, [&] { return ShownFully(d, path); });
    d.Shot(std::string("credits-") + picture);
  }
  d.WaitUntil("the poem", 60s, [&] {
    for (const char* k : {"sch", "tch", "jp", "en"})
      if (ShownFully(d, std::string("Song/Poem/") + k)) return true;
    return false;
  });
  d.Shot("credits-poem");
  d.WaitUntil("the end text", 40s, [&] { return ShownFully(d, "Song/End"); });
  d.Shot("credits-end");
  d.WaitForScene("Title", 30s);
  ExpectSome(d, "Chapter3_EndingData", {1}, {});  // the true end, beside any other seen before
  ExpectSome(d, "Chapter3_Album", {11}, {});
  ExpectSome(d, "Achievement", {19}, {});
}

namespace {
// A first viewing cannot be left by holding, so it sits through; on the save it leaves, a second
// viewing is left by holding, and the save keeps the ending it had.
void CreditsAlone(Driver& d) {
  d.LaunchInScene("level3-ED");
  d.WaitUntil("the song's first line", 40s, [&] { return ShownFully(d, "Song/Lines/Line01"); });
  Hold(d, 5s);
  d.Expect(d.scene() == "level3-ED", "a first viewing is not left by holding");
  d.Expect(HintAlpha(d) < 0.01f, "and shows no hint");
  d.LaunchInScene("level3-ED");
  PlayCredits(d, false);
  ExpectFlags(d, "Chapter3_EndingData", "01");
  std::string save = d.SaveText();
  d.LaunchInScene("level3-ED", save);
  PlayCredits(d, true);
  ExpectFlags(d, "Chapter3_EndingData", "01");
}
const RouteRegistration kCredits{"chapter3-credits", CreditsAlone};
}  // namespace

}  // namespace sg
