// Native code run at points of the drawing (render-plugin events), alone or recorded in a named
// command buffer, and what the graphics device tells about itself. On the desktop the main
// thread draws, so an event runs there at once; a phone port runs it on its render thread.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace sg {

using RenderEventFunc = void (*)(int32_t eventId);

// The engine's codes for the graphics API.
inline constexpr int32_t kGraphicsOpenGLES2 = 8;
inline constexpr int32_t kGraphicsOpenGLES3 = 11;

struct GraphicsDeviceInfo {
  std::string vendor, name, version;
  int32_t deviceType = kGraphicsOpenGLES3;
  int32_t memorySize = 0;  // MB
  bool multiThreaded = false;
  int32_t renderTargetCount = 1;
  std::string engineVersion;
};

class RenderCommandBuffer {
 public:
  explicit RenderCommandBuffer(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }
  void IssuePluginEvent(RenderEventFunc func, int32_t eventId) {
    events_.emplace_back(func, eventId);
  }
  const std::vector<std::pair<RenderEventFunc, int32_t>>& events() const { return events_; }

 private:
  std::string name_;
  std::vector<std::pair<RenderEventFunc, int32_t>> events_;
};

class RenderPlugin {
 public:
  virtual ~RenderPlugin() = default;
  virtual void IssuePluginEvent(RenderEventFunc func, int32_t eventId) = 0;
  virtual GraphicsDeviceInfo DeviceInfo() const = 0;
};

std::shared_ptr<RenderPlugin> render_plugin();  // a DesktopRenderPlugin unless one was set
void SetRenderPlugin(std::shared_ptr<RenderPlugin> plugin);

class DesktopRenderPlugin : public RenderPlugin {
 public:
  DesktopRenderPlugin();
  void IssuePluginEvent(RenderEventFunc func, int32_t eventId) override {
    if (func) func(eventId);
  }
  GraphicsDeviceInfo DeviceInfo() const override { return info; }

  GraphicsDeviceInfo info;
};

}  // namespace sg
