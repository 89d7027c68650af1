/*
 * Bakes tunes and effect recipes into Ogg files by running external tools in a scratch folder.
 * BakeTune goes from ABC through MIDI to a rendered WAV, then folds or trims the ring; BakeRecipe
 * renders one WAV per layer and mixes them. Both end in Finish, which levels, encodes and moves
 * the result into place. Intermediate files are floating point, so sums above full scale survive
 * until levelling. The file names inside the scratch folder are fixed, so two bakes running at
 * once need different folders.
 */
#include "sound.hpp"

#include <sndfile.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <regex>
#include <sstream>

#include "files.hpp"
#include "midi.hpp"
#include "process.hpp"

namespace bake {

namespace {

std::string Trim(const std::string& s) {
  size_t a = 0, b = s.size();
  while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
  while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
  return s.substr(a, b - a);
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::stringstream ss(text);
  std::string line;
  while (std::getline(ss, line)) {
    // Files with CRLF line ends would otherwise keep a '\r' on each line, since getline splits at
    // '\n' only.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    out.push_back(line);
  }
  return out;
}

// A level in dBFS: a number from -60 to 0.
std::optional<double> Peak(const std::string& text) {
  auto t = Trim(text);
  double v = 0;
  auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  // The whole text must be used up, so "-12dB" is refused. Writing the range as a negated test
  // also refuses NaN, for which both comparisons are false.
  if (ec != std::errc() || end != t.data() + t.size() || !(v >= -60 && v <= 0)) return std::nullopt;
  return v;
}

// The first line of a tool's complaint, for a one-line report.
std::string FirstLines(const std::string& output, size_t max_lines = 3) {
  std::string out;
  size_t n = 0;
  for (const auto& l : Lines(output)) {
    auto t = Trim(l);
    // Blank lines do not count towards the limit: "a", "", "b" becomes "a / b".
    if (t.empty()) continue;
    if (!out.empty()) out += " / ";
    out += t;
    if (++n == max_lines) break;
  }
  return out.empty() ? "no message" : out;
}

bool WriteWav(const fs::path& file, const std::vector<float>& samples, int channels) {
  SF_INFO info{};
  info.samplerate = kSampleRate;
  info.channels = channels;
  info.format = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
  SNDFILE* f = sf_open(file.c_str(), SFM_WRITE, &info);
  if (!f) return false;
  sf_count_t frames = static_cast<sf_count_t>(samples.size() / channels);
  bool ok = sf_writef_float(f, samples.data(), frames) == frames;
  // sf_close comes first in the condition so that the file is closed even when the write fell
  // short. A failing close also counts as failure, as it may be what flushes the data.
  return sf_close(f) == 0 && ok;
}

float PeakOf(const std::vector<float>& samples) {
  float p = 0;
  for (float s : samples) p = std::max(p, std::fabs(s));
  return p;
}

// The last steps for every sound: level it with SoX, encode it, move it into place.
std::optional<SoundInfo> Finish(const fs::path& wav, double peak, bool loop,
                                const fs::path& out_ogg, const fs::path& work,
                                const std::string& where, Diagnostics& diag) {
  std::vector<float> samples;
  int channels = 0, rate = 0;
  if (!ReadSound(wav, samples, channels, rate)) {
    diag.Error(where, "cannot read the rendered sound back");
    return std::nullopt;
  }
  // Normalising needs a peak to scale from. The limit of 1e-6 is about -120 dBFS, so bare
  // numerical residue counts as silence too.
  if (samples.empty() || PeakOf(samples) < 1e-6f) {
    diag.Error(where, "renders only silence");
    return std::nullopt;
  }
  auto level = work / "level.wav";
  // gain -n scales the sound so that its highest peak lands on the given level: -12 dBFS is an
  // amplitude of about 0.25, however loud the input was.
  auto r = RunProcess({"sox", wav.string(), "-e", "floating-point", "-b", "32", level.string(),
                       "gain", "-n", std::to_string(peak)},
                      work);
  if (!r.ok()) {
    diag.Error(where, "sox cannot level the sound: " + FirstLines(r.output));
    return std::nullopt;
  }
  auto ogg = work / "out.ogg";
  r = RunProcess({"oggenc", "-Q", "-q", "4", "-o", ogg.string(), level.string()}, work);
  if (!r.ok()) {
    diag.Error(where, "oggenc failed: " + FirstLines(r.output));
    return std::nullopt;
  }
  std::string error;
  // The output is replaced only after every tool has succeeded, so a failed bake does not reach
  // out_ogg.
  if (!MoveInto(ogg, out_ogg, &error)) {
    diag.Error(where, error);
    return std::nullopt;
  }
  SoundInfo info;
  // Counted from the WAV that came in; levelling changes the amplitude and not the length.
  info.frames = static_cast<long>(samples.size() / channels);
  info.channels = channels;
  info.loop = loop;
  return info;
}

fs::path Absolute(const fs::path& p) {
  std::error_code ec;
  auto a = fs::absolute(p, ec);
  return ec ? p : a;
}

}  // namespace

bool ReadSound(const fs::path& file, std::vector<float>& samples, int& channels, int& rate) {
  SF_INFO info{};
  SNDFILE* f = sf_open(file.c_str(), SFM_READ, &info);
  if (!f) return false;
  channels = info.channels;
  rate = info.samplerate;
  samples.clear();
  // The max keeps the buffer from being empty if the channel count is zero; the return value
  // reports that case as a failure.
  std::vector<float> buf(static_cast<size_t>(4096) * std::max(1, channels));
  sf_count_t n;
  // libsndfile counts frames here, not samples, hence n * channels: 100 stereo frames append 200
  // floats.
  while ((n = sf_readf_float(f, buf.data(), 4096)) > 0)
    samples.insert(samples.end(), buf.begin(), buf.begin() + n * channels);
  sf_close(f);
  return channels > 0;
}

TuneOptions ReadTuneOptions(const fs::path& abc, const std::string& text, Diagnostics& diag) {
  TuneOptions opt;
  long n = 0;
  for (const auto& raw : Lines(text)) {
    ++n;
    auto line = Trim(raw);
    if (line == "%%loop") {
      opt.loop = true;
    } else if (line.rfind("%%peak", 0) == 0) {
      // The six characters of "%%peak" are cut off and Peak trims the rest. A bare %%peak leaves
      // nothing to parse and is an error. If several are given, the last valid one holds.
      if (auto p = Peak(line.substr(6)))
        opt.peak = *p;
      else
        diag.Error(Where(abc, n), "%%peak takes a level in dBFS from -60 to 0, as in %%peak -12");
    }
  }
  return opt;
}

std::optional<Recipe> ParseRecipe(const fs::path& file, const std::string& text,
                                  Diagnostics& diag) {
  // A comment whose first word is "peak" is read as a setting, so "# peak hold" is an error and
  // not a remark. "# peaks" does not match and stays a comment.
  static const std::regex peak_line(R"(^#\s*peak\s+(.*)$)");
  Recipe recipe;
  int errors_before = diag.Errors();
  long n = 0;
  for (const auto& raw : Lines(text)) {
    ++n;
    auto line = Trim(raw);
    if (line.empty()) continue;
    if (line[0] == '#') {
      std::smatch m;
      if (std::regex_match(line, m, peak_line)) {
        if (auto p = Peak(m[1].str()))
          recipe.peak = *p;
        else
          diag.Error(Where(file, n),
                     "# peak takes a level in dBFS from -60 to 0, as in # peak -12");
      }
      continue;
    }
    if (line.rfind("%%", 0) == 0) {
      diag.Error(Where(file, n), "a recipe gives its level as a comment: # peak -12");
      continue;
    }
    RecipeLayer layer;
    layer.line = n;
    std::stringstream ss(line);
    std::string tok;
    bool ok = true;
    while (ss >> tok) {
      // "synth 0.2 sine 880-220" passes, while a token with a slash, a quote or a pipe sign does
      // not. The loop goes on after a bad token so that each one on the line is reported.
      bool plain = std::all_of(tok.begin(), tok.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '+' ||
               c == ':' || c == '%';
      });
      if (!plain) {
        diag.Error(Where(file, n), "\"" + tok +
                                       "\" is not a plain word or number; a recipe line holds "
                                       "only SoX effects and their values");
        ok = false;
      }
      layer.tokens.push_back(tok);
    }
    if (ok) recipe.layers.push_back(std::move(layer));
  }
  // Checked before the empty test, so a recipe whose only layer was rejected is not also told that
  // it has no layer.
  if (diag.Errors() != errors_before) return std::nullopt;
  if (recipe.layers.empty()) {
    diag.Error(Where(file), "the recipe has no layer: write one SoX effect chain per line");
    return std::nullopt;
  }
  return recipe;
}

