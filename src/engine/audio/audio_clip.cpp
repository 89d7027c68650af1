/*
 * Turns a sound's name into a shared clip: Find looks in a process-wide cache, and on a miss Load
 * opens the baked file, measures it and decodes it whole unless it is long enough to stream. Scene
 * fields take the same path through FieldTraits, so a field and a direct Find for one name share
 * one clip.
 */
#include "engine/audio/audio_clip.h"

#include <sndfile.h>

#include <map>
#include <mutex>

#include "engine/scene/content.h"
#include "engine/scene/log.h"

namespace sg {
namespace {
constexpr double kStreamLonger = 12.0;  // seconds; longer clips are streamed

std::shared_ptr<const AudioClip> Load(const std::string& name) {
  std::string file = (Content::Get().baked() / "sound" / (name + ".ogg")).string();
  SF_INFO info{};
  SNDFILE* f = sf_open(file.c_str(), SFM_READ, &info);
  if (!f) return nullptr;
  double length = info.samplerate > 0 ? double(info.frames) / info.samplerate : 0;
  // Strictly longer: a clip of exactly 12 s is decoded whole, while 600000 frames at 48000 Hz
  // (12.5 s) are streamed and leave samples empty.
  bool streamed = length > kStreamLonger;
  std::vector<short> samples;
  if (!streamed) {
    samples.resize(size_t(info.frames) * size_t(info.channels));
    sf_count_t got = sf_readf_short(f, samples.data(), info.frames);
    // The read counts frames, not samples, so 1000 stereo frames read keep 2000 values.
    samples.resize(size_t(got) * size_t(info.channels));
  }
  sf_close(f);
  return std::make_shared<AudioClip>(name, file, length, info.channels, info.samplerate, streamed,
                                     std::move(samples));
}
}  // namespace

AudioClip::AudioClip(std::string name, std::string file, double length, int channels, int rate,
                     bool streamed, std::vector<short> samples)
    : name_(std::move(name)),
      file_(std::move(file)),
      length_(length),
      channels_(channels),
      rate_(rate),
      streamed_(streamed),
      samples_(std::move(samples)) {}

std::shared_ptr<const AudioClip> AudioClip::Find(const std::string& name) {
  static std::mutex mutex;
  static std::map<std::string, std::shared_ptr<const AudioClip>> cache;
  std::lock_guard lock(mutex);
  auto it = cache.find(name);
  if (it != cache.end()) return it->second;
  auto clip = Load(name);
  // Only successes are cached, so a missing name is looked for on disk again at the next call.
  if (clip) cache[name] = clip;
  return clip;
}

bool FieldTraits<AudioClipRef>::Set(AudioClipRef& out, const Value& v, Resolver& r) {
  out.clip = nullptr;
  if (v.IsNull()) return true;
  out.clip = AudioClip::Find(v.AsString());
  if (!out.clip) r.Fail(v, "no sound named \"" + v.AsString() + "\"");
  return out.clip != nullptr;
}

}  // namespace sg
