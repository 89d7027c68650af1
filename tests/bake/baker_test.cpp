// `bake all`: what gets rebaked, what is skipped, and what is cleaned away.
#include <gtest/gtest.h>

#include "bake/fixture.hpp"
#include "baker.hpp"
#include "process.hpp"

namespace {

using namespace bake_test;

TEST(BakeAll, RebakesOnlyWhatChangedAndRemovesWhatIsGone) {
  if (!bake::HaveProgram("sox") || !bake::HaveProgram("oggenc")) GTEST_SKIP() << "no sox/oggenc";
  TempDir dir;
  auto content = dir.path() / "content";
  dir.Write("content/art/_cast.svg",
            Sheet(R"~(<defs><circle id="dot" r="10" fill="#5b84a8"/></defs>)~"));
  dir.Write("content/art/ch1/room.svg",
            Sheet(R"~(<g id="him"><use href="#dot" x="500" y="400"/></g>)~"));
  dir.Write("content/art/ch1/hall.svg",
            Sheet(R"~(<g id="door"><rect width="90" height="200" fill="#a9714b"/></g>)~"));
  dir.Write("content/sound/ui/tap.sox", "synth 0.05 sine 600 fade 0 0.05 0.04\n");

  bake::BakeOptions opt{content, dir.path() / "out", 4};
  bake::BakeSummary s;
  ASSERT_EQ(bake::Bake(opt, &s), 0);
  EXPECT_EQ(s.baked, 3);
  EXPECT_TRUE(fs::exists(opt.out / "art/ch1/room.png"));
  EXPECT_TRUE(fs::exists(opt.out / "art/ch1/room.json"));
  EXPECT_TRUE(fs::exists(opt.out / "sound/ui/tap.ogg"));
  auto index = ReadJson(opt.out / "sound/index.json");
  EXPECT_EQ(index["ui/tap"]["file"], "ui/tap.ogg");
  EXPECT_EQ(index["ui/tap"]["loop"], false);
  EXPECT_NEAR(index["ui/tap"]["seconds"].get<double>(), 0.05, 0.001);

  ASSERT_EQ(bake::Bake(opt, &s), 0);
  EXPECT_EQ(s.baked, 0);
  EXPECT_EQ(s.unchanged, 3);

  // Shared defs are an input of every sheet below them; a deleted output is rebaked.
  dir.Write("content/art/_cast.svg",
            Sheet(R"~(<defs><circle id="dot" r="12" fill="#e0786a"/></defs>)~"));
  fs::remove(opt.out / "sound/ui/tap.ogg");
  ASSERT_EQ(bake::Bake(opt, &s), 0);
  EXPECT_EQ(s.baked, 3);
  EXPECT_EQ(ReadJson(opt.out / "art/ch1/room.json")["sprites"][0]["rect"][2], 28);

  // A broken sheet fails the bake, stays out of the manifest, and the rest still bakes.
  fs::remove(content / "art/ch1/hall.svg");
  dir.Write("content/art/ch1/room.svg", Sheet(R"~(<g id="him"><use href="#nobody"/></g>)~"));
  dir.Write("content/sound/ui/tap.sox", "synth 0.1 sine 600\n");
  ASSERT_EQ(bake::Bake(opt, &s), 1);
  EXPECT_EQ(s.failed, 1);
  EXPECT_EQ(s.baked, 1);
  EXPECT_EQ(s.removed, 1);
  EXPECT_FALSE(fs::exists(opt.out / "art/ch1/hall.json"));
  EXPECT_FALSE(fs::exists(opt.out / "art/ch1/hall.png"));
  EXPECT_EQ(ReadJson(opt.out / "manifest.json")["entries"].count("art/ch1/room"), 0u);
  ASSERT_EQ(bake::Bake(opt, &s), 1);  // and it is tried again, not skipped
  EXPECT_EQ(s.failed, 1);
  EXPECT_FALSE(fs::exists(opt.out / ".work"));
}

}  // namespace