// Adds whatever rings on past the loop point to the start, so the tail sounds under the next pass
// instead of being cut off. With a length of 4 frames and 6 rendered, frames 4 and 5 are added to
// frames 0 and 1; a tail longer than the loop wraps round again. `length` is in frames, and zero
// or less leaves the samples untouched.
void FoldLoop(std::vector<float>& samples, int channels, long length) {
  if (channels <= 0 || length <= 0) return;
  size_t keep = static_cast<size_t>(length) * channels;
  size_t total = samples.size() / channels;
  // Frames below `length` are only written to and those above only read, so folding in place never
  // adds a frame twice.
  for (size_t f = static_cast<size_t>(length); f < total; ++f) {
    size_t to = (f % static_cast<size_t>(length)) * channels;
    for (int c = 0; c < channels; ++c) samples[to + c] += samples[f * channels + c];
  }
  // Cuts off the folded tail, or pads with silence when the render is shorter than the loop.
  samples.resize(keep, 0.0f);
}

fs::path FindSoundFont() {
  static const char* kCandidates[] = {
      "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3",
      "/usr/share/sounds/sf3/MuseScore_General.sf3",
      "/usr/share/sounds/sf2/MuseScore_General.sf2",
      "/usr/share/sounds/sf3/default-GM.sf3",
      "/usr/share/sounds/sf2/default-GM.sf2",
      "/usr/share/sounds/sf2/FluidR3_GM.sf2",
  };
  // The first font that exists wins, so the order of the list is the order of preference. An empty
  // path means none was found.
  for (const char* c : kCandidates)
    if (fs::exists(c)) return c;
  return {};
}

