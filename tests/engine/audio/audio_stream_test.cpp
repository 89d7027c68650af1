#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

#include "engine/audio/audio_stream.h"

namespace sg {
namespace {

// A stereo clip whose every frame names itself: frame i holds i on the left and -i on the
// right, so a lost, doubled or shifted frame shows.
class NumberedClip : public ::testing::Test {
 protected:
  static constexpr long kFrames = 1000;
  NumberedClip() {
    SF_INFO info{};
    info.samplerate = 44100;
    info.channels = 2;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
    std::vector<short> frames;
    for (long i = 0; i < kFrames; ++i) frames.insert(frames.end(), {short(i), short(-i)});
    sf_writef_short(f, frames.data(), kFrames);
    sf_close(f);
  }
  ~NumberedClip() override { std::filesystem::remove(path); }
  SNDFILE* Open() {
    SF_INFO info{};
    return sf_open(path.c_str(), SFM_READ, &info);
  }
  std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("sg-stream-" + std::to_string(getpid()) + ".wav");
};

TEST_F(NumberedClip, ALoopReadsOnAcrossTheWrapWithoutAGapOrARepeat) {
  SNDFILE* f = Open();
  sf_seek(f, 700, SEEK_SET);  // started from an offset, as a scene's music may be
  // Buffers of 300 frames: the wrap falls inside the first, and 2.5 loops are read in all.
  std::vector<short> heard;
  for (int b = 0; b < 8; ++b) {
    std::vector<short> chunk(600);
    ASSERT_EQ(ReadStream(f, chunk.data(), 300, 2, /*loop=*/true), 300);
    heard.insert(heard.end(), chunk.begin(), chunk.end());
  }
  for (size_t i = 0; i < heard.size() / 2; ++i) {
    short want = short((700 + i) % kFrames);
    ASSERT_EQ(heard[2 * i], want) << "frame " << i;
    ASSERT_EQ(heard[2 * i + 1], -want) << "frame " << i;
  }
  sf_close(f);
}

TEST_F(NumberedClip, OnceThroughStopsAtTheEnd) {
  SNDFILE* f = Open();
  sf_seek(f, 800, SEEK_SET);
  std::vector<short> chunk(600);
  EXPECT_EQ(ReadStream(f, chunk.data(), 300, 2, /*loop=*/false), 200);
  EXPECT_EQ(chunk[2 * 199], 999);
  EXPECT_EQ(ReadStream(f, chunk.data(), 300, 2, /*loop=*/false), 0);
  sf_close(f);
}

TEST(RampIn, FadesTheFirstFramesInAndLeavesTheRest) {
  std::vector<short> s(2 * 200, 10000);
  RampIn(s.data(), 200, 2, 100);
  EXPECT_EQ(s[0], 0);
  EXPECT_EQ(s[1], 0);
  EXPECT_EQ(s[2 * 50], 5000);
  EXPECT_EQ(s[2 * 50 + 1], 5000);
  for (long i = 1; i < 100; ++i) EXPECT_GT(s[2 * i], s[2 * (i - 1)]) << i;
  for (long i = 100; i < 200; ++i) EXPECT_EQ(s[2 * i], 10000) << i;

  std::vector<short> shortChunk(4, -8000);  // a buffer shorter than the ramp: only it fades
  RampIn(shortChunk.data(), 2, 2, 100);
  EXPECT_EQ(shortChunk[0], 0);
  EXPECT_EQ(shortChunk[2], -80);
}

}  // namespace
}  // namespace sg
