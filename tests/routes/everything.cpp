// The whole game on one phone, by touch alone, as a player who wants everything plays it: signed
// in once, then every chapter from the title, replayed from the house's windows until every
// ending, every picture of the album and every achievement is earned. Then the same player picks
// up a second phone, signs in there, and finds it all again, downloaded from the cloud.
#include <initializer_list>
#include <string>

#include "chapter1_play.h"
#include "chapter2_play.h"
#include "chapter3_play.h"
#include "chapter4_play.h"
#include "save_checks.h"
#include "title_steps.h"

namespace sg {
namespace {

// The account that follows the player from phone to phone; a guest is one device's alone.
constexpr const char* kChannel = "Orbi";

void On(Driver& d, const std::string& next) { TalkUntilScene(d, next, 30s); }

// Back at the title after an ending, until its achievement check has marked these.
void UntilAchieved(Driver& d, std::initializer_list<int> ids) {
  d.Expect(d.scene() == "Title", "back at the title");
  d.WaitUntil("the achievements marked", 60s, [&] {
    std::string a = d.SavedString("Achievement");
    for (int id : ids)
      if (size_t(id) >= a.size() || a[size_t(id)] != '1') return false;
    return true;
  });
  d.Wait(1s);
}

// A level of chapter 2 or 3 picked from the title's list of the scenes reached.
void FromTheList(Driver& d, int chapter, const std::string& level) {
  const std::string list = "Canvas/Chapter" + std::to_string(chapter) + "List";
  OpenChapter(d, chapter);
  d.WaitForObject(list, 2s);
  d.Wait(0.5s);
  d.Tap(list + "/Buttons/" + level);
  d.WaitForScene(level, 3s);
}

// Chapter 1 three ways: every level won, then every one lost, then won and lost by turns
// (nine pieces of fifteen: the good ending).
void Chapter1(Driver& d) {
  PlayChapter1FromTitle(d, {true, true, true, true, true, true, true, true, true, true});
  ExpectFlags(d, "Chapter1_EndingData", "001");
  PlayChapter1FromTitle(d, {false, false, false, false, false, false, false, false, false, false});
  PlayChapter1FromTitle(d, {true, true, false, false, false, true, false, true, false, true});
  ExpectFlags(d, "Chapter1_EndingData", "111");
  ExpectFlags(d, "Chapter1_Album",
              Row(20, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}));
  UntilAchieved(d, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
}

// Chapter 2: every level kept, and she asks; the split flat replayed with the hard word; the
// first evening replayed and left as it was.
void Chapter2(Driver& d) {
  OpenChapter(d, 2);
  d.WaitForScene("Level2-1", 3s);
  WinToTheMusicBox(d);
  WinToTheSplitFlat(d);
  PlayLevel2_10(d, true);
  On(d, "Level2_Ending3");
  PlayChapter2Ending(d, 3);
  UntilAchieved(d, {15});

  FromTheList(d, 2, "level2-10");
  PlayLevel2_10(d, false);
  On(d, "Level2_Ending2");
  PlayChapter2Ending(d, 2);
  UntilAchieved(d, {14});

  FromTheList(d, 2, "Level2-1");
  PlayLevel2_1(d, false);
  On(d, "Level2_Ending1");
  PlayChapter2Ending(d, 1, Ending1Room::FirstBreak);
  UntilAchieved(d, {13});
  ExpectFlags(d, "Chapter2_EndingData", "111");
  ExpectFlags(d, "Chapter2_Album", Row(14, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
  ExpectSavedInt(d, "Chapter2_MaxLevel", 10);
}

// Chapter 3: the long way to the second morning, then from the list the true evening.
void Chapter3(Driver& d) {
  OpenChapter(d, 3);
  d.WaitForScene("Level3-1", 3s);
  PlayChapter3Redo(d);
  UntilAchieved(d, {16, 17, 18});
  FromTheList(d, 3, "Level3-1");
  PlayChapter3True(d);
  UntilAchieved(d, {19});
  ExpectFlags(d, "Chapter3_EndingData", "11");
  ExpectFlags(d, "Chapter3_Album", Row(12, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
}

// Chapter 4 on a phone that feels a tilt: every turn made and the film's quiz passed, then the
// film again from the menu, owned up to this time, for the photograph; then back to the title.
void Chapter4(Driver& d) {
  EnterChapter4(d, true);
  PlayChapter4Years(d, {true, true, true, true, true, 2});
  WatchChapter4Photograph(d, false, "everything-chapter4");
  OpenChapter4Episodes(d);
  ReplayTheFilmHonestly(d, "everything-chapter4-again");
  ExpectSome(d, "Achievement", {20, 21, 22, 23, 24, 25, 26, 27, 28, 29}, {});
  OpenChapter4Episodes(d);
  ExpectStars(d, {1, 2, 3, 4, 5, 6, 7});
  d.Tap("Canvas/AllUI/EpisodePanel/BackButton");
  d.WaitUntil("back to the menu", 3s, [&] { return AlphaOf(d, "Canvas/AllUI/MenuPanel") == 1; });
  d.Wait(0.5s);
  d.Tap("Canvas/AllUI/MenuPanel/ExitButton");
  d.WaitForScene("Title", 6s);
  d.Wait(1.5s);
}

// Every ending, picture and achievement there is, as the save holds them.
void ExpectEverything(Driver& d) {
  ExpectFlags(d, "Chapter1_EndingData", "111");
  ExpectFlags(d, "Chapter2_EndingData", "111");
  ExpectFlags(d, "Chapter3_EndingData", "11");
  ExpectFlags(d, "Chapter1_Album", std::string(20, '1'));
  ExpectFlags(d, "Chapter2_Album", std::string(14, '1'));
  ExpectFlags(d, "Chapter3_Album", std::string(12, '1'));
  ExpectFlags(d, "Achievement", std::string(30, '1'));
}

// The title's board of endings, the album's three pages and the achievements' pages.
void LookAtEverything(Driver& d, const std::string& phone) {
  d.Tap("Canvas/BoardSpot");
  d.WaitForObject("Canvas/EndingsPanel", 1s);
  for (const char* ending : {"11", "12", "13", "21", "22", "23", "31", "32"})
    d.Expect(d.Visible(std::string("Canvas/EndingsPanel/End") + ending + "On"),
             std::string("ending ") + ending + " lit on the board");
  d.Shot(phone + "-endings");
  d.Tap("Canvas/EndingsPanel");
  EnterFromTitle(d, "Canvas/AlbumSpot", "Album");
  for (int page = 1; page <= 3; ++page) {
    d.Tap("Canvas/Tab" + std::to_string(page));
    d.Wait(1s);
    d.Shot(phone + "-album-" + std::to_string(page));
  }
  d.Tap("Canvas/Page3/Pictures/Picture12");  // the last picture of all: the paper theatre, lit
  d.WaitForObject("Canvas/Picture", 2s);
  d.Wait(1s);
  d.Shot(phone + "-album-last-picture");
  d.Tap("Canvas/Picture");
  d.Wait(1s);
  BackToTitle(d);
  EnterFromTitle(d, "Canvas/TrophySpot", "Achievement");
  for (int page = 1; page <= 4; ++page) {
    d.Tap("Canvas/Tab" + std::to_string(page));
    d.Wait(0.5s);
    d.Shot(phone + "-achievements-" + std::to_string(page));
  }
  BackToTitle(d);
}

// The first phone put down once the cloud holds what it holds; the second phone, new, signed in
// as the same player, has all of it from the download at sign-in.
void OnTheSecondPhone(Driver& d, const std::string& account) {
  d.WaitForServices("the cloud to hold this phone's save", 30s,
                    [&] { return d.CloudSave(account) == d.SaveText(); });
  d.LaunchSecondPhone();
  SignInToTitle(d, kChannel);
  d.ExpectSaved("playerOpenId", account);
  ExpectEverything(d);
  LookAtEverything(d, "second-phone");
}

void Everything(Driver& d) {
  d.Launch();
  SignInToTitle(d, kChannel);
  const std::string account = d.SavedString("playerOpenId");
  Chapter1(d);
  Chapter2(d);
  Chapter3(d);
  Chapter4(d);
  ExpectEverything(d);
  LookAtEverything(d, "first-phone");

  OnTheSecondPhone(d, account);
}
const RouteRegistration kEverything{"everything", Everything};

}  // namespace
}  // namespace sg
