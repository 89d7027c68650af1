// A room of the house over a small scene, for the rooms' tests: the black cover, the black
// background with its collider, and each object the room's controller names, all tinted so that
// fades show. Every block the room runs only counts its runs.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <string>
#include <vector>

#include "core/event_hub.h"
#include "core/game_controller.h"
#include "engine/animation/install.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/log.h"
#include "engine/storage/preference_store.h"
#include "engine/story/flowchart.h"
#include "engine/story/story.h"
#include "engine/test_app.h"
#include "levels/chapter3/room_controller.h"
#include "levels/common/level_test_parts.h"

namespace sg::test {

// Every block the rooms run counts its runs in a variable of its own name and ends at once; the
// test ends the talk itself with TalkDone, as the block's last line would.
inline const std::vector<std::string> kBlocks = {
    "WeddingPicture", "MakeUp",       "Cat",          "ToiletDoor",  "TrashBox1",
    "TrashBox2",      "TrashBox3",    "TrashBox4",    "DirtyCloth",  "Container",
    "Lock",           "Lock_Open",    "BoxOpen",      "Closet",      "GiftBag",
    "NoteCloset",     "NoteBox",      "ToLivingRoom", "ToBalcony",   "ToBedRoom",
    "WashingMachine", "ClothHanging", "Plant",        "Sofa",        "TravelPicture",
    "Kitchen",        "Console",      "ExpressBox",   "ExpressBox2", "Cat_toilet",
    "Cat_toilet1",    "Cat_toilet2",  "Refrige",      "Plate",       "GiftBox",
    "End1",           "End2",         "Cake1",        "Cake2",       "Note",
    "Shelf_true",     "Shelf_false",  "Picture11",    "Picture21",   "Controller1",
    "Controller2",    "Controller3",  "Necklace",     "Window"};

inline std::string StoryOfCounts() {
  std::string text =
      "var IsDirtyCloth = false\nvar IsWashMachineOn = false\n"
      "var IsWashMachineFirst = true\nvar IsPlantWet = false\n"
      "var IsDoubtBefore = false\nvar IsAsked = false\nvar IsFristTime = true\n"
      "var IsLightOn = false\nvar IsSelectPen = false\n";
  for (const auto& b : kBlocks) text += "var " + b + " = 0\n";
  for (const auto& b : kBlocks) text += "== " + b + "\nset " + b + " += 1\n";
  return text;
}

inline void ResetHouse() {
  auto& gc = GameController::instance();  // one game state for the whole test program
  gc.IsGamePaused = false;
  gc.InitLevel3Data();
  gc.Chapter3_AlbumState = {};
  gc.IsCatToiletFirstTime = true;
}

// A room over a small scene: the black cover, the black background with its collider, and each
// object the controller names, all tinted so that fades show.
class RoomTest : public ::testing::Test {
 public:
  Ref<Object> Thing(const std::string& name, float alpha = 1) {
    Object& o = t.app.CreateObject(name);
    o.Add<Paint>().colour.a = alpha;
    return Ref<Object>(&o);
  }

 protected:
  RoomTest() {
    log::SetEcho(false);
    InstallAnimation(t.app);
    t.app.Provide(std::make_shared<PreferenceStore>(dir / "saveData.txt"));
    ResetHouse();
    t.app.CreateObject("Hub").Add<MyEventManager>();
  }
  ~RoomTest() override {
    log::SetEcho(true);
    std::filesystem::remove_all(dir);
  }

  // The room's objects are made by `parts`, its controller is added and started.
  template <class Room>
  Room* Build(void (*parts)(RoomTest&, Room&)) {
    Object& level = t.app.CreateObject("Level");
    t.app.BeginBuild();
    chart = &level.Add<Flowchart>();
    StoryParse parse = ParseStory(StoryOfCounts(), "test", "test.story");
    EXPECT_TRUE(parse.errors.empty());
    chart->SetStory(parse.story);
    Room* room = &level.Add<Room>();
    room->mainflow = Ref<Flowchart>(chart);
    room->ItemUI = Thing("ItemUI");
    room->AllBlack = Thing("AllBlack");
    room->BlackBg = Thing("blackbg", 0);
    room->BlackBg->template Add<BoxCollider2D>().size = {19.2f, 10.8f};
    parts(*this, *room);
    current = room;
    t.app.EndBuild(&level);
    t.Frames(1);
    return room;
  }

  int Ran(const std::string& block) const { return chart->GetIntegerVariable(block); }
  // Whether a touch on the black background can reach it: its collider is on.
  bool BackgroundTouchable() const { return current->BlackBg->Get<BoxCollider2D>()->enabled(); }
  void Raise(const std::string& event) {
    MyEventManager::TriggerEvent(event);
    t.Frames(1);
  }
  static float Alpha(const Ref<Object>& o) { return o->Get<Paint>()->colour.a; }
  static void Hold(ItemIdType id) { GameController::instance().Itemlist_Add(MyItem{id, true}); }

  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("sg-chapter3-" + std::to_string(::getpid()));
  test::TestApp t;
  Flowchart* chart = nullptr;
  RoomController* current = nullptr;  // the room built last
};

}  // namespace sg::test
