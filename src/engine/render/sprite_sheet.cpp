// Loading the bake's sheet descriptions. The whole format is read here:
//
//   {"sheet": "home/livingroom", "orientation": "landscape", "size": [1920, 1080],
//    "origin": [960, 540], "pixels_per_unit": 100, "alpha": "straight",
//    "pages": ["livingroom.png"],
//    "sprites": [{"name": "home/livingroom/lamp", "order": 3, "page": 0,
//                 "atlas": [x, y, w, h], "rect": [x, y, w, h], "pivot": [x, y],
//                 "scale": 1, "slice": 0, "hidden": false, "clip": false,
//                 "solid": [x, y, w, h], "more_solid": [[x, y, w, h]]}]}
//
// `atlas` is in the page's pixels, `rect`, `pivot` and the wholly opaque parts (`solid` the
// largest, `more_solid` others beside it, both optional) in sheet pixels; all count from the top
// left. Pages lie beside the description.
#include "engine/render/sprite_sheet.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/scene/content.h"
#include "engine/scene/log.h"

namespace sg {
namespace {
using nlohmann::json;

template <int N>
glm::vec<N, float> ReadVec(const json& j, const char* key, glm::vec<N, float> fallback) {
  auto it = j.find(key);
  if (it == j.end() || !it->is_array() || it->size() != N) return fallback;
  glm::vec<N, float> v;
  for (int i = 0; i < N; ++i) v[i] = (*it)[i].get<float>();
  return v;
}

std::filesystem::path PagePath(const json& pages, int index, const std::filesystem::path& dir) {
  if (!pages.is_array() || index < 0 || index >= int(pages.size())) return {};
  const json& p = pages[index];
  if (p.is_string()) return dir / p.get<std::string>();
  if (p.is_object() && p.contains("file")) return dir / p["file"].get<std::string>();
  return {};
}
}  // namespace

glm::vec2 SpriteFrame::worldPivot() const {
  return {(pivot.x - origin.x) / pixelsPerUnit, (origin.y - pivot.y) / pixelsPerUnit};
}

namespace {
glm::vec4 AroundPivot(const SpriteFrame& f, glm::vec4 sheet) {
  // Sheet y runs down, world y up: the bottom edge is the rectangle's larger y.
  float left = (sheet.x - f.pivot.x) / f.pixelsPerUnit;
  float bottom = (f.pivot.y - (sheet.y + sheet.w)) / f.pixelsPerUnit;
  return {left, bottom, sheet.z / f.pixelsPerUnit, sheet.w / f.pixelsPerUnit};
}
}  // namespace

glm::vec4 SpriteFrame::localRect() const { return AroundPivot(*this, sheetRect); }
glm::vec4 SpriteFrame::localSolidRect() const { return AroundPivot(*this, solidRect); }

bool ReadSpriteSheet(const std::filesystem::path& file, std::vector<SpriteFrame>& out,
                     std::string* error) {
  std::ifstream in(file);
  if (!in) {
    if (error) *error = "cannot open " + file.string();
    return false;
  }
  try {
    json j = json::parse(in);
    bool portrait = j.value("orientation", std::string("landscape")) == "portrait";
    glm::vec2 origin =
        ReadVec<2>(j, "origin", portrait ? glm::vec2(540, 960) : glm::vec2(960, 540));
    float ppu = j.value("pixels_per_unit", kPixelsPerUnit);
    if (ppu <= 0) throw std::runtime_error("pixels_per_unit must be above 0");
    const json& pages = j.contains("pages") ? j["pages"] : json::array();
    for (const json& s : j.at("sprites")) {
      SpriteFrame f;
      f.name = s.at("name").get<std::string>();
      f.page = PagePath(pages, s.value("page", 0), file.parent_path());
      f.atlasRect = glm::ivec4(ReadVec<4>(s, "atlas", glm::vec4(0)));
      f.sheetRect = ReadVec<4>(s, "rect", glm::vec4(0));
      f.solidRect = ReadVec<4>(s, "solid", glm::vec4(0));
      if (auto more = s.find("more_solid"); more != s.end() && more->is_array())
        for (const json& r : *more)
          if (r.is_array() && r.size() == 4)
            f.moreSolid.emplace_back(r[0].get<float>(), r[1].get<float>(), r[2].get<float>(),
                                     r[3].get<float>());
      glm::vec2 centre(f.sheetRect.x + f.sheetRect.z / 2, f.sheetRect.y + f.sheetRect.w / 2);
      f.pivot = ReadVec<2>(s, "pivot", centre);
      f.bakeScale = s.value("scale", 1.f);
      f.slice = s.value("slice", 0.f);
      f.hidden = s.value("hidden", false);
      f.order = s.value("order", int(out.size()));
      f.clip = s.value("clip", false);
      f.portrait = portrait;
      f.origin = origin;
      f.pixelsPerUnit = ppu;
      if (f.page.empty()) throw std::runtime_error("sprite " + f.name + " names no atlas page");
      out.push_back(std::move(f));
    }
  } catch (const std::exception& e) {
    if (error) *error = file.string() + ": " + e.what();
    return false;
  }
  return true;
}

SpriteLibrary& SpriteLibrary::Get() {
  static SpriteLibrary library;
  return library;
}

void SpriteLibrary::Clear() {
  sheets_.clear();
  reported_.clear();
}

SpriteLibrary::LoadedSheet& SpriteLibrary::Load(const std::string& sheet) {
  if (auto it = sheets_.find(sheet); it != sheets_.end()) return it->second;
  LoadedSheet& loaded = sheets_[sheet];
  auto file = Content::Get().baked() / "art" / (sheet + ".json");
  std::vector<SpriteFrame> frames;
  std::string error;
  if (!ReadSpriteSheet(file, frames, &error)) {
    log::Error("sprite sheet " + sheet + ": " + error);
    return loaded;
  }
  loaded.ok = true;
  for (auto& f : frames) loaded.frames.push_back(std::make_unique<SpriteFrame>(std::move(f)));
  return loaded;
}

const SpriteFrame* SpriteLibrary::Find(std::string_view name) {
  size_t slash = name.rfind('/');
  if (slash != std::string_view::npos && slash > 0) {
    LoadedSheet& sheet = Load(std::string(name.substr(0, slash)));
    for (auto& f : sheet.frames)
      if (f->name == name) return f.get();
  }
  if (!reported_.count(name)) {
    reported_.emplace(std::string(name), true);
    log::Error("no sprite named \"" + std::string(name) + "\"");
  }
  return nullptr;
}

std::vector<const SpriteFrame*> SpriteLibrary::Sheet(std::string_view sheet) {
  std::vector<std::pair<const SpriteFrame*, size_t>> keyed;
  for (auto& f : Load(std::string(sheet)).frames) keyed.push_back({f.get(), keyed.size()});
  std::sort(keyed.begin(), keyed.end(), [](auto& a, auto& b) {
    return a.first->order != b.first->order ? a.first->order < b.first->order : a.second < b.second;
  });
  std::vector<const SpriteFrame*> out;
  for (auto& k : keyed) out.push_back(k.first);
  return out;
}

}  // namespace sg
