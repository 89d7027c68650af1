// Builds objects from content: whole scenes from `scenes/**/<Name>.yaml`, and copies of templates
// from `templates/**/<Name>.yaml`. An object is written as
//
//   - name: Lamp
//     position: [1.5, -2]        # world units; z, rotation (degrees) and scale are optional
//     active: false
//     Sprite: {sprite: home/livingroom/lamp}    # a component: its type, then its fields
//     Lamp: {Glow: LampGlow}                    # fields that name objects take a name or path
//     children: [...]
//   - template: AnswerButton    # a copy of a template, with its own name, place and fields
//     name: Answer1
//     Button: {onClick: [Controller, Choose, 1]}
//
// Bad content is reported as "file:line: message" through the log, and building goes on.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/field_traits.h"
#include "engine/scene/value.h"

namespace sg {

class Application;
class Object;
class Scene;

// A template, loaded once and copied as often as asked.
class Template {
 public:
  Template(std::string name, Value node) : name_(std::move(name)), node_(std::move(node)) {}
  const std::string& name() const { return name_; }
  const Value& node() const { return node_; }

 private:
  std::string name_;
  Value node_;  // its own copy: the content's file cache may be dropped
};

// The template of that name, or null (and an error) when there is none.
const Template* FindTemplate(std::string_view name);

// Makes a copy under `parent` (or at the scene's roots) and wakes it, as a scene load would.
Object* Instantiate(const Template& t, Object* parent = nullptr);
Object* Instantiate(std::string_view templateName, Object* parent = nullptr);

// The application's scene builder: builds the named scene from its file. False when none exists.
bool BuildSceneFromContent(Application& app, Scene& scene, std::string_view name);

// Content errors seen while building, since start or the last reset (playtest check reads it).
int ContentErrorCount();
void ResetContentErrors();
void ReportContentError(const Value& at, const std::string& message);

// A scene named in a field (`nextscene: Reminder`): content that names a scene that does not
// exist fails the content check where it is written, not when a player gets there.
struct SceneName {
  std::string name;
  operator const std::string&() const { return name; }
};
template <>
struct FieldTraits<SceneName> {
  static const char* Name() { return "scene"; }
  static bool Set(SceneName& out, const Value& v, Resolver& r);
};

// A template named in a field: `Store: GoodStore`.
struct TemplateRef {
  const Template* t = nullptr;
  explicit operator bool() const { return t != nullptr; }
};
template <>
struct FieldTraits<TemplateRef> {
  static const char* Name() { return "template"; }
  static bool Set(TemplateRef& out, const Value& v, Resolver& r);
};

}  // namespace sg
