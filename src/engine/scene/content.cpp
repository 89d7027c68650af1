/*
 * Indexes the scene and template files under the source root by lower-case name, and turns YAML
 * text into value trees. SetRoots has to come first, since it fills the indexes that the name
 * lookups read. LoadYaml parses a file on first request and answers later requests for the same
 * path from its cache.
 */
#include "engine/scene/content.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/scene/log.h"

namespace sg {
namespace fs = std::filesystem;
namespace {

std::string Lower(std::string_view s) {
  std::string out(s);
  // Taking unsigned char keeps tolower defined for bytes above 127.
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return std::tolower(c); });
  return out;
}

// Recursive: each node, nested ones included, carries its own file and line. A null node becomes a
// default Value. A map key that is not a scalar throws, and ParseYaml catches it.
Value Convert(const YAML::Node& node, const std::string& where) {
  Value out;
  switch (node.Type()) {
    case YAML::NodeType::Map: {
      Value::Map map;
      for (auto it = node.begin(); it != node.end(); ++it)
        map.emplace_back(it->first.as<std::string>(), Convert(it->second, where));
      out = Value(std::move(map));
      break;
    }
    case YAML::NodeType::Sequence: {
      Value::List list;
      for (const auto& item : node) list.push_back(Convert(item, where));
      out = Value(std::move(list));
      break;
    }
    case YAML::NodeType::Scalar: {
      const std::string& s = node.Scalar();
      if (node.Tag() == "!") {  // quoted: always a text
        out = Value(s);
      } else if (s == "true" || s == "false") {
        out = Value(s == "true");
      } else {
        // The integer reading is tried before the decimal one: 12 becomes an integer, 1.5 a
        // double, and abc stays text. A quoted "12" never gets here.
        Value text(s);
        bool isInt = false, isNum = false;
        int64_t i = text.AsInt(&isInt);
        double d = text.AsDouble(&isNum);
        out = isInt ? Value(i) : isNum ? Value(d) : text;
      }
      break;
    }
    default:
      break;
  }
  // The parser counts lines from 0, messages from 1.
  out.SetWhere(where + ":" + std::to_string(node.Mark().line + 1));
  return out;
}

// A missing folder leaves the maps empty without an error. When two names differ only in letter
// case, or sit in different subfolders, the clash is logged and the file visited last wins.
void IndexFolder(const fs::path& root, std::map<std::string, fs::path>& byName,
                 std::map<std::string, std::string>& names) {
  std::error_code ec;
  if (!fs::is_directory(root, ec)) return;
  for (auto& entry : fs::recursive_directory_iterator(root, ec)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".yaml") continue;
    std::string name = entry.path().stem().string();
    std::string key = Lower(name);
    if (byName.count(key))
      log::Error(entry.path().string() + ": a second file named " + name + " (the first is " +
                 byName[key].string() + ")");
    byName[key] = entry.path();
    names[key] = name;
  }
}
}  // namespace

std::optional<Value> ParseYaml(const std::string& text, const std::string& where,
                               std::string* error) {
  try {
    return Convert(YAML::Load(text), where);
  } catch (const YAML::Exception& e) {
    if (error) *error = where + ":" + std::to_string(e.mark.line + 1) + ": " + e.msg;
    return std::nullopt;
  }
}

Content& Content::Get() {
  static Content content;
  return content;
}

// Clearing the cache invalidates every pointer LoadYaml has handed out; holders can notice by
// comparing generation().
void Content::SetRoots(fs::path sources, fs::path baked) {
  sources_ = std::move(sources);
  baked_ = std::move(baked);
  yaml_.clear();
  ++generation_;
  Index();
}

void Content::Index() {
  scenes_.clear();
  templates_.clear();
  sceneNames_.clear();
  templateNames_.clear();
  IndexFolder(sources_ / "scenes", scenes_, sceneNames_);
  IndexFolder(sources_ / "templates", templates_, templateNames_);
}

std::optional<fs::path> Content::ScenePath(std::string_view name) const {
  auto it = scenes_.find(Lower(name));
  if (it == scenes_.end()) return std::nullopt;
  return it->second;
}

std::optional<fs::path> Content::TemplatePath(std::string_view name) const {
  auto it = templates_.find(Lower(name));
  if (it == templates_.end()) return std::nullopt;
  return it->second;
}

std::vector<std::string> Content::SceneNames() const {
  std::vector<std::string> out;
  // Sorted by the lower-case key, but returned in the file's own spelling.
  for (auto& [k, v] : sceneNames_) out.push_back(v);
  return out;
}

std::vector<std::string> Content::TemplateNames() const {
  std::vector<std::string> out;
  for (auto& [k, v] : templateNames_) out.push_back(v);
  return out;
}

std::string Content::Relative(const fs::path& file) const {
  std::error_code ec;
  fs::path rel = fs::relative(file, sources_, ec);
  // Falls back to the full path when no relative one can be formed.
  return ec || rel.empty() ? file.string() : rel.string();
}

const Value* Content::LoadYaml(const fs::path& file) {
  std::string key = file.string();
  if (auto it = yaml_.find(key); it != yaml_.end()) return &it->second;
  std::ifstream in(file);
  if (!in) {
    log::Error(Relative(file) + ": cannot be read");
    return nullptr;
  }
  std::stringstream text;
  text << in.rdbuf();
  std::string error;
  auto value = ParseYaml(text.str(), Relative(file), &error);
  if (!value) {
    log::Error(error);
    return nullptr;
  }
  // Map entries do not move on insertion, so the pointer outlives later loads. Failures are not
  // cached: the next request reads the file again.
  return &yaml_.emplace(key, std::move(*value)).first->second;
}

}  // namespace sg
