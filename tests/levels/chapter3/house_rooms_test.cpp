// The rooms of the house by day and by night: the gate every touch passes, the close-ups and the
// item in hand (the room base, seen through the bedroom), and what each room adds: the trash
// box's looks, the locked box with and without the key, the chores and the pen.
#include "levels/chapter3/balcony_day.h"
#include "levels/chapter3/bedroom_day.h"
#include "levels/chapter3/bedroom_night.h"
#include "room_test_fixture.h"

namespace sg {
namespace {

using test::Paint;
using test::RoomTest;

// Both bedroom controllers share these references, so the day and night fillers call this first
// and then add their own. Build takes such a filler, so a test can build a second room with the
// same set of things and see what GameController alone carries over between visits.
void BedRoomThings(RoomTest& r, BedRoomController& room) {
  room.Box_CloseUp = r.Thing("Box_CloseUp");
  room.Closet_CloseUp = r.Thing("Closet_CloseUp");
  room.Box_Open = r.Thing("Open");
  room.Box_Close = r.Thing("Close");
  room.Box_Lock = r.Thing("Lock");
}

// The cloths exist by day only. CleanCloth is filled on its own here, and the closet test expects
// the room itself to hang it under Closet_CloseUp once the clothes are put away.
void DayBedRoomThings(RoomTest& r, LevelController_3_BedRoom& room) {
  BedRoomThings(r, room);
  room.DirtyCloth = r.Thing("DirtyCloth");
  room.CleanCloth = r.Thing("CleanCloth");
}

void NightBedRoomThings(RoomTest& r, LevelController_3_BedRoomNight& room) {
  BedRoomThings(r, room);
  room.EletricPen = r.Thing("EletricPen");
}

void BalconyThings(RoomTest& r, LevelController_3_Balcony& room) {
  room.WashMachine = r.Thing("WashingMachine");
  room.ClothHanging = r.Thing("ClothHanging");
  room.PlantWet = r.Thing("PlantWet");
}

class DayBedRoomTest : public RoomTest {
 protected:
  // The constructor stops short of OnForeSayDone, because the first test needs the room while it
  // is still deaf. The other day tests have to call Explore first, or their events would go
  // unheard.
  DayBedRoomTest() { room = Build<LevelController_3_BedRoom>(DayBedRoomThings); }
  // The opening talk is over: the room listens.
  void Explore() {
    room->OnForeSayDone();
    t.Frames(2);
  }
  // The tests end a talk by hand. The extra frame gives whatever waits for that end a turn before
  // the test looks at flags or at the background.
  void EndTalk() {
    room->TalkDone();
    t.Frames(1);
  }
  // Through the container's first visit, up to where the background closes it.
  void OpenContainer() {
    // The first visit starts a talk, and the padlock ignores touches while one runs. Without the
    // closing EndTalk a following "Lock" event would be refused.
    Raise("Container");
    t.Seconds(0.4);
    EndTalk();
  }
  LevelController_3_BedRoom* room;
};

TEST_F(DayBedRoomTest, EnteringShowsTheRoomAsTheDayLeftItAndItsPicture) {
  EXPECT_TRUE(GameController::instance().Chapter3_AlbumState[2]);
  EXPECT_FALSE(room->BlackBg->activeSelf());
  EXPECT_FALSE(room->Box_CloseUp->activeSelf());
  EXPECT_TRUE(room->Box_Close->activeSelf());
  EXPECT_FALSE(room->Box_Open->activeSelf());
  EXPECT_FALSE(BackgroundTouchable());
  // Before the opening talk has ended nothing listens.
  Raise("WeddingPicture");
  EXPECT_EQ(Ran("WeddingPicture"), 0);
  Explore();
  t.Seconds(1);
  // The black cover is given a full second to fade, and its alpha may still be up to 0.02 off.
  EXPECT_NEAR(Alpha(room->AllBlack), 0, 0.02f);
  Raise("WeddingPicture");
  EXPECT_EQ(Ran("WeddingPicture"), 1);
}

// Each thing counts only where it lies, and only while no talk runs.
TEST_F(DayBedRoomTest, ATouchCountsOnlyWhereItLiesAndWhileNoTalkRuns) {
  Explore();
  struct Case {
    const char* event;
    const char* block;
    int32_t state;
    bool talking;
    bool runs;
  };
  using B = BedRoomController;
  // Each row sets the state and the talk flag itself, so the leftovers of the row before do not
  // matter. The rows cover the right place, the wrong place, and the right place during a talk.
  const Case cases[] = {
      {"MakeUp", "MakeUp", B::Explore, false, true},
      {"MakeUp", "MakeUp", B::Explore, true, false},
      {"MakeUp", "MakeUp", B::Container, false, false},
      {"Cat", "Cat", B::SelectItemCloseUp, false, false},
      {"GiftBag", "GiftBag", B::Explore, false, false},
      {"GiftBag", "GiftBag", B::Closet, false, true},
      {"GiftBag", "GiftBag", B::Closet, true, false},
      {"GiftBag", "GiftBag", B::Container, false, false},
      {"Lock", "Lock", B::Explore, false, false},
      {"Lock", "Lock", B::Container, false, true},
      {"Lock", "Lock", B::Container, true, false},
      {"ToBalcony", "ToBalcony", B::Closet, false, false},
  };
  for (const Case& c : cases) {
    room->state = c.state;
    room->IsWaitingTalk = c.talking;
    // Some rows share a block, so only the difference counts: the first MakeUp row brings the
    // total to 1, and the second must leave it there.
    int before = Ran(c.block);
    Raise(c.event);
    EXPECT_EQ(Ran(c.block) - before, c.runs ? 1 : 0) << c.event << " in state " << c.state;
    // A touch that runs raises the flag, and a refused one leaves it as it was. Row one goes from
    // false to true, row two stays true, and row three stays false.
    EXPECT_EQ(room->IsWaitingTalk, c.runs || c.talking) << c.event;
  }
}

TEST_F(DayBedRoomTest, TheContainerTellsItsFirstVisitOnceAndTheBackgroundClosesItAfterwards) {
  Explore();
  Raise("Container");
  EXPECT_EQ(room->state, BedRoomController::Container);
  Raise("Closet");  // a second close-up in the same moment is refused
  EXPECT_EQ(room->state, BedRoomController::Container);
  t.Seconds(0.4);
  EXPECT_EQ(Ran("Container"), 1);
  // The flag falls as soon as the first visit is told, before the talk has ended. The second visit
  // further down therefore opens without a talk and leaves the block's count at 1.
  EXPECT_FALSE(GameController::instance().IsContainerFirstTime);
  EXPECT_NEAR(Alpha(room->Box_CloseUp), 1, 0.02f);
  // While he talks the background cannot be touched, nor does its event do anything.
  EXPECT_FALSE(BackgroundTouchable());
  Raise("blackbg");
  EXPECT_TRUE(room->Box_CloseUp->activeSelf());
  EndTalk();
  EXPECT_TRUE(BackgroundTouchable());
  Raise("blackbg");
  EXPECT_FALSE(BackgroundTouchable());  // at once: a second touch while it fades does nothing
  t.Seconds(0.35);
  EXPECT_EQ(room->state, BedRoomController::Explore);
  EXPECT_FALSE(room->Box_CloseUp->activeSelf());
  EXPECT_FALSE(room->BlackBg->activeSelf());
  // The second visit says nothing and can be closed at once.
  Raise("Container");
  t.Seconds(0.4);
  EXPECT_EQ(Ran("Container"), 1);
  EXPECT_FALSE(room->IsWaitingTalk);
  EXPECT_TRUE(BackgroundTouchable());
}

TEST_F(DayBedRoomTest, TheItemInHandIsShownLargeAndTheRoomReturnsTwoFramesAfterItsText) {
  Explore();
  Hold(ItemIdType::Key);
  room->IsWaitingTalk = true;
  Raise("SelectedItemClicked");  // not while a talk runs
  EXPECT_EQ(room->state, BedRoomController::Explore);
  room->IsWaitingTalk = false;
  Raise("SelectedItemClicked");
  EXPECT_EQ(room->state, BedRoomController::SelectItemCloseUp);
  EXPECT_TRUE(room->BlackBg->activeSelf());
  t.Seconds(0.5);
  // The large view is a state of its own, so things in the room stay refused even with no talk
  // running.
  Raise("MakeUp");
  EXPECT_EQ(Ran("MakeUp"), 0);
  MyEventManager::TriggerEvent("ItemTextDone");  // the bar has put the item away
  t.Frames(1);
  EXPECT_EQ(room->state, BedRoomController::SelectItemCloseUp);
  // The state is looked at after one frame and again after three in all. The room must still be in
  // the close-up at the first look and back in Explore by the second.
  t.Frames(2);
  EXPECT_EQ(room->state, BedRoomController::Explore);
  EXPECT_FALSE(room->BlackBg->activeSelf());
}

TEST_F(DayBedRoomTest, HerPlanIsFoundOnTheThirdLookAndEveryLaterLookFindsOnlyDrafts) {
  auto& gc = GameController::instance();
  Explore();
  // The last name stands twice because looks four and five share a block. At index 4 the count of
  // TrashBox4 is therefore 2, while each other look finds its own block at 1. Index 2, the third
  // look, is where the plan flag and album entry 7 turn true.
  const char* blocks[] = {"TrashBox1", "TrashBox2", "TrashBox3", "TrashBox4", "TrashBox4"};
  for (int look = 0; look < 5; ++look) {
    Raise("TrashBox");
    EndTalk();
    EXPECT_EQ(Ran(blocks[look]), look == 4 ? 2 : 1) << "look " << look + 1;
    EXPECT_EQ(gc.IsGetPlanPaper, look >= 2) << "look " << look + 1;
    EXPECT_EQ(gc.Chapter3_AlbumState[7], look >= 2) << "look " << look + 1;
  }
  // The looks are checked for the flag and the picture; the paper as an item in hand is checked
  // only after this separate call.
  room->OnGetPlanPaper();
  EXPECT_TRUE(gc.Itemlist_IsSelecting(ItemIdType::PlanPaper));
}

TEST_F(DayBedRoomTest, TheDirtyClothIsPickedUpOnceAndStaysGoneAtLaterVisits) {
  auto& gc = GameController::instance();
  Explore();
  Raise("DirtyCloth");
  EndTalk();
  room->OnGetDirtyCloth();
  Raise("DirtyCloth");
  EXPECT_EQ(Ran("DirtyCloth"), 1);
  EXPECT_TRUE(gc.Itemlist_IsHave(ItemIdType::DirtyCloth));
  gc.Itemlist_Lost(ItemIdType::DirtyCloth);  // into the washing machine
  // The cloth has left the item list by now, so the new room cannot hide it by asking what he
  // holds. It has to remember the pickup itself.
  auto* again = Build<LevelController_3_BedRoom>(DayBedRoomThings);
  EXPECT_FALSE(again->DirtyCloth->activeSelf());
}

TEST_F(DayBedRoomTest, WithoutTheKeyInHandThePadlockOnlyRattles) {
  Explore();
  OpenContainer();
  Hold(ItemIdType::Key);
  Hold(ItemIdType::DirtyCloth);  // held, but the cloth is in hand
  Raise("Lock");
  EXPECT_EQ(Ran("Lock"), 1);
  EndTalk();
  // With the key in hand the padlock is gone 1.6 seconds after the touch, so three seconds are
  // enough for a wrongly started opening to show on Box_Lock.
  t.Seconds(3);
  EXPECT_EQ(Ran("Lock_Open"), 0);
  EXPECT_TRUE(room->Box_Lock->activeSelf());
  EXPECT_FALSE(GameController::instance().IsBoxOpened);
}

TEST_F(DayBedRoomTest, TheKeyInHandOpensTheBoxAndTheBackgroundWaitsForItsTalk) {
  auto& gc = GameController::instance();
  Explore();
  OpenContainer();
  Hold(ItemIdType::Key);
  Raise("Lock");
  EXPECT_FALSE(BackgroundTouchable());
  t.Seconds(1.6);
  EXPECT_FALSE(room->Box_Lock->activeSelf());
  EXPECT_TRUE(room->Box_Open->activeSelf());
  t.Seconds(1.6);
  EXPECT_FALSE(room->Box_Close->activeSelf());
  EXPECT_EQ(Ran("Lock_Open"), 1);
  EXPECT_EQ(Ran("Lock"), 0);
  EXPECT_FALSE(gc.IsBoxOpened);
  EndTalk();
  EXPECT_TRUE(gc.IsBoxOpened);
  EXPECT_TRUE(BackgroundTouchable());
  EXPECT_TRUE(gc.Itemlist_IsHave(ItemIdType::Key));  // the key stays in his pocket
  auto* again = Build<LevelController_3_BedRoom>(DayBedRoomThings);
  EXPECT_TRUE(again->Box_Open->activeSelf());
  EXPECT_FALSE(again->Box_Lock->activeSelf());
}

TEST_F(DayBedRoomTest, TheClosetTakesTheCleanClothesOnceAndTheLastChoreUnlocksThePicture) {
  auto& gc = GameController::instance();
  Explore();
  // Without the clothes the closet only opens.
  Raise("Closet");
  t.Seconds(0.4);
  EXPECT_EQ(Ran("Closet"), 0);
  EXPECT_TRUE(BackgroundTouchable());
  Raise("blackbg");
  t.Seconds(0.4);
  // With them, and the other three chores done, putting them away is the last one.
  gc.IsCatToiletFirstTime = false;
  // Together with the cat's flag, which is false when that chore is done, these leave only the
  // clothes in the closet to do.
  gc.IsWashMachineWorking = gc.IsPlantWet = true;
  Hold(ItemIdType::CleanClothes);
  Raise("Closet");
  t.Seconds(1.4);
  EXPECT_EQ(Ran("Closet"), 1);
  // The clothes leave his hands before the talk ends, but the closet flag and the picture wait for
  // its end. Between the two he neither holds them nor counts as having put them away.
  EXPECT_FALSE(gc.Itemlist_IsHave(ItemIdType::CleanClothes));
  EXPECT_FALSE(BackgroundTouchable());
  EXPECT_FALSE(gc.Chapter3_AlbumState[6]);
  EndTalk();
  EXPECT_TRUE(gc.IsCleanClothInCloset);
  EXPECT_TRUE(gc.Chapter3_AlbumState[6]);
  EXPECT_EQ(room->CleanCloth->parent(), room->Closet_CloseUp.get());
  Raise("blackbg");
  t.Seconds(0.4);
  Raise("Closet");
  t.Seconds(1.4);
  EXPECT_EQ(Ran("Closet"), 1);  // once only
  // At a later visit they lie in the closet and come up with it, not before it.
  auto* again = Build<LevelController_3_BedRoom>(DayBedRoomThings);
  EXPECT_EQ(again->CleanCloth->parent(), again->Closet_CloseUp.get());
  // Their own alpha must start at 0, since the closet's close-up has not been opened yet.
  EXPECT_EQ(Alpha(again->CleanCloth), 0);
}

class NightBedRoomTest : public RoomTest {
 protected:
  // No night test looks at the room before the opening talk ends, so the fixture ends it for all
  // of them.
  NightBedRoomTest() {
    room = Build<LevelController_3_BedRoomNight>(NightBedRoomThings);
    room->OnForeSayDone();
    t.Frames(2);
  }
  void EndTalk() {
    room->TalkDone();
    t.Frames(1);
  }
  LevelController_3_BedRoomNight* room;
};

TEST_F(NightBedRoomTest, TheNotesAnswerOnlyInsideTheirOwnCloseUps) {
  EXPECT_TRUE(GameController::instance().Chapter3_AlbumState[3]);
  Raise("NoteBox");
  Raise("NoteCloset");
  Raise("Closet");
  t.Seconds(0.4);
  EXPECT_TRUE(BackgroundTouchable());  // nothing to tell at night's first look
  Raise("NoteBox");
  Raise("NoteCloset");
  EXPECT_EQ(Ran("NoteBox"), 0);
  // The counts run over the whole test. A total of 1 also shows that the "NoteCloset" raised
  // before the closet was open did nothing.
  EXPECT_EQ(Ran("NoteCloset"), 1);
  EndTalk();
  Raise("blackbg");
  t.Seconds(0.4);
  Raise("Container");
  t.Seconds(0.4);
  EndTalk();
  Raise("NoteCloset");
  Raise("NoteBox");
  EXPECT_EQ(Ran("NoteCloset"), 1);
  EXPECT_EQ(Ran("NoteBox"), 1);
}

TEST_F(NightBedRoomTest, ThePenIsTakenOnlyAfterTheBoxHasBeenToldAndThePenHasFaded) {
  auto& gc = GameController::instance();
  Raise("Container");
  t.Seconds(0.4);
  EndTalk();
  Hold(ItemIdType::Key);
  Raise("Lock");
  t.Seconds(3.2);
  EXPECT_EQ(Ran("BoxOpen"), 1);
  EndTalk();
  t.Seconds(1.4);
  EXPECT_FALSE(BackgroundTouchable());  // not until the pen is in his hands
  EXPECT_FALSE(gc.Itemlist_IsHave(ItemIdType::ElectricPen));
  EXPECT_TRUE(room->Box_CloseUp->activeSelf());
  // Together with the 1.4 seconds before it, this puts the pen's arrival between 1.4 and 1.6
  // seconds after the talk. A change to the fade's length has to move both waits.
  t.Seconds(0.2);
  EXPECT_TRUE(gc.Itemlist_IsSelecting(ItemIdType::ElectricPen));
  EXPECT_FALSE(room->EletricPen->activeSelf());
  EXPECT_TRUE(gc.IsBoxOpened);
  EXPECT_TRUE(BackgroundTouchable());
  auto* again = Build<LevelController_3_BedRoomNight>(NightBedRoomThings);
  EXPECT_FALSE(again->EletricPen->activeSelf());
  EXPECT_FALSE(again->Box_Lock->activeSelf());
}

TEST_F(NightBedRoomTest, AtNightTheThirdLookIntoTheTrashBoxUnlocksNoPicture) {
  for (int look = 0; look < 3; ++look) {
    // The handler is called directly, and each talk is ended before the next look. By day the
    // third look sets both the plan flag and album entry 7; at night only the flag.
    room->OnTrashBoxEvent();
    EndTalk();
  }
  EXPECT_EQ(Ran("TrashBox3"), 1);
  EXPECT_TRUE(GameController::instance().IsGetPlanPaper);
  EXPECT_FALSE(GameController::instance().Chapter3_AlbumState[7]);
}

class BalconyTest : public RoomTest {
 protected:
  // Unlike the bedroom fixtures, nothing here calls OnForeSayDone, because the balcony has to
  // answer from the start.
  BalconyTest() { room = Build<LevelController_3_Balcony>(BalconyThings); }
  void EndTalk() {
    room->TalkDone();
    t.Frames(1);
  }
  LevelController_3_Balcony* room;
};

TEST_F(BalconyTest, TheBalconyAnswersAtOnceAndTheMachineHearsWhetherTheClothIsInHand) {
  auto& gc = GameController::instance();
  EXPECT_TRUE(gc.Chapter3_AlbumState[4]);
  EXPECT_EQ(Alpha(room->PlantWet), 0);
  Raise("WashingMachine");  // while the opening talk still runs
  EXPECT_EQ(Ran("WashingMachine"), 1);
  EXPECT_FALSE(chart->GetBooleanVariable("IsDirtyCloth"));
  EndTalk();
  Hold(ItemIdType::DirtyCloth);
  Hold(ItemIdType::PlanPaper);
  Raise("WashingMachine");
  // The cloth is still in the list, but the plan paper was taken later and is the one in hand.
  // Holding the cloth is not enough for the machine.
  EXPECT_FALSE(chart->GetBooleanVariable("IsDirtyCloth"));
  EndTalk();
  gc.Itemlist_Lost(ItemIdType::PlanPaper);  // the cloth is in hand again
  Raise("WashingMachine");
  EXPECT_TRUE(chart->GetBooleanVariable("IsDirtyCloth"));
  room->OnWashMachineOn();
  EndTalk();
  EXPECT_FALSE(gc.Itemlist_IsHave(ItemIdType::DirtyCloth));
  EXPECT_TRUE(gc.IsWashMachineWorking);
  EXPECT_FALSE(gc.IsWashMachineFirst);
  Raise("WashingMachine");
  EXPECT_TRUE(chart->GetBooleanVariable("IsWashMachineOn"));
}

TEST_F(BalconyTest, TheContentCheckAsksForTheMachinesAnimator) {
  auto said = test::CheckSays(*room);
  // Exactly one complaint also means that the things filled in by BalconyThings satisfy the rest
  // of the check.
  ASSERT_EQ(said.size(), 1u);
  EXPECT_NE(said[0].find("\"Work\""), std::string::npos);
}

TEST_F(BalconyTest, TheWashingIsTakenInOnceAndTheLineStaysEmptyAfterwards) {
  auto& gc = GameController::instance();
  Raise("ClothHanging");
  room->GetCleanCloth();
  // The paper comes second, so it ends up as the selected item.
  room->GetPassWordPaper();
  EndTalk();
  EXPECT_TRUE(gc.Itemlist_IsSelecting(ItemIdType::PassWordPaper));
  gc.Itemlist_Lost(ItemIdType::CleanClothes);  // put away in the closet
  Raise("ClothHanging");
  // The clothes are no longer held, so the refusal must rest on something other than the item
  // list.
  EXPECT_EQ(Ran("ClothHanging"), 1);
  auto* again = Build<LevelController_3_Balcony>(BalconyThings);
  EXPECT_FALSE(again->ClothHanging->activeSelf());
}

TEST_F(BalconyTest, WateringThePlantIsTheLastChoreAndThePictureIsSavedOnce) {
  auto& gc = GameController::instance();
  gc.IsCatToiletFirstTime = false;
  // The same four chores as in the closet test, with the plant left for last this time, so the
  // picture must not depend on their order.
  gc.IsWashMachineWorking = gc.IsCleanClothInCloset = true;
  room->PlantGetWet();
  t.Seconds(1.1);
  EXPECT_NEAR(Alpha(room->PlantWet), 1, 0.02f);
  EXPECT_TRUE(gc.IsPlantWet);
  EXPECT_TRUE(chart->GetBooleanVariable("IsPlantWet"));
  EXPECT_TRUE(gc.Chapter3_AlbumState[6]);
  auto* again = Build<LevelController_3_Balcony>(BalconyThings);
  EXPECT_NEAR(Alpha(again->PlantWet), 1, 0.02f);  // still watered at a later visit
}

}  // namespace
}  // namespace sg
