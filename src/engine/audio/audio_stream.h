// Private to engine/audio: what a streamed voice does to the samples it hands the device.
#pragma once

#include <sndfile.h>

namespace sg {

// Reads up to `frames` frames of 16-bit samples from the file into `out`. A looping clip goes
// on from its first frame when the file ends, within the same call, so that the samples either
// side of the wrap are neighbours; one that does not loop stops at its end. Returns the frames
// read: fewer than asked only at the end of a clip that does not loop (or of an empty file).
long ReadStream(SNDFILE* file, short* out, long frames, int channels, bool loop);

// Fades the first `rampFrames` frames in from silence, linearly. A tune that loops starts with
// the ring of its own last bar folded in, and a tune started from an offset starts mid-wave:
// without this the first sample is a step, heard as a click.
void RampIn(short* samples, long frames, int channels, long rampFrames);

}  // namespace sg
