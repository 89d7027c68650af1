// The living room by day and by night and the balcony by night: what each adds to the room base.
// The plate and the cake that cannot be taken twice or left half eaten, the box's lock read from
// the stored dials, the night box's stage kept across a walk to the bedroom, the last lid and the
// shelf that wait for a talk to end, and the lights that stay on.
#include "levels/chapter3/balcony_night.h"
#include "levels/chapter3/gift_box_lock.h"
#include "levels/chapter3/line_drawing.h"
#include "levels/chapter3/living_room_day.h"
#include "levels/chapter3/living_room_night.h"
#include "room_test_fixture.h"

namespace sg {
namespace {

using test::RoomTest;

// Nine wheels under a lock, each with its strip of digits.
Ref<DialMainController> Lock(RoomTest& r) {
  Ref<Object> lock = r.Thing("Lock");
  auto& main = lock->Add<DialMainController>();
  for (int i = 0; i < 9; ++i) {
    Ref<Object> wheel = r.Thing("Dial" + std::to_string(i));
    auto& dial = wheel->Add<DialController>();
    dial.Numbers = r.Thing("Strip" + std::to_string(i));
    main.dials.emplace_back(&dial);
  }
  return Ref<DialMainController>(&main);
}

void LivingRoomThings(RoomTest& r, LivingRoom& room) {
  room.Refrige_CloseUp = r.Thing("Refrige_CloseUp");
  room.GiftBox_CloseUp = r.Thing("GiftBox_CloseUp");
  room.GiftBox_Cover1 = r.Thing("Cover1");
  room.GiftBox_Cover2 = r.Thing("Cover2");
  room.GiftBox_Cover3 = r.Thing("Cover3");
  room.GiftBox_Closed = r.Thing("Closed");
  room.PictureContainer1 = r.Thing("Pictures1");
  room.PictureContainer2 = r.Thing("Pictures2");
  room.dialcontrol = Lock(r);
}

void DayThings(RoomTest& r, LevelController_3_LivingRoom& room) {
  LivingRoomThings(r, room);
  room.GiftBox_Opened = r.Thing("Opened");
  room.CatToilet_Poop = r.Thing("Poop");
  room.CatToilet_Clean = r.Thing("Clean");
  room.Plate = r.Thing("Plate");
}

void NightThings(RoomTest& r, LevelController_3_LivingRoomNight& room) {
  LivingRoomThings(r, room);
  room.GiftBox_Content = r.Thing("Content");
  room.GiftBox_Necklace = r.Thing("Necklace");
  room.GiftBox_CloseUpLight = r.Thing("CloseUpLight");
  room.GiftBox_Under = r.Thing("Under");
  room.GiftBox_Opened1 = r.Thing("Opened1");
  room.GiftBox_Opened2 = r.Thing("Opened2");
  room.GiftBox_Opened3 = r.Thing("Opened3");
  room.GiftBox_Light = r.Thing("Light");
  room.Cake_Idle = r.Thing("Cake");
  room.Cake_Eaten = r.Thing("CakeEaten");
}

int Held(ItemIdType id) {
  int n = 0;
  for (const MyItem& item : GameController::instance().Itemlist) n += item.ItemId == id;
  return n;
}

class LivingRoomTest : public RoomTest {
 protected:
  template <class Room>
  Room* Enter(void (*things)(RoomTest&, Room&)) {
    Room* room = Build<Room>(things);
    room->OnForeSayDone();
    t.Frames(2);
    return room;
  }
  void EndTalk() {
    current->TalkDone();
    t.Frames(1);
  }
};

TEST_F(LivingRoomTest, ThePlateIsTakenOnceAndTheFridgeStaysOpenUntilItIsInHand) {
  auto* room = Enter<LevelController_3_LivingRoom>(DayThings);
  Raise("Refrige");
  t.Seconds(0.4);
  EndTalk();  // the fridge's first look
  Raise("Plate");
  EXPECT_EQ(Ran("Plate"), 1);
  EndTalk();
  // While the plate fades into his hands, neither a second touch nor the background counts.
  t.Seconds(0.5);
  Raise("Plate");
  Raise("blackbg");
  EXPECT_EQ(Ran("Plate"), 1);
  EXPECT_EQ(room->state, LivingRoom::ReFrige);
  t.Seconds(1.2);
  EXPECT_EQ(Held(ItemIdType::Plate), 1);
  Raise("blackbg");
  EXPECT_EQ(room->state, LivingRoom::ReFrige);  // the last second of the routine
  t.Seconds(1.0);
  Raise("blackbg");
  t.Seconds(0.4);
  EXPECT_EQ(room->state, LivingRoom::Explore);
  EXPECT_EQ(Held(ItemIdType::Plate), 1);
}

TEST_F(LivingRoomTest, TheDeliveryBoxAndTheCatToiletTellTheirFirstTimeOnce) {
  auto& gc = GameController::instance();
  Enter<LevelController_3_LivingRoom>(DayThings);
  for (int i = 0; i < 2; ++i) {
    Raise("ExpressBox");
    EndTalk();
    Raise("Cat_toilet");
    EndTalk();
  }
  EXPECT_EQ(Ran("ExpressBox"), 1);
  EXPECT_EQ(Ran("ExpressBox2"), 1);
  EXPECT_EQ(Ran("Cat_toilet1"), 1);
  EXPECT_EQ(Ran("Cat_toilet2"), 1);
  EXPECT_FALSE(gc.IsCatToiletFirstTime);
  // Back in the room, the toilet is clean and the plate never taken is still in the fridge.
  auto* again = Build<LevelController_3_LivingRoom>(DayThings);
  EXPECT_TRUE(again->CatToilet_Clean->activeSelf());
  EXPECT_FALSE(again->CatToilet_Poop->activeSelf());
  EXPECT_TRUE(again->Plate->activeSelf());
}

TEST_F(LivingRoomTest, DialsLeftAtTheCodeLiftTheFirstLidAfterTheFirstLook) {
  GameController::instance().PassWordNow = LivingRoom::PassWord;
  auto* room = Enter<LevelController_3_LivingRoom>(DayThings);
  Raise("GiftBox");
  t.Seconds(0.4);
  EXPECT_EQ(Ran("GiftBox"), 1);
  EXPECT_TRUE(room->GiftBox_Cover1->activeSelf());
  EndTalk();
  t.Frames(2);
  EXPECT_FALSE(BackgroundTouchable());  // matched: the box cannot be left now
  Raise("blackbg");
  EXPECT_EQ(room->state, LivingRoom::GiftBox);
  t.Seconds(6.5);
  EXPECT_FALSE(room->GiftBox_Cover1->activeSelf());
}

TEST_F(LivingRoomTest, TheCakeIsEatenOnceAndLeavesThePlateAndTheKeyInHand) {
  auto& gc = GameController::instance();
  auto* room = Enter<LevelController_3_LivingRoomNight>(NightThings);
  Raise("Refrige");
  t.Seconds(0.4);
  EndTalk();
  Raise("Cake");
  EXPECT_EQ(Ran("Cake1"), 1);
  Raise("Note");  // not while he eats
  EXPECT_EQ(Ran("Note"), 0);
  EndTalk();
  Raise("Cake");
  Raise("blackbg");
  t.Seconds(2.6);
  EXPECT_EQ(Ran("Cake1"), 1);
  EXPECT_EQ(Ran("Cake2"), 1);
  EndTalk();
  t.Seconds(2.6);
  EXPECT_TRUE(gc.IsCakeEaten);
  EXPECT_EQ(Held(ItemIdType::Plate), 1);
  EXPECT_EQ(Held(ItemIdType::Key), 1);
  EXPECT_TRUE(gc.Itemlist_IsSelecting(ItemIdType::Key));
  EXPECT_EQ(room->state, LivingRoom::ReFrige);
  t.Seconds(0.5);
  Raise("blackbg");
  t.Seconds(0.4);
  EXPECT_EQ(room->state, LivingRoom::Explore);
  auto* again = Build<LevelController_3_LivingRoomNight>(NightThings);
  EXPECT_FALSE(again->Cake_Idle->activeSelf());
}

TEST_F(LivingRoomTest, TheNightBoxKeepsItsStageAcrossAWalkToTheBedroom) {
  auto& gc = GameController::instance();
  gc.GiftBoxStateNight = LevelController_3_LivingRoomNight::Open_2;
  gc.IsGiftBoxFirstTimeNight = false;
  auto* room = Enter<LevelController_3_LivingRoomNight>(NightThings);
  EXPECT_TRUE(room->GiftBox_Opened2->activeSelf());
  EXPECT_FALSE(room->GiftBox_Closed->activeSelf());
  Raise("GiftBox");
  t.Seconds(0.6);
  EXPECT_TRUE(room->GiftBox_Cover3->activeSelf());
  EXPECT_FALSE(room->GiftBox_Cover1->activeSelf());
  // The first lid's paintings, opened on an earlier visit, still tell their years.
  Raise("Picture11");
  EXPECT_EQ(Ran("Picture11"), 1);
  // The last lid waits for the talk to end.
  Raise("Cover3");
  t.Seconds(5);
  EXPECT_EQ(room->boxstate, LevelController_3_LivingRoomNight::Open_2);
  EndTalk();
  Raise("Cover3");
  t.Seconds(5);
  EXPECT_EQ(room->boxstate, LevelController_3_LivingRoomNight::Open_3);
  EXPECT_TRUE(room->GiftBox_Opened3->activeSelf());
  // Leaving for the bedroom carries the stage with him.
  Raise("blackbg");
  t.Seconds(0.4);
  Raise("ToBedRoom");
  EXPECT_EQ(gc.GiftBoxStateNight, LevelController_3_LivingRoomNight::Open_3);
}

TEST_F(LivingRoomTest, TheShelfTakesOnlyTheNecklaceAndOnlyWhenNoTalkRuns) {
  auto& gc = GameController::instance();
  gc.GiftBoxStateNight = LevelController_3_LivingRoomNight::Open_3;
  gc.IsGiftBoxFirstTimeNight = false;
  auto* room = Enter<LevelController_3_LivingRoomNight>(NightThings);
  Hold(ItemIdType::Key);
  Raise("GiftBox");
  t.Seconds(0.6);
  Raise("Shelf");
  EXPECT_EQ(Ran("Shelf_false"), 1);
  Hold(ItemIdType::Necklace);
  Raise("Shelf");  // the wrong item's talk is still on
  EXPECT_EQ(Ran("Shelf_true"), 0);
  EndTalk();
  Raise("Shelf");
  EXPECT_EQ(Ran("Shelf_true"), 1);
  Raise("Shelf");  // the lighting has begun: once is enough
  EndTalk();
  t.Seconds(2.1);
  EXPECT_EQ(Held(ItemIdType::Necklace), 1);  // the entry stays, no longer held
  EXPECT_FALSE(gc.Itemlist_IsHave(ItemIdType::Necklace));
  EXPECT_EQ(room->boxstate, LevelController_3_LivingRoomNight::Lighted);
  EXPECT_TRUE(room->GiftBox_Light->activeSelf());
  EXPECT_EQ(Ran("Shelf_true"), 1);
}

void BalconyNightThings(RoomTest& r, LevelController_3_BalconyNight& room) {
  room.Darkness = r.Thing("Darkness");
  room.GiftLight = r.Thing("GiftLight");
  room.RoomLight = r.Thing("RoomLight");
  room.ControllerLight = r.Thing("ControllerLight");
  room.LoveLight = r.Thing("LoveLight");
  room.SquareLight = r.Thing("SquareLight");
  room.KeroseneLamp = r.Thing("KeroseneLamp");
  room.Controller_CloseUp = r.Thing("Controller_CloseUp");
  room.Controller_CloseUp_Light = r.Thing("Controller_CloseUp_Light");
  room.Necklace = r.Thing("Necklace");
  room.whiteBg = r.Thing("whiteBg");
  room.DrawLineController = Ref<MyDrawLine>(&r.Thing("DrawLine")->Add<MyDrawLine>());
}

TEST_F(LivingRoomTest, TheBalconyLightsStayOnAndTheNecklaceEndsItsOwnWait) {
  auto& gc = GameController::instance();
  auto* dark = Build<LevelController_3_BalconyNight>(BalconyNightThings);
  EXPECT_TRUE(dark->Darkness->activeSelf());
  EXPECT_FALSE(dark->GiftLight->activeSelf());
  // Things answer at once on the balcony, before the opening talk is over.
  Raise("Window");
  EXPECT_EQ(Ran("Window"), 1);

  gc.IsBalconyLightOn = true;
  auto* lit = Build<LevelController_3_BalconyNight>(BalconyNightThings);
  EXPECT_FALSE(lit->Darkness->activeSelf());
  for (const Ref<Object>* light :
       {&lit->GiftLight, &lit->RoomLight, &lit->LoveLight, &lit->SquareLight, &lit->KeroseneLamp})
    EXPECT_TRUE((*light)->activeSelf());
  EXPECT_FALSE(lit->whiteBg->activeSelf());  // no flash for lights already on
  Raise("Controller");
  EXPECT_EQ(Ran("Controller1"), 0);
  Raise("Necklace");
  EXPECT_EQ(Ran("Necklace"), 1);
  lit->GetNecklace();  // as the block does; the block never ends the talk itself here
  t.Seconds(2.1);
  EXPECT_TRUE(gc.IsGotNecklace);
  EXPECT_FALSE(lit->IsWaitingTalk);
  Raise("Necklace");
  EXPECT_EQ(Ran("Necklace"), 1);
}

}  // namespace
}  // namespace sg
