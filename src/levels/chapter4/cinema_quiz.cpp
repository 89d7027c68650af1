/*
 * Two strands meet after the film. MainHandle starts the film and then works through the mother's
 * messages, while the film's end arrives as the "MovieDone" event and starts the credits and the
 * girlfriend's talk as separate routines. The strands share isPhoneDone, which holds her talk back
 * when the film ends in the middle of the chat. Once he may turn and does, Facing runs the quiz,
 * and FinalHandle plays an ending, saves and loads the next scene. Chat and quiz share one answer
 * panel and one PlayerAnswer, so an answer must be used before the next one overwrites it.
 */
#include "levels/chapter4/cinema_quiz.h"

#include <algorithm>

#include "core/event_hub.h"
#include "core/game_controller.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/audio/audio_source.h"
#include "engine/render/post_process.h"
#include "engine/scene/application.h"
#include "engine/scene/host.h"
#include "engine/scene/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_text.h"

namespace sg {

// Labels and sent replies are separate texts: option 2 of the first row shows "准备吃" but posts
// "准备吃了", and then 2 seconds pass once the phone is down. The last row must stay last, because
// MainHandle looks at its answer again after the loop to choose the goodbye.
const std::array<MotherMessage, 5> kMotherMessages = {{
    {"吃了吗？", "还没", "准备吃", "还没吃呢", "准备吃了", 2},
    {"最近忙吗？", "忙啊", "还行", "嗯，是挺忙的", "还好，不算很忙", 2},
    {"多忙也要注意身体呀", "嗯", "好的", "嗯，妈，我知道了", "好的，没问题", 2},
    {"现在在外面？", "嗯", "是呀", "嗯，在外面", "是呀，在外面", 2},
    {"和女孩子一起？", "嗯", "不是", "嗯，对...", "不是喇", 5},
}};

// Row 0 must stay first, since Quiz handles it apart from the rest. In the later rows the last
// number is compared with the id given to OnChooseButton, counted from 1: for "嫌疑人里面没有？" it is 1,
// so "大棕熊" passes and "大灰狼" ends the quiz.
const std::array<FilmQuestion, 6> kFilmQuestions = {{
    {"刚才没认真看电影吧？", "嗯...", "有看啊", 2},
    {"事件的受害者是？", "羊羊", "兔兔", 2},
    {"它所受的伤是？", "刀伤", "抓伤", 2},
    {"嫌疑人里面没有？", "大棕熊", "大灰狼", 1},
    {"真正的犯人是？", "羊羊", "兔兔", 1},
    {"凶器是？", "虎爪", "熊爪", 2},
}};

namespace {

// The credits take this long to climb the screen.
constexpr double kCreditsSeconds = 45;
// How long she waits for him to look before she reminds him.
constexpr double kReminderEvery = 10;

// Gives null if the object, the child at the path or its text is missing, so callers test one
// result instead of three.
UIText* TextUnder(Object* obj, const char* path) {
  Object* at = obj ? obj->Find(path) : nullptr;
  return at ? at->Get<UIText>() : nullptr;
}

CanvasGroup* GroupOf(const Ref<Object>& obj) { return obj ? obj->Get<CanvasGroup>() : nullptr; }

double Now() { return Application::Current().clock().time; }

}  // namespace

// ---- The film's end

void MovieHandle::Describe(Schema<MovieHandle>& s) {
  s.Operation("OnMovieDone", &MovieHandle::OnMovieDone);
}

// The event name is the only link between the film's object and the level; it must match the one
// SpecialStart listens for.
void MovieHandle::OnMovieDone() { MyEventManager::TriggerEvent("MovieDone"); }

// ---- The level

using L = LevelCtrl4_5;

L::LevelCtrl4_5() { cameraPos2 = {0, 68.3f, 0}; }

void L::Describe(Schema<L>& s) {
  s.Base<Chapter4Level>();
  s.Field("MyTalkBubble", &L::MyTalkBubble);
  s.Field("LeftNpcTalkBubble", &L::LeftNpcTalkBubble);
  s.Field("RightNpcTalkBubble", &L::RightNpcTalkBubble);
  s.Field("QuestionOptions", &L::QuestionOptions);
  s.Field("QuestionOptionsCanvas", &L::QuestionOptionsCanvas);
  s.Field("Girl_Normal", &L::Girl_Normal);
  s.Field("Girl_Smile", &L::Girl_Smile);
  s.Field("Girl_Irony", &L::Girl_Irony);
  s.Field("Girl_Unhappy", &L::Girl_Unhappy);
  s.Field("Girl_Surpise", &L::Girl_Surpise);
  s.Field("Phone", &L::Phone);
  s.Field("Movie", &L::Movie);
  s.Field("PhoneTalkContainer", &L::PhoneTalkContainer);
  s.Field("PhoneBubbleMe", &L::PhoneBubbleMe);
  s.Field("PhoneBubbleMother", &L::PhoneBubbleMother);
  s.Field("MovieEndTitle", &L::MovieEndTitle);
  s.Field("postProcess", &L::postProcess);
  s.Field("SE_Buzz", &L::SE_Buzz);
  s.Operation("OnChooseButton", &L::OnChooseButton);
  s.Check([](const L& l, const Value& at, Resolver& r) {
    for (const Ref<Object>* bubble : {&l.MyTalkBubble, &l.LeftNpcTalkBubble, &l.RightNpcTalkBubble})
      if (!*bubble || !(*bubble)->Get<CanvasGroup>() || !(*bubble)->GetInChildren<UIText>(true))
        r.Fail(at,
               "the talk bubbles (MyTalkBubble, LeftNpcTalkBubble, RightNpcTalkBubble) each "
               "need a CanvasGroup and a text");
    // SetOption fills the labels by position, so the first button has to pass id 1 to
    // OnChooseButton and the second id 2. The check covers the count and the labels, not those
    // ids.
    if (l.QuestionOptions.size() != 2) {
      r.Fail(at, "QuestionOptions holds the two answer buttons");
    } else {
      for (const Ref<Object>& option : l.QuestionOptions)
        if (!TextUnder(option.get(), "Text"))
          r.Fail(at, "each answer button needs a child \"Text\" with a UIText for its label");
    }
    if (!GroupOf(l.QuestionOptionsCanvas))
      r.Fail(at, "QuestionOptionsCanvas takes touches by its CanvasGroup, and has none");
    for (const Ref<Object>* face :
         {&l.Girl_Normal, &l.Girl_Smile, &l.Girl_Irony, &l.Girl_Unhappy, &l.Girl_Surpise})
      if (!*face || !(*face)->Get<Tintable>())
        r.Fail(at, "her five faces (Girl_Normal ... Girl_Surpise) each fade by their own tint");
    if (!l.Phone || !l.PhoneTalkContainer)
      r.Fail(at, "the chat needs the Phone and its PhoneTalkContainer");
    for (const TemplateRef* bubble : {&l.PhoneBubbleMe, &l.PhoneBubbleMother})
      if (!*bubble) r.Fail(at, "the chat's bubble templates PhoneBubbleMe, PhoneBubbleMother");
    // The else-if keeps the MovieHandle lookup behind the test for a missing Movie, which it would
    // otherwise dereference.
    if (!l.Movie || !l.Movie->Get<Animator>())
      r.Fail(at, "Movie plays its Animator's state \"Movie\", and has no Animator");
    else if (!l.Movie->Get<MovieHandle>())
      r.Fail(at, "Movie needs a MovieHandle for its last event to end the film");
    if (!l.MovieEndTitle) r.Fail(at, "MovieEndTitle, the credits, is missing");
  });
}

void L::SpecialStart() {
  MyEventManager::StartListening("MovieDone", Listen(this, &L::OnMovieDone));
  GameController::instance().SetChapter4MaxLevel(5);
  // Listed in the order of GirlState, because SetGirlState uses the enum's value as an index:
  // Unhappy is 3 and must find Girl_Unhappy at position 3.
  GirlStateObjs = {Girl_Normal, Girl_Smile, Girl_Irony, Girl_Unhappy, Girl_Surpise};
  SetGirlState(GirlState::Unhappy);
}

// Starts the fades and returns at once, one face coming in while the other four go out. Callers
// that want the new face fully there before a line wait a second themselves.
void L::SetGirlState(GirlState state) {
  for (size_t i = 0; i < GirlStateObjs.size(); ++i) {
    Object* face = GirlStateObjs[i].get();
    StartRoutine(i == size_t(state) ? MeshFadeIn(face, 1) : MeshFadeOut(face, 1));
  }
}

// ---- The film and the chat

Routine L::MainHandle() {
  co_await Opening();
  if (Animator* film = Movie ? Movie->Get<Animator>() : nullptr) {
    if (!film->HasState("Movie")) log::Error("the film's animator has no state \"Movie\"");
    film->Play("Movie");
  }
  co_await Wait(5.0);

  for (const MotherMessage& m : kMotherMessages) {
    Application::Current().host().Vibrate();
    if (SE_Buzz) SE_Buzz->Play();
    AddPhoneBubbleMother(m.text);
    // The choices are offered only after the phone is up, so the message can be read before it is
    // answered.
    co_await SetPhonePos(2);
    SetOption(m.option1, m.option2);
    co_await waitForAnswerOrMovieEnd();
    AddMyBubbleByAnswer(m.reply1, m.reply2);
    co_await Wait(3.0);
    co_await SetPhonePos(1);
    co_await Wait(m.pauseAfter);
  }

  Application::Current().host().Vibrate();
  if (SE_Buzz) SE_Buzz->Play();
  // PlayerAnswer still holds the reply to the fifth message, whether he is with a girl. Anything
  // but option 1 is a denial and earns this extra line.
  if (PlayerAnswer != 1) AddPhoneBubbleMother("还想骗我...妈都知道了");
  AddPhoneBubbleMother("那就先不聊了");
  AddPhoneBubbleMother("下次带回来让妈瞧瞧呀！");
  co_await SetPhonePos(2);
  co_await Wait(5.0);
  co_await SetPhonePos(1);
  // Releases MovieDoneHandle, which may already be polling for it; set only after the phone is
  // down for the last time.
  isPhoneDone = true;
}

// Takes about a second: half before the move starts and half while it runs, so the phone has
// arrived when the caller goes on. Position 1 is lowered; any other value raises it.
Routine L::SetPhonePos(int posid) {
  co_await Wait(0.5);
  if (Phone)
    MoveTo(*Phone, posid == 1 ? phoneIdlePos1 : phoneIdlePos2,
           {.time = 0.5s, .ease = Ease::Linear, .isLocal = true});
  co_await Wait(0.5);
}

Object* L::AddChatBubble(const TemplateRef& kind, const std::string& text) {
  if (!kind || !PhoneTalkContainer) return nullptr;
  Object* bubble = Instantiate(*kind.t, PhoneTalkContainer.get());
  if (!bubble) return nullptr;
  if (UIText* label = TextUnder(bubble, "bubble/Text")) label->text = text;
  AddPhoneBubble(bubble);
  return bubble;
}

void L::AddPhoneBubbleMother(std::string text) { AddChatBubble(PhoneBubbleMother, text); }
void L::AddPhoneBubbleMe(std::string text) { AddChatBubble(PhoneBubbleMe, text); }

// Relies on the answer just given; any id other than 1 sends the second reply.
void L::AddMyBubbleByAnswer(std::string str1, std::string str2) {
  AddPhoneBubbleMe(PlayerAnswer == 1 ? str1 : str2);
}

// Under the container as the template has it placed, and first: the chat reads from the newest.
void L::AddPhoneBubble(Object* bubble) {
  if (!bubble || !PhoneTalkContainer) return;
  if (bubble->parent() != PhoneTalkContainer.get())
    bubble->SetParent(PhoneTalkContainer.get(), false);
  bubble->SetSiblingIndex(0);
}

// ---- The answer panel, for the chat and for her questions

void L::SetOption(std::string option1, std::string option2) {
  const std::string labels[] = {std::move(option1), std::move(option2)};
  for (size_t i = 0; i < 2 && i < QuestionOptions.size(); ++i)
    if (UIText* text = TextUnder(QuestionOptions[i].get(), "Text")) text->text = labels[i];
  if (!QuestionOptionsCanvas) return;
  // OnChooseButton switches the whole panel off after each answer, so it has to be switched on
  // again for the next pair.
  QuestionOptionsCanvas->SetActive(true);
  if (CanvasGroup* group = GroupOf(QuestionOptionsCanvas)) {
    group->interactable = true;
    group->blocksRaycasts = true;
  }
}

void L::SetWaitingAnswer(bool state) {
  if (CanvasGroup* group = GroupOf(QuestionOptionsCanvas)) {
    group->interactable = state;
    group->blocksRaycasts = state;
  }
  IsWaitingAnswer = state;
}

// Only a choice ends this wait. If the film finishes first, the chat stays open and
// MovieDoneHandle waits for it.
Routine L::waitForAnswerOrMovieEnd() {
  SetWaitingAnswer(true);
  while (IsWaitingAnswer) co_await NextFrame();
}

void L::OnChooseButton(int id) {
  log::Info("玩家选择了" + std::to_string(id));
  // Stored before the waiting flag drops, since the routine that resumes on the flag reads it.
  PlayerAnswer = id;
  SetWaitingAnswer(false);
  if (QuestionOptionsCanvas) QuestionOptionsCanvas->SetActive(false);
}

// Unlike RightNpcTalk, keeps the question on screen until it is answered. The outcome is left in
// isAnswerRight, which holds until the next question.
Routine L::RightNpcTalkNWaitAnswer(std::string str, std::string option1, std::string option2,
                                   int RightAnswerId) {
  Object* bubble = RightNpcTalkBubble.get();
  if (UIText* text = bubble ? bubble->GetInChildren<UIText>(true) : nullptr) text->text = str;
  co_await UIGroupFadeTo(bubble, 1, 0.25f);
  co_await Wait(0.5);
  SetOption(std::move(option1), std::move(option2));
  SetWaitingAnswer(true);
  co_await waitForAnswerOrMovieEnd();
  isAnswerRight = PlayerAnswer == RightAnswerId;
  co_await UIGroupFadeTo(bubble, 0, 0.25f);
  co_await Wait(0.3);
}

// ---- After the film

void L::OnMovieDone() {
  if (postProcess) postProcess->SetEnabled(false);
  StartRoutine(MovieEndTitleHandle());
  StartRoutine(MovieDoneHandle());
}

Routine L::MovieEndTitleHandle() {
  if (!MovieEndTitle) co_return;
  Ref<Object> credits = MovieEndTitle;
  const double start = Now();
  const glm::vec3 from = credits->transform().localPosition();
  for (;;) {
    // Share of the way covered, by the clock and not by frames: 9 seconds in, it is 9 / 45 = 0.2.
    // The cap at 1 makes the last step land exactly on MovieEndTitlePos.
    const float done = float(std::min(1.0, (Now() - start) / kCreditsSeconds));
    credits->transform().SetLocalPosition(done >= 1 ? MovieEndTitlePos
                                                    : glm::mix(from, MovieEndTitlePos, done));
    if (done >= 1) co_return;
    co_await NextFrame();
    // The credits may have been destroyed during the frame just waited for.
    if (!credits) co_return;
  }
}

Routine L::MovieDoneHandle() {
  co_await LeftNpcTalk("电影结束了");
  // Remembered before the wait, because isPhoneDone is true by the time the later line is chosen.
  const bool waited = !isPhoneDone;
  if (waited) {
    co_await LeftNpcTalk("还在回信息啊...");
    while (!isPhoneDone) co_await NextFrame();
  }
  co_await LeftNpcTalk(waited ? "忙完喇？" : "这电影真不错");
  // No turn base here: a yaw sum already past the threshold turns at once.
  IsCanTurn = true;
  if (!GameController::instance().isGyro && TurnRightButton) TurnRightButton->SetActive(true);
  for (bool first = true;; first = false) {
    co_await Wait(kReminderEvery);
    // Tested after each pause, so a turn made within the first ten seconds brings no reminder.
    // Otherwise the first reminder comes once and the sharper one repeats until he turns.
    if (IsTurned) co_return;
    co_await LeftNpcTalk(first ? "转过来看着我呀" : "再不看我可要生气了");
  }
}

// ---- Facing her: the question, the quiz and the endings

Routine L::Facing() {
  co_await Wait(0.5);
  co_await Quiz();
}

Routine L::Quiz() {
  const FilmQuestion& watched = kFilmQuestions[0];
  co_await RightNpcTalkNWaitAnswer(watched.text, watched.option1, watched.option2, watched.right);
  // Owning up is read from PlayerAnswer itself; isAnswerRight would be false here, as the row's
  // number is 2, and plays no part.
  if (PlayerAnswer == 1) {
    co_await FinalHandle(1);
    co_return;
  }
  SetGirlState(GirlState::Irony);
  co_await RightNpcTalk("真的吗？");
  co_await RightNpcTalk("那我可要考你了哦");
  SetGirlState(GirlState::Normal);
  // Starts at 1 to skip the question already asked. The first wrong answer ends the quiz, so
  // ending 2 needs all five right.
  for (size_t i = 1; i < kFilmQuestions.size(); ++i) {
    const FilmQuestion& q = kFilmQuestions[i];
    co_await RightNpcTalkNWaitAnswer(q.text, q.option1, q.option2, q.right);
    if (!isAnswerRight) {
      co_await FinalHandle(0);
      co_return;
    }
  }
  co_await FinalHandle(2);
}

// 0 is a wrong answer in the quiz, 1 is owning up, and any other value is a full score. The last
// two each set their own flag; ending 0 sets none.
Routine L::FinalHandle(int endType) {
  auto& gc = GameController::instance();
  if (endType == 0) {
    SetGirlState(GirlState::Unhappy);
    co_await Wait(1.0);
    co_await RightNpcTalk("我就说你没认真看嘛！");
    co_await RightNpcTalk("还骗人...");
    co_await MyTalk("...");
    SetGirlState(GirlState::Normal);
    co_await RightNpcTalk("算了，我们去吃火锅吧");
  } else if (endType == 1) {
    SetGirlState(GirlState::Normal);
    co_await Wait(1.0);
    co_await RightNpcTalk("我就知道...");
    co_await RightNpcTalk("刚才是和家里人聊天吧？");
    co_await RightNpcTalk("放假了就多回家看看吧");
    co_await MyTalk("你要和我一起回去吗？");
    SetGirlState(GirlState::Smile);
    co_await Wait(1.0);
    gc.IsLevel45Honest = true;
    co_await RightNpcTalk("嘻...再说吧");
    co_await RightNpcTalk("我饿了，我们去吃火锅吧");
  } else {
    gc.IsLevel45Success = true;
    SetGirlState(GirlState::Surpise);
    co_await Wait(1.0);
    co_await RightNpcTalk("哇，竟然都答对了");
    SetGirlState(GirlState::Normal);
    co_await RightNpcTalk("一心二用挺厉害嘛");
    co_await MyTalk("刚我妈让我带你回家吃饭呢...");
    co_await Wait(1.0);
    co_await RightNpcTalk("再说吧");
    co_await RightNpcTalk("我饿了，我们去吃火锅吧");
  }
  // Comes after the branches so that the flag set there is in the save, and before the scene
  // changes.
  gc.SaveDataToDisk();
  co_await Wait(1.0);
  co_await AllBlackFadeTo(1, 2);
  co_await Wait(1.0);
  Application::Current().LoadScene("level4-6");
}

}  // namespace sg
