/*
 * Plays clips through OpenAL as numbered voices. A decoded clip plays from one buffer shared by
 * all its voices, while a streamed clip cycles a few small buffers refilled from its own open
 * file. Start creates a voice and returns its id, which the other calls look up, doing nothing for
 * an unknown one. Pump has to run regularly: it refills the streams and releases the voices that
 * Stop has silenced.
 */
#include "engine/audio/audio_backend.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <sndfile.h>

#include <chrono>
#include <map>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_stream.h"
#include "engine/scene/log.h"

namespace sg {
namespace {
// Four buffers of 0.25 s hold about a second at normal pitch; Pump has to come round sooner than
// that to keep a stream from running dry.
constexpr int kStreamBuffers = 4;
constexpr double kStreamChunk = 0.25;  // seconds per streamed buffer
constexpr double kRampIn = 0.01;       // seconds a streamed voice fades in over
// A stopped voice is turned down first and let go this much later, once the device has ramped
// its gain to nothing: cut off mid-wave it would click.
constexpr auto kLetGo = std::chrono::milliseconds(40);

// Any count other than 1 is treated as stereo, so clips need one or two channels of 16-bit
// samples.
ALenum Format(int channels) { return channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16; }
}  // namespace

struct AudioBackend::Impl {
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  bool disabled = false;
  // Has no destructor: whoever removes a voice has to pass it to Free exactly once, or its source
  // and file leak.
  struct Voice {
    ALuint source = 0;
    // Keeps the clip alive for as long as the voice exists.
    std::shared_ptr<const AudioClip> clip;
    bool loop = false;
    // Null for decoded clips, which is how the code tells the two sorts apart.
    SNDFILE* file = nullptr;  // streamed voices
    ALuint buffers[kStreamBuffers] = {};
    // The file has no more to give; buffers already queued may still be sounding.
    bool ended = false;
    bool started = false;  // its first buffer has been filled (and faded in)
  };
  std::map<int, Voice> voices;
  struct Fading {
    Voice voice;
    std::chrono::steady_clock::time_point until;
  };
  std::vector<Fading> fading;                // stopped, sounding out at no gain
  std::map<const AudioClip*, ALuint> whole;  // one buffer per decoded clip
  // Starts at 1 because Start returns 0 for failure.
  int next = 1;

  bool tried = false;  // the device is opened on first use, never in a silent run
  bool On() {
    if (disabled) return false;
    if (!tried) Open();
    return context != nullptr;
  }
  void Open() {
    // Set before the attempt, so a missing device is tried and reported only once.
    tried = true;
    device = alcOpenDevice(nullptr);
    if (device) context = alcCreateContext(device, nullptr);
    if (context)
      alcMakeContextCurrent(context);
    else
      log::Warning("no sound device: the game plays on, silent");
  }

  ALuint BufferOf(const AudioClip& clip) {
    auto it = whole.find(&clip);
    if (it != whole.end()) return it->second;
    ALuint b = 0;
    alGenBuffers(1, &b);
    alBufferData(b, Format(clip.channels()), clip.samples().data(),
                 ALsizei(clip.samples().size() * sizeof(short)), clip.sampleRate());
    whole[&clip] = b;
    return b;
  }

  // Fills one buffer from the file; false at the end of a clip that does not loop.
  bool Fill(Voice& v, ALuint buffer) {
    const AudioClip& c = *v.clip;
    // At 44100 Hz this is 11025 frames, or 22050 samples in stereo.
    long frames = long(c.sampleRate() * kStreamChunk);
    std::vector<short> chunk(size_t(frames) * size_t(c.channels()));
    long got = ReadStream(v.file, chunk.data(), frames, c.channels(), v.loop);
    if (got == 0) return false;
    // Only the first buffer is ramped, as playback may start in the middle of a wave; later
    // buffers must join without a dip.
    if (!v.started) RampIn(chunk.data(), got, c.channels(), long(c.sampleRate() * kRampIn));
    v.started = true;
    // Uploads only the frames that were read, so a short last buffer adds no silence.
    alBufferData(buffer, Format(c.channels()), chunk.data(),
                 ALsizei(size_t(got) * size_t(c.channels()) * sizeof(short)), c.sampleRate());
    return true;
  }

