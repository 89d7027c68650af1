#include "engine/audio/audio_stream.h"

#include <algorithm>

namespace sg {

long ReadStream(SNDFILE* file, short* out, long frames, int channels, bool loop) {
  long got = 0;
  bool wrapped = false;  // a second end with nothing read between is an empty file
  while (got < frames) {
    sf_count_t n = sf_readf_short(file, out + got * channels, frames - got);
    if (n > 0) {
      got += long(n);
      wrapped = false;
      continue;
    }
    if (!loop || wrapped) break;
    sf_seek(file, 0, SEEK_SET);  // the loop was cut to its exact length when baked
    wrapped = true;
  }
  return got;
}

void RampIn(short* samples, long frames, int channels, long rampFrames) {
  long n = std::min(frames, rampFrames);
  for (long i = 0; i < n; ++i) {
    float gain = float(i) / float(rampFrames);
    for (int c = 0; c < channels; ++c) {
      short& s = samples[i * channels + c];
      s = short(float(s) * gain);
    }
  }
}

}  // namespace sg
