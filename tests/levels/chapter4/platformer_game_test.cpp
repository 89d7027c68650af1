// The console game's rules: the first button starts it, pause freezes it, a deadly touch costs a
// life behind the curtains and the third ends it, the star wins; the fallen cat's spin and fall.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/animation/install.h"
#include "levels/chapter4/platformer/platform_controller.h"
#include "levels/chapter4/platformer/platformer_game.h"
#include "levels/chapter4/platformer/simple_player.h"
#include "platformer_fixture.h"

namespace sg {
namespace {

// The game with one platform under the cat, a thorn to its right and the star above.
struct Game : test::PlatformerWorld {
  Level42_PlatformerController* game = nullptr;
  PlatformController* deck = nullptr;
  Object *player = nullptr, *thorn = nullptr, *star = nullptr, *sky = nullptr;

  Object& Plain(const std::string& name, glm::vec2 at = {0, 0}, bool active = true) {
    Object& o = t.app.CreateObject(name);
    o.transform().SetPosition({at, 0});
    o.SetActive(active);
    return o;
  }

  Game() {
    InstallAnimation(t.app);
    Object& platforms = Plain("Platforms");
    Object& d = Box("Deck", {0, -0.5f}, {4, 1}, "Ground");
    d.SetParent(&platforms);
    deck = &d.Add<PlatformController>();
    deck->passengerMask = 1 << test::kBody;
    star = &Box("Star", {0, 3}, {0.4f, 0.4f}, "", kWinLayer);
    star->Add<Level42_StarController>();
    thorn = &Box("Thorn", {3, 0.2f}, {0.3f, 0.3f}, "", kDeadlyLayer);
    Controller2D& body = Body({0, 0});
    player = &body.object();
    player->Add<SimplePlayer>();
    player->Add<SimplePlayerInput>();
    Object& touch = Plain("Touch");
    touch.SetParent(player);
    auto& trigger = touch.Add<BoxCollider2D>();
    trigger.size = {0.3f, 0.4f};
    trigger.offset = {0, 0.25f};
    trigger.isTrigger = true;
    player->Add<SimplePlayerTrigger>();
    sky = &Plain("Sky");
    Object& dead = Plain("DeadCat");
    dead.Add<DeadPlayer>();

    Object& root = Plain("Platformer");
    game = &root.Add<Level42_PlatformerController>();
    game->Player = Ref<Object>(player);
    game->PlatformContainer = Ref<Object>(&platforms);
    game->BG = Ref<Object>(sky);
    game->DeadCat = Ref<Object>(&dead);
    game->BlackLeft = Ref<Object>(&Plain("CurtainLeft", {-3.8f, 0}));
    game->BlackRight = Ref<Object>(&Plain("CurtainRight", {3.75f, 0}));
    for (int i = 0; i < 3; ++i) game->LifeIcon.emplace_back(&Plain("Life" + std::to_string(i)));
    game->GameStartCanvas = Ref<Object>(&Plain("StartScreen"));
    game->GamePauseCanvas = Ref<Object>(&Plain("PauseScreen", {}, false));
    game->GameOverCanvas = Ref<Object>(&Plain("OverScreen", {}, false));
    game->GameWinCanvas = Ref<Object>(&Plain("WinScreen", {}, false));
    game->Star = Ref<Object>(star);
    game->ScrollSpeed = 0.2f;
    Listen("GameOver");
    Listen("GameClear");
    t.Frames(1);
  }

