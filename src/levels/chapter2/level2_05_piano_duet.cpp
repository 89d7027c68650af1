/*
 * Runs a duet in which the player's taps must fall inside a window round each of his notes, given
 * in seconds from the start of the music. State carries the control: MusicStart waits for a tap,
 * that tap starts the music, and PlayingMusicHandle judges each frame until a miss or the last hit
 * sets Talking. Repeated misses raise EducationTime, which brings in the flashing frame and later
 * the count-in. AutoPlay goes through the same notes without the player and shares MusicStartTime
 * and PushTimeId with the played round.
 */
#include "levels/chapter2/level2_05_piano_duet.h"

#include <algorithm>
#include <string>

#include "core/game_controller.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/scene/application.h"
#include "engine/scene/log.h"
#include "engine/story/flowchart.h"
#include "engine/ui/ui_text.h"

namespace sg {

using L25 = LevelController_25;
using LevelState = L25::LevelState;

namespace {
float Now() { return float(Application::Current().clock().time); }
float FrameTime() { return float(Application::Current().clock().deltaTime); }
void Play(const Ref<AudioSource>& source) {
  if (source) source->Play();
}
void Stop(const Ref<AudioSource>& source) {
  if (source) source->Stop();
}
}  // namespace

void LevelController_25::Describe(Schema<LevelController_25>& s) {
  s.Base<LevelController>();
  s.Field("PushButtonTime", &L25::PushButtonTime);
  s.Field("BgMusic", &L25::BgMusic);
  s.Field("PlayerMusic", &L25::PlayerMusic);
  s.Field("OriginMusic", &L25::OriginMusic);
  s.Field("Girl", &L25::Girl);
  s.Field("Boy", &L25::Boy);
  s.Field("IndicationFrame", &L25::IndicationFrame);
  s.Field("TeachBubbleCanvas", &L25::TeachBubbleCanvas);
  s.Field("TeachBubbleObj", &L25::TeachBubbleObj);
  s.Field("PushTimeGap", &L25::PushTimeGap);
  s.Operation("OnForeSayDone", &L25::OnForeSayDone);
  s.Operation("MusicStart", &L25::MusicStart);
  s.Operation("AutoPlay", &L25::AutoPlay);
  s.Operation("OnKiss", &L25::OnKiss);
  s.RunsBlocks({"Talk1", "FailTalk1", "FailTalk2", "FailTalk3", "SucessBlock"});
  s.Check([](const L25& c, const Value& at, Resolver& r) {
    const auto& t = c.PushButtonTime;
    if (t.empty()) r.Fail(at, "PushButtonTime is empty: the duet needs at least one of his notes");
    if (!std::is_sorted(t.begin(), t.end()))
      r.Fail(at, "PushButtonTime must rise: his notes come one after the other");
    // Only one window is followed at a time, so neighbouring windows may not touch. Were
    // PushTimeGap 0.3, notes at 1.0 and 1.7 would pass, being 0.7 apart, while 1.0 and 1.5 would
    // be refused.
    for (size_t i = 1; i < t.size(); ++i)
      if (t[i] - t[i - 1] <= 2 * c.PushTimeGap)
        r.Fail(at, "PushButtonTime " + std::to_string(i) +
                       " lies within two windows of the note before: their windows overlap");
    if (!c.BgMusic || !c.PlayerMusic || !c.OriginMusic)
      r.Fail(at, "BgMusic, PlayerMusic and OriginMusic are all needed: her part, his note, both");
    if (!c.IndicationFrame) r.Fail(at, "IndicationFrame is missing: the lessons flash it");
    if (!c.TeachBubbleCanvas || !c.TeachBubbleObj.t)
      r.Fail(at, "TeachBubbleCanvas and TeachBubbleObj are needed for the count-in");
  });
}

void LevelController_25::Start() {
  LevelController::Start();
  auto& gc = GameController::instance();
  gc.SetChapter2MaxLevel(5);
  gc.UnLockAlbum(2, 3);  // four hands on the keys
}

void LevelController_25::OnForeSayDone() {
  if (mainflow) mainflow->ExecuteBlock("Talk1");
}

void LevelController_25::MusicStart() {
  State = LevelState::WaittingPlayerStart;
  Animate(Girl, "PianoReady");
  Animate(Boy, "PianoReady");
  // A tap that began in this very frame must not start the music, so Update takes one only from a
  // later frame.
  readyFrame_ = Application::Current().clock().frameCount;
}

// A press of the primary pointer this frame: any touch that began, wherever it is.
bool LevelController_25::Tapped() const {
  for (const Touch& t : Application::Current().input().touches())
    if (t.phase == TouchPhase::Began) return true;
  return false;
}

void LevelController_25::Update() {
  if (State == LevelState::PlayingMusic) {
    PlayingMusicHandle();
  } else if (State == LevelState::WaittingPlayerStart && Tapped() &&
             Application::Current().clock().frameCount > readyFrame_) {
    OnPlayerStartMusic();
  }
}

void LevelController_25::OnPlayerStartMusic() {
  State = LevelState::PlayingMusic;
  Animate(Girl, "Piano");
  Animate(Boy, "Piano");
  Play(BgMusic);
  // Started together with her part so that it is at the same place in the piece when MusicVolume
  // fades it in after the last note.
  Play(OriginMusic);
  Play(PlayerMusic);
  // All note times count from here, so it is taken in the same frame in which the sources start.
  MusicStartTime = Now();
  PushTimeId = 0;
  IsWaitingPlayerInput = false;
  IsTeachDone1 = IsTeachDone2 = IsTeachDone3 = false;
  // Must come after State is set, because PlayWhiteFrame's loop runs only while the music is being
  // played.
  if (EducationTime >= 3) StartRoutine(PlayWhiteFrame());
}

// The flags let each figure appear once per note: for a note at 10 s, "3" comes just after 7, "2"
// just after 8 and "1" just after 9. They are cleared when the next note's turn comes.
void LevelController_25::CountDown(float noteAt) {
  float now = Now();
  if (now > noteAt - 3 && !IsTeachDone1) {
    IsTeachDone1 = true;
    AddTeachBubble("3");
  }
  if (now > noteAt - 2 && !IsTeachDone2) {
    IsTeachDone2 = true;
    AddTeachBubble("2");
  }
  if (now > noteAt - 1 && !IsTeachDone3) {
    IsTeachDone3 = true;
    AddTeachBubble("1");
  }
}

// The window opens before the tap is looked at, and closes before it too: a tap in the frame
// that first passes a - g counts, one in the frame that first passes a + g does not.
void LevelController_25::PlayingMusicHandle() {
  if (PushButtonTime.empty()) return;  // the content check refuses such a scene
  float a = MusicStartTime + PushButtonTime[size_t(PushTimeId)];
  float now = Now();
  if (EducationTime >= 5) CountDown(a);
  if (IsWaitingPlayerInput) {
    // With a note at 10 and a gap of 0.3, the window opens just after 9.7 and closes just after
    // 10.3. Closing without a tap is a miss; closing after one passes the turn to the next note.
    if (now > a + PushTimeGap) {
      log::Info(std::to_string(PushTimeId) + "end");
      IsWaitingPlayerInput = false;
      if (!IsAlreadyInput) {
        InputMissHandle();
        return;
      }
      // The index moves on only while another note is left, which keeps the lookup in
      // PushButtonTime within the list.
      if (PushTimeId + 1 < NoteCount()) {
        IsTeachDone1 = IsTeachDone2 = IsTeachDone3 = false;
        ++PushTimeId;
      }
    }
  } else if (now > a - PushTimeGap) {
    log::Info(std::to_string(PushTimeId) + "start");
    IsWaitingPlayerInput = true;
    IsAlreadyInput = false;
  }
  if (!Tapped()) return;
  // This comes before the judging, so a wrong tap sounds his note too. Stopping first makes the
  // note start afresh when the last one is still ringing.
  if (PlayerMusic) {
    PlayerMusic->Stop();
    PlayerMusic->Play();
  }
  Animate(Boy, "Piano");
  // A tap outside the window, or a second one inside it, ends the round just as a note left out
  // does.
  if (!IsWaitingPlayerInput || IsAlreadyInput) {
    InputMissHandle();
    return;
  }
  IsAlreadyInput = true;
  // The last hit ends the round at once, without waiting for its window to close. The music is
  // left running, because OnKiss, called by its registered name 2 s later, fades between the
  // sources.
  if (PushTimeId + 1 == NoteCount()) {
    State = LevelState::Talking;
    Animate(Girl, "Kiss");
    if (Boy) {
      if (auto* animator = Boy->Get<Animator>()) animator->SetBool("IsKissed", true);
    }
    Animate(Boy, "Piano");
    Invoke("OnKiss", 2);
  }
}

// His own note is left to ring out; her music stops.
void LevelController_25::InputMissHandle() {
  Stop(BgMusic);
  Stop(OriginMusic);
  ++FailTime;
  // Leaving PlayingMusic stops the judging in Update and also ends PlayWhiteFrame's loop.
  State = LevelState::Talking;
  Animate(Girl, "Talk");
  Animate(Boy, "Talk");
  // Counting from 0, three misses give FailTalk1, FailTalk1 and FailTalk2; the third clears the
  // count and raises the help by one level.
  if (FailTime > 2) {
    FailTime = 0;
    ++EducationTime;
    if (mainflow) mainflow->ExecuteBlock("FailTalk2");
  } else if (mainflow) {
    mainflow->ExecuteBlock("FailTalk1");
  }
}

void LevelController_25::AddTeachBubble(const std::string& text) {
  if (!TeachBubbleObj.t) return;
  Object* bubble = Instantiate(*TeachBubbleObj.t);
  if (!bubble) return;
  if (TeachBubbleCanvas) bubble->SetParent(&*TeachBubbleCanvas, false);
  Object* first = bubble->child(0);
  if (auto* label = first ? first->Get<UIText>() : nullptr) label->text = text;
}

void LevelController_25::FrameAlpha(float alpha) {
  if (!IndicationFrame) return;
  glm::vec4 c = GetColor(*IndicationFrame);
  c.a = alpha;
  SetColor(*IndicationFrame, c);
}

Routine LevelController_25::PlayWhiteFrame() {
  if (IndicationFrame) SetColor(*IndicationFrame, {1, 1, 1, 0.2f});
  // Keeps its own index, since PushTimeId moves on only when a window closes. A note at 10 s
  // starts its flash just after 9.8, and the 0.2 s fade is over at about the moment to tap.
  for (size_t i = 0; State == LevelState::PlayingMusic && i < PushButtonTime.size();) {
    if (Now() > MusicStartTime + PushButtonTime[i] - 0.2f) {
      StartRoutine(FlashWhiteFrame());
      ++i;
      continue;
    }
    co_await NextFrame();
  }
  // Lets a flash still under way finish; otherwise its next step would write over the alpha of 0.
  co_await Wait(0.2);
  FrameAlpha(0);
}

// A flash to full white that fades back to where it was in 0.2 s.
Routine LevelController_25::FlashWhiteFrame() {
  if (!IndicationFrame) co_return;
  // The resting alpha is read from the frame as it stands, so callers set it before the first
  // flash. At 0.2 the speed is 0.8 / 0.2 = 4 per second, and the max below lands exactly on
  // `rest`, which ends the loop.
  float rest = GetColor(*IndicationFrame).a;
  float alpha = 1;
  float speed = (1 - rest) / 0.2f;
  for (;;) {
    alpha = std::max(rest, alpha - speed * FrameTime());
    FrameAlpha(alpha);
    if (alpha == rest) co_return;
    co_await NextFrame();
  }
}

void LevelController_25::AutoPlay() { StartRoutine(AutoPlayOnce()); }

// Her part with his notes played for him, each exactly on its time.
Routine LevelController_25::AutoPlayOnce() {
  // State is not changed here, so while it stands at Talking no tap is judged during the
  // demonstration.
  Animate(Girl, "Piano");
  Play(BgMusic);
  Play(PlayerMusic);
  MusicStartTime = Now();
  PushTimeId = 0;
  bool frame = EducationTime >= 2 && IndicationFrame;
  if (frame) FrameAlpha(0.2f);
  while (PushTimeId < NoteCount()) {
    if (Now() > MusicStartTime + PushButtonTime[size_t(PushTimeId)]) {
      if (frame) StartRoutine(FlashWhiteFrame());
      if (PlayerMusic) {
        PlayerMusic->Stop();
        PlayerMusic->Play();
      }
      ++PushTimeId;
      continue;
    }
    co_await NextFrame();
  }
  co_await Wait(0.2);
  if (frame) FrameAlpha(0);
  co_await Wait(2.0);
  Animate(Girl, "Talk");
  Animate(Boy, "Talk");
  if (mainflow) mainflow->ExecuteBlock("FailTalk3");
}

void LevelController_25::OnKiss() {
  StartRoutine(MusicVolume(4));
  if (mainflow) mainflow->ExecuteBlock("SucessBlock");
}

// Her part gives way to the whole piece over `duringtime` seconds.
Routine LevelController_25::MusicVolume(float duringtime) {
  float from = Now();
  for (;;) {
    float e = Now() - from;
    // One second into a 4 s fade, OriginMusic is at 0.25 and BgMusic at 0.75. The end is tested
    // after the volumes are set, so they finish at exactly 1 and 0.
    float k = e > duringtime ? 1.f : e / duringtime;
    if (OriginMusic) OriginMusic->volume = k;
    if (BgMusic) BgMusic->volume = 1 - k;
    if (e > duringtime) co_return;
    co_await NextFrame();
  }
}

void LevelController_25::Animate(const Ref<Object>& who, const std::string& state) {
  if (!who) return;
  // A figure without an animator or without this state is passed over and keeps what it is doing.
  if (auto* animator = who->Get<Animator>(); animator && animator->HasState(state))
    animator->Play(state);
}

}  // namespace sg
