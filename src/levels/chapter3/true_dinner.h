// The evening of the day he locked her phone: hot pot by candle on the balcony, and at the end
// her question, what someone writing their story down would call them. The answer is kept in
// the save and cast as the player's vote; a short display then says how all players answered,
// and the song follows. A player who has answered before is not asked again: the old answer is
// taken once more (the third, typed names, means typing them again).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "levels/chapter3/closing_scene.h"

namespace sg {

class UIInputField;
class UIText;

class LevelController_3_TrueEnding : public ClosingScene {
 public:
  static void Describe(Schema<LevelController_3_TrueEnding>& s);

  Ref<Object> AllBlack;
  Ref<Object> InputCanvas;  // the panel for the two names, hidden until the third answer
  // The fields the player types the names into; what they hold is what was typed.
  Ref<UIInputField> UserBoyName, UserGirlName;
  // The three lines of the display, each hidden until its turn: how many came to this dinner,
  // how many answered alike, and whose story it is. "{0}" and "{1}" stand for what is filled in.
  Ref<UIText> DisplayText1, DisplayText2, DisplayText3;
  Ref<Object> dirtyword;  // carries the check the typed names pass first

  void Start() override;
  void OnForeSayDone() { StartRoutine(MainHandle()); }
  void OnSayDone();
  void Option1() { ChooseFixed(1); }
  void Option2() { ChooseFixed(2); }
  void Option3();
  void InputDone();
  void ToEnding();
  void ToRedo();
  void SetColorWhite(Object* o);

  // Every "{0}" of the text's content becomes the number.
  static void MyChangeStrWithInt(UIText* text, int64_t number);
  // "{0}" becomes her typed name and "{1}" his, in one pass: a name is put in as written, never
  // read again as a placeholder or, in a text that takes markup, as markup.
  static void MyChangeNameWithUsers(UIText* text);

  // What a name left blank is called, in the player's language; "某位" without the table.
  static constexpr const char* kNobody = "某位";
  static constexpr const char* kNobodyKey = "TrueDinner.Nobody";

 private:
  Routine MainHandle();
  Routine EndDisplayHandle();
  void ChooseFixed(int option);
  void CastVote(int option);
};

}  // namespace sg
