/*
 * Loads the next scene on success; a null story counts as no success, and the break level is
 * stored before the ending is requested.
 */
#include "levels/chapter2/story_exit.h"

#include "core/game_controller.h"
#include "engine/scene/application.h"
#include "engine/story/flowchart.h"

namespace sg {

void LeaveByStory(const Flowchart* story, const char* next, int breakLevel, const char* ending) {
  if (story && story->GetBooleanVariable("IsSuccess")) {
    Application::Current().LoadScene(next);
    return;
  }
  GameController::instance().Chapter2EndLevel = breakLevel;
  Application::Current().LoadScene(ending);
}

}  // namespace sg
