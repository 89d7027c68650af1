// Just enough of a Standard MIDI File reader to know how long a tune is in music, as opposed to
// how long it rings.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace bake {

struct MidiLength {
  long end_tick = 0;    // the last end-of-track
  long music_tick = 0;  // end_tick rounded to the nearest beat of the time signature
  double seconds = 0;   // music_tick through the tempo map
  int notes = 0;
};

// abc2midi ends each track a few ticks past the last bar line; rounding to the nearest beat
// recovers the written length, rests at the end included, while a pad shorter than half a beat
// cannot change it.
std::optional<MidiLength> ReadMidiLength(const std::filesystem::path& file, std::string& error);

}  // namespace bake
