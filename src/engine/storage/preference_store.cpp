/*
 * Keeps a lazily loaded copy of the save in items_ and mirrors it to disk. Load comes first in
 * each keyed read and write; it parses the file through ParseSave and CheckShape, and does nothing
 * once items_ is set. The setters change the copy, then Flush serialises it whole and writes it.
 * ReplaceFile goes the other way: it writes the file and empties items_, which makes the next
 * access parse again. IsSaveText and StringIn apply the same two checks to a text without a store.
 */
#include "engine/storage/preference_store.h"

#include <nlohmann/json.hpp>

#include "engine/scene/log.h"
#include "engine/storage/files.h"

namespace sg {
namespace {
using Json = nlohmann::ordered_json;

// A save is four flat arrays of small objects: anything nested deeper is not one, and is
// refused before parsing, so that a hostile text cannot exhaust the stack.
constexpr int kMaxDepth = 8;
// Counts open brackets outside strings without recursion. A normal save reaches depth 3 (object,
// array, item); a ninth open level throws. Unbalanced text passes the count and is left to the
// parser, which throws as well.
Json ParseSave(const std::string& text) {
  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (inString) {
      // The character after a backslash is skipped, so an escaped quote does not end the string
      // and a bracket inside a value is not counted.
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
      continue;
    }
    if (c == '"')
      inString = true;
    else if (c == '{' || c == '[') {
      if (++depth > kMaxDepth) throw std::runtime_error("the save is nested too deep");
    } else if (c == '}' || c == ']') {
      --depth;
    }
  }
  return Json::parse(text);
}

// Throws when the text is not a save: a parse error, or a member of the wrong shape.
void CheckShape(const Json& doc) {
  if (!doc.is_object()) throw std::runtime_error("the save is not a JSON object");
  const char* arrays[] = {"StringData", "IntData", "FloatData", "BoolData"};
  for (const char* name : arrays) {
    // A missing array is accepted and read as empty, so {} passes as a save.
    if (!doc.contains(name)) continue;
    const Json& list = doc[name];
    if (!list.is_array()) throw std::runtime_error(std::string(name) + " is not an array");
    for (const Json& item : list)
      if (!item.is_object() || !item.contains("Key") || !item["Key"].is_string() ||
          !item.contains("Value"))
        throw std::runtime_error(std::string(name) + " holds an item without Key and Value");
  }
  // The loop above has proved that these items have a Value, which the const [] below relies on.
  // Values in FloatData and BoolData are not checked for type.
  for (const Json& item : doc.value("StringData", Json::array()))
    if (!item["Value"].is_string()) throw std::runtime_error("a StringData value is not a string");
  for (const Json& item : doc.value("IntData", Json::array()))
    if (!item["Value"].is_number_integer())
      throw std::runtime_error("an IntData value is not an integer");
}
}  // namespace

PreferenceStore::PreferenceStore(std::filesystem::path file) : file_(std::move(file)) {}

std::string PreferenceStore::EmptySave() {
  return R"({"StringData":[],"IntData":[],"FloatData":[],"BoolData":[]})";
}

