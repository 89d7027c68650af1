// Where content lives: the text sources (scenes, templates, stories, texts) and what the bake
// made of pictures and sound. Names are found by the rules of docs/content.md.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/value.h"

namespace sg {

class Content {
 public:
  static Content& Get();

  // `sources` holds scenes/, templates/, stories/, locale/; `baked` holds art/ and sound/.
  void SetRoots(std::filesystem::path sources, std::filesystem::path baked);
  const std::filesystem::path& sources() const { return sources_; }
  const std::filesystem::path& baked() const { return baked_; }

  // Scenes and templates by name, in any letter case.
  std::optional<std::filesystem::path> ScenePath(std::string_view name) const;
  std::optional<std::filesystem::path> TemplatePath(std::string_view name) const;
  std::vector<std::string> SceneNames() const;  // as written in their file names
  std::vector<std::string> TemplateNames() const;

  // A YAML file as a value tree, every node knowing its file and line. Parsed once.
  // A file that does not parse gives nullopt, after logging where it broke.
  const Value* LoadYaml(const std::filesystem::path& file);

  // Changes whenever the roots do, so that caches built on the old content start afresh.
  int generation() const { return generation_; }

  // The path relative to the sources, for messages ("scenes/startup/Reminder.yaml").
  std::string Relative(const std::filesystem::path& file) const;

 private:
  void Index();
  std::filesystem::path sources_, baked_;
  std::map<std::string, std::filesystem::path> scenes_, templates_;  // lower-case name -> file
  std::map<std::string, std::string> sceneNames_, templateNames_;
  std::map<std::string, Value> yaml_;
  int generation_ = 0;
};

// Parses YAML text into a value tree; `where` names the file for the nodes' line marks.
std::optional<Value> ParseYaml(const std::string& text, const std::string& where,
                               std::string* error);

}  // namespace sg
