// A tiny baked sheet for tests: a 16x8 atlas and its description, written into a temporary
// content folder. Its sprites, by name:
//   fix/room/white     opaque white, 200x200 sheet px around the sheet's middle: world (0, 0)
//   fix/room/glass     white at half alpha, 200x200 sheet px one unit to the right: world (1, 0)
//   fix/room/backdrop  opaque paper over the whole 1920x1080 sheet
//   fix/room/lamp      mustard, 300x400 sheet px, pivot at its bottom middle, hidden
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/render/image.h"
#include "engine/render/sprite_sheet.h"
#include "engine/scene/content.h"

namespace sg::test {

class FixtureAtlas {
 public:
  explicit FixtureAtlas(const std::string& tag) {
    root = std::filesystem::temp_directory_path() /
           ("sg-atlas-" + tag + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    auto dir = root / "baked" / "art" / "fix";
    std::filesystem::create_directories(dir);
    Image atlas({16, 8});
    Fill(atlas, {0, 0, 4, 4}, {255, 255, 255, 255});
    Fill(atlas, {4, 0, 4, 4}, {128, 128, 128, 128});  // premultiplied: white at half alpha
    Fill(atlas, {8, 0, 8, 8}, {255, 250, 240, 255});
    Fill(atlas, {0, 4, 4, 4}, {242, 193, 78, 255});
    WritePng(dir / "room.png", atlas, true);
    std::ofstream(dir / "room.json") << R"({
  "sheet": "fix/room", "orientation": "landscape", "alpha": "straight",
  "pages": ["room.png"],
  "sprites": [
    {"name": "fix/room/backdrop", "page": 0, "atlas": [8, 0, 8, 8],
     "rect": [0, 0, 1920, 1080], "solid": [0, 0, 1920, 1080], "order": 0},
    {"name": "fix/room/white", "page": 0, "atlas": [0, 0, 4, 4],
     "rect": [860, 440, 200, 200], "order": 1},
    {"name": "fix/room/glass", "page": 0, "atlas": [4, 0, 4, 4],
     "rect": [960, 440, 200, 200], "order": 2},
    {"name": "fix/room/lamp", "page": 0, "atlas": [0, 4, 4, 4], "rect": [100, 200, 300, 400],
     "pivot": [250, 600], "scale": 0.5, "slice": 12, "hidden": true, "order": 3}
  ]
})";
    Content::Get().SetRoots(root, root / "baked");
    SpriteLibrary::Get().Clear();
  }
  ~FixtureAtlas() {
    SpriteLibrary::Get().Clear();
    std::filesystem::remove_all(root);
  }
  std::filesystem::path root;

 private:
  static void Fill(Image& image, glm::ivec4 r, glm::u8vec4 c) {
    for (int y = r.y; y < r.y + r.w; ++y)
      for (int x = r.x; x < r.x + r.z; ++x) image.Set(x, y, c);
  }
};

}  // namespace sg::test
