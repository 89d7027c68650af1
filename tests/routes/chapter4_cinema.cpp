// Age twenty-four, the cinema, as a player plays it on a phone without a gyroscope: his mother's
// five messages answered on the two reply buttons while the film plays, the round button that
// turns him to his girlfriend once she has spoken after the film, her question, and the quiz or
// the truth. Three development routes, one for each of her endings.
#include <set>
#include <string>
#include <vector>

#include "chapter4_play.h"
#include "engine/scene/application.h"
#include "engine/scene/host.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_text.h"
#include "save_checks.h"

namespace sg {

namespace {

std::string TextOf(Driver& d, const std::string& path) {
  Object* o = d.Find(path);
  UIText* text = o ? o->Get<UIText>() : nullptr;
  return text ? text->text : "";
}

// How far a text has faded in, as the player sees it.
float TextAlpha(Driver& d, const std::string& path) {
  Object* o = d.Find(path);
  UIText* text = o ? o->Get<UIText>() : nullptr;
  return text ? text->color.a : -1;
}

bool AnswersShow(Driver& d, const std::string& first) {
  return d.Visible("Canvas/Answers") && TextOf(d, "Canvas/Answers/Option1/Text") == first;
}

// The film's cards, in the order they come: its title, then a clue each.
const std::vector<std::string> kCards = {"FilmTitle", "Clue1", "Clue2", "Clue3", "Clue4", "Clue5"};

class Cinema {
 public:
  Cinema(Driver& d, bool watchFilm) : d_(d), watchFilm_(watchFilm) {}

  // Waits for the two buttons to offer `first` and `second`; on the way, while the film plays,
  // a player who watches it notes each clue card that comes up in full.
  void Answer(const std::string& first, const std::string& second, const std::string& pick,
              const std::string& shot = "") {
    for (;;) {
      d_.WaitUntil("the buttons offering " + first + " or " + second, 90s,
                   [&] { return AnswersShow(d_, first) || NewCard(); });
      if (!AnswersShow(d_, first)) {
        ShootCard();
        continue;
      }
      break;
    }
    d_.Expect(TextOf(d_, "Canvas/Answers/Option2/Text") == second, "the second button: " + second);
    d_.Wait(0.4s);
    if (!shot.empty()) d_.Shot(shot);
    d_.Tap(pick == first ? "Canvas/Answers/Option1" : "Canvas/Answers/Option2");
    d_.WaitUntil("the buttons put away", 2s, [&] { return !d_.Visible("Canvas/Answers"); });
  }

  // The cards still to come once the chat has ended.
  void WatchTheRest() {
    while (watchFilm_ && shot_.size() < kCards.size()) {
      d_.WaitUntil("the film's next clue", 60s, [&] { return NewCard(); });
      ShootCard();
    }
  }

 private:
  bool NewCard() {
    if (!watchFilm_) return false;
    for (const std::string& card : kCards)
      if (!shot_.count(card) && TextAlpha(d_, "Film/FilmCanvas/Cards/" + card) == 1) return true;
    return false;
  }
  void ShootCard() {
    for (const std::string& card : kCards)
      if (!shot_.count(card) && TextAlpha(d_, "Film/FilmCanvas/Cards/" + card) == 1) {
        shot_.insert(card);
        d_.Shot("chapter4-cinema-film-" + card);
        return;
      }
  }

