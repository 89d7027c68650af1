/*
 * Reads the two text formats and keeps the results in one map per language. AddTexts handles a
 * line at a time and stores both source languages; AddPo lets ParsePo gather whole entries first,
 * then stores the usable ones. Both go through Add, where a later text replaces an earlier one
 * with the same language and key. Bad input never stops a read: each problem becomes a message
 * with its place, and reading goes on with the next line. Missing compares a language with the
 * source keys, so it is only meaningful once the source texts are in.
 */
#include "engine/story/text_catalogue.h"

#include <algorithm>
#include <set>

#include "engine/story/story_text.h"

namespace sg {
namespace {

// Calls fn(line number, line) for every line.
template <class Fn>
void ForEachLine(std::string_view text, Fn&& fn) {
  // Numbers start at 1, as editors show them. Empty lines are passed on too, since ParsePo ends an
  // entry at one.
  int number = 0;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t nl = text.find('\n', pos);
    // A last line without a line break still counts; pos then moves past the end and stops the
    // loop. Text that ends in a line break gets no extra empty line.
    if (nl == std::string_view::npos) nl = text.size();
    fn(++number, text.substr(pos, nl - pos));
    pos = nl + 1;
  }
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// One C string literal as gettext writes it: "text with \"escapes\"". False when malformed.
bool PoString(std::string_view s, std::string& out, std::string& problem) {
  // Appends to `out` rather than replacing it, which is how continuation lines join up. On failure
  // `out` may already hold the part before the error, so the caller has to discard it.
  s = Trim(s);
  if (s.size() < 2 || s.front() != '"' || s.back() != '"') {
    problem = "expected a \"quoted\" string";
    return false;
  }
  s = s.substr(1, s.size() - 2);
  for (size_t i = 0; i < s.size(); ++i) {
    char c = s[i];
    if (c == '"') {
      problem = "a quote inside a string must be written \\\"";
      return false;
    }
    if (c != '\\') {
      out += c;
      continue;
    }
    // Steps onto the escaped character. The closing quote is already cut off, so a string whose
    // final quote was escaped ends here in a lone backslash and is refused.
    if (++i == s.size()) {
      problem = "the string ends in a lone backslash";
      return false;
    }
    switch (char e = s[i]) {
      case 'n':
        out += '\n';
        break;
      case 't':
        out += '\t';
        break;
      case 'r':
        out += '\r';
        break;
      case 'a':
        out += '\a';
        break;
      case 'b':
        out += '\b';
        break;
      case 'f':
        out += '\f';
        break;
      case 'v':
        out += '\v';
        break;
      case '\\':
      case '"':
      case '\'':
      case '?':
        out += e;
        break;
      case 'x': {
        int value = 0, digits = 0;
        // Takes at most two digits: \x41 gives 4 * 16 + 1 = 65, "A", and a third digit would be
        // ordinary text.
        while (i + 1 < s.size() && HexDigit(s[i + 1]) >= 0 && digits < 2) {
          value = value * 16 + HexDigit(s[++i]);
          ++digits;
        }
        if (!digits) {
          problem = "\\x needs hexadecimal digits";
          return false;
        }
        out += char(value);
        break;
      }
      default:
        if (e >= '0' && e <= '7') {
          int value = e - '0';
          // Up to two more octal digits after the first: \101 gives 1, then 8, then 65, which is
          // "A".
          for (int k = 0; k < 2 && i + 1 < s.size() && s[i + 1] >= '0' && s[i + 1] <= '7'; ++k)
            value = value * 8 + (s[++i] - '0');
          out += char(value);
        } else {
          problem = std::string("unknown escape \\") + e;
          return false;
        }
    }
  }
  return true;
}

}  // namespace

bool IsLanguageCode(std::string_view code) {
  return std::find(kLanguageCodes.begin(), kLanguageCodes.end(), code) != kLanguageCodes.end();
}

void TextCatalogue::Add(std::string_view language, std::string key, std::string text) {
  auto it = texts_.find(language);
  // The map compares with std::less<>, so looking up a view builds no string; one is made only for
  // a language not seen before.
  if (it == texts_.end()) it = texts_.emplace(std::string(language), decltype(it->second){}).first;
  it->second[std::move(key)] = std::move(text);
}

// The view points into the stored text: adding other keys leaves it valid, replacing this text
// does not. There is no fallback to another language here; the caller gets nullopt.
std::optional<std::string_view> TextCatalogue::Find(std::string_view language,
                                                    std::string_view key) const {
  auto lang = texts_.find(language);
  if (lang == texts_.end()) return std::nullopt;
  auto it = lang->second.find(key);
  if (it == lang->second.end()) return std::nullopt;
  return std::string_view(it->second);
}

std::vector<std::string> TextCatalogue::SourceKeys() const {
  // The set merges keys found in both languages and returns them sorted, so the order does not
  // depend on the order of loading.
  std::set<std::string> keys;
  for (const char* lang : {"zh-CN", "en"})
    if (auto it = texts_.find(lang); it != texts_.end())
      for (auto& [k, v] : it->second) keys.insert(k);
  return {keys.begin(), keys.end()};
}

std::vector<std::string> TextCatalogue::Missing(std::string_view language) const {
  std::vector<std::string> out;
  // A text that is present but empty counts as there, because Has only asks whether the key
  // exists.
  for (auto& key : SourceKeys())
    if (!Has(language, key)) out.push_back(key);
  return out;
}

std::vector<std::string> TextCatalogue::AddTexts(std::string_view text, const std::string& where) {
  std::vector<std::string> errors;
  // Tracks keys of this call only. A repeat within one text is an error and the first stays, while
  // a key from an earlier call is quietly replaced.
  std::set<std::string, std::less<>> seen;
  ForEachLine(text, [&](int number, std::string_view raw) {
    std::string_view s = Trim(raw);
    if (s.empty() || s.starts_with("//")) return;
    auto fail = [&](const std::string& m) {
      errors.push_back(where + ":" + std::to_string(number) + ": " + m);
    };
    // Only the first colon and the first " | " split the line, so the English part may contain
    // both. In "Greet: 你好 | Hello" the colon is at byte 5 and the bar at 13; the 7 bytes from 6
    // are the Chinese and the English starts at 16. The line is trimmed beforehand, so one that
    // ends in its bar has no " | " and is refused.
    size_t colon = s.find(':');
    size_t bar = s.find(" | ");
    std::string_view key = Trim(s.substr(0, colon));
    if (colon == s.npos || key.empty() || key.find(' ') != key.npos)
      return fail("write a text as: Key: 中文 | English");
    if (bar == s.npos || bar < colon)
      return fail("write the text in both languages: 中文 | English");
    if (!seen.insert(std::string(key)).second)
      return fail("a second text with the key \"" + std::string(key) + "\"");
    Add("zh-CN", std::string(key), UnescapeBreaks(Trim(s.substr(colon + 1, bar - colon - 1))));
    Add("en", std::string(key), UnescapeBreaks(Trim(s.substr(bar + 3))));
  });
  return errors;
}

// A small state machine over lines: a keyword picks the field, quoted lines extend it, and flush
// closes the entry. Entries come out in source order, fuzzy and untranslated ones included;
// leaving those out is up to AddPo.
std::vector<PoEntry> ParsePo(std::string_view text, const std::string& where,
                             std::vector<std::string>& errors) {
  std::vector<PoEntry> entries;
  PoEntry entry;
  std::string discard;           // where the strings of a left-out plural entry go
  std::string* field = nullptr;  // the string that continuation lines add to
  bool started = false, seenId = false, seenStr = false, plural = false, broken = false;
  // Kept outside the entry and not cleared by flush, because the flag is read before the entry it
  // belongs to has started.
  bool fuzzyNext = false;
  // An entry with a malformed string is left out whole, rather than shown half read.
  auto flush = [&] {
    if (started && !plural && !broken) entries.push_back(std::move(entry));
    entry = PoEntry();
    field = nullptr;
    started = seenId = seenStr = plural = broken = false;
  };
  ForEachLine(text, [&](int number, std::string_view raw) {
    std::string_view s = Trim(raw);
    auto fail = [&](const std::string& m) {
      errors.push_back(where + ":" + std::to_string(number) + ": " + m);
    };
    if (s.empty()) return flush();
    if (s.starts_with("#")) {
      // Comments stand before their entry; "#, fuzzy" marks it as not yet checked.
      if (seenStr) flush();
      if (s.starts_with("#,") && s.find("fuzzy") != s.npos) fuzzyNext = true;
      return;
    }
    std::string problem;
    if (s.starts_with("\"")) {
      if (!field) return fail("a string continues nothing");
      if (!PoString(s, *field, problem)) {
        fail(problem);
        broken = true;
      }
      return;
    }
    size_t space = s.find_first_of(" \t");
    std::string_view keyword = s.substr(0, space);
    std::string_view rest = space == s.npos ? std::string_view() : s.substr(space);
    if (keyword == "msgctxt") {
      // A context or a second msgid opens a new entry even without a blank line between them.
      if (started) flush();
      entry.hasContext = true;
      field = &entry.context;
    } else if (keyword == "msgid") {
      if (seenId) flush();
      seenId = true;
      field = &entry.id;
    } else if (keyword == "msgstr") {
      if (!seenId) return fail("msgstr without a msgid");
      seenStr = true;
      field = &entry.translation;
    } else if (keyword == "msgid_plural" || keyword.starts_with("msgstr[")) {
      // Reported once per entry, however many plural forms follow. The entry stays open with its
      // strings going to `discard`, so continuation lines raise no further errors.
      if (!plural) fail("plural forms are not used in this game; the entry is left out");
      plural = seenStr = true;
      discard.clear();
      field = &discard;
      return;
    } else {
      return fail("unknown keyword \"" + std::string(keyword) + "\"");
    }
    if (!started) {
      // The line and the fuzzy flag are taken at the entry's first keyword, be it msgctxt or
      // msgid.
      entry.line = number;
      entry.fuzzy = fuzzyNext;
      fuzzyNext = false;
      started = true;
    }
    if (!PoString(rest, *field, problem)) {
      fail(problem);
      broken = true;
    }
  });
  // The last entry may have no blank line after it.
  flush();
  return entries;
}

std::vector<std::string> TextCatalogue::AddPo(std::string_view language, std::string_view text,
                                              const std::string& where) {
  std::vector<std::string> errors;
  for (PoEntry& e : ParsePo(text, where, errors)) {
    // The header has an empty id; untranslated and fuzzy entries fall back, as gettext does.
    if ((e.id.empty() && !e.hasContext) || e.translation.empty() || e.fuzzy) continue;
    Add(language, e.hasContext ? e.context : e.id, std::move(e.translation));
  }
  return errors;
}

}  // namespace sg
