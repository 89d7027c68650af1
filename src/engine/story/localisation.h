// The localisation table: the current display language, texts by key, and listeners that hear
// a change of language. One per application, on a persistent object made on first use; it reads
// `locale/source/*.texts` and `locale/<code>.po` from the content sources then. A run starts in
// Simplified Chinese.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/story/text_catalogue.h"

namespace sg {

class Localisation : public Component {
 public:
  // The application's table, made (and filled from content) on first use.
  static Localisation& Get();

  const std::string& language() const { return language_; }
  // Switches the language and tells every listener, when it really changes. A code outside
  // the twelve is kept (its texts all fall back) and reported once.
  void SetLanguage(std::string code);

  // The text in the current language; when it has none, the English, then the Chinese one, each
  // gap logged once. A key with no text at all gives the key itself.
  std::string Text(std::string_view key);
  std::string Text(std::string_view key, std::string_view language);
  bool Has(std::string_view key) const;

  // Listeners are called after each change of language. One registered with an owner ends with
  // that component.
  int AddListener(std::function<void()> listener, Component* owner = nullptr);
  // The same for the engine's own keyed texts, which follow the language whatever the game does
  // with its listeners: RemoveAllListeners leaves these.
  int FollowLanguage(std::function<void()> listener, Component* owner);
  void RemoveListener(int id);
  void RemoveAllListeners();

  TextCatalogue& catalogue() { return catalogue_; }
  const TextCatalogue& catalogue() const { return catalogue_; }
  // Reads the content's texts (done once by Get); errors go to the log.
  void LoadContent();

 private:
  struct Listener {
    int id;
    std::function<void()> fn;
    bool owned;
    Ref<Component> owner;
    bool follower = false;  // an engine text's, kept by RemoveAllListeners
  };
  void LogGapOnce(std::string_view language, std::string_view key, const char* what);

  std::string language_ = "zh-CN";
  TextCatalogue catalogue_;
  std::vector<Listener> listeners_;
  int nextId_ = 1;
  std::set<std::string> reported_;
};

// The text with every placeholder "{0}", "{1}", ... replaced by its value; what a value brings
// in is left as it is.
std::string FillPlaceholders(const std::string& text, const std::vector<std::string>& values);

}  // namespace sg
