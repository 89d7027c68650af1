#include "levels/chapter1/register.h"

#include "levels/chapter1/level01_studio.h"
#include "levels/chapter1/level06_common_interests.h"
#include "levels/chapter1/level06_common_point.h"
#include "levels/chapter1/level07_argument.h"
#include "levels/chapter1/level07_talk_bubble.h"
#include "levels/chapter1/level10_letter.h"

namespace sg {

void RegisterChapter1Types(TypeRegistry& r) {
  r.Add<LevelController_1>("LevelController_1");
  r.Add<LevelController_6>("LevelController_6");
  r.Add<CommonPointController>("CommonPointController");
  r.Add<LevelController_7>("LevelController_7");
  r.Add<TalkBubbleController>("TalkBubbleController");
  r.Add<LevelController_10>("LevelController_10");
}

}  // namespace sg
