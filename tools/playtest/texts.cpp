// playtest texts: the template translators start from. Every text of the game, keyed by its id,
// with the English as the text to translate and the Chinese, the speaker and the place beside it,
// in the order a player meets them within each file. `make texts` merges it into each language.
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>

#include "app/game.h"
#include "engine/scene/content.h"
#include "engine/story/story_library.h"
#include "engine/story/story_text.h"
#include "verbs.h"

namespace sg {
namespace fs = std::filesystem;
namespace {

struct TemplateEntry {
  std::string key, zh, en;
  std::vector<std::string> notes;
  std::string file;  // where it is written; none for the names every story has
  int line = 0;
};

// Returns s as one quoted PO string. Quotes and backslashes gain a backslash and a line break
// becomes a backslash and an n, so say "hi" turns into "say \"hi\"". Other bytes pass unchanged,
// which keeps UTF-8 intact.
std::string PoQuoted(std::string_view s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') out += '\\';
    if (c == '\n') {
      out += "\\n";
      continue;
    }
    out += c;
  }
  return out + "\"";
}

// A `.texts` file's entries, each with the comments written above it.
void ReadTexts(const fs::path& file, std::vector<TemplateEntry>& out) {
  std::ifstream in(file);
  std::string raw, shown = Content::Get().Relative(file);
  std::vector<std::string> comments;  // those above the texts that follow them
  bool afterText = false;
  for (int line = 1; std::getline(in, raw); ++line) {
    std::string_view s = Trim(raw);
    if (s.starts_with("//")) {
      // A group of comments is dropped only when a new group begins. With comment A, texts x and
      // y, comment B, text z, both x and y get A, and z gets B alone.
      if (afterText) comments.clear();
      afterText = false;
      comments.emplace_back(Trim(s.substr(2)));
      continue;
    }
    // Blank lines count here too, so a comment followed by a blank line and another comment is
    // discarded.
    afterText = true;
    // The first colon ends the key and the first spaced bar after it ends the Chinese: "a.b: 好 |
    // Good: yes" gives a.b, 好 and "Good: yes". The English may therefore hold colons and bars, the
    // key no colon.
    size_t colon = s.find(':'), bar = s.find(" | ");
    if (colon == s.npos || bar == s.npos || bar < colon) continue;  // the check reports these
    TemplateEntry e;
    e.key = std::string(Trim(s.substr(0, colon)));
    e.zh = UnescapeBreaks(Trim(s.substr(colon + 1, bar - colon - 1)));
    e.en = UnescapeBreaks(Trim(s.substr(bar + 3)));
    e.notes = comments;
    e.file = shown;
    e.line = line;
    out.push_back(std::move(e));
  }
}

std::string SpeakerName(const Story& story, const std::string& id) {
  const Speaker* sp = story.FindSpeaker(id);
  // Wins over any speaker declared under this id; other ids without an English name are shown as
  // they are.
  if (id == "think") return "his thoughts";
  if (!sp || sp->en.empty()) return id;
  return sp->en;
}

// A story's lines, answers and speaker names, in the order of the file.
void ReadStory(const Story& story, std::vector<TemplateEntry>& out, std::set<std::string>& seen) {
  std::vector<TemplateEntry> found;
  for (const Speaker& sp : story.speakers) {
    if (sp.zh.empty()) continue;
    std::string key = story.SpeakerKey(sp);
    found.push_back({key, sp.zh, sp.en, {"a speaker's name"}, sp.line ? story.file : "", sp.line});
  }
  for (const Block& block : story.blocks)
    for (const Command& c : block.commands) {
      if (c.kind == Command::Kind::Say)
        found.push_back({story.TextKey(c.id),
                         c.zh,
                         c.en,
                         {"said by: " + SpeakerName(story, c.speaker), "block: " + block.name},
                         story.file,
                         c.line});
      if (c.kind == Command::Kind::Menu)
        for (const Answer& a : c.answers)
          found.push_back({story.TextKey(a.id),
                           a.zh,
                           a.en,
                           {"an answer the player picks", "block: " + block.name},
                           story.file,
                           a.line});
    }
  std::sort(found.begin(), found.end(), [](auto& a, auto& b) { return a.line < b.line; });
  // The set is shared by all stories and starts with the keys of the .texts files, so the first
  // entry for a key is kept and a name repeated in a later story is not written again.
  for (auto& e : found)
    if (seen.insert(e.key).second) out.push_back(std::move(e));
}

void WriteEntry(std::ostream& os, const TemplateEntry& e) {
  os << "\n";
  for (auto& n : e.notes) os << "#. " << n << "\n";
  std::string zh = e.zh;
  // A PO comment ends with its line, so a break inside the Chinese would leave the rest outside
  // the comment.
  for (size_t at; (at = zh.find('\n')) != zh.npos;) zh.replace(at, 1, " / ");
  os << "#. 中文: " << zh << "\n";
  if (!e.file.empty()) os << "#: " << e.file << ":" << e.line << "\n";
  // The key goes in msgctxt because PO entries are told apart by context and msgid together: two
  // texts with the same English stay separate.
  os << "msgctxt " << PoQuoted(e.key) << "\nmsgid " << PoQuoted(e.en) << "\nmsgstr \"\"\n";
}

}  // namespace

int WriteTextTemplate(const CommonOptions& o, const std::string& outPath) {
  GameOptions g;
  g.dataDir = o.Driver("texts").dataDir;
  ResolveDefaults(g.settings, fs::canonical("/proc/self/exe").parent_path(), g.dataDir);
  // No Game is created here, so the content roots are set by hand, before the sources path is
  // read.
  Content::Get().SetRoots(g.settings.content_dir, g.settings.baked_dir);
  const fs::path& sources = Content::Get().sources();

  std::vector<TemplateEntry> entries;
  std::vector<fs::path> texts;
  for (auto& f : fs::recursive_directory_iterator(sources / "locale" / "source"))
    if (f.path().extension() == ".texts") texts.push_back(f.path());
  // Directory iteration has no fixed order; sorting keeps the template's order the same from run
  // to run.
  std::sort(texts.begin(), texts.end());
  for (auto& f : texts) ReadTexts(f, entries);
  std::set<std::string> seen;
  for (auto& e : entries) seen.insert(e.key);
  for (auto& [name, path] : StoryFiles()) {
    StoryParse parse = ParseStoryFile(path.string(), Content::Get().Relative(path));
    if (parse.story) ReadStory(*parse.story, entries, seen);
  }

  std::ofstream os(outPath);
  // The entry with the empty msgid is the PO header, and its charset tells tools to read the
  // Chinese as UTF-8.
  os << "# The texts of Small Gestures, keyed by their ids. Written by `make texts`; each\n"
        "# language's catalogue is merged from it.\n"
        "msgid \"\"\nmsgstr \"\"\n"
        "\"Project-Id-Version: small-gestures\\n\"\n"
        "\"MIME-Version: 1.0\\n\"\n"
        "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
        "\"Content-Transfer-Encoding: 8bit\\n\"\n";
  for (auto& e : entries) WriteEntry(os, e);
  // Stream failure is sticky, so this one check also catches a file that could not be opened.
  if (!os) {
    std::fprintf(stderr, "playtest: cannot write %s\n", outPath.c_str());
    return 1;
  }
  std::printf("texts: %zu texts written to %s\n", entries.size(), outPath.c_str());
  return 0;
}

}  // namespace sg
