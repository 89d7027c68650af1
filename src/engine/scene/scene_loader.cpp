/*
 * Turns content maps into live objects in two passes: Build creates objects and components and
 * queues their field maps, then SetFields writes the fields, once the objects they may name exist.
 * Instantiate and BuildSceneFromContent each make one Builder per build and run both passes in
 * that order. Errors in content are counted and logged through ReportContentError, and the builder
 * skips the bad part and carries on.
 */
#include "engine/scene/scene_loader.h"

#include <cctype>
#include <map>
#include <memory>
#include <vector>

#include "engine/scene/application.h"
#include "engine/scene/component.h"
#include "engine/scene/content.h"
#include "engine/scene/log.h"

namespace sg {
namespace {

int g_contentErrors = 0;

// Object keys that are not components.
bool IsObjectKey(const std::string& k) {
  // Apply reports other lowercase keys as unknown, so a new object key has to be listed here as
  // well as handled there.
  return k == "name" || k == "position" || k == "rotation" || k == "scale" || k == "active" ||
         k == "layer" || k == "tag" || k == "children" || k == "template";
}

// Fields are set once every object of the build exists, so that any may name any other.
struct PendingFields {
  Ref<Component> component;
  // Points into the content tree, which must stay alive and unchanged until SetFields has run.
  const Value* fields;
  Ref<Object> context;  // the template copy the fields were written in, if any
};

class Builder : public Resolver {
 public:
  Builder(Scene& scene) : scene_(scene) {}

  Object* Build(const Value& node, Object* parent, Object* context, int depth) {
    // Child levels and template expansions both add one to the depth, so a template that contains
    // itself stops at depth 33 instead of recursing for ever.
    if (depth > 32) {
      Fail(node, "templates nest too deep (a template that contains itself?)");
      return nullptr;
    }
    if (!node.IsMap()) {
      Fail(node, "expected an object, found " + node.Describe());
      return nullptr;
    }
    Object* object = nullptr;
    if (node.Has("template")) {
      std::string name = node["template"].AsString();
      const Template* t = FindTemplate(name);
      if (!t) {
        Fail(node["template"], "no template named \"" + name + "\"");
        return nullptr;
      }
      // The template's node is built first, so that the keys written beside "template" are applied
      // afterwards and override it. The null context makes the copy its own scope for names.
      object = Build(t->node(), parent, nullptr, depth + 1);
      if (!object) return nullptr;
      context = object;
    } else {
      object = &scene_.CreateObject(node.Has("name") ? node["name"].AsString() : "Object", parent);
    }
    // An object built with no context becomes the context of its whole subtree, so names written
    // there are looked up inside it first.
    Apply(node, *object, context ? context : object, depth);
    return object;
  }

  void Apply(const Value& node, Object& object, Object* context, int depth) {
    if (node.Has("name")) object.SetName(node["name"].AsString());
    auto& t = object.transform();
    glm::vec3 v = t.localPosition();
    if (node.Has("position") && detail::SetVector(&v[0], 3, node["position"], *this))
      t.SetLocalPosition(v);
    if (node.Has("rotation")) {
      // A single number is a turn about z: 90 gives (0, 0, 90) degrees. Otherwise the current
      // angles are the starting value that SetVector works on.
      v = node["rotation"].IsNumber() ? glm::vec3(0, 0, node["rotation"].AsDouble())
                                      : t.localEulerAngles();
      if (node["rotation"].IsNumber() || detail::SetVector(&v[0], 3, node["rotation"], *this))
        t.SetLocalEulerAngles(v);
    }
    if (node.Has("scale")) {
      v = t.localScale();
      if (node["scale"].IsNumber())
        t.SetLocalScale(glm::vec3(float(node["scale"].AsDouble())));
      else if (detail::SetVector(&v[0], 3, node["scale"], *this))
        t.SetLocalScale(v);
    }
    if (node.Has("active") && !node["active"].AsBool()) object.SetActive(false);
    if (node.Has("layer")) object.layer = int(node["layer"].AsInt());
    if (node.Has("tag")) object.tag = node["tag"].AsString();

    for (const auto& [key, value] : node.AsMap()) {
      if (IsObjectKey(key)) continue;
      if (key.empty() || !std::isupper(static_cast<unsigned char>(key[0]))) {
        Fail(value, "unknown key \"" + key + "\" (components start with a capital letter)");
        continue;
      }
      const TypeInfo* type = TypeRegistry::Get().Find(key);
      if (!type || !type->create) {
        Fail(value, "no component type named \"" + key + "\"");
        continue;
      }
      // A template copy that already has the component takes the fields as overrides.
      Component* c = nullptr;
      for (auto& existing : object.components())
        if (&existing->type() == type) c = existing.get();
      if (!c) c = &object.AddOfType(*type);
      // A null value, as in a bare "Sprite:", adds the component but queues nothing, so SetFields
      // neither sets fields nor runs checks for it.
      if (value.IsMap())
        pending_.push_back({Ref<Component>(c), &value, Ref<Object>(context)});
      else if (!value.IsNull())
        Fail(value, key + " takes a map of fields");
    }
    // Build makes a new object for each entry, so children written on a template copy join the
    // ones the template already gave it.
    for (const Value& child : node["children"].AsList()) Build(child, &object, context, depth + 1);
  }

