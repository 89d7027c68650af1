/*
 * Carries a player from the title through the house into the studio, then plays ten levels in
 * story order, handing levels 1 to 9 their own entry of `win`. Each call has to leave the game
 * where the next one begins, so the calls can't be reordered. The last level takes no result and
 * must end at the title.
 */
#include "chapter1_play.h"

#include "engine/animation/tween.h"
#include "engine/scene/object.h"

namespace sg {

void ToLevel1(Driver& d) {
  d.Tap("Canvas/House");
  d.WaitForObject("Canvas/LevelSelect", 1s);
  d.Wait(0.5s);
  d.Tap("Canvas/LevelSelect/Story1");
  d.WaitForScene("Level1", 3s);
}

void PlayChapter1(Driver& d, const Chapter1Wins& win, const std::string& language) {
  ToTitle(d, language);
  PlayChapter1FromTitle(d, win);
}

void PlayChapter1FromTitle(Driver& d, const Chapter1Wins& win) {
  ToLevel1(d);
  PlayLevel1(d, win[1]);
  PlayLevel2(d, win[2]);
  PlayLevel3(d, win[3]);
  PlayLevel4(d, win[4]);
  PlayLevel5(d, win[5]);
  PlayLevel6(d, win[6]);
  PlayLevel7(d, win[7]);
  PlayLevel8(d, win[8]);
  PlayLevel9(d, win[9]);
  PlayLevel10(d);
  d.Expect(d.scene() == "Title", "back at the title");
  d.Wait(12s);  // the title's own achievement check, one unlock every five seconds
  d.Shot("title-after-chapter1");
}

void PlayLevel1(Driver& d, bool win) {
  d.Wait(1.5s);
  d.Shot("level1-studio");
  TalkUntilTheMenu(d);
  d.Shot("level1-answers");
  if (win) {
    d.Tap("Studio/Scarf");  // the gesture no answer offers
    // The checks below each look just once, so this pause must outlast the change they look for.
    d.Wait(1.2s);
    d.Shot("level1-scarf");
    d.Expect(!d.Visible("MenuDialog/Answer1"), "the answers taken away");
    d.Expect(!d.Visible("Studio/Scarf"), "the scarf off the chair, round her shoulders");
    d.Expect(d.Visible("Studio/GirlSmiling"), "her shy smile");
  } else {
    Answer(d, 1);
    d.Wait(1s);
    d.Shot("level1-answered");
  }
  TalkUntilScene(d, "level2", 60s);
}

}  // namespace sg
