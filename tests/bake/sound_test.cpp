// Sound: the loop fold, recipe checks, and whole bakes through the real tools.
#include <gtest/gtest.h>

#include <cmath>

#include "bake/fixture.hpp"
#include "process.hpp"
#include "sound.hpp"

namespace {

using namespace bake_test;

double Rms(const std::vector<float>& s, int channels, double from, double to) {
  size_t a = static_cast<size_t>(from * bake::kSampleRate) * channels;
  size_t b = std::min(s.size(), static_cast<size_t>(to * bake::kSampleRate) * channels);
  double sum = 0;
  for (size_t i = a; i < b; ++i) sum += double(s[i]) * s[i];
  return b > a ? std::sqrt(sum / double(b - a)) : 0;
}

double PeakDb(const std::vector<float>& s) {
  float p = 0;
  for (float v : s) p = std::max(p, std::fabs(v));
  return 20 * std::log10(p);
}

TEST(Loop, FoldsTheRingPastTheCutOntoTheStart) {
  // A tone that starts at the top of the loop and rings on for 1.5 loop lengths.
  const int ch = 2;
  const long loop = 1000;
  std::vector<float> s(static_cast<size_t>(2500) * ch);
  for (size_t f = 0; f < 2500; ++f)
    for (int c = 0; c < ch; ++c) s[f * ch + c] = std::exp(-double(f) / 900) * (c ? -1.f : 1.f);
  auto original = s;
  bake::FoldLoop(s, ch, loop);
  ASSERT_EQ(s.size(), size_t(loop) * ch);
  for (size_t f : {0ul, 250ul, 499ul, 500ul, 999ul})
    for (int c = 0; c < ch; ++c) {
      // Frame f gathers f, f + 1000 and, where the ring is longer still, f + 2000.
      float want = original[f * ch + c] + original[(f + 1000) * ch + c] +
                   (f + 2000 < 2500 ? original[(f + 2000) * ch + c] : 0.f);
      EXPECT_FLOAT_EQ(s[f * ch + c], want) << "frame " << f;
    }

  // Shorter than the loop: padded with silence to the exact length.
  std::vector<float> short_one(10, 0.5f);
  bake::FoldLoop(short_one, 1, 25);
  EXPECT_EQ(short_one.size(), 25u);
  EXPECT_EQ(short_one[24], 0.f);
}

TEST(Recipe, RefusesAnythingButPlainWordsAndNumbers) {
  const char* bad[] = {
      "synth 0.2 sine 880; rm -rf /",
      "synth 0.2 sine 880 > /tmp/out",
      "synth $(whoami)",
      "synth 0.2 sine 880 |tee x",
      "synth \"0.2\" sine 880",
      "synth 0.2 sine 880 ../x.wav",
      "synth 0.2 sine 880 `id`",
      "synth 0.2 sine 880 a=b",
  };
  for (const char* line : bad) {
    bake::Diagnostics diag;
    std::string text = "# a tap\n\n" + std::string(line) + "\n";
    EXPECT_FALSE(bake::ParseRecipe("fx/tap.sox", text, diag)) << line;
    EXPECT_TRUE(diag.Mentions("fx/tap.sox:3: \"")) << line;
  }

  bake::Diagnostics diag;
  auto r = bake::ParseRecipe("fx/tap.sox",
                             "# peak -12\nsynth 0.2 sine 880 fade 0 0.2 0.15\n"
                             "  synth 0.05 pinknoise lowpass 2k vol -3dB gain +1 tempo 1:2 90%\n",
                             diag);
  ASSERT_TRUE(r) << diag.Lines().at(0);
  EXPECT_EQ(r->peak, -12);
  ASSERT_EQ(r->layers.size(), 2u);
  EXPECT_EQ(r->layers[1].line, 3);
  EXPECT_EQ(r->layers[1].tokens.front(), "synth");

  for (const char* text :
       {"# nothing here\n", "# peak loud\nsynth 1 sine 440\n", "%%peak -3\nsynth 1 sine 440\n"}) {
    bake::Diagnostics d;
    EXPECT_FALSE(bake::ParseRecipe("fx/tap.sox", text, d)) << text;
  }
}

class SoundTools : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* tool : {"abc2midi", "fluidsynth", "sox", "oggenc"})
      if (!bake::HaveProgram(tool)) GTEST_SKIP() << tool << " is not installed";
    if (bake::FindSoundFont().empty()) GTEST_SKIP() << "no General MIDI sound font";
  }
  TempDir dir;
};