  // The order matters: OpenAL won't delete a buffer that is still attached to a source. The shared
  // buffers of decoded clips are left for the destructor.
  void Free(Voice& v) {
    alSourceStop(v.source);
    alSourcei(v.source, AL_BUFFER, 0);
    alDeleteSources(1, &v.source);
    if (v.file) {
      alDeleteBuffers(kStreamBuffers, v.buffers);
      sf_close(v.file);
    }
  }
};

AudioBackend& AudioBackend::Get() {
  static AudioBackend backend;
  return backend;
}

AudioBackend::AudioBackend() : impl_(std::make_unique<Impl>()) {}

AudioBackend::~AudioBackend() {
  // Sources go before the shared buffers they use, and both before the context, which has to be
  // current for these calls. The device closes last.
  for (auto& [id, v] : impl_->voices) impl_->Free(v);
  for (auto& f : impl_->fading) impl_->Free(f.voice);
  for (auto& [clip, b] : impl_->whole) alDeleteBuffers(1, &b);
  if (impl_->context) {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(impl_->context);
  }
  if (impl_->device) alcCloseDevice(impl_->device);
}

bool AudioBackend::available() { return impl_->On(); }
void AudioBackend::Disable() { impl_->disabled = true; }

int AudioBackend::Start(std::shared_ptr<const AudioClip> clip, double offset, bool loop, float gain,
                        float pitch) {
  if (!impl_->On() || !clip) return 0;
  Impl::Voice v;
  v.clip = std::move(clip);
  v.loop = loop;
  alGenSources(1, &v.source);
  alSourcef(v.source, AL_GAIN, gain);
  alSourcef(v.source, AL_PITCH, pitch);
  if (v.clip->streamed()) {
    SF_INFO info{};
    v.file = sf_open(v.clip->file().c_str(), SFM_READ, &info);
    if (!v.file) {
      alDeleteSources(1, &v.source);
      return 0;
    }
    // Seeks in frames: 1.5 s at 44100 Hz is frame 66150.
    sf_seek(v.file, sf_count_t(offset * v.clip->sampleRate()), SEEK_SET);
    alGenBuffers(kStreamBuffers, v.buffers);
    int queued = 0;
    // A short clip may fill fewer buffers: 0.6 s takes three, and the fourth is never queued.
    for (ALuint b : v.buffers)
      if (impl_->Fill(v, b)) alSourceQueueBuffers(v.source, 1, &b), ++queued;
    // Nothing was left to play, for example with an offset at the end; the flag keeps Pump from
    // restarting the voice.
    if (queued == 0) v.ended = true;
  } else {
    alSourcei(v.source, AL_BUFFER, ALint(impl_->BufferOf(*v.clip)));
    // Looping by source suits only a whole buffer; a stream loops while reading its file, in Fill.
    alSourcei(v.source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    alSourcef(v.source, AL_SEC_OFFSET, float(offset));
  }
  alSourcePlay(v.source);
  int id = impl_->next++;
  impl_->voices.emplace(id, std::move(v));
  return id;
}

void AudioBackend::SetGain(int voice, float gain) {
  if (auto it = impl_->voices.find(voice); it != impl_->voices.end())
    alSourcef(it->second.source, AL_GAIN, gain);
}

void AudioBackend::SetPitch(int voice, float pitch) {
  if (auto it = impl_->voices.find(voice); it != impl_->voices.end())
    alSourcef(it->second.source, AL_PITCH, pitch);
}

void AudioBackend::SetLoop(int voice, bool loop) {
  auto it = impl_->voices.find(voice);
  if (it == impl_->voices.end()) return;
  it->second.loop = loop;
  // A stream picks up the new flag at its next refill, after the buffers already queued.
  if (!it->second.file) alSourcei(it->second.source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

// Pass false only for a paused voice: OpenAL restarts a source that is already playing from its
// beginning.
void AudioBackend::Pause(int voice, bool paused) {
  if (auto it = impl_->voices.find(voice); it != impl_->voices.end()) {
    if (paused)
      alSourcePause(it->second.source);
    else
      alSourcePlay(it->second.source);
  }
}

// The id dies at once, so Playing is false from here on, while the source lives on in the fading
// list until Pump frees it.
void AudioBackend::Stop(int voice) {
  auto it = impl_->voices.find(voice);
  if (it == impl_->voices.end()) return;
  alSourcef(it->second.source, AL_GAIN, 0.f);
  impl_->fading.push_back({std::move(it->second), std::chrono::steady_clock::now() + kLetGo});
  impl_->voices.erase(it);
}

// A paused voice counts as playing. One that has finished keeps its source until Stop is called.
bool AudioBackend::Playing(int voice) const {
  auto it = impl_->voices.find(voice);
  if (it == impl_->voices.end()) return false;
  ALint state = 0;
  alGetSourcei(it->second.source, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING || state == AL_PAUSED;
}

void AudioBackend::Pump() {
  if (!impl_->On()) return;
  auto now = std::chrono::steady_clock::now();
  std::erase_if(impl_->fading, [&](Impl::Fading& f) {
    if (now < f.until) return false;
    impl_->Free(f.voice);
    return true;
  });
  for (auto& [id, v] : impl_->voices) {
    if (!v.file || v.ended) continue;
    ALint processed = 0;
    alGetSourcei(v.source, AL_BUFFERS_PROCESSED, &processed);
    // Each played buffer is taken off the queue, refilled and put back at its end. Once the clip
    // is over it stays off, and the rest plays out.
    while (processed-- > 0) {
      ALuint b = 0;
      alSourceUnqueueBuffers(v.source, 1, &b);
      if (impl_->Fill(v, b))
        alSourceQueueBuffers(v.source, 1, &b);
      else
        v.ended = true;
    }
    // A stream that ran dry during a stall starts again where it is.
    ALint state = 0;
    alGetSourcei(v.source, AL_SOURCE_STATE, &state);
    // A paused stream isn't in the stopped state, so it stays paused.
    if (state == AL_STOPPED && !v.ended) alSourcePlay(v.source);
  }
}

}  // namespace sg
