#include "online/tessel/tessel_log.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <string>

#include "engine/scene/log.h"

namespace sg {
namespace {
// Read from native callback threads too.
std::atomic<TesselLog::Level> g_level{TesselLog::Level::Log};

bool Passes(TesselLog::Level line) { return int(g_level.load()) <= int(line); }

std::string Line(std::string_view text) {
  std::string line(TesselLog::header);
  line += text;
  return line;
}

// Length of the UTF-8 prefix that holds at most `units` UTF-16 code units: characters
// beyond the basic plane count twice, as the SDK's own tools count them.
size_t PrefixOfUnits(std::string_view text, size_t units) {
  size_t i = 0, counted = 0;
  while (i < text.size()) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    size_t bytes = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    size_t weight = bytes == 4 ? 2 : 1;
    if (counted + weight > units) break;
    counted += weight;
    i += std::min(bytes, text.size() - i);
  }
  return i;
}
}  // namespace

void TesselLog::SetLevel(Level level) { g_level = level; }
TesselLog::Level TesselLog::level() { return g_level; }

void TesselLog::Log(std::string_view text) {
  if (Passes(Level::Log)) log::Info(Line(text));
}
void TesselLog::LogWarning(std::string_view text) {
  if (Passes(Level::Warning)) log::Warning(Line(text));
}
void TesselLog::LogError(std::string_view text) {
  if (Passes(Level::Error)) log::Error(Line(text));
}

void TesselLog::FullLog(std::string_view text) {
  try {
    while (!text.empty()) {
      size_t n = PrefixOfUnits(text, 512);
      log::Info(Line(text.substr(0, n)));
      text.remove_prefix(n);
    }
  } catch (const std::exception& e) {
    log::Warning(e.what());
  }
}

}  // namespace sg
