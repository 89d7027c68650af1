#include <gtest/gtest.h>

#include <vector>

#include "chapter1_fixture.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/content.h"
#include "levels/chapter1/level09_broken_pieces.h"

namespace sg {
namespace {

class Level9Test : public test::LevelFixture {
 protected:
  Level9Test() {
    sit = &Painted("SitGirl");
    stand = &Painted("StandGirl");
    Object& level = t.app.CreateObject("Level");
    std::vector<Ref<Object>> crashes;
    for (int i = 0; i < 3; ++i) {
      Object& piece = t.app.CreateObject("Piece" + std::to_string(i));
      pieces.push_back(&piece.Add<test::Paint>());
      colliders.push_back(&piece.Add<BoxCollider2D>());
      colliders.back()->SetEnabled(false);  // the scene starts them closed
      piece.Add<ItemBeClicked>();
      crashes.emplace_back(&piece);
    }
    t.app.BeginBuild();
    chart = &level.Add<Flowchart>();
    GiveStory(*chart, "var IsSucess = false\n" + BlocksThatReport({"Success"}));
    ctrl = &level.Add<LevelController_9>();
    ctrl->Crashes = crashes;
    ctrl->standgirl = Ref<Object>(&Of(*stand));
    ctrl->sitgirl = Ref<Object>(&Of(*sit));
    t.app.EndBuild(&level);
    t.Frames(1);
  }
  // A touch on a piece as the scene binds it: the piece first, then the controller.
  void PickUp(int i) {
    if (!colliders[i]->enabled()) return;  // the touch finds nothing to hit
    pieces[i]->object().Get<ItemBeClicked>()->OnItemBeClicked();
    ctrl->OnHidenObjClicked();
  }
  bool AllClosed() {
    for (auto* c : colliders)
      if (c->enabled()) return false;
    return true;
  }

  test::Paint *sit, *stand;
  std::vector<test::Paint*> pieces;
  std::vector<BoxCollider2D*> colliders;
  Flowchart* chart;
  LevelController_9* ctrl;
};

TEST_F(Level9Test, ThePiecesOpenWithTheMomentAndTheSecondOneBringsHerUp) {
  EXPECT_EQ(stand->colour.a, 0);  // she sits, braced
  PickUp(0);                      // not yet: nothing to touch
  EXPECT_EQ(ctrl->CrashBeTakenCount, 0);
  ctrl->IsReadyBeClicked();
  EXPECT_FALSE(AllClosed());
  PickUp(0);
  EXPECT_EQ(ctrl->CrashBeTakenCount, 1);
  EXPECT_FALSE(colliders[0]->enabled());  // a piece is picked up once
  EXPECT_FALSE(Ran(*chart, "Success"));
  t.Seconds(1.1);
  EXPECT_NEAR(pieces[0]->colour.a, 0, 1e-3);
  EXPECT_EQ(sit->colour.a, 1);  // the first piece changes nothing else

  GameController::instance().IsGamePaused = true;  // the panel is open, and still it counts
  PickUp(1);
  EXPECT_TRUE(Ran(*chart, "Success"));
  EXPECT_TRUE(AllClosed());  // the last piece stays, and cannot be touched
  t.Seconds(1.1);
  EXPECT_NEAR(sit->colour.a, 0, 1e-3);
  EXPECT_NEAR(stand->colour.a, 1, 1e-3);
  EXPECT_EQ(pieces[2]->colour.a, 1);
}

TEST_F(Level9Test, AnAnswerClosesTheMomentAndThePiecesCanStillBeSweptAway) {
  ctrl->IsReadyBeClicked();
  ctrl->OnMenuBeClicked();
  PickUp(0);
  PickUp(1);
  EXPECT_EQ(ctrl->CrashBeTakenCount, 0);
  EXPECT_FALSE(Ran(*chart, "Success"));

  Of(*stand).SetActive(false);
  ctrl->AllCrashDisappear();
  t.Seconds(2.1);
  for (auto* p : pieces) EXPECT_EQ(p->colour, glm::vec4(0));
  EXPECT_NEAR(stand->colour.a, 1, 1e-3);
  EXPECT_FALSE(Of(*stand).activeSelf());  // faded in, but not switched on
}

TEST_F(Level9Test, TheResultFollowsTheStory) {
  auto& gc = GameController::instance();
  for (bool success : {false, true}) {
    chart->SetBooleanVariable("IsSucess", success);
    ctrl->SaveDataFromGameControl();
    EXPECT_EQ(gc.IsChapter9_Contain_Success, success);
    EXPECT_EQ(gc.Chapter1_AlbumState[13], success);
  }
}

TEST_F(Level9Test, AFloorWithFewerThanTwoPiecesIsAContentError) {
  const FieldInfo* field = TypeOf<LevelController_9>().FindField("Crashes");
  ASSERT_NE(field, nullptr);
  struct Case {
    const char* list;
    bool ok;
  };
  for (Case c : {Case{"[]", false}, Case{"[Piece0]", false}, Case{"[Piece0, Piece1]", true}}) {
    SCOPED_TRACE(c.list);
    test::Reports r;
    LevelController_9 other;
    bool set = field->set(other, *ParseYaml(c.list, "level9.yaml", nullptr), r);
    EXPECT_EQ(set, c.ok);
    EXPECT_EQ(r.said.empty(), c.ok);
  }
}

}  // namespace
}  // namespace sg