  Driver& d_;
  bool watchFilm_;
  std::set<std::string> shot_;
};

void WaitForLine(Driver& d, const std::string& bubble, const std::string& line, Seconds limit) {
  d.WaitUntil("\"" + line + "\"", limit,
              [&] { return AlphaOf(d, bubble) == 1 && TextOf(d, bubble + "/Text") == line; });
}

}  // namespace

void PlayChapter4Cinema(Driver& d, int endType) {
  glm::vec2 screen = d.app().host().ScreenSize();
  d.Expect(screen.y > screen.x, "the cinema in portrait");
  d.WaitUntil("the title card over the cinema", 4s,
              [&] { return AlphaOf(d, "BlackCanvas/AllBlack") == 0; });
  d.Shot("chapter4-cinema-title");

  // His mother writes; the caught route's son says he is alone.
  Cinema film(d, endType == 2);
  film.Answer("还没", "准备吃", "还没", "chapter4-cinema-first-message");
  film.Answer("忙啊", "还行", endType == 0 ? "还行" : "忙啊");
  film.Answer("嗯", "好的", "嗯");
  film.Answer("嗯", "是呀", "是呀");
  film.Answer("嗯", "不是", endType == 0 ? "不是" : "嗯", "chapter4-cinema-with-a-girl");
  const std::string goodbye = endType == 0 ? "还想骗我...妈都知道了" : "下次带回来让妈瞧瞧呀！";
  d.WaitUntil("his mother's goodbye on the phone", 10s, [&] {
    Object* chat = d.Find("PhoneCanvas/Screen/Chat");
    if (!chat) return false;
    for (const auto& b : chat->children())
      if (Object* t = b->Find("bubble/Text"))
        if (t->Get<UIText>() && t->Get<UIText>()->text == goodbye) return true;
    return false;
  });
  d.Wait(1.5s);
  d.Shot("chapter4-cinema-goodbye");
  film.WatchTheRest();

  // The film ends; she speaks, and the button to turn to her comes.
  WaitForLine(d, "Canvas/HerBubble", "电影结束了", 60s);
  d.WaitUntil("the credits climbing", 10s, [&] { return d.Visible("Film/Picture/Dark"); });
  d.Shot("chapter4-cinema-film-over");
  WaitForLine(d, "Canvas/HerBubble", "这电影真不错", 6s);
  AwaitTurnOffer(d, "TurnCanvas/TurnRight", 6s);
  if (endType == 0) {
    WaitForLine(d, "Canvas/HerBubble", "转过来看着我呀", 14s);
    d.Shot("chapter4-cinema-look-at-me");
  } else {
    d.Shot("chapter4-cinema-turn-button");
  }
  TurnToLook(d, "TurnCanvas/TurnRight", {0, -2, 0});
  d.WaitUntil("the button put away", 1s, [&] { return !d.Visible("TurnCanvas/TurnRight"); });

  // Facing her: did he watch?
  WaitForLine(d, "Canvas/HerBubbleFacing", "刚才没认真看电影吧？", 8s);
  Cinema quiz(d, false);
  quiz.Answer("嗯...", "有看啊", endType == 1 ? "嗯..." : "有看啊", "chapter4-cinema-question");
  if (endType == 1) {
    WaitForLine(d, "Canvas/MyBubble", "你要和我一起回去吗？", 20s);
    d.Shot("chapter4-cinema-come-home");
    WaitForLine(d, "Canvas/HerBubbleFacing", "嘻...再说吧", 8s);
    d.Wait(0.5s);
    d.Shot("chapter4-cinema-we-will-see");
  } else {
    WaitForLine(d, "Canvas/HerBubbleFacing", "那我可要考你了哦", 10s);
    d.Shot("chapter4-cinema-quiz");
    quiz.Answer("羊羊", "兔兔", "兔兔");
    quiz.Answer("刀伤", "抓伤", "抓伤");
    quiz.Answer("大棕熊", "大灰狼", endType == 2 ? "大棕熊" : "大灰狼", "chapter4-cinema-suspects");
    if (endType == 2) {
      quiz.Answer("羊羊", "兔兔", "羊羊");
      quiz.Answer("虎爪", "熊爪", "熊爪", "chapter4-cinema-weapon");
      WaitForLine(d, "Canvas/HerBubbleFacing", "哇，竟然都答对了", 6s);
      d.Shot("chapter4-cinema-all-right");
      WaitForLine(d, "Canvas/MyBubble", "刚我妈让我带你回家吃饭呢...", 12s);
    } else {
      WaitForLine(d, "Canvas/HerBubbleFacing", "我就说你没认真看嘛！", 6s);
      d.Shot("chapter4-cinema-caught");
    }
  }
  WaitForLine(d, "Canvas/HerBubbleFacing",
              endType == 0 ? "算了，我们去吃火锅吧" : "我饿了，我们去吃火锅吧", 16s);
  d.Shot("chapter4-cinema-hot-pot");
  d.Expect(!d.Visible("Canvas/Answers"), "no question after her last line");
  d.WaitUntil("the cinema going dark", 10s, [&] { return AlphaOf(d, "BlackCanvas/AllBlack") > 0; });
  d.WaitUntil("the black over the cinema", 4s,
              [&] { return AlphaOf(d, "BlackCanvas/AllBlack") == 1; });
  ExpectSavedIntAtLeast(d, "Chapter4_MaxLevel", 5);
}

namespace {

// Each ending, with its achievement in the save: the truth 27, the full quiz 28, caught neither.
void Chapter4Level5(Driver& d) {
  d.LaunchInScene("level4-5");
  PlayChapter4Cinema(d, 1);
  ExpectSome(d, "Achievement", {27}, {28});
}
void Chapter4Level5Quiz(Driver& d) {
  d.LaunchInScene("level4-5");
  PlayChapter4Cinema(d, 2);
  ExpectSome(d, "Achievement", {28}, {27});
}
void Chapter4Level5Caught(Driver& d) {
  d.LaunchInScene("level4-5");
  PlayChapter4Cinema(d, 0);
  // Nothing unlocked may leave no row at all.
  std::string row = d.SavedString("Achievement");
  d.Expect(row.size() <= 27 || (row[27] == '0' && (row.size() <= 28 || row[28] == '0')),
           "neither the truth's nor the quiz's achievement (saved: " + row + ")");
}
const RouteRegistration kChapter4Level5{"chapter4-level5", Chapter4Level5};
const RouteRegistration kChapter4Level5Quiz{"chapter4-level5-quiz", Chapter4Level5Quiz};
const RouteRegistration kChapter4Level5Caught{"chapter4-level5-caught", Chapter4Level5Caught};

}  // namespace
}  // namespace sg
