// The mixer: named groups ("Master") whose volume in decibels is an exposed parameter
// ("Volume"), as the options' sound slider expects.
#pragma once

#include <map>
#include <string>

namespace sg {

// One mixer: named groups whose level in decibels is an exposed parameter. Each mixer starts with
// the group "Master" exposed as "Volume".
class AudioMixer {
 public:
  AudioMixer();
  // Exposed parameters by name; false for an unknown one.
  bool SetFloat(const std::string& parameter, float decibels);
  bool GetFloat(const std::string& parameter, float* decibels) const;
  // The linear gain of a group (1 for no group or an unknown one).
  float GroupGain(const std::string& group) const;
  void AddGroup(const std::string& group, const std::string& exposedParameter);

 private:
  std::map<std::string, std::string> exposed_;  // parameter -> group
  std::map<std::string, float> decibels_;       // group -> level
};

// The application's mixers by name ("SEController", "MusicController"), made on first use.
class AudioMixers {
 public:
  AudioMixer& Get(const std::string& name) { return mixers_[name]; }
  // The gain of an output written "Mixer" or "Mixer/Group" (Master when no group is named);
  // 1 for an empty output.
  float Gain(const std::string& output);

 private:
  std::map<std::string, AudioMixer> mixers_;
};

}  // namespace sg
