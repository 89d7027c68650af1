/*
 * Holds the process's one render plugin behind a mutex, starting with the desktop one.
 */
#include "engine/render/render_plugin.h"

#include <mutex>

namespace sg {
namespace {
std::mutex& PluginMutex() {
  static std::mutex mutex;
  return mutex;
}
std::shared_ptr<RenderPlugin>& Current() {
  // Allocated once and never freed, so it outlives static destruction.
  static auto* plugin = new std::shared_ptr<RenderPlugin>(std::make_shared<DesktopRenderPlugin>());
  return *plugin;
}
}  // namespace

DesktopRenderPlugin::DesktopRenderPlugin() {
  // The one renderer draws with OpenGL ES 3.0, on the main thread.
  info.vendor = "desktop";
  info.name = "OpenGL ES 3.0 renderer";
  info.version = "OpenGL ES 3.0";
  info.deviceType = kGraphicsOpenGLES3;
  info.engineVersion = "small-gestures";
}

std::shared_ptr<RenderPlugin> render_plugin() {
  // The caller gets its own shared pointer, which keeps a plugin alive after it is replaced.
  std::lock_guard lock(PluginMutex());
  return Current();
}

void SetRenderPlugin(std::shared_ptr<RenderPlugin> plugin) {
  std::lock_guard lock(PluginMutex());
  // Null restores a fresh desktop plugin, so the current one is never null.
  Current() = plugin ? std::move(plugin) : std::make_shared<DesktopRenderPlugin>();
}

}  // namespace sg
