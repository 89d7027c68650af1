// Chapter 1 from a fresh device to the title, three ways, by touch alone. Between them every
// level is both won and lost; the save at the end must hold the ending, the pictures and the
// achievements that way of playing earns.
#include <string>

#include "chapter1_play.h"
#include "save_checks.h"
#include "title_steps.h"

namespace sg {
namespace {

// What the player earned, as the album and the achievements show it.
void LookAtWhatWasEarned(Driver& d) {
  EnterFromTitle(d, "Canvas/AlbumSpot", "Album");
  d.Shot("album-chapter1");
  d.Tap("Canvas/Page1/Pictures/Picture18");  // picture 17: the new mug, hideous and beloved
  d.WaitForObject("Canvas/Picture", 2s);
  d.Wait(1s);
  d.Shot("album-picture-17");
  // An opened picture covers the album's cross: a touch where it stood puts the picture back.
  d.TapAt(d.ScreenPointOf(*d.Find("Canvas/Close")));
  d.Wait(1s);
  d.Expect(d.scene() == "Album" && !d.Visible("Canvas/Picture"), "the album's page again");
  BackToTitle(d);
  EnterFromTitle(d, "Canvas/TrophySpot", "Achievement");
  d.Shot("achievements-chapter1");
  BackToTitle(d);
}

void Perfect(Driver& d) {
  PlayChapter1(d, {true, true, true, true, true, true, true, true, true, true});
  ExpectFlags(d, "Chapter1_EndingData", "001");
  ExpectFlags(d, "Chapter1_Album",
              Row(20, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 17, 18, 19}));
  ExpectSome(d, "Achievement", {1, 2, 3, 4, 5, 6, 7, 8, 11, 12}, {9, 10});
  LookAtWhatWasEarned(d);
}

// Hands, silence and the pieces (2 + 3 + 3) and the scarf: 9 of 15, a good ending.
void Good(Driver& d) {
  PlayChapter1(d, {true, true, false, false, false, true, false, true, false, true});
  ExpectFlags(d, "Chapter1_EndingData", "010");
  ExpectSome(d, "Chapter1_Album", {0, 1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 13, 14, 16},
             {4, 12, 15, 17, 18, 19});
  ExpectSome(d, "Achievement", {1, 4, 6, 8, 10}, {2, 3, 5, 7, 9, 11, 12});
}

void Bad(Driver& d) {
  PlayChapter1(d, {false, false, false, false, false, false, false, false, false, false});
  ExpectFlags(d, "Chapter1_EndingData", "100");
  ExpectSome(d, "Chapter1_Album", {0, 1, 2, 3, 5, 7, 8, 9, 10, 14, 15},
             {4, 6, 11, 12, 13, 16, 17, 18, 19});
  ExpectSome(d, "Achievement", {9}, {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12});
}

// The same chapter read in English: the save holds the language, and the chapter ends as well.
void English(Driver& d) {
  PlayChapter1(d, {true, true, true, true, true, true, true, true, true, true}, "english");
  d.ExpectSaved("language", "en");
  ExpectFlags(d, "Chapter1_EndingData", "001");
}

const RouteRegistration kPerfect{"chapter1-perfect", Perfect};
const RouteRegistration kEnglish{"chapter1-english", English};
const RouteRegistration kGood{"chapter1-good", Good};
const RouteRegistration kBad{"chapter1-bad", Bad};

}  // namespace
}  // namespace sg
