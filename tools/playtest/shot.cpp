/*
 * Boots one scene, runs the host for the given time, then saves a picture and prints its path.
 * Status 2 means no session, 1 an unbooted scene or failed screenshot.
 */
#include <cstdio>

#include "session.h"

namespace sg {

int ShootScene(const CommonOptions& o, const std::string& scene, const std::string& out,
               double after) {
  auto s = Session::Open(o, "shot");
  if (!s) return 2;
  if (!s->Boot(scene)) {
    std::fprintf(stderr, "playtest: no scene named %s\n", scene.c_str());
    return 1;
  }
  s->host->RunFor(s->game->app(), after);
  std::string error;
  if (!s->host->Screenshot(out, &error)) {
    std::fprintf(stderr, "playtest: %s\n", error.c_str());
    return 1;
  }
  std::printf("%s\n", out.c_str());
  return 0;
}

}  // namespace sg