std::optional<SoundInfo> BakeTune(const fs::path& abc_in, const fs::path& out_ogg,
                                  const fs::path& work_in, Diagnostics& diag) {
  // Absolute, so that no name can be read as an option, and the tools may run in `work`.
  const fs::path abc = Absolute(abc_in);
  const fs::path work = Absolute(work_in);
  auto text = ReadFile(abc);
  if (!text) {
    diag.Error(Where(abc_in), "cannot read the tune");
    return std::nullopt;
  }
  // Later steps compare against this count, because `diag` may already hold errors from other
  // sounds.
  int errors_before = diag.Errors();
  TuneOptions opt = ReadTuneOptions(abc_in, *text, diag);
  long tunes = 0, n = 0, second_tune = 0;
  for (const auto& l : Lines(*text)) {
    ++n;
    if (l.rfind("X:", 0) == 0 && ++tunes == 2) second_tune = n;
  }
  if (second_tune) diag.Error(Where(abc_in, second_tune), "one tune per file, please");
  if (diag.Errors() != errors_before) return std::nullopt;

  auto mid = work / "tune.mid";
  auto r = RunProcess({"abc2midi", abc.string(), "-o", mid.string()}, work);
  // abc2midi says "Error in line-char 12-5 : ..." and still exits 0, so read what it says.
  static const std::regex said(R"(^(Error|Warning) in line-char (\d+)-\d+ : (.*)$)");
  for (const auto& l : Lines(r.output)) {
    std::smatch m;
    if (!std::regex_match(l, m, said)) continue;
    auto where = Where(abc_in, std::stol(m[2].str()));
    if (m[1] == "Error")
      diag.Error(where, Trim(m[3].str()));
    else
      diag.Warning(where, Trim(m[3].str()));
  }
  // This must come before the test of the exit code: a tune with errors may still have produced a
  // MIDI file, and that file must not be used.
  if (diag.Errors() != errors_before) return std::nullopt;
  if (!r.ok() || !fs::exists(mid)) {
    diag.Error(Where(abc_in), "abc2midi made no MIDI: " + FirstLines(r.output));
    return std::nullopt;
  }
  std::string error;
  auto length = ReadMidiLength(mid, error);
  if (!length) {
    diag.Error(Where(abc_in), "abc2midi wrote a MIDI file that cannot be read: " + error);
    return std::nullopt;
  }
  if (length->notes == 0) {
    diag.Error(Where(abc_in), "the tune has no notes");
    return std::nullopt;
  }

  auto font = FindSoundFont();
  if (font.empty()) {
    diag.Error(Where(abc_in),
               "no General MIDI sound font is installed "
               "(the package musescore-general-soundfont-small has one)");
    return std::nullopt;
  }
  // FluidSynth's file renderer plays on until every voice has died away, so the render holds
  // the whole ring after the last bar.
  auto render = work / "render.wav";
  r = RunProcess(
      {"fluidsynth", "-n", "-i", "-q", "-F", render.string(), "-r", std::to_string(kSampleRate),
       "-T", "wav", "-O", "float", font.string(), mid.string()},
      work);
  if (!r.ok() || !fs::exists(render)) {
    diag.Error(Where(abc_in), "fluidsynth cannot render the tune: " + FirstLines(r.output));
    return std::nullopt;
  }
  std::vector<float> samples;
  int channels = 0, rate = 0;
  // The rate has to match because the loop length below is worked out in frames at kSampleRate.
  if (!ReadSound(render, samples, channels, rate) || rate != kSampleRate) {
    diag.Error(Where(abc_in), "cannot read FluidSynth's render");
    return std::nullopt;
  }
  if (opt.loop) {
    // The loop point comes from the written music and not from the render, whose length includes
    // the ring.
    FoldLoop(samples, channels, std::lround(length->seconds * kSampleRate));
  } else {
    // Keep the whole ring, but not the digital silence after it.
    size_t frames = samples.size() / channels;
    // Trims whole frames from the end, and only while all channels are below 1e-5, about -100
    // dBFS. A render that is silent throughout shrinks to nothing, which Finish then reports.
    while (frames > 0) {
      bool quiet = true;
      for (int c = 0; c < channels; ++c)
        quiet = quiet && std::fabs(samples[(frames - 1) * channels + c]) < 1e-5f;
      if (!quiet) break;
      --frames;
    }
    samples.resize(frames * channels);
  }
  auto shaped = work / "shaped.wav";
  if (!WriteWav(shaped, samples, channels)) {
    diag.Error(Where(abc_in), "cannot write " + shaped.string());
    return std::nullopt;
  }
  return Finish(shaped, opt.peak, opt.loop, out_ogg, work, Where(abc_in), diag);
}

