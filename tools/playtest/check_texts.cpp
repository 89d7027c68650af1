// The language half of playtest check: every language has every text, in step with the English,
// with its placeholders, drawable by the typeface, and fitting the box it is shown in.
#include "check_texts.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>

#include "app/game.h"
#include "engine/scene/content.h"
#include "engine/story/flowchart.h"
#include "engine/story/localisation.h"
#include "engine/story/story_library.h"
#include "engine/text/font.h"
#include "engine/ui/dialog_views.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"

namespace sg {
namespace fs = std::filesystem;
namespace {

// A line may make the say panel or an answer slip grow; beyond this many reference pixels the
// panel covers the scene it speaks over, so the line counts as not fitting.
constexpr float kMostGrowth = 80;

// One problem's line from its pieces, without the temporaries of a chain of `+`.
template <class... Pieces>
void Report(std::vector<std::string>& problems, const Pieces&... pieces) {
  std::string line;
  (line.append(pieces), ...);
  problems.push_back(std::move(line));
}

std::vector<std::string> Matches(const std::string& text, const std::regex& pattern) {
  std::vector<std::string> out;
  for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it)
    out.push_back(it->str());
  std::sort(out.begin(), out.end());
  return out;
}

std::string Shown(const std::string& text) {
  std::string s = text;
  for (size_t at; (at = s.find('\n')) != s.npos;) s.replace(at, 1, "\\n");
  return s.size() > 60 ? s.substr(0, 57) + "..." : s;
}

// What a translation must carry over from its source: placeholders, rich-text tags, and the
// chat's "/" that splits one message into bubbles.
void CheckCarried(const std::string& where, const std::string& key, const std::string& zh,
                  const std::string& en, const std::string& text,
                  std::vector<std::string>& problems) {
  static const std::regex placeholder(R"(\{\$?[A-Za-z0-9_]+\})"), tag(R"(</?[a-z]+(=[^>]*)?>)");
  if (Matches(text, placeholder) != Matches(en, placeholder))
    Report(problems, where, ": \"", key, "\" does not keep the placeholders of \"", Shown(en),
           "\"");
  if (Matches(text, tag) != Matches(en, tag))
    Report(problems, where, ": \"", key, "\" does not keep the tags of \"", Shown(en), "\"");
  auto slashes = [](const std::string& s) { return std::count(s.begin(), s.end(), '/'); };
  if (slashes(zh) > 0 && slashes(text) != slashes(zh))
    Report(problems, where, ": \"", key, "\" must split into ", std::to_string(slashes(zh) + 1),
           " pieces with \"/\", as the Chinese");
}

// A translation that is its source word for word was left untranslated: a text of three words or
// more as the English, or, outside the languages that write Chinese characters, as the Chinese.
// Texts the same in both sources, such as each language's own name, are the same everywhere.
void CheckTranslated(const std::string& where, const std::string& language, const std::string& key,
                     const std::string& zh, const std::string& en, const std::string& text,
                     std::vector<std::string>& problems) {
  if (zh == en) return;
  auto words = [](const std::string& s) {
    std::istringstream in(s);
    return std::distance(std::istream_iterator<std::string>(in), {});
  };
  if (text == en && words(en) >= 3) Report(problems, where, ": \"", key, "\" is still the English");
  if (language != "zh-TW" && language != "ja" && !zh.empty() && text == zh)
    Report(problems, where, ": \"", key, "\" is still the Chinese");
}

void CheckGlyphs(const std::string& language, const std::string& key, const std::string& text,
                 std::vector<std::string>& problems) {
  const Font* font = Font::Get();
  if (!font) return;
  std::u32string missing;
  for (size_t i = 0; i < text.size();) {
    auto c = static_cast<unsigned char>(text[i]);
    int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    char32_t cp = n == 1 ? c : c & (0x7F >> n);
    for (int k = 1; k < n && i + k < text.size(); ++k) cp = (cp << 6) | (text[i + k] & 0x3F);
    i += n;
    if (cp >= 0x20 && !font->HasGlyph(cp) && missing.find(cp) == missing.npos) missing += cp;
  }
  if (missing.empty()) return;
  std::ostringstream os;
  os << language << ": the typeface cannot draw";
  for (char32_t c : missing) os << " U+" << std::hex << std::uppercase << unsigned(c);
  os << " in \"" << key << "\"";
  problems.push_back(os.str());
}

}  // namespace