  // Entries run in the order Apply queued them. A template's fields come before the overrides of
  // its copy, so the overrides are written last and win.
  void SetFields() {
    for (auto& p : pending_) {
      Component* c = p.component.get();
      if (!c) continue;
      context_ = p.context.get();
      owner_ = &c->object();
      for (const auto& [name, value] : p.fields->AsMap()) {
        const FieldInfo* f = c->type().FindField(name);
        if (!f && name == "enabled") {  // every component may start switched off
          bool ok = false;
          bool on = value.AsBool(&ok);
          if (ok)
            c->SetEnabled(on);
          else
            Fail(value, "expected true or false, found " + value.Describe());
          continue;
        }
        if (!f) {
          Fail(value, c->type().name + " has no field \"" + name + "\"");
          continue;
        }
        f->set(*c, value, *this);
      }
      // Checks wait until the whole entry is set, as they may compare fields. They run for the
      // type and then its bases, once per entry, so a component with template fields and overrides
      // is checked after each.
      for (const TypeInfo* t = &c->type(); t; t = t->base)
        for (const ContentCheck& check : t->checks) check(*c, *p.fields, *this);
    }
    context_ = nullptr;
    owner_ = nullptr;
    pending_.clear();
  }

  // Searches from near to far: the context itself, the objects below it, the scene, then the
  // persistent objects. Two copies of a template that each hold a "LampGlow" therefore each find
  // their own.
  Object* FindObject(std::string_view path) override {
    if (context_) {
      if (context_->name() == path) return context_;
      if (Object* o = context_->Find(path)) return o;
    }
    if (Object* o = scene_.Find(path)) return o;
    return Application::Current().persistent().Find(path);
  }
  const Template* FindTemplate(std::string_view name) override { return sg::FindTemplate(name); }
  void Fail(const Value& at, std::string message) override { ReportContentError(at, message); }
  Object* Owner() override { return owner_; }

 private:
  Scene& scene_;
  Object* context_ = nullptr;
  Object* owner_ = nullptr;
  std::vector<PendingFields> pending_;
};

std::map<std::string, std::unique_ptr<Template>>& Templates() {
  static std::map<std::string, std::unique_ptr<Template>> templates;
  return templates;
}
}  // namespace

void ReportContentError(const Value& at, const std::string& message) {
  ++g_contentErrors;
  log::Error((at.where().empty() ? std::string("content") : at.where()) + ": " + message);
}
int ContentErrorCount() { return g_contentErrors; }
void ResetContentErrors() { g_contentErrors = 0; }

const Template* FindTemplate(std::string_view name) {
  auto path = Content::Get().TemplatePath(name);
  if (!path) return nullptr;
  auto& cache = Templates();
  static int generation = -1;
  // Clearing destroys the cached templates, so a pointer returned earlier is good only while the
  // generation stays the same.
  if (generation != Content::Get().generation()) {
    cache.clear();  // new content roots: the old templates are of another tree
    generation = Content::Get().generation();
  }
  // Keyed by file path rather than by name, so names that lead to the same file share one
  // template.
  std::string key = path->string();
  if (auto it = cache.find(key); it != cache.end()) return it->second.get();
  const Value* node = Content::Get().LoadYaml(*path);
  if (!node) return nullptr;
  auto t = std::make_unique<Template>(path->stem().string(), *node);
  return cache.emplace(key, std::move(t)).first->second.get();
}

Object* Instantiate(const Template& t, Object* parent) {
  auto& app = Application::Current();
  // A copy belongs to its parent's scene, which need not be the application's current one.
  Scene& scene = parent ? parent->scene() : app.scene();
  Builder builder(scene);
  app.BeginBuild();
  Object* root = builder.Build(t.node(), parent, nullptr, 0);
  // Fields must be set before EndBuild, which finishes the build. Both calls are made even when
  // root is null, so that BeginBuild is matched.
  builder.SetFields();
  app.EndBuild(root);
  return root;
}

Object* Instantiate(std::string_view name, Object* parent) {
  const Template* t = FindTemplate(name);
  if (!t) {
    log::Error("no template named \"" + std::string(name) + "\"");
    return nullptr;
  }
  return Instantiate(*t, parent);
}

// False means the scene file was not found or did not load. Errors inside its objects are
// reported, yet the result is still true.
bool BuildSceneFromContent(Application& app, Scene& scene, std::string_view name) {
  auto path = Content::Get().ScenePath(name);
  if (!path) return false;
  const Value* node = Content::Get().LoadYaml(*path);
  if (!node) return false;
  // One builder serves all the roots, so a field in the first object can name something in the
  // last.
  Builder builder(scene);
  for (const Value& object : (*node)["objects"].AsList())
    builder.Build(object, nullptr, nullptr, 0);
  builder.SetFields();
  return true;
}

bool FieldTraits<SceneName>::Set(SceneName& out, const Value& v, Resolver& r) {
  out.name = v.AsString();
  // An empty name passes without a lookup, so a field may say that there is no scene.
  if (out.name.empty() || Content::Get().ScenePath(out.name)) return true;
  r.Fail(v, "no scene named \"" + out.name + "\"");
  return false;
}

// Null clears the reference and succeeds. A name that is not found also leaves it null, but is
// reported and returns false.
bool FieldTraits<TemplateRef>::Set(TemplateRef& out, const Value& v, Resolver& r) {
  out.t = nullptr;
  if (v.IsNull()) return true;
  std::string name = v.AsString();
  out.t = r.FindTemplate(name);
  if (!out.t) r.Fail(v, "no template named \"" + name + "\"");
  return out.t != nullptr;
}

}  // namespace sg
