// Baked sprites. The bake turns each sheet (one SVG drawn as the whole picture) into an atlas
// picture and a description that says, for every group, where it lies in the atlas and where it
// was drawn on the sheet. Sprites are named "<folder>/<sheet>/<group>".
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace sg {

// Sheet pixels per world unit.
inline constexpr float kPixelsPerUnit = 100;

struct SpriteFrame {
  std::string name;
  std::filesystem::path page;        // the atlas picture
  glm::ivec4 atlasRect{0};           // x, y, width, height in atlas pixels, from the top left
  glm::vec4 sheetRect{0};            // x, y, width, height in sheet pixels, from the top left
  glm::vec4 solidRect{0};            // the part that is wholly opaque, likewise; zero size: none
  std::vector<glm::vec4> moreSolid;  // more such parts not overlapping it (a frame's sides)
  glm::vec2 pivot{0};                // the sheet point it turns and scales about
  float bakeScale = 1;               // atlas pixels per sheet pixel
  float slice = 0;                   // border kept when the sprite stretches, in sheet pixels
  bool hidden = false;               // left out of the sheet's first look
  bool clip = false;                 // cut at the sheet's edge
  int order = 0;                     // place among the sheet's groups, back to front
  bool portrait = false;
  glm::vec2 origin{960, 540};  // the sheet point at the world's origin
  float pixelsPerUnit = kPixelsPerUnit;

  // Where the pivot stands in the world when the sprite sits at its place on the sheet.
  glm::vec2 worldPivot() const;
  // The drawing's rectangle around its pivot, in world units: left, bottom, width, height.
  glm::vec4 localRect() const;
  // The same for its wholly opaque part.
  glm::vec4 localSolidRect() const;
};

class SpriteLibrary {
 public:
  static SpriteLibrary& Get();

  // The sprite of that name, loading its sheet on first use from `<baked>/art/`. A name that
  // does not resolve logs one error and gives null.
  const SpriteFrame* Find(std::string_view name);
  // Every sprite of one sheet ("home/livingroom"), in the sheet's order; empty when none.
  std::vector<const SpriteFrame*> Sheet(std::string_view sheet);
  void Clear();  // forgets what was loaded (the content roots changed)

 private:
  struct LoadedSheet {
    bool ok = false;
    std::vector<std::unique_ptr<SpriteFrame>> frames;
  };
  LoadedSheet& Load(const std::string& sheet);
  std::map<std::string, LoadedSheet, std::less<>> sheets_;
  std::map<std::string, bool, std::less<>> reported_;
};

// Reads one sheet description. False, with a message, when the file is not one.
bool ReadSpriteSheet(const std::filesystem::path& file, std::vector<SpriteFrame>& out,
                     std::string* error);

}  // namespace sg