void CheckCatalogues(std::vector<std::string>& problems) {
  Localisation& table = Localisation::Get();
  const TextCatalogue& texts = table.catalogue();
  std::vector<std::string> keys = texts.SourceKeys();
  for (const std::string& key : keys)
    for (std::string_view code : kLanguageCodes)
      if (auto t = texts.Find(code, key))
        CheckGlyphs(std::string(code), key, std::string(*t), problems);

  fs::path locale = Content::Get().sources() / "locale";
  for (std::string_view code : kLanguageCodes) {
    if (code == "zh-CN" || code == "en") continue;
    fs::path po = locale / (std::string(code) + ".po");
    std::string shown = Content::Get().Relative(po);
    std::ifstream in(po);
    if (!in) {
      Report(problems, shown, ": missing; every language needs its catalogue");
      continue;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::vector<std::string> errors;  // the table reported them when it read the file
    std::set<std::string> seen;
    for (const PoEntry& e : ParsePo(text.str(), shown, errors)) {
      std::string key = e.hasContext ? e.context : e.id;
      if (key.empty()) continue;  // the header
      std::string where = shown + ":" + std::to_string(e.line);
      seen.insert(key);
      auto en = texts.Find("en", key);
      if (!en) {
        Report(problems, where, ": \"", key, "\" is no text of the game; run make texts");
        continue;
      }
      if (e.translation.empty() || e.fuzzy) continue;  // reported below as missing
      if (e.id != *en) {
        Report(problems, where, ": \"", key,
               "\" was translated from older English; run make texts and translate it again");
        continue;
      }
      std::string zh(texts.Find("zh-CN", key).value_or(""));
      CheckCarried(where, key, zh, std::string(*en), e.translation, problems);
      CheckTranslated(where, std::string(code), key, zh, std::string(*en), e.translation, problems);
    }
    for (const std::string& key : texts.Missing(code))
      Report(problems, shown, ": no translation of \"", key, "\"",
             seen.count(key) ? "" : "; run make texts");
  }
}

namespace {

// The keys of a story's answers; its other texts are said lines and speakers' names.
std::set<std::string> AnswerKeys(const Story& story) {
  std::set<std::string> keys;
  for (const Block& b : story.blocks)
    for (const Command& c : b.commands)
      for (const Answer& a : c.answers) keys.insert(story.TextKey(a.id));
  return keys;
}

// A line or an answer may grow its panel a little, not without end.
bool FitsPanel(UIText& label, const std::string& text) {
  label.SetText(text);
  UIPlacement at = PlaceUI(label.object());
  const TextLayout& l = label.Layout(at);
  float growth = at.scale > 0 ? (l.size.y - at.rect.size.y) / at.scale : 0;
  return !l.overflows || growth <= kMostGrowth;
}

// A line that wrapping left with a single character on it, such as the last character of a
// Chinese phrase or a full stop: the box is a little too narrow for its text.
bool LeavesOneAlone(const TextLayout& l) {
  size_t i = 0;
  while (i < l.glyphs.size()) {
    size_t end = i;
    while (end < l.glyphs.size() && l.glyphs[end].pen.y == l.glyphs[i].pen.y) ++end;
    size_t at = l.glyphs[i].cluster;
    bool wrapped = at > 0 && at <= l.plain.size() && l.plain[at - 1] != '\n';
    if (end - i == 1 && wrapped && l.glyphs.size() > 1) return true;
    i = end;
  }
  return false;
}

}  // namespace

void CheckTextsFit(Game& game, const std::string& scene, std::vector<std::string>& problems) {
  Localisation& table = Localisation::Get();
  std::string before = table.language();
  std::vector<UIText*> keyed;
  UIText *line = nullptr, *answer = nullptr;
  struct Told {
    std::shared_ptr<const Story> story;
    std::set<std::string> answers;
  };
  std::vector<Told> stories;
  game.app().scene().ForEachObject([&](Object& obj) {
    if (auto* t = obj.Get<UIText>(); t && !t->key.empty()) keyed.push_back(t);
    if (auto* v = obj.Get<SayDialogView>()) line = v->storyText.get();
    if (auto* v = obj.Get<MenuDialogView>(); v && !v->answers.empty() && v->answers[0])
      answer = v->answers[0]->object().GetInChildren<UIText>(true);
    if (auto* f = obj.Get<Flowchart>(); f && !f->Story.empty())
      if (auto story = LoadStory(f->Story)) stories.push_back({story, AnswerKeys(*story)});
  });

  for (std::string_view language : kLanguageCodes) {
    std::string code(language);
    table.SetLanguage(code);
    for (UIText* t : keyed) {
      t->SetKey(t->key);
      const TextLayout& l = t->Layout(PlaceUI(t->object()));
      if (l.overflows)
        Report(problems, scene, ": ", t->object().Path(), ": the ", code, " text of \"", t->key,
               "\" does not fit its box: \"", Shown(t->text), "\"");
      else if (LeavesOneAlone(l))
        Report(problems, scene, ": ", t->object().Path(), ": the ", code, " text of \"", t->key,
               "\" wraps one character onto a line of its own: \"", Shown(t->text), "\"");
    }
    for (auto& [story, answers] : stories) {
      for (const StoryText& t : story->texts) {
        if (t.key.find(".speaker.") != std::string::npos) continue;
        UIText* label = answers.count(t.key) ? answer : line;
        if (label && !FitsPanel(*label, table.Text(t.key)))
          Report(problems, story->file, ":", std::to_string(t.line), ": the ", code, " text of \"",
                 t.key, "\" is too long for its panel: \"", Shown(label->text), "\"");
        else if (label && LeavesOneAlone(label->Layout(PlaceUI(label->object()))))
          Report(problems, story->file, ":", std::to_string(t.line), ": the ", code, " text of \"",
                 t.key, "\" wraps one character onto a line of its own: \"", Shown(label->text),
                 "\"");
      }
    }
  }
  table.SetLanguage(before);
}

}  // namespace sg
