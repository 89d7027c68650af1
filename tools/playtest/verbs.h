// The verbs of playtest. Each returns the process status: 0 when all is well.
#pragma once

#include <string>
#include <vector>

#include "route.h"

namespace sg {

struct CommonOptions {
  std::string dataDir, settings, language;
  uint64_t seed = 1;
  int fps = 60;
  glm::ivec2 size{1280, 720};
  bool sound = false;  // routes only: heard on the sound device, at real-time pace
  DriverOptions Driver(const std::string& subfolder) const;
};

int RunRoutes(const CommonOptions& o, const std::vector<std::string>& names,
              const std::string& shots, bool list);
int ShootScene(const CommonOptions& o, const std::string& scene, const std::string& out,
               double after);
int CheckContent(const CommonOptions& o);
int Monkey(const CommonOptions& o, const std::string& scene, double minutes);
int Bench(const CommonOptions& o, bool json);
int WriteTextTemplate(const CommonOptions& o, const std::string& out);

}  // namespace sg
