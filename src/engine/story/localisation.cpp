/*
 * Holds the display language and looks texts up by key, filling its catalogue from the content's
 * files when the table is first asked for. A lookup tries the wanted language, then English, then
 * Chinese, and ends with the key itself, so callers get something to show. SetLanguage stores the
 * new code before it calls the listeners, so a listener that asks for a text gets the new
 * language. Lookups and language changes share one set of marks that keeps each problem from being
 * logged more than once.
 */
#include "engine/story/localisation.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/scene/application.h"
#include "engine/scene/content.h"
#include "engine/scene/log.h"

namespace sg {
namespace fs = std::filesystem;
namespace {

constexpr const char* kObjectName = "Localisation";

std::string ReadFile(const fs::path& path, bool& ok) {
  std::ifstream in(path, std::ios::binary);
  ok = bool(in);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void LogAll(const std::vector<std::string>& errors) {
  for (auto& e : errors) log::Error(e);
}

}  // namespace

// LoadContent runs only on the path that creates the component; later calls find it on the
// persistent object and return it as it stands.
Localisation& Localisation::Get() {
  Application& a = Application::Current();
  if (Object* o = a.persistent().Find(kObjectName))
    if (auto* l = o->Get<Localisation>()) return *l;
  Object& holder = a.persistent().CreateObject(kObjectName);
  auto& table = holder.Add<Localisation>();
  table.LoadContent();
  return table;
}

void Localisation::LoadContent() {
  const fs::path& sources = Content::Get().sources();
  // Without a sources folder the catalogue stays empty, and lookups give back their keys.
  if (sources.empty()) return;
  std::error_code ec;
  fs::path locale = sources / "locale";
  std::vector<fs::path> texts;
  if (fs::is_directory(locale / "source", ec))
    for (auto& entry : fs::recursive_directory_iterator(locale / "source", ec))
      if (entry.is_regular_file() && entry.path().extension() == ".texts")
        texts.push_back(entry.path());
  std::sort(texts.begin(), texts.end());  // the same order on every machine
  bool ok = false;
  for (auto& file : texts) {
    std::string text = ReadFile(file, ok);
    LogAll(catalogue_.AddTexts(text, Content::Get().Relative(file)));
  }
  for (std::string_view code : kLanguageCodes) {
    if (code == "zh-CN" || code == "en") continue;  // written beside each other in the sources
    fs::path po = locale / (std::string(code) + ".po");
    // A language without a .po file is no error here; its lookups fall back one by one and are
    // logged then.
    if (!fs::exists(po, ec)) continue;
    std::string text = ReadFile(po, ok);
    LogAll(catalogue_.AddPo(code, text, Content::Get().Relative(po)));
  }
}

// Setting the current language again calls nobody. An unknown code is still stored, so lookups go
// through the fallbacks.
void Localisation::SetLanguage(std::string code) {
  if (code == language_) return;
  if (!IsLanguageCode(code) && reported_.insert("language " + code).second)
    log::Warning("no texts for the language \"" + code + "\"; English is shown");
  language_ = std::move(code);
  // A listener may add or remove listeners: call a copy, and skip ones removed meanwhile.
  auto calling = listeners_;
  for (auto& l : calling) {
    bool live = std::any_of(listeners_.begin(), listeners_.end(),
                            [&](const Listener& x) { return x.id == l.id; });
    // An owned listener whose component has gone is skipped here and erased after the loop. The
    // `owned` flag tells it from a listener that never had an owner, whose reference is empty too.
    if (!live || (l.owned && !l.owner)) continue;
    l.fn();
  }
  std::erase_if(listeners_, [](const Listener& l) { return l.owned && !l.owner; });
}

void Localisation::LogGapOnce(std::string_view language, std::string_view key, const char* what) {
  std::string mark = std::string(language) + " " + std::string(key);
  if (!reported_.insert(mark).second) return;
  log::Warning("text \"" + std::string(key) + "\" has no " + std::string(language) +
               " translation; " + what);
}

std::string Localisation::Text(std::string_view key) { return Text(key, language_); }

// The language asked for is skipped among the fallbacks: a gap in "en" goes straight to "zh-CN",
// and one in "zh-CN" tries only "en".
std::string Localisation::Text(std::string_view key, std::string_view language) {
  if (auto t = catalogue_.Find(language, key)) return std::string(*t);
  for (const char* fallback : {"en", "zh-CN"}) {
    if (fallback == language) continue;
    if (auto t = catalogue_.Find(fallback, key)) {
      LogGapOnce(language, key,
                 fallback == std::string_view("en") ? "English is shown" : "Chinese is shown");
      return std::string(*t);
    }
  }
  // The "missing " prefix keeps this mark apart from the language-and-key marks of LogGapOnce.
  std::string mark = "missing " + std::string(key);
  if (reported_.insert(mark).second)
    log::Error("no text with the key \"" + std::string(key) + "\"");
  return std::string(key);
}

bool Localisation::Has(std::string_view key) const {
  return catalogue_.Has("zh-CN", key) || catalogue_.Has("en", key) ||
         catalogue_.Has(language_, key);
}

// Ids count up from 1 and are not reused, so an old id can't remove a newer listener.
int Localisation::AddListener(std::function<void()> listener, Component* owner) {
  int id = nextId_++;
  listeners_.push_back({id, std::move(listener), owner != nullptr, Ref<Component>(owner)});
  return id;
}

void Localisation::RemoveListener(int id) {
  std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

int Localisation::FollowLanguage(std::function<void()> listener, Component* owner) {
  int id = AddListener(std::move(listener), owner);
  // Relies on AddListener having just appended the entry, so the last one is the new one.
  listeners_.back().follower = true;
  return id;
}

void Localisation::RemoveAllListeners() {
  std::erase_if(listeners_, [](const Listener& l) { return !l.follower; });
}

// Reads the text once from left to right and never rescans what it inserted: "{0}{1}" with the
// values "{1}" and "b" gives "{1}b". An index is a single digit, so "{10}" is copied as it stands,
// as is "{2}" when there are only two values.
std::string FillPlaceholders(const std::string& text, const std::vector<std::string>& values) {
  std::string out;
  for (size_t i = 0; i < text.size();) {
    size_t close = text[i] == '{' ? text.find('}', i) : std::string::npos;
    if (close != std::string::npos && close - i == 2 && std::isdigit((unsigned char)text[i + 1]) &&
        size_t(text[i + 1] - '0') < values.size()) {
      out += values[size_t(text[i + 1] - '0')];
      i = close + 1;
    } else {
      out += text[i++];
    }
  }
  return out;
}

}  // namespace sg
