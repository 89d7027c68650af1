/*
 * Trims, unescapes and cuts text byte by byte; Trim and FirstCodePoints return views into the
 * caller's text, which must outlive them.
 */
#include "engine/story/story_text.h"

namespace sg {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r'))
    s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}
namespace {
// UTF-8 continuation bytes have the form 10xxxxxx, so counting the other bytes counts code points.
bool IsContinuation(unsigned char c) { return (c & 0xc0) == 0x80; }
}  // namespace

std::string UnescapeBreaks(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\\' && i + 1 < s.size() && s[i + 1] == 'n') {
      out += '\n';
      ++i;
    } else {
      out += s[i];
    }
  }
  return out;
}

size_t CodePointCount(std::string_view utf8) {
  size_t n = 0;
  for (unsigned char c : utf8)
    if (!IsContinuation(c)) ++n;
  return n;
}

std::string_view FirstCodePoints(std::string_view utf8, size_t count) {
  size_t seen = 0;
  for (size_t i = 0; i < utf8.size(); ++i) {
    if (IsContinuation(static_cast<unsigned char>(utf8[i]))) continue;
    // Cuts where the next character starts: two code points of "né!" end at byte 3, after both
    // bytes of é.
    if (seen == count) return utf8.substr(0, i);
    ++seen;
  }
  return utf8;
}

}  // namespace sg
