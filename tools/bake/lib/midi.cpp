/*
 * Finds the length of a MIDI file by walking its events. Reader does bounds-checked reads; one
 * instance covers the chunk headers and another is confined to each track. The tracks yield the
 * latest end tick, the tempo changes, the first time signature and a note count. The end is then
 * rounded to whole beats and turned into seconds.
 */
#include "midi.hpp"

#include <algorithm>
#include <cmath>
#include <map>

#include "files.hpp"

namespace bake {

namespace {

// Reading past `end` clears `ok` and yields zeros, so callers can read several fields and test
// once. It holds a reference, so the string must outlive it.
struct Reader {
  const std::string& d;
  size_t p = 0;
  size_t end = 0;
  bool ok = true;

  unsigned Byte() {
    if (p >= end) {
      ok = false;
      return 0;
    }
    return static_cast<unsigned char>(d[p++]);
  }
  unsigned long Be(int n) {
    unsigned long v = 0;
    for (int i = 0; i < n; ++i) v = (v << 8) | Byte();
    return v;
  }
  // Seven bits per byte, high bit set on all but the last: 0x81 0x48 is 1 * 128 + 72 = 200. A
  // fourth byte that still has the high bit set is an error.
  unsigned long Var() {
    unsigned long v = 0;
    for (int i = 0; i < 4; ++i) {
      unsigned b = Byte();
      v = (v << 7) | (b & 0x7f);
      if (!(b & 0x80)) return v;
    }
    ok = false;
    return v;
  }
  void Skip(unsigned long n) {
    // Compares with what is left instead of adding to `p`, which a huge length could overflow.
    if (n > end - p) {
      ok = false;
      p = end;
    } else {
      p += n;
    }
  }
};

}  // namespace

std::optional<MidiLength> ReadMidiLength(const std::filesystem::path& file, std::string& error) {
  auto data = ReadFile(file);
  if (!data) {
    error = "cannot read " + file.string();
    return std::nullopt;
  }
  const std::string& d = *data;
  Reader r{d, 0, d.size()};
  if (d.compare(0, 4, "MThd") != 0) {
    error = "not a MIDI file";
    return std::nullopt;
  }
  r.p = 4;
  unsigned long header_len = r.Be(4);
  size_t header_end = r.p + header_len;
  r.Be(2);  // format
  unsigned long tracks = r.Be(2);
  unsigned long division = r.Be(2);
  // With the top bit set, the division counts SMPTE frames instead of ticks per quarter note.
  if (!r.ok || division == 0 || (division & 0x8000)) {
    error = "unsupported MIDI time division";
    return std::nullopt;
  }
  r.p = header_end;

  MidiLength out;
  std::map<long, double> tempo;  // tick -> microseconds per quarter
  int sig_denominator = 0;
  for (unsigned long t = 0; t < tracks && r.ok; ++t) {
    if (r.p + 8 > d.size() || d.compare(r.p, 4, "MTrk") != 0) {
      error = "truncated MIDI file";
      return std::nullopt;
    }
    r.p += 4;
    unsigned long len = r.Be(4);
    if (len > d.size() - r.p) {
      error = "truncated MIDI track";
      return std::nullopt;
    }
    Reader tr{d, r.p, r.p + len};
    r.p += len;
    long tick = 0;
    unsigned running = 0;
    while (tr.ok && tr.p < tr.end) {
      tick += static_cast<long>(tr.Var());
      unsigned status = tr.Byte();
      if (status == 0xff) {
        unsigned type = tr.Byte();
        unsigned long n = tr.Var();
        size_t at = tr.p;
        // When several tracks set a tempo at the same tick, the first one read wins.
        if (type == 0x51 && n == 3 && tempo.find(tick) == tempo.end())
          tempo[tick] = static_cast<double>(tr.Be(3));
        else if (type == 0x58 && n >= 2 && !sig_denominator) {
          tr.Byte();
          // The file stores the denominator as a power of two: 3 means 8. The cap limits it to 64.
          sig_denominator = 1 << std::min(tr.Byte(), 6u);
        }
        // Goes back to the start of the payload, so the skip ends right after the event however
        // much of it was read.
        tr.p = at;
        tr.Skip(n);
        if (type == 0x2f) {
          out.end_tick = std::max(out.end_tick, tick);
          break;
        }
        continue;
      }
      if (status == 0xf0 || status == 0xf7) {
        tr.Skip(tr.Var());
        continue;
      }
      unsigned first;
      if (status & 0x80) {
        running = status;
        first = tr.Byte();
      } else {
        first = status;  // running status: this byte is already data
      }
      unsigned kind = running & 0xf0;
      // Program change and channel pressure carry a single data byte, already taken.
      if (kind == 0xc0 || kind == 0xd0) continue;
      unsigned second = tr.Byte();
      // A note-on with velocity 0 is a note-off and is not counted.
      if (kind == 0x90 && second > 0) ++out.notes;
      (void)first;
    }
    if (!tr.ok) {
      error = "malformed MIDI track";
      return std::nullopt;
    }
  }
  if (!r.ok) {
    error = "malformed MIDI file";
    return std::nullopt;
  }

  // With 480 ticks per quarter in 6/8, a beat is 480 * 4 / 8 = 240 ticks. An end at tick 1930 is
  // 8.04 beats, so the music ends at 8 * 240 = 1920.
  long beat = static_cast<long>(division) * 4 / (sig_denominator ? sig_denominator : 4);
  if (beat <= 0) beat = static_cast<long>(division);
  out.music_tick = static_cast<long>(std::llround(static_cast<double>(out.end_tick) / beat)) * beat;

  // Ticks to seconds through the tempo map; 120 beats a minute until told otherwise.
  tempo.emplace(0, 500000.0);
  double seconds = 0;
  // With division 480, 500000 from tick 0 and 250000 from tick 960, music up to tick 1920 lasts
  // 1.0 + 0.5 = 1.5 seconds.
  for (auto it = tempo.begin(); it != tempo.end(); ++it) {
    long from = it->first;
    if (from >= out.music_tick) break;
    auto next = std::next(it);
    long to = next == tempo.end() ? out.music_tick : std::min(next->first, out.music_tick);
    seconds += static_cast<double>(to - from) * it->second / 1e6 / static_cast<double>(division);
  }
  out.seconds = seconds;
  return out;
}

}  // namespace bake
