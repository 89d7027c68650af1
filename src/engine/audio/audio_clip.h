// A sound, by name: "<folder>/<name>" is the baked "sound/<folder>/<name>.ogg". Short sounds are
// decoded whole; long ones (music) are streamed from the file as they play.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/field_traits.h"

namespace sg {

class AudioClip {
 public:
  // The clip of that name, loaded once; null (and logged) when there is no such sound.
  static std::shared_ptr<const AudioClip> Find(const std::string& name);

  const std::string& name() const { return name_; }
  const std::string& file() const { return file_; }
  double length() const { return length_; }  // seconds
  int channels() const { return channels_; }
  int sampleRate() const { return rate_; }
  bool streamed() const { return streamed_; }
  const std::vector<short>& samples() const { return samples_; }  // whole clips only

  AudioClip(std::string name, std::string file, double length, int channels, int rate,
            bool streamed, std::vector<short> samples);

 private:
  std::string name_, file_;
  double length_;
  int channels_, rate_;
  bool streamed_;
  std::vector<short> samples_;
};

struct AudioClipRef {
  std::shared_ptr<const AudioClip> clip;
  explicit operator bool() const { return clip != nullptr; }
};
template <>
struct FieldTraits<AudioClipRef> {
  static const char* Name() { return "sound"; }
  static bool Set(AudioClipRef& out, const Value& v, Resolver& r);
};

}  // namespace sg
