/*
 * Runs the closing song as a timeline read off the clock. Start picks the language's texts, starts
 * the music, hides what must wait for its cue and sets the zero point; from then on Update turns
 * the time since that point into lyric and picture changes, each tracked by a counter that only
 * grows. Two routines can end the scene, one near the song's end and one after a long hold. Both
 * raise IsEndGame before their first wait, and Update does nothing once it is set.
 */
#include "levels/chapter3/credits_song.h"

#include "core/game_controller.h"
#include "core/music.h"
#include "engine/animation/tween.h"
#include "engine/input/input.h"
#include "engine/scene/application.h"
#include "engine/story/flowchart.h"
#include "engine/story/localisation.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"

namespace sg {

using L = LevelController_3_ED;

void L::Describe(Schema<L>& s) {
  s.Base<ClosingScene>();
  s.Field("AllBlack", &L::AllBlack);
  s.Field("SongLines", &L::SongLines);
  s.Field("PictureContent", &L::PictureContent);
  s.Field("EndingSong", &L::EndingSong);
  s.Field("StaffContent_sch", &L::StaffContent_sch);
  s.Field("StaffContent_tch", &L::StaffContent_tch);
  s.Field("StaffContent_jp", &L::StaffContent_jp);
  s.Field("StaffContent_en", &L::StaffContent_en);
  s.Field("PoemContent_sch", &L::PoemContent_sch);
  s.Field("PoemContent_tch", &L::PoemContent_tch);
  s.Field("PoemContent_jp", &L::PoemContent_jp);
  s.Field("PoemContent_en", &L::PoemContent_en);
  s.Field("ExitCanvas", &L::ExitCanvas);
  s.Field("EndContent", &L::EndContent);
  s.Operation("LocalizationHandle", &L::LocalizationHandle);
  s.Operation("ToTitle", &L::ToTitle);
  s.Operation("MyColorSpriteFadeIn", &L::MyColorSpriteFadeIn);
  s.Operation("MyColorSpriteFadeOut", &L::MyColorSpriteFadeOut);
  s.RunsBlocks({"FadeBlack"});
  // The handlers use a position in SongLines or PictureContent as an index into the cue tables, so
  // a list longer than its table would read past the end.
  s.Check([](const L& l, const Value& at, Resolver& r) {
    if (l.SongLines.empty() || l.SongLines.size() > SongLineTiming.size())
      r.Fail(at, "SongLines holds " + std::to_string(l.SongLines.size()) +
                     " lines: the song has cues for 1 to 39");
    if (l.PictureContent.size() > PictureChangeTiming.size())
      r.Fail(at, "PictureContent holds " + std::to_string(l.PictureContent.size()) +
                     " pictures: the song has cues for at most 14");
    if (!l.EndingSong) r.Fail(at, "EndingSong is missing: the scene would close at once");
    const std::pair<const char*, bool> needed[] = {
        {"AllBlack", bool(l.AllBlack)},
        {"EndContent", bool(l.EndContent)},
        {"ExitCanvas", l.ExitCanvas && l.ExitCanvas->Get<CanvasGroup>()},
        {"StaffContent_sch", bool(l.StaffContent_sch)},
        {"StaffContent_tch", bool(l.StaffContent_tch)},
        {"StaffContent_jp", bool(l.StaffContent_jp)},
        {"StaffContent_en", bool(l.StaffContent_en)},
        {"PoemContent_sch", bool(l.PoemContent_sch)},
        {"PoemContent_tch", bool(l.PoemContent_tch)},
        {"PoemContent_jp", bool(l.PoemContent_jp)},
        {"PoemContent_en", bool(l.PoemContent_en)}};
    for (const auto& [name, set] : needed)
      if (!set) r.Fail(at, std::string(name) + " is missing (the exit hint needs a CanvasGroup)");
    for (size_t i = 0; i < l.SongLines.size(); ++i)
      if (!l.SongLines[i]) r.Fail(at, "SongLines " + std::to_string(i) + " names nothing");
    for (size_t i = 0; i < l.PictureContent.size(); ++i)
      if (!l.PictureContent[i])
        r.Fail(at, "PictureContent " + std::to_string(i) + " names nothing");
  });
}

float L::Now() const { return float(Application::Current().clock().time); }

// Without a clip the length is 0, and Update's test for the last five seconds then holds from the
// first frame.
double L::SongLength() const { return EndingSong ? EndingSong.clip->length() : 0.0; }

namespace {
// The staff roll climbs by its place on the canvas when it has one, else in the world.
void ClimbTo(Object& roll, float y, float seconds) {
  TweenOptions evenly{.time = Seconds(seconds), .ease = Ease::Linear};
  if (auto* rect = roll.Get<UIRect>()) {
    // The tween outlives this function, so its step holds a Ref and tests it each time instead of
    // keeping the bare pointer.
    Ref<UIRect> held(rect);
    ValueTo(
        roll, rect->anchoredPosition.y, y,
        [held](float v) {
          if (held) held->anchoredPosition.y = v;
        },
        evenly);
  } else {
    // Only the height changes; x and z stay where the roll was placed.
    glm::vec3 p = roll.transform().position();
    MoveTo(roll, {p.x, y, p.z}, evenly);
  }
}
}  // namespace

void L::Start() {
  ClosingScene::Start();
  // This comes first because it sets StaffContent and PoemContent, which the steps below move and
  // hide.
  LocalizationHandle();
  MyMusicManager::instance().PlayMusic(EndingSong, false, 3);
  // The climb ends ten seconds short of the song's length, counted from now. LastProcess starts
  // 7.5 seconds after that, because t runs 2.5 seconds behind this moment.
  if (StaffContent) ClimbTo(*StaffContent, 65, float(SongLength() - 10));
  // The zero point lies 2.5 seconds ahead, so t is negative at first and the cue at 20 falls 22.5
  // seconds after Start.
  MusicStartTime = Now() + 3 - 0.5f;
  MyColorFadeOut(AllBlack.get(), 0.3f);
  for (auto& line : SongLines) SetNoColor(line.get());
  for (auto& picture : PictureContent) SetNoColor(picture.get());
  SetNoColor(EndContent.get());
  SetNoColor(PoemContent.get());
  GameController::instance().SetChapter3MaxLevel(4);
}

// Any language code other than the three tested keeps the English texts. Only the chosen pair is
// switched on; the other objects are left as they are.
void L::LocalizationHandle() {
  const std::string& code = Localisation::Get().language();
  Ref<Object> staff = StaffContent_en, poem = PoemContent_en;
  if (code == "zh-CN") {
    staff = StaffContent_sch;
    poem = PoemContent_sch;
  } else if (code == "zh-TW") {
    staff = StaffContent_tch;
    poem = PoemContent_tch;
  } else if (code == "ja") {
    staff = StaffContent_jp;
    poem = PoemContent_jp;
  }
  StaffContent = staff;
  PoemContent = poem;
  if (StaffContent) StaffContent->SetActive(true);
  if (PoemContent) PoemContent->SetActive(true);
}

void L::Update() {
  if (IsEndGame) return;
  float t = Now() - MusicStartTime;
  SongLineHandle(t);
  PictureHandle(t);
  // The flag raised by LastProcess keeps this from starting it again on later frames. It is tested
  // once more below so that a hold is not counted after the ending has begun.
  if (t > SongLength() - 5) StartRoutine(LastProcess());
  if (!IsEndGame) ExitUpdate(float(Application::Current().clock().deltaTime));
}

// SoneLineNum is the next line to show. When it equals the count, the last line is still up; one
// more means that line has been faded out and nothing is left to do. At most one line changes per
// call, so after a long frame the missed lines follow one frame at a time.
void L::SongLineHandle(float t) {
  int n = SoneLineNum, count = int(SongLines.size());
  if (n > count || count == 0) return;
  if (n == count) {
    // No later cue replaces the last line, so it goes ten seconds after its own: with all 39
    // lines, once t passes 271.
    if (t > SongLineTiming[size_t(count - 1)] + 10) {
      MyColorFadeOut(SongLines[size_t(count - 1)].get(), 0.3f);
      SoneLineNum = count + 1;
    }
    return;
  }
  if (t > SongLineTiming[size_t(n)]) {
    MyColorFadeIn(SongLines[size_t(n)].get(), 0.3f);
    if (n > 0) MyColorFadeOut(SongLines[size_t(n - 1)].get(), 0.3f);
    SoneLineNum = n + 1;
  }
}

void L::PictureHandle(float t) {
  int k = PictureNum;
  if (k >= int(PictureContent.size())) return;
  // Two lookups: the picture gives a line index, the line gives the time. Picture 0 has index 2
  // and so comes after 28 seconds, picture 1 has index 4 and comes after 48.5. The times come from
  // the table, so pictures keep their cues even when fewer lines are set.
  if (!(SongLineTiming[size_t(PictureChangeTiming[size_t(k)])] < t)) return;
  if (k == 0)
    MyColorSpriteFadeIn(PictureContent[0].get(), 2);
  else
    StartRoutine(FadeInFadeOutHandle(k));
  PictureNum = k + 1;
}

// The old picture is gone before the new one starts, four seconds in all. The closest picture
// cues, 48.5 and 56, are 7.5 seconds apart, so one change ends before the next begins. k must be
// at least 1.
Routine L::FadeInFadeOutHandle(int k) {
  MyColorSpriteFadeOut(PictureContent[size_t(k - 1)].get(), 2);
  co_await Wait(2.0);
  MyColorSpriteFadeIn(PictureContent[size_t(k)].get(), 2);
}

void L::ExitUpdate(float dt) {
  auto& gc = GameController::instance();
  if (!gc.Chapter3_Ending[1]) return;  // only for a player who has seen the end
  float target = 0;
  if (Application::Current().input().touchCount() > 0) {
    PressScreenTimer += dt;
    target = 1;
    if (PressScreenTimer > 4) StartRoutine(BackToTitleHandle());
  } else {
    // Lifting the last finger starts the count over; separate touches do not add up.
    PressScreenTimer = 0;
  }
  if (CanvasGroup* hint = ExitCanvas ? ExitCanvas->Get<CanvasGroup>() : nullptr) {
    // The hint's alpha moves by 2 per second, so it takes half a second to show or vanish, and the
    // clamp stops it exactly at the target.
    float step = 2 * dt;
    hint->alpha = hint->alpha < target ? std::min(target, hint->alpha + step)
                                       : std::max(target, hint->alpha - step);
  }
}

// The whole ending takes 31 seconds: the poem alone for 20, the end text with it for 8, then 3 for
// the black.
Routine L::LastProcess() {
  IsEndGame = true;
  MyColorFadeIn(PoemContent.get(), 2);
  co_await Wait(20.0);
  MyColorFadeIn(EndContent.get(), 2);
  co_await Wait(8.0);
  MyColorFadeIn(AllBlack.get(), 2);
  auto& gc = GameController::instance();
  gc.UnLockAlbum(3, 11);
  // ExitUpdate reads this entry, so leaving early becomes possible from the next showing on. It is
  // saved before the last wait, so quitting during the black does not lose it.
  gc.Chapter3_Ending[1] = true;
  gc.SaveEndingData();
  gc.SaveDataToDisk();
  co_await Wait(3.0);
  Application::Current().LoadScene("Title");
}

Routine L::BackToTitleHandle() {
  IsEndGame = true;
  if (mainflow) mainflow->ExecuteBlock("FadeBlack");
  co_await Wait(3.0);
  Application::Current().LoadScene("Title");
}

void L::ToTitle() { Application::Current().LoadScene("Title"); }

}  // namespace sg
