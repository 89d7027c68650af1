// Baking sound: ABC tunes through abc2midi and FluidSynth, SoX recipes through SoX, both
// levelled by SoX and encoded by oggenc.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "diag.hpp"

namespace bake {

namespace fs = std::filesystem;

inline constexpr int kSampleRate = 44100;
inline constexpr double kDefaultPeak = -6.0;  // dBFS

struct SoundInfo {
  long frames = 0;
  int channels = 0;
  bool loop = false;
  double seconds() const { return static_cast<double>(frames) / kSampleRate; }
};

// What an ABC tune asks of the bake: `%%loop` and `%%peak -12`.
struct TuneOptions {
  bool loop = false;
  double peak = kDefaultPeak;
};
TuneOptions ReadTuneOptions(const fs::path& abc, const std::string& text, Diagnostics& diag);

// A recipe: one SoX effect chain per layer, and the level from a `# peak -12` line.
struct RecipeLayer {
  long line = 0;
  std::vector<std::string> tokens;
};
struct Recipe {
  double peak = kDefaultPeak;
  std::vector<RecipeLayer> layers;
};
// Every token becomes an argument of SoX, so only plain words and numbers pass
// (letters, digits and . - + : %); anything else is refused with its line.
std::optional<Recipe> ParseRecipe(const fs::path& file, const std::string& text, Diagnostics& diag);

// Cuts interleaved samples to `length` frames, mixing whatever rings past the cut back onto the
// start (wrapping again if the ring outlasts the loop), so the loop repeats seamlessly.
void FoldLoop(std::vector<float>& samples, int channels, long length);

// The General MIDI sound font to render with; empty if none is installed.
fs::path FindSoundFont();

// Bake one source to `out_ogg`. `work` is a scratch folder for the steps between.
std::optional<SoundInfo> BakeTune(const fs::path& abc, const fs::path& out_ogg,
                                  const fs::path& work, Diagnostics& diag);
std::optional<SoundInfo> BakeRecipe(const fs::path& recipe, const fs::path& out_ogg,
                                    const fs::path& work, Diagnostics& diag);

// Reads a sound file (WAV, Ogg...) as interleaved floats.
bool ReadSound(const fs::path& file, std::vector<float>& samples, int& channels, int& rate);

}  // namespace bake
