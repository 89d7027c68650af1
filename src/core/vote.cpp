// The true ending's vote, handed to the cloud link the online services provide.
#include <string>

#include "core/game_controller.h"
#include "engine/scene/application.h"
#include "engine/scene/log.h"

namespace sg {

void GameController::Vote(int voteid) {
  auto* link = Application::Current().Find<CloudSaveLink>();
  if (link)
    link->Vote(voteid);
  else
    log::Info("Vote " + std::to_string(voteid) + " (no cloud services here)");
}

}  // namespace sg
