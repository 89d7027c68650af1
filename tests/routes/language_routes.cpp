// The opening of the game read in another language, picked on the language board as a player
// does: the title and its options, the studio's talk and its two answers, then the phone chat
// with her page and the four films. The pictures are for looking at; the route checks that the
// language holds from the board through both levels.
#include <string>

#include "chapter1_play.h"
#include "engine/ui/ui_text.h"
#include "title_steps.h"

namespace sg {
namespace {

// What a label on screen reads, as the player sees it.
std::string Reads(Driver& d, const std::string& path) {
  Object* o = d.Find(path);
  UIText* text = o ? o->GetInChildren<UIText>(true) : nullptr;
  return text ? text->text : "";
}

void ReadTheOpening(Driver& d, const std::string& board, const std::string& code) {
  ToTitle(d, board);
  d.ExpectSaved("language", code);
  d.Shot("title");
  d.Tap("Canvas/OptionsButton/Icon");
  d.WaitForObject("Canvas/Options", 1s);
  d.Shot("options");
  d.Expect(Reads(d, "Canvas/Options/OptionsPanelTitle/MusicLabel") != "Music",
           "the options speak the language, not English");
  d.Tap("Canvas/Options/OptionsPanelTitle/Close");
  d.Wait(0.5s);
  ToLevel1(d);
  PlayLevel1(d, true);
  d.Expect(d.scene() == "level2", "on to the phone");
  PlayLevel2(d, true);
  d.ExpectSaved("language", code);
}

void German(Driver& d) { ReadTheOpening(d, "germany", "de"); }
void Russian(Driver& d) { ReadTheOpening(d, "russian", "ru"); }
void Polish(Driver& d) { ReadTheOpening(d, "polish", "pl"); }
void Japanese(Driver& d) { ReadTheOpening(d, "japanese", "ja"); }
void Korean(Driver& d) { ReadTheOpening(d, "korean", "ko"); }

const RouteRegistration kGerman{"language-de", German};
const RouteRegistration kRussian{"language-ru", Russian};
const RouteRegistration kPolish{"language-pl", Polish};
const RouteRegistration kJapanese{"language-ja", Japanese};
const RouteRegistration kKorean{"language-ko", Korean};

}  // namespace
}  // namespace sg