bool PreferenceStore::IsSaveText(const std::string& text) {
  try {
    CheckShape(ParseSave(text));
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

std::optional<std::string> PreferenceStore::StringIn(const std::string& saveText,
                                                     const std::string& key) {
  try {
    Json doc = ParseSave(saveText);
    CheckShape(doc);
    // The first match wins when a key occurs twice, as it does in Find.
    for (const Json& item : doc.value("StringData", Json::array()))
      if (item["Key"] == key) return item["Value"].get<std::string>();
  } catch (const std::exception&) {
    return std::nullopt;  // not a save: it holds no such item
  }
  return std::nullopt;
}

void PreferenceStore::Load() {
  if (items_) return;
  // Must be set before Flush is called below: Flush calls Load while items_ is empty, and the two
  // would call each other without end.
  items_.emplace();
  auto text = files::Read(file_);
  if (!text) {
    Flush();  // an absent file becomes an empty save
    return;
  }
  try {
    Json doc = ParseSave(*text);
    CheckShape(doc);
    for (const Json& item : doc.value("StringData", Json::array()))
      items_->strings.push_back({item["Key"], item["Value"], 0});
    for (const Json& item : doc.value("IntData", Json::array()))
      items_->ints.push_back({item["Key"], "", item["Value"].get<int64_t>()});
    items_->floats = doc.value("FloatData", Json::array()).dump();
    items_->bools = doc.value("BoolData", Json::array()).dump();
  } catch (const std::exception& e) {
    log::Error(std::string("SAVE FILE IN WRONG FORMAT, CREATING NEW SAVE FILE : ") + e.what());
    // The damaged file is kept beside the new one, so nothing is lost for good.
    if (auto aside = files::SetAside(file_))
      log::Warning("the damaged save is kept as " + aside->string());
    // Any items read before the throw are dropped. The damaged file has to be moved by now,
    // because Flush renames a new one over the same path.
    items_.emplace();
    Flush();
  }
}

// The ordered JSON type keeps insertion order, so the four arrays come out in the order they are
// added here, and Key stands before Value.
std::string PreferenceStore::Serialise() const {
  Json doc = Json::object();
  Json strings = Json::array(), ints = Json::array();
  for (auto& i : items_->strings) strings.push_back({{"Key", i.key}, {"Value", i.text}});
  for (auto& i : items_->ints) ints.push_back({{"Key", i.key}, {"Value", i.integer}});
  doc["StringData"] = strings;
  doc["IntData"] = ints;
  doc["FloatData"] = Json::parse(items_->floats);
  doc["BoolData"] = Json::parse(items_->bools);
  return doc.dump();
}

// A linear search whose pointer holds only until the list grows, which is why the setters use it
// at once.
PreferenceStore::Item* PreferenceStore::Find(std::vector<Item>& list, const std::string& key) {
  for (auto& i : list)
    if (i.key == key) return &i;
  return nullptr;
}

void PreferenceStore::SetString(const std::string& key, const std::string& value) {
  Load();
  if (Item* i = Find(items_->strings, key))
    i->text = value;
  else
    items_->strings.push_back({key, value, 0});
  Flush();
}

void PreferenceStore::SetInt(const std::string& key, int64_t value) {
  Load();
  if (Item* i = Find(items_->ints, key))
    i->integer = value;
  else
    items_->ints.push_back({key, "", value});
  Flush();
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& fallback) {
  Load();
  Item* i = Find(items_->strings, key);
  return i ? i->text : fallback;
}

int64_t PreferenceStore::GetInt(const std::string& key, int64_t fallback) {
  Load();
  Item* i = Find(items_->ints, key);
  return i ? i->integer : fallback;
}

bool PreferenceStore::HasKey(const std::string& key) {
  Load();
  if (Find(items_->strings, key) || Find(items_->ints, key)) return true;
  auto inRaw = [&](const std::string& raw) {
    for (const Json& item : Json::parse(raw))
      if (item["Key"] == key) return true;
    return false;
  };
  return inRaw(items_->floats) || inRaw(items_->bools);
}

void PreferenceStore::DeleteAll() {
  // No Load is needed, since whatever the file held is replaced by the empty copy, floats and
  // bools included.
  items_.emplace();
  Flush();
}

bool PreferenceStore::Flush() {
  if (!items_) Load();
  return files::WriteAtomic(file_, Serialise());
}

std::string PreferenceStore::FileText() {
  Load();
  if (auto text = files::Read(file_)) return *text;
  return Serialise();  // the folder cannot be written: the memory copy is the save
}

void PreferenceStore::ReplaceFile(const std::string& text) {
  files::WriteAtomic(file_, text);
  items_.reset();
}

}  // namespace sg
