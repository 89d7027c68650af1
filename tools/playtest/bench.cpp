// playtest bench: for each scene, how long it takes to load, how long a frame takes (the game's
// logic, and drawing on this machine's GL), and how much memory the process holds.
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>

#include "engine/render/renderer.h"
#include "engine/scene/log.h"
#include "session.h"

namespace sg {
namespace {
using Wall = std::chrono::steady_clock;
double Ms(Wall::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// What the process holds, after handing back to the system what the allocator keeps spare.
double ResidentMiB() {
  malloc_trim(0);
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double P95(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, size_t(double(v.size()) * 0.95))];
}

struct Row {
  std::string scene;
  double loadMs, logicMs, drawMs, frameMs, mib;
};

// One game going through every scene in turn, as a long evening of play does, each scene drawn
// for a second; twice. What the first pass leaves held is the game's working set; the second
// pass must end where the first did, or each visit leaks.
struct Passes {
  double firstMiB = 0, secondMiB = 0;
};

Passes TwoPasses(const CommonOptions& o, const std::vector<std::string>& scenes) {
  Passes out;
  auto s = Session::Open(o, "bench-passes");
  if (!s || scenes.empty()) return out;
  Application& app = s->game->app();
  for (int pass = 0; pass < 2; ++pass) {
    for (const std::string& name : scenes) {
      if (!app.LoadSceneNow(name)) continue;
      for (int i = 0; i < 60 && !app.quitRequested(); ++i) {
        s->host->Step(app, 1);
        s->host->Capture();  // each frame drawn, so that the last scene's pictures are let go
      }
      if (app.quitRequested()) return out;
    }
    (pass == 0 ? out.firstMiB : out.secondMiB) = ResidentMiB();
  }
  return out;
}
}  // namespace

int Bench(const CommonOptions& o, bool json) {
  std::vector<Row> rows;
  log::SetEcho(false);
  // The first picture: from a new game to the first frame drawn, as a player waits for it.
  double firstPicture = 0;
  {
    auto t0 = Wall::now();
    auto s = Session::Open(o, "bench-first");
    if (!s) return 2;
    s->Boot("Launch");
    s->host->Step(s->game->app(), 1);
    s->host->Capture();
    firstPicture = Ms(Wall::now() - t0);
  }
  const std::vector<std::string> scenes = AllScenes(o);
  for (const std::string& name : scenes) {
    auto s = Session::Open(o, "bench");
    if (!s) return 2;
    auto t0 = Wall::now();
    if (!s->Boot(name)) continue;
    double load = Ms(Wall::now() - t0);
    Application& app = s->game->app();
    s->host->Capture();  // the first picture sets drawing up
    std::vector<double> logic, draw, frame;
    for (int i = 0; i < 120 && !app.quitRequested() && app.scene().name() == name; ++i) {
      auto a = Wall::now();
      s->host->Step(app, 1);
      auto b = Wall::now();
      if (app.scene().name() != name) break;  // it moved on: that frame measured another scene
      if (Renderer* r = s->host->renderer()) {
        r->DrawOffscreen(s->host->ScreenSize());
        r->Finish();
      }
      auto c = Wall::now();
      logic.push_back(Ms(b - a));
      draw.push_back(Ms(c - b));
      frame.push_back(Ms(c - a));
    }
    rows.push_back({name, load, P95(logic), P95(draw), P95(frame), ResidentMiB()});
  }
  Passes passes = TwoPasses(o, scenes);
  log::SetEcho(true);
  if (json) {
    std::printf("[");
    for (size_t i = 0; i < rows.size(); ++i)
      std::printf(
          "%s{\"scene\":\"%s\",\"load_ms\":%.2f,\"logic_ms\":%.3f,\"draw_ms\":%.3f,"
          "\"frame_ms\":%.3f,\"resident_mib\":%.1f}",
          i ? "," : "", rows[i].scene.c_str(), rows[i].loadMs, rows[i].logicMs, rows[i].drawMs,
          rows[i].frameMs, rows[i].mib);
    std::printf("]\n");
    std::printf("{\"first_picture_ms\":%.1f,\"first_pass_mib\":%.1f,\"second_pass_mib\":%.1f}\n",
                firstPicture, passes.firstMiB, passes.secondMiB);
    return 0;
  }
  std::printf("%-28s %9s %9s %9s %9s %9s\n", "scene", "load ms", "logic ms", "draw ms", "frame ms",
              "MiB");
  for (auto& r : rows)
    std::printf("%-28s %9.1f %9.3f %9.2f %9.2f %9.1f\n", r.scene.c_str(), r.loadMs, r.logicMs,
                r.drawMs, r.frameMs, r.mib);
  std::printf("(frame times are the 95th percentile of 120 frames at %dx%d)\n", o.size.x, o.size.y);
  std::printf("first picture: %.1f ms\n", firstPicture);
  std::printf(
      "one game through every scene: %.1f MiB after the first pass, %.1f after the second\n",
      passes.firstMiB, passes.secondMiB);
  return 0;
}

}  // namespace sg
