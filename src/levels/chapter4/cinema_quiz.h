// Age twenty-four, a cinema with his girlfriend. A new case of the cat-eared detective plays on the
// screen while his mother writes to him: five messages on the phone in his hand, each answered
// with one of two replies, then her goodbye. When the film has ended and the phone is put away,
// his girlfriend talks to him until he turns to her, and asks whether he really watched. Owning
// up, or claiming he did and then getting a five-question quiz on the film right or wrong, picks
// one of three endings; every one ends in hot pot and the next scene.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/scene_loader.h"
#include "levels/chapter4/chapter4_level.h"

namespace sg {

class AudioSource;
class PostProcessProfile;

// One of his mother's messages: her words, his two choices and the bubble each choice sends,
// and the pause after the phone goes down again.
struct MotherMessage {
  const char* text;
  const char* option1;
  const char* option2;
  const char* reply1;
  const char* reply2;
  double pauseAfter;
};
extern const std::array<MotherMessage, 5> kMotherMessages;

// One of her questions after the film: the two options and the right one (1 or 2). The first asks
// whether he watched at all; the other five test him on the film.
struct FilmQuestion {
  const char* text;
  const char* option1;
  const char* option2;
  int right;
};
extern const std::array<FilmQuestion, 6> kFilmQuestions;

// Sits on the film's object; the film's last animation event calls it.
class MovieHandle : public Component {
 public:
  static void Describe(Schema<MovieHandle>& s);
  void OnMovieDone();
};

class LevelCtrl4_5 : public Chapter4Level {
 public:
  enum class GirlState { Normal = 0, Smile = 1, Irony = 2, Unhappy = 3, Surpise = 4 };

  static void Describe(Schema<LevelCtrl4_5>& s);
  LevelCtrl4_5();

  Ref<Object> MyTalkBubble;                  // his own lines
  Ref<Object> LeftNpcTalkBubble;             // hers while he still faces the screen
  Ref<Object> RightNpcTalkBubble;            // hers once he has turned to her
  std::vector<Ref<Object>> QuestionOptions;  // the two answer buttons, each with a child "Text"
  Ref<Object> QuestionOptionsCanvas;         // the answer panel, with its canvas group
  Ref<Object> Girl_Normal, Girl_Smile, Girl_Irony, Girl_Unhappy, Girl_Surpise;
  Ref<Object> Phone;               // the phone in his hand, moved in its parent's space
  Ref<Object> Movie;               // the film: its animator's state "Movie"
  Ref<Object> PhoneTalkContainer;  // the chat on the phone's screen, newest first
  TemplateRef PhoneBubbleMe, PhoneBubbleMother;  // each with a child "bubble" with a "Text"
  Ref<Object> MovieEndTitle;                     // the credits, scrolled up the screen
  Ref<PostProcessProfile> postProcess;           // the film's grain, off when it ends
  Ref<AudioSource> SE_Buzz;                      // the phone's buzz as a message comes

  glm::vec3 MovieEndTitlePos{0, 2550, -0.73f};  // where the credits stop, in their parent
  glm::vec3 phoneIdlePos1{0, -2000, 0};         // lowered, out of view
  glm::vec3 phoneIdlePos2{0, 0, 0};             // raised, in view

  bool IsTurned = false;
  int PlayerAnswer = 0;
  bool IsWaitingAnswer = false;
  bool isPhoneDone = false;
  bool isAnswerRight = false;
  std::vector<Ref<Object>> GirlStateObjs;

  void SpecialStart() override;
  Routine MainHandle() override;

  void OnChooseButton(int id);
  void SetGirlState(GirlState state);
  void OnMovieDone();

  void SetOption(std::string option1, std::string option2);
  void SetWaitingAnswer(bool state);
  Routine waitForAnswerOrMovieEnd();
  Routine SetPhonePos(int posid);
  void AddPhoneBubbleMother(std::string text);
  void AddPhoneBubbleMe(std::string text);
  void AddMyBubbleByAnswer(std::string str1, std::string str2);
  void AddPhoneBubble(Object* bubble);

  Routine LeftNpcTalk(std::string str) { return Talk(LeftNpcTalkBubble.get(), std::move(str)); }
  Routine MyTalk(std::string str) { return Talk(MyTalkBubble.get(), std::move(str)); }
  Routine RightNpcTalk(std::string str) { return Talk(RightNpcTalkBubble.get(), std::move(str)); }
  Routine RightNpcTalkNWaitAnswer(std::string str, std::string option1, std::string option2,
                                  int RightAnswerId);

  Routine MovieEndTitleHandle();
  Routine MovieDoneHandle();
  Routine FinalHandle(int endType);

 protected:
  // This level never takes a turn base: the yaw sum counts from the opening's reset.
  void OnTurnBegins() override { IsTurned = true; }
  Routine Facing() override;
  bool TurnsBack() const override { return false; }

 private:
  Routine Quiz();
  Object* AddChatBubble(const TemplateRef& kind, const std::string& text);
};

}  // namespace sg