TEST_F(SoundTools, ALoopIsExactlyItsMusicalLengthWithItsRingFoldedOntoTheStart) {
  // Two bars of 3/4 at 120 a minute: 3 s. The first beat is a rest and the last note rings on,
  // so only the fold can put sound in the first beat.
  const std::string tune =
      "X:1\nT:Ring\nM:3/4\nL:1/8\nQ:1/4=120\nK:C\n%%MIDI program 0\nz2 c2 e2 | g6 |\n";
  auto plain = dir.Write("plain.abc", tune);
  auto looped = dir.Write("loop.abc", "%%loop\n%%peak -12\n" + tune);

  bake::Diagnostics diag;
  auto a = bake::BakeTune(plain, dir.path() / "plain.ogg", dir.path(), diag);
  auto b = bake::BakeTune(looped, dir.path() / "loop.ogg", dir.path(), diag);
  ASSERT_TRUE(a && b) << (diag.Lines().empty() ? "" : diag.Lines()[0]);
  EXPECT_FALSE(diag.HasErrors());

  std::vector<float> p, l;
  int pc = 0, lc = 0, rate = 0;
  ASSERT_TRUE(bake::ReadSound(dir.path() / "plain.ogg", p, pc, rate));
  ASSERT_TRUE(bake::ReadSound(dir.path() / "loop.ogg", l, lc, rate));
  EXPECT_EQ(rate, 44100);
  EXPECT_EQ(lc, 2);

  EXPECT_EQ(l.size() / lc, 3u * 44100);  // to the sample
  EXPECT_EQ(b->frames, 3 * 44100);
  EXPECT_TRUE(b->loop);
  EXPECT_GT(p.size() / pc, 3u * 44100 + 4410);  // the plain one keeps its ring

  // The plain tune opens with silence and rings on past 3 s; the loop opens with that ring,
  // 6 dB lower for its lower peak.
  double ring = Rms(p, pc, 3.0, 3.1);
  EXPECT_LT(Rms(p, pc, 0.0, 0.4), 1e-5);
  EXPECT_GT(ring, 1e-4);
  EXPECT_NEAR(Rms(l, lc, 0.0, 0.1) / ring, 0.5, 0.15);
  EXPECT_NEAR(PeakDb(p), -6, 0.6);
  EXPECT_NEAR(PeakDb(l), -12, 0.6);
}

TEST_F(SoundTools, ARecipeMixesItsLayersAndReportsFaultsByLine) {
  auto file = dir.Write("tap.sox",
                        "# a soft tap\nsynth 0.08 pinknoise fade 0 0.08 0.07 lowpass 1800\n"
                        "synth 0.25 sine 300 fade 0 0.25 0.24\n");
  bake::Diagnostics diag;
  auto info = bake::BakeRecipe(file, dir.path() / "out/tap.ogg", dir.path(), diag);
  ASSERT_TRUE(info) << (diag.Lines().empty() ? "" : diag.Lines()[0]);
  std::vector<float> s;
  int ch = 0, rate = 0;
  ASSERT_TRUE(bake::ReadSound(dir.path() / "out/tap.ogg", s, ch, rate));
  EXPECT_EQ(ch, 1);
  EXPECT_NEAR(double(s.size()) / rate, 0.25, 0.002);  // as long as the longest layer
  EXPECT_NEAR(PeakDb(s), -6, 0.6);

  auto broken = dir.Write("bad.sox", "synth 0.1 sine 440\nsynth 0.1 nosuchwave 440\n");
  bake::Diagnostics d;
  EXPECT_FALSE(bake::BakeRecipe(broken, dir.path() / "out/bad.ogg", dir.path(), d));
  EXPECT_TRUE(d.Mentions("bad.sox:2: sox:")) << (d.Lines().empty() ? "" : d.Lines()[0]);
  EXPECT_FALSE(fs::exists(dir.path() / "out/bad.ogg"));
}

TEST_F(SoundTools, AnAbcErrorIsReportedAtItsLine) {
  auto file = dir.Write("bad.abc", "X:1\nT:Bad\nM:3/4\nL:1/8\nK:C\nc4 A2 | B2 &^ d2 f2 |\n");
  bake::Diagnostics diag;
  EXPECT_FALSE(bake::BakeTune(file, dir.path() / "bad.ogg", dir.path(), diag));
  EXPECT_TRUE(diag.Mentions("bad.abc:6: ")) << (diag.Lines().empty() ? "" : diag.Lines()[0]);
  EXPECT_FALSE(fs::exists(dir.path() / "bad.ogg"));
}

}  // namespace
