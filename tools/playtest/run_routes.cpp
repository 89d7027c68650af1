/*
 * Turns the shared options into a driver's options and plays the chosen routes one after another,
 * each in a data folder named after it. A route fails when it throws or when the error count grew
 * while it ran. The status is 0 when none failed, 1 when some did, and 2 when the arguments are
 * refused before a route starts.
 */
#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "engine/scene/log.h"
#include "verbs.h"

namespace sg {
namespace fs = std::filesystem;

DriverOptions CommonOptions::Driver(const std::string& subfolder) const {
  DriverOptions d;
  fs::path base =
      dataDir.empty() ? fs::temp_directory_path() / "small-gestures-playtest" : fs::path(dataDir);
  d.dataDir = base / subfolder;
  d.settings = settings;
  d.seed = seed;
  d.fps = fps;
  d.size = size;
  d.sound = sound;
  return d;
}

int RunRoutes(const CommonOptions& o, const std::vector<std::string>& names,
              const std::string& shots, bool list) {
  if (list) {
    for (auto& r : Routes()) std::printf("%s\n", r.name.c_str());
    return 0;
  }
  if (!o.language.empty()) {
    // A run of the game starts in Chinese; a route picks its language on the board, as a
    // player does, so a language given here would be silently lost.
    std::fprintf(stderr, "playtest: routes choose their language in the game; drop --language\n");
    return 2;
  }
  // Follows the order of Routes(), not of the command line, and takes a route once even if its
  // name is given twice. No names means all routes.
  std::vector<const Route*> chosen;
  for (auto& r : Routes())
    if (names.empty() || std::find(names.begin(), names.end(), r.name) != names.end())
      chosen.push_back(&r);
  for (auto& n : names)
    if (std::none_of(Routes().begin(), Routes().end(), [&](auto& r) { return r.name == n; })) {
      std::fprintf(stderr, "playtest: no route named %s\n", n.c_str());
      return 2;
    }
  int passed = 0, failed = 0;
  for (const Route* r : chosen) {
    DriverOptions d = o.Driver(r->name);
    if (!shots.empty()) d.shots = fs::path(shots) / r->name;
    // The count runs on across routes, so only the growth belongs to this one: 3 before and 5
    // after is reported as 2 errors.
    int errorsBefore = log::ErrorCount();
    std::vector<std::string> errors;
    auto listening = log::Listen([&](const LogLine& l) {
      if (l.level == LogLevel::Error) errors.push_back(l.text);
    });
    log::SetEcho(false);
    std::string failure;
    try {
      // The driver is built and destroyed inside the try, so an exception from its constructor
      // fails this route only, and errors logged while it is torn down are still counted below.
      Driver driver(d);
      r->run(driver);
    } catch (const std::exception& e) {
      failure = e.what();
    }
    log::SetEcho(true);
    if (failure.empty() && log::ErrorCount() > errorsBefore)
      failure = "the game logged " + std::to_string(log::ErrorCount() - errorsBefore) + " error(s)";
    if (failure.empty()) {
      ++passed;
      std::printf("route %s: passed\n", r->name.c_str());
    } else {
      ++failed;
      std::printf("route %s: FAILED: %s\n", r->name.c_str(), failure.c_str());
      for (auto& e : errors) std::printf("  error: %s\n", e.c_str());
    }
  }
  std::printf("routes: %d passed, %d failed\n", passed, failed);
  return failed == 0 ? 0 : 1;
}

}  // namespace sg