std::optional<SoundInfo> BakeRecipe(const fs::path& file, const fs::path& out_ogg,
                                    const fs::path& work_in, Diagnostics& diag) {
  const fs::path work = Absolute(work_in);
  auto text = ReadFile(file);
  if (!text) {
    diag.Error(Where(file), "cannot read the recipe");
    return std::nullopt;
  }
  // ParseRecipe has already reported why it failed, so nothing is added here.
  auto recipe = ParseRecipe(file, *text, diag);
  if (!recipe) return std::nullopt;

  std::vector<std::string> layers;
  for (size_t i = 0; i < recipe->layers.size(); ++i) {
    const auto& layer = recipe->layers[i];
    auto out = (work / ("layer-" + std::to_string(i) + ".wav")).string();
    std::vector<std::string> argv = {"sox", "-n", "-r", std::to_string(kSampleRate),
                                     "-c",  "1",  "-e", "floating-point",
                                     "-b",  "32", out};
    // The tokens follow the output file name, the place where SoX expects its effects chain. The
    // -n before it stands for an empty input, so the chain itself has to generate the sound.
    argv.insert(argv.end(), layer.tokens.begin(), layer.tokens.end());
    // In the scratch folder, so that even a stray file name in a chain stays in there.
    auto r = RunProcess(argv, work);
    if (!r.ok()) {
      diag.Error(Where(file, layer.line), "sox: " + FirstLines(r.output));
      return std::nullopt;
    }
    std::vector<float> samples;
    int channels = 0, rate = 0;
    // SoX can succeed and still write no audio, so the layer is read back. Testing each one here
    // lets the error name the recipe line at fault, which the mix could no longer tell.
    if (!ReadSound(out, samples, channels, rate) || samples.empty()) {
      diag.Error(Where(file, layer.line),
                 "this layer makes no sound; start it with synth, as in synth 0.2 sine 880");
      return std::nullopt;
    }
    layers.push_back(out);
  }

  auto mix = (work / "mix.wav").string();
  std::vector<std::string> argv = {"sox"};
  // SoX needs at least two inputs to mix. A single layer is simply copied to mix.wav, so Finish
  // gets the same kind of file either way.
  if (layers.size() > 1) argv.push_back("-m");
  argv.insert(argv.end(), layers.begin(), layers.end());
  argv.insert(argv.end(), {"-e", "floating-point", "-b", "32", mix});
  auto r = RunProcess(argv, work);
  if (!r.ok()) {
    diag.Error(Where(file), "sox cannot mix the layers: " + FirstLines(r.output));
    return std::nullopt;
  }
  // Recipes are never loops, hence the fixed false.
  return Finish(mix, recipe->peak, false, out_ogg, work, Where(file), diag);
}

}  // namespace bake
