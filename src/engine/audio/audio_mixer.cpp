/*
 * Resolves volume in two hops, from exposed parameter to group and from group to decibels, and
 * turns the level into linear gain when a source asks for it.
 */
#include "engine/audio/audio_mixer.h"

#include <cmath>

namespace sg {

AudioMixer::AudioMixer() { AddGroup("Master", "Volume"); }

void AudioMixer::AddGroup(const std::string& group, const std::string& exposedParameter) {
  exposed_[exposedParameter] = group;
  // emplace leaves an existing level alone, so exposing a second parameter on a group does not
  // reset it to 0 dB.
  decibels_.emplace(group, 0.f);
}

bool AudioMixer::SetFloat(const std::string& parameter, float decibels) {
  auto it = exposed_.find(parameter);
  if (it == exposed_.end()) return false;
  decibels_[it->second] = decibels;
  return true;
}

bool AudioMixer::GetFloat(const std::string& parameter, float* decibels) const {
  auto it = exposed_.find(parameter);
  if (it == exposed_.end()) return false;
  *decibels = decibels_.at(it->second);
  return true;
}

float AudioMixer::GroupGain(const std::string& group) const {
  auto it = decibels_.find(group);
  if (group.empty() || it == decibels_.end()) return 1.f;
  if (it->second <= -80.f) return 0.f;  // the bottom of a fader is silence
  // 0 dB gives 1, and -20 dB gives 0.1.
  return std::pow(10.f, it->second / 20.f);
}

float AudioMixers::Gain(const std::string& output) {
  if (output.empty()) return 1.f;
  size_t slash = output.find('/');
  // "Music/Drums" asks mixer "Music" for group "Drums"; plain "Music" asks it for "Master".
  std::string group = slash == std::string::npos ? "Master" : output.substr(slash + 1);
  return Get(output.substr(0, slash)).GroupGain(group);
}

}  // namespace sg
