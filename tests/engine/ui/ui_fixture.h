// A screen of 1920x1080 with one canvas at the reference scale, the real pointer dispatch, and
// helpers that build interface objects in code and touch them.
#pragma once

#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/input/pointer.h"
#include "engine/render/painter.h"
#include "engine/test_app.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"

namespace sg::test {

// Keeps what a canvas draws, to look at colours and clips.
class RecordingPainter : public Painter {
 public:
  explicit RecordingPainter(glm::ivec2 screen) { screenSize_ = screen; }
  void Draw(const std::filesystem::path&, const Quad& q) override { quads.push_back(q); }
  void Draw(const std::shared_ptr<const Image>&, const Quad& q) override { quads.push_back(q); }
  void Fill(const Quad& q) override { quads.push_back(q); }
  glm::ivec2 PictureSize(const std::filesystem::path&) override { return {0, 0}; }
  void PushClip(glm::ivec4 r) override { clips.push_back(r); }
  void PopClip() override {}
  std::vector<Quad> quads;
  std::vector<glm::ivec4> clips;
};

class UIFixture {
 public:
  UIFixture() {
    canvasObject = &t.app.CreateObject("Canvas");
    canvas = &canvasObject->Add<Canvas>();
    canvasObject->Add<CanvasScaler>();
  }
  // A plain-colour image with its bottom left at `at` (reference pixels from the bottom left).
  Object& Panel(const std::string& name, glm::vec2 at, glm::vec2 size, Object* parent = nullptr) {
    Object& o = t.app.CreateObject(name, parent ? parent : canvasObject);
    auto& r = o.Add<UIRect>();
    r.anchorMin = r.anchorMax = r.pivot = {0, 0};
    r.anchoredPosition = at;
    r.sizeDelta = size;
    o.Add<UIImage>();
    return o;
  }
  void Frame() {
    t.app.Frame(1.0 / 60);
    t.input.BeginFrame();
  }
  void Press(glm::vec2 p) {
    t.input.PressFinger(0, p);
    Frame();
  }
  void Move(glm::vec2 p) {
    t.input.MoveFinger(0, p);
    Frame();
  }
  void Release(glm::vec2 p) {
    t.input.ReleaseFinger(0, p);
    Frame();
  }
  void Tap(glm::vec2 p) {
    Press(p);
    Release(p);
  }

  TestApp t;
  PointerDispatch dispatch{t.app};
  Object* canvasObject;
  Canvas* canvas;
};

}  // namespace sg::test
