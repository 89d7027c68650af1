// How a chapter 2 level leaves once its story has decided: on to the next level when the
// story's "IsSuccess" holds, else the chapter breaks off here: the level's number is recorded
// for the endings and the ending scene loads.
#pragma once

namespace sg {

class Flowchart;

void LeaveByStory(const Flowchart* story, const char* next, int breakLevel, const char* ending);

}  // namespace sg