  void Raise(const std::string& name) { MyEventManager::TriggerEvent(name); }
  int Heard(const std::string& name) const {
    return int(std::count(heard.begin(), heard.end(), name));
  }
  // The thorn brought onto the cat, so the next physics step touches it.
  void Touch(Object& what) {
    what.transform().SetPosition(player->transform().position() + glm::vec3(0, 0.25f, 0));
    t.Frames(2);
  }
  bool Visible(const char* name) { return t.app.Find(name)->activeSelf(); }
};

TEST(PlatformerGame, ThePauseButtonBeforeTheStartOnlyStartsIt) {
  Game g;
  EXPECT_FALSE(g.game->IsPlaying);
  g.Raise("OnPause");  // the console sends its pause first, then the button
  g.Raise("OnButton");
  EXPECT_TRUE(g.game->IsPlaying);
  EXPECT_FALSE(g.game->IsPaused);
  EXPECT_FALSE(g.Visible("StartScreen"));
  EXPECT_FLOAT_EQ(g.deck->speed, 0.2f);
}

TEST(PlatformerGame, PauseFreezesThePlatformsAndTheCatAndResumes) {
  Game g;
  g.Raise("OnButton");
  g.t.Seconds(1);
  g.Raise("OnPause");
  EXPECT_TRUE(g.Visible("PauseScreen"));
  EXPECT_EQ(g.deck->speed, 0);
  EXPECT_EQ(g.star->Get<Level42_StarController>()->speed, 0);  // it stays on its platform
  EXPECT_FALSE(g.player->Get<SimplePlayerTrigger>()->enabled());
  g.Touch(*g.thorn);  // no death while paused: the trigger is off
  EXPECT_TRUE(g.game->IsPlaying);
  g.Raise("OnPause");
  EXPECT_FALSE(g.Visible("PauseScreen"));
  EXPECT_FLOAT_EQ(g.deck->speed, g.game->ScrollSpeed);
  EXPECT_FLOAT_EQ(g.star->Get<Level42_StarController>()->speed, g.game->ScrollSpeed);
  EXPECT_TRUE(g.player->Get<SimplePlayer>()->enabled());
}

TEST(PlatformerGame, TheScrollSpeedsUpTowardItsTarget) {
  Game g;
  g.Raise("OnButton");
  g.t.Seconds(2);
  EXPECT_NEAR(g.game->ScrollSpeed, 0.4f, 0.01f);
  EXPECT_FLOAT_EQ(g.deck->speed, g.game->ScrollSpeed);
  EXPECT_FLOAT_EQ(g.star->Get<Level42_StarController>()->speed, g.game->ScrollSpeed);
  g.t.Seconds(3);
  EXPECT_FLOAT_EQ(g.game->ScrollSpeed, 0.6f);
  EXPECT_LT(g.star->transform().position().y, 3 - 2.0f);
}

TEST(PlatformerGame, ADeathCostsALifeAndTheThirdEndsTheGame) {
  Game g;
  g.Raise("OnButton");
  for (int death = 1; death <= 3; ++death) {
    SCOPED_TRACE(death);
    g.t.Seconds(1);
    glm::vec3 skyBefore = g.sky->transform().position();
    g.Touch(*g.thorn);
    g.thorn->transform().SetPosition({3, 0.2f, 0});
    EXPECT_FALSE(g.game->IsPlaying);
    EXPECT_EQ(g.game->Life, 3 - death);
    EXPECT_FALSE(g.Visible(("Life" + std::to_string(3 - death)).c_str()));
    EXPECT_FALSE(g.player->activeSelf());
    g.Raise("Dead");  // a second touch in the same fall counts for nothing
    EXPECT_EQ(g.game->Life, 3 - death);
    g.t.Seconds(3.6);  // 1 s, the fall, 2 s, the curtains close (0.5 s)
    if (death < 3) {
      g.t.Seconds(0.6);  // they open on the new run
      EXPECT_TRUE(g.game->IsPlaying);
      EXPECT_TRUE(g.player->activeSelf());
      EXPECT_LT(g.game->ScrollSpeed, 0.2f + 0.1f * 0.7f);  // from the start speed again
      EXPECT_NEAR(g.t.app.Find("CurtainLeft")->transform().position().x, -3.8f, 1e-5);
      EXPECT_LT(g.sky->transform().position().y, skyBefore.y);  // the sky goes on, not back
      EXPECT_EQ(g.Heard("GameOver"), 0);
    }
  }
  EXPECT_EQ(g.Heard("GameOver"), 1);
  EXPECT_TRUE(g.Visible("OverScreen"));
  EXPECT_NEAR(g.t.app.Find("CurtainLeft")->transform().position().x, -3.8f + 2.5f, 1e-5);
  g.Raise("OnButton");  // the game does not start again
  EXPECT_FALSE(g.game->IsPlaying);
}

TEST(PlatformerGame, TheStarWinsAndADeathAfterItCountsForNothing) {
  Game g;
  g.Raise("OnButton");
  g.t.Seconds(0.5);
  g.Touch(*g.star);
  EXPECT_FALSE(g.game->IsPlaying);
  EXPECT_FALSE(g.player->Get<SimplePlayer>()->enabled());
  g.Raise("Dead");
  EXPECT_EQ(g.game->Life, 3);
  g.t.Seconds(2.6);
  EXPECT_EQ(g.Heard("GameClear"), 1);
  EXPECT_TRUE(g.Visible("WinScreen"));
  EXPECT_NEAR(g.star->transform().localScale().x, 0, 1e-3);
}

TEST(DeadPlayer, FallsNoFasterThanFiveAndSpinsUntilStopped) {
  test::TestApp t;
  Object& o = t.app.CreateObject("DeadCat");
  auto& dead = o.Add<DeadPlayer>();
  dead.StartFall();
  t.Seconds(2);
  EXPECT_NEAR(dead.velocity, -5, 0.1f);
  EXPECT_GE(dead.velocity, -5 - 5.0f / 60);
  EXPECT_NEAR(o.transform().localEulerAngles().z, 0, 2);  // 360 degrees: round again
  float y = o.transform().position().y;
  dead.StopFall();
  t.Seconds(1);
  EXPECT_EQ(o.transform().position().y, y);
}

}  // namespace
}  // namespace sg
