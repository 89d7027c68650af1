// Chapter 2 by touch alone, from a fresh device: chapter 1 is played through first, so that the
// house's second window opens, and then chapter 2 to each of its three endings. The save at the
// end must hold the ending, the pictures and the level reached; the title's list of chapter 2
// then replays a level that was reached.
#include <string>

#include "chapter1_play.h"
#include "chapter2_play.h"
#include "save_checks.h"
#include "title_steps.h"

namespace sg {
namespace {

constexpr Chapter1Wins kChapter1Won{true, true, true, true, true, true, true, true, true, true};

// Reads on from a level's last line until the next scene has loaded.
void On(Driver& d, const std::string& next) { TalkUntilScene(d, next, 30s); }

void FromTheList(Driver& d, const std::string& level) {
  OpenChapter(d, 2);
  d.WaitForObject("Canvas/Chapter2List", 2s);
  d.Wait(0.5s);
  d.Shot("chapter2-list");
  d.Tap("Canvas/Chapter2List/Buttons/" + level);
  d.WaitForScene(level, 3s);
}

// Chapter 1 played well, then into chapter 2 and its first levels won, up to level 2-4's scene.
void ToTheMusicBox(Driver& d) {
  PlayChapter1(d, kChapter1Won);
  OpenChapter(d, 2);
  d.WaitForScene("Level2-1", 3s);
  WinToTheMusicBox(d);
}

// Back at the title after an ending: its achievement check has had time to show them.
void BackAtTheTitle(Driver& d) {
  d.Expect(d.scene() == "Title", "back at the title");
  d.Wait(12s);
  d.Shot("title-after-chapter2");
}

// The chapter's page of the album, and its last picture full screen.
void LookAtTheAlbum(Driver& d) {
  EnterFromTitle(d, "Canvas/AlbumSpot", "Album");
  d.Tap("Canvas/Tab2");
  d.Wait(1s);
  d.Shot("album-chapter2");
  d.Tap("Canvas/Page2/Pictures/Picture14");  // picture 13: a ring on a piano key
  d.WaitForObject("Canvas/Picture", 2s);
  d.Wait(1s);
  d.Shot("album-picture-2-13");
  d.Tap("Canvas/Picture");
  d.Wait(1s);
  BackToTitle(d);
}

// Every level kept: she asks, and he says yes.
void Ending3(Driver& d) {
  ToTheMusicBox(d);
  WinToTheSplitFlat(d);
  PlayLevel2_10(d, true);
  On(d, "Level2_Ending3");
  PlayChapter2Ending(d, 3);
  BackAtTheTitle(d);
  ExpectFlags(d, "Chapter2_EndingData", "001");
  ExpectFlags(d, "Chapter2_Album", Row(14, {0, 1, 2, 3, 4, 5, 6, 7, 13}));
  ExpectSavedInt(d, "Chapter2_MaxLevel", 10);
  ExpectSome(d, "Achievement", {15}, {13, 14});
  LookAtTheAlbum(d);
  FromTheList(d, "level2-5");
  d.Shot("level2-5-replayed");
}

// Every level kept until the split flat, and there the hard word: the platform, years later.
void Ending2(Driver& d) {
  ToTheMusicBox(d);
  WinToTheSplitFlat(d);
  PlayLevel2_10(d, false);
  On(d, "Level2_Ending2");
  PlayChapter2Ending(d, 2);
  BackAtTheTitle(d);
  ExpectFlags(d, "Chapter2_EndingData", "010");
  ExpectSome(d, "Chapter2_Album", {0, 1, 2, 3, 4, 5, 6, 7, 11, 12}, {8, 9, 10, 13});
  ExpectSome(d, "Achievement", {14}, {13, 15});
}

// The room, three ways: the box left broken after the piano came home; then, replayed from the
// title's list, the first evening left as it was; then the piano never bought.
void Ending1(Driver& d) {
  ToTheMusicBox(d);
  PlayLevel2_4(d, false);
  On(d, "Level2_Ending1");
  PlayChapter2Ending(d, 1, Ending1Room::Piano);
  BackAtTheTitle(d);
  ExpectFlags(d, "Chapter2_EndingData", "100");
  ExpectSome(d, "Chapter2_Album", {0, 1, 2, 8, 9, 10}, {11, 12, 13});
  ExpectSavedInt(d, "Chapter2_MaxLevel", 4);
  ExpectSome(d, "Achievement", {13}, {14, 15});

  FromTheList(d, "Level2-1");
  PlayLevel2_1(d, false);
  On(d, "Level2_Ending1");
  PlayChapter2Ending(d, 1, Ending1Room::FirstBreak);

  FromTheList(d, "level2-2");
  PlayLevel2_2(d, false);
  On(d, "level2-3");
  PlayLevel2_3(d, false);
  On(d, "Level2_Ending1");
  PlayChapter2Ending(d, 1, Ending1Room::Radio);
  ExpectSavedInt(d, "Chapter2_MaxLevel", 4);  // replaying never lowers it
}

const RouteRegistration kEnding1{"chapter2-ending1", Ending1};
const RouteRegistration kEnding2{"chapter2-ending2", Ending2};
const RouteRegistration kEnding3{"chapter2-ending3", Ending3};

}  // namespace
}  // namespace sg
