/*
 * Runs the level as one routine: OnForeSayDone picks an ending by the result of level 2-2, and
 * both endings first play the same waves of notes. CreateMelody sends a wave and holds the routine
 * until its notes are tapped. The list Melodies gathers the notes of all waves; Update reads it to
 * shade her outline, and the endings use it to clear the notes away. Taps are found by polling
 * IsClicked, while the "MelodyClicked" event only changes his pose.
 */
#include "levels/chapter2/level2_03_overtime.h"

#include <algorithm>
#include <functional>

#include "core/event_hub.h"
#include "core/game_controller.h"
#include "engine/animation/tween.h"
#include "engine/render/sprite.h"
#include "engine/scene/application.h"
#include "engine/scene/log.h"
#include "engine/story/flowchart.h"
#include "engine/story/music_manager.h"
#include "levels/chapter2/level2_03_note.h"
#include "levels/chapter2/story_exit.h"
#include "levels/common/colour_fade.h"

namespace sg {

using L23 = LevelController_23;

namespace {
// Both are white, so a fade from one to the other changes nothing but the alpha.
constexpr glm::vec4 kClear{1, 1, 1, 0}, kSolid{1, 1, 1, 1};
}

void LevelController_23::Describe(Schema<LevelController_23>& s) {
  s.Base<LevelController>();
  s.Field("Melodies_Original", &L23::Melodies_Original);
  s.Field("PathContainer", &L23::PathContainer);
  s.Field("MelodiesStartPos", &L23::MelodiesStartPos);
  s.Field("MelodiesEndPoss", &L23::MelodiesEndPoss);
  s.Field("GirlOutLine", &L23::GirlOutLine);
  s.Field("Girl", &L23::Girl);
  s.Field("Boy_Work", &L23::Boy_Work);
  s.Field("Boy_Watch", &L23::Boy_Watch);
  s.Field("Boy_Enjoy", &L23::Boy_Enjoy);
  s.Field("NumOfMelody", &L23::NumOfMelody);
  s.Field("GirlColorChangeSpeed", &L23::GirlColorChangeSpeed);
  s.Field("girlOutLineFinalAlpha", &L23::girlOutLineFinalAlpha);
  s.Operation("OnForeSayDone", &L23::OnForeSayDone);
  s.RunsBlocks({"SucessBlock2", "FailBlock2"});
  // The waves need their notes and their places: a wave with too few places is skipped, which
  // leaves the outline short of its final shade; with no template there is nothing to tap.
  s.Check([](const L23& l, const Value& at, Resolver& r) {
    // A failure is pinned to the field where the data has it, otherwise to the whole component.
    const Value& notes = at.Has("Melodies_Original") ? at["Melodies_Original"] : at;
    if (l.Melodies_Original.empty()) r.Fail(notes, "Melodies_Original is empty: no note to send");
    for (const TemplateRef& n : l.Melodies_Original)
      if (n && !n.t->node().Has("MelodyController_23"))
        r.Fail(notes, n.t->name() + " has no MelodyController_23: it could never be tapped");
    int widest = *std::max_element(std::begin(kWaves), std::end(kWaves));
    if (int(l.MelodiesEndPoss.size()) < widest)
      r.Fail(at.Has("MelodiesEndPoss") ? at["MelodiesEndPoss"] : at,
             "MelodiesEndPoss needs " + std::to_string(widest) + " places for the widest wave");
    int all = 0;
    for (int w : kWaves) all += w;
    // Update divides by NumOfMelody: set too high, the outline would stop short of its final
    // alpha; set too low, it would go beyond it.
    if (l.NumOfMelody != all)
      r.Fail(at, "NumOfMelody must be " + std::to_string(all) + ", the notes of all waves");
    if (!l.PathContainer || l.PathContainer->children().empty())
      r.Fail(at.Has("PathContainer") ? at["PathContainer"] : at,
             "PathContainer needs at least one point for the notes to circle");
  });
}

// Collects the points depth first, each parent before its children, leaving out the container
// itself. The first point is repeated at the end so that a looping note flies home instead of
// jumping: A with a child A1, then B, gives A, A1, B, A. An empty container gives an empty path,
// with nothing to repeat.
std::vector<glm::vec3> LevelController_23::ClosedPath(const Object& container) {
  std::vector<glm::vec3> path;
  std::function<void(const Object&)> walk = [&](const Object& o) {
    for (const auto& child : o.children()) {
      path.push_back(child->transform().position());
      walk(*child);
    }
  };
  walk(container);
  if (!path.empty()) path.push_back(path.front());
  return path;
}

void LevelController_23::Start() {
  if (GirlOutLine) SetColor(*GirlOutLine, kClear);
  if (Girl) MySetNoColor(*Girl);
  DeafualtStartHandle();
  // The path is worked out once, in world positions, so points moved later do not bend it.
  if (PathContainer) MelodyPath = ClosedPath(*PathContainer);
  if (Boy_Watch) MySetNoColor(*Boy_Watch);
  if (Boy_Enjoy) MySetNoColor(*Boy_Enjoy);
  auto& gc = GameController::instance();
  gc.SetChapter2MaxLevel(3);
  gc.UnLockAlbum(2, 2);  // the dark office, notes round his head
}

// Her outline follows the share of notes tapped, at its own slow pace.
void LevelController_23::Update() {
  if (!IsUpdateGirlOutLine || !GirlOutLine) return;
  // Counted afresh each frame from the notes themselves, so no separate tally has to be kept in
  // step; notes that are gone do not count.
  int n = int(std::count_if(Melodies.begin(), Melodies.end(), [](const Ref<Object>& m) {
    auto* note = m ? m->Get<MelodyController_23>() : nullptr;
    return note && note->IsClicked;
  }));
  // With 10 notes and a final alpha of 0.5, 4 taps give a target of 0.2. No notes at all gives 0
  // and avoids the division.
  GirlTargetValue = NumOfMelody > 0 ? girlOutLineFinalAlpha * float(n) / float(NumOfMelody) : 0;
  float a = GetColor(*GirlOutLine).a;
  float step = GirlColorChangeSpeed * float(app().clock().deltaTime);
  // The alpha may move either way but is clamped at the target, so a long frame cannot carry it
  // past.
  a = a < GirlTargetValue ? std::min(GirlTargetValue, a + step)
                          : std::max(GirlTargetValue, a - step);
  SetColor(*GirlOutLine, {1, 1, 1, a});
}

// Passes on the result that level 2-2 saved, under the same variable name its own flowchart used.
void LevelController_23::LoadDataFromGameControl() {
  if (mainflow)
    mainflow->SetBooleanVariable("IsSuccess", GameController::instance().IsLevel22Success);
}

void LevelController_23::OnForeSayDone() {
  StartRoutine(GameController::instance().IsLevel22Success ? SuccessHandle() : FailHandle());
}

// He looks up from his work, and the waves come, each once the one before is all tapped.
Routine LevelController_23::PlayWaves() {
  if (Boy_Work) MyColorTo(*Boy_Work, kClear, 1);
  if (Boy_Watch) MyColorTo(*Boy_Watch, kSolid, 1);
  // The listener is in place before the first note exists, so the first tap cannot be missed.
  MyEventManager::StartListening("MelodyClicked", Listen(this, &L23::OnMelodyClikced));
  bool first = true;
  for (int num : kWaves) {
    if (!first) co_await Wait(1s);
    first = false;
    // This returns only when the wave is finished, which is what keeps the waves from overlapping.
    co_await CreateMelody(num);
  }
  co_await Wait(3s);
}

Routine LevelController_23::SuccessHandle() {
  co_await PlayWaves();
  for (const Ref<Object>& m : Melodies)
    if (m) MyColorTo(*m, kClear, 1);
  // The outline gives way to her for good: left to follow the notes, it would creep back over
  // her once its fade is done.
  IsUpdateGirlOutLine = false;
  if (GirlOutLine) MyColorTo(*GirlOutLine, kClear, 3);
  if (Girl) MyColorTo(*Girl, kSolid, 3);
  // As long as the two slower fades, so the story goes on when she is fully there.
  co_await Wait(3s);
  if (mainflow) mainflow->ExecuteBlock("SucessBlock2");
}

// She nearly comes, and is gone; he is left watching the clock, and the music stops.
Routine LevelController_23::FailHandle() {
  co_await PlayWaves();
  if (Girl) MyColorTo(*Girl, kSolid, 3);
  // Shorter than her three-second fade, so she is taken away before she is solid.
  co_await Wait(2s);
  IsUpdateGirlOutLine = false;
  if (Girl) {
    StopTweens(*Girl);
    Girl->SetActive(false);
  }
  if (GirlOutLine) GirlOutLine->SetActive(false);
  for (const Ref<Object>& m : Melodies)
    if (m) m->SetActive(false);
  // Set at once, without a fade: this undoes the change of pose that the first tap made.
  if (Boy_Watch) SetColor(*Boy_Watch, kSolid);
  if (Boy_Enjoy) SetColor(*Boy_Enjoy, kClear);
  if (MusicManager* music = MusicManager::Find()) music->StopMusic();
  co_await Wait(2s);
  if (mainflow) mainflow->ExecuteBlock("FailBlock2");
}

// Each tap raises the event, but only the first swaps his pose; later ones would start the same
// fades again.
void LevelController_23::OnMelodyClikced() {
  if (!IsFirstTimeMelodyClick) return;
  IsFirstTimeMelodyClick = false;
  if (Boy_Watch) MyColorTo(*Boy_Watch, kClear, 1);
  if (Boy_Enjoy) MyColorTo(*Boy_Enjoy, kSolid, 1);
}

Routine LevelController_23::CreateMelody(int num) {
  // Tested before anything is made, because the loop below uses one place for each note, from 0 to
  // num - 1.
  if (int(MelodiesEndPoss.size()) < num) {
    log::Error("音符移动结束位置不够多");
    co_await EndOfFrame();
    co_return;
  }
  if (Melodies_Original.empty() || !MelodiesStartPos) co_return;
  std::vector<Ref<MelodyController_23>> wave;
  for (int i = 0; i < num; ++i) {
    const TemplateRef& pick =
        Melodies_Original[size_t(app().random().Range(0, int(Melodies_Original.size())))];
    // An empty template or place costs the wave one note, and the wait below covers only the notes
    // really made.
    if (!pick || !MelodiesEndPoss[size_t(i)]) continue;
    Object* copy = Instantiate(*pick.t);
    if (copy) copy->transform().SetPosition(MelodiesStartPos->transform().position());
    auto* note = copy ? copy->Get<MelodyController_23>() : nullptr;
    if (!note) continue;
    note->levelcontroll = Ref<LevelController_23>(this);
    Ref<MelodyController_23> held(note);
    // The note opens to taps only on arrival, so a tap in flight does nothing. The callback tests
    // its reference first, as the note may be gone by then.
    MoveTo(*copy, MelodiesEndPoss[size_t(i)]->transform().position(),
           {.speed = note->melodyspeed, .ease = Ease::Linear, .then = [held] {
              if (held) held->StartClick();
            }});
    // The wave's own list decides when the next wave may come; Melodies keeps the note for the
    // outline and the ending.
    wave.push_back(held);
    Melodies.emplace_back(copy);
  }
  // A note that no longer exists counts as tapped, otherwise the wave could never end. A wave with
  // no notes is over at once for the same reason: there is nothing left untapped.
  auto allTapped = [&wave] {
    return std::all_of(wave.begin(), wave.end(), [](auto& n) { return !n || n->IsClicked; });
  };
  while (!allTapped()) co_await EndOfFrame();
}

void LevelController_23::NextLevel() {
  LeaveByStory(mainflow.get(), "level2-4", 3, "Level2_Ending1");
}

void LevelController_23::MyColorTo(Object& obj, glm::vec4 colour, float time) {
  FadeColour(&obj, colour, time);
}

void LevelController_23::MySetNoColor(Object& obj) { SetColor(obj, kClear); }

}  // namespace sg
