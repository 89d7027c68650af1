// Chapter 3 by touch alone, from a fresh device: chapters 1 and 2 are played first, so that the
// house's third window opens. `chapter3-redo` plays the long way:
// the morning call answered, the whole house by day with every chore and the gift box, the
// whole house by night with a walk to the other rooms in the middle of the box, the dinner, and
// the second morning. `chapter3-true` presses the phone's lock while it rings, names the two of
// them at the candlelit dinner, votes and sits through the song.
#include <initializer_list>
#include <string>

#include "chapter1_play.h"
#include "chapter2_play.h"
#include "chapter3_play.h"
#include "save_checks.h"
#include "title_steps.h"

namespace sg {

namespace {

constexpr const char* kCode = "736905827";  // as the slip on the washing line has it

// The house by day: every chore, her plan, the box; ends as the night house loads.
void Chapter3Day(Driver& d) {
  PlayDayLivingRoomChores(d);
  GoThrough(d, "Room/ToBedRoom", "level3-Day-BedRoom");
  PlayDayBedRoom(d);
  GoThrough(d, "Room/ToBalcony", "level3-Day-Balcony");
  PlayDayBalcony(d);
  GoThrough(d, "Room/ToBedRoom", "level3-Day-BedRoom");
  PutAwayTheCleanClothes(d);
  GoThrough(d, "Room/ToLivingRoom", "level3-Day-LivingRoom");
  UntilExploring(d);
  PlayDayGiftBox(d, kCode);
  TalkUntilScene(d, "level3-Night-LivingRoom", 30s);
}

// The house by night: the cake's key, the box opened as far as its bolts, then the bedroom's
// pen and the balcony's lights and necklace, and back to the box at the stage he left it.
void Chapter3Night(Driver& d) {
  const std::string box = "Room/GiftBox_CloseUp";
  PlayNightLivingRoomCake(d);
  OpenGiftBoxCloseUp(d);
  TurnGiftBoxWheels(d, kCode);
  DragGiftBoxBolts(d);
  CloseCloseUp(d, box);
  d.Shot("night-box-left-half-open");
  // The plate in hand, the padlock only rattles at first; the key opens it after.
  HoldItem(d, "items/plate");
  GoThrough(d, "Room/ToBedRoom", "level3-Night-BedRoom");
  PlayNightBedRoom(d);
  OpenNightBoxForThePen(d);
  GoThrough(d, "Room/ToBalcony", "level3-Night-Balcony");
  PlayNightBalcony(d);
  GoThrough(d, "Room/ToBedRoom", "level3-Night-BedRoom");
  UntilExploring(d);
  GoThrough(d, "Room/ToLivingRoom", "level3-Night-LivingRoom");
  UntilExploring(d);
  d.Expect(d.Visible("Room/GiftBox/Opened2"), "the small box as he left it, its second lid off");
  OpenGiftBoxCloseUp(d);
  d.Expect(d.Visible(box + "/GiftBox_Cover3"), "the close-up at the last lid");
  LiftGiftBoxLastLid(d);
  HoldItem(d, "items/necklace");
  d.Tap(box + "/GiftBox_Content/Shelf");
  d.WaitUntil("the box lit", 30s, [&] {
    if (!Saying(d).empty() && d.Visible("SayDialog/Panel")) d.Tap("SayDialog/Panel");
    return d.Visible("Room/GiftBox/Light");
  });
  d.Shot("night-box-lit");
  TalkUntilScene(d, "level3-Dinner", 60s);
}

}  // namespace

void PlayChapter3Redo(Driver& d) {
  PlayLevel3_1(d, CallAnswer::Yes, false, true);
  TalkUntilScene(d, "level3-Day-LivingRoom", 30s);
  Chapter3Day(d);
  Chapter3Night(d);
  PlayLevel3_Dinner(d, true);
  TalkUntilScene(d, "level3-Redo", 30s);
  PlayLevel3_Redo(d);
  d.WaitForScene("Title", 30s);
}

void PlayChapter3True(Driver& d) {
  PlayLevel3_1(d, CallAnswer::Lock);
  d.WaitForScene("level3-Dinner_True", 15s);
  PlayTrueDinner(d, {.option = 3, .her = "林小雨", .him = "Ash"});
  PlayCredits(d, false);
  d.WaitForScene("Title", 30s);
}

namespace {

// Chapter 1 played well, then chapter 2 opened and left at its first evening: the title's
// third window opens once chapter 2 has an ending, whichever.
void ChaptersOneAndTwo(Driver& d) {
  PlayChapter1(d, {true, true, true, true, true, true, true, true, true, true});
  OpenChapter(d, 2);
  d.WaitForScene("Level2-1", 3s);
  PlayLevel2_1(d, false);
  TalkUntilScene(d, "Level2_Ending1", 30s);
  PlayChapter2Ending(d, 1, Ending1Room::FirstBreak);
  d.WaitForScene("Title", 30s);
  d.Wait(1.5s);
}

// The title's achievement check has had time to mark them: at most one a few seconds.
void UntilAchieved(Driver& d, std::initializer_list<int> ids) {
  d.WaitUntil("the achievements marked", 30s, [&] {
    std::string a = d.SavedString("Achievement");
    for (int id : ids)
      if (size_t(id) >= a.size() || a[size_t(id)] != '1') return false;
    return true;
  });
}

void Redo(Driver& d) {
  ChaptersOneAndTwo(d);
  OpenChapter(d, 3);
  d.WaitForScene("Level3-1", 3s);
  PlayChapter3Redo(d);
  ExpectFlags(d, "Chapter3_EndingData", "10");
  ExpectSome(d, "Chapter3_Album", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {10, 11});
  ExpectSavedInt(d, "Chapter3_MaxLevel", 3);
  // The house's two (every chore, her plan) and the second morning's; not the song's.
  UntilAchieved(d, {16, 17, 18});
  ExpectSome(d, "Achievement", {16, 17, 18}, {19});
}
const RouteRegistration kRedo{"chapter3-redo", Redo};

void True(Driver& d) {
  ChaptersOneAndTwo(d);
  OpenChapter(d, 3);
  d.WaitForScene("Level3-1", 3s);
  PlayChapter3True(d);
  ExpectFlags(d, "Chapter3_EndingData", "01");
  ExpectSome(d, "Chapter3_Album", {10, 11}, {0, 8, 9});
  UntilAchieved(d, {19});
  ExpectSome(d, "Achievement", {19}, {16, 17, 18});
  // Another evening on the same phone: the service now counts his vote among everyone's, the old
  // answer is taken without her asking, and the song may be left by holding the screen.
  ToTitleAgain(d);
  OpenChapter(d, 3);
  d.WaitForObject("Canvas/Chapter3List", 2s);
  d.Wait(0.5s);
  d.Tap("Canvas/Chapter3List/Buttons/Level3-1");
  d.WaitForScene("Level3-1", 3s);
  PlayLevel3_1(d, CallAnswer::Lock);
  d.WaitForScene("level3-Dinner_True", 15s);
  std::string players = PlayTrueDinner(d, {.option = 3, .her = "林小雨", .him = "Ash"}, true);
  d.Expect(players.find('1') != std::string::npos, "his own vote counted: " + players);
  PlayCredits(d, true);
  d.WaitForScene("Title", 30s);
  ExpectFlags(d, "Chapter3_EndingData", "01");
}
const RouteRegistration kTrue{"chapter3-true", True};

}  // namespace
}  // namespace sg
