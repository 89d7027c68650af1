// The look of the story's dialogs. SayDialogView draws the SayDialog beside it: a paper panel
// with the speaker's coloured name tag, the line as far as it is typed, and a bobbing mark when
// it waits for a tap; a tap on the panel goes to the DialogInput. MenuDialogView shows the
// offered answers of the MenuDialog beside it as a stack of buttons and chooses the one tapped.
// Both fit the longest of the twelve languages: the text shrinks a step or two, and the say
// panel grows upward before a line would spill out of it.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/ui_input_system.h"
#include "engine/ui/ui_rect.h"

namespace sg {

class MenuDialog;
class SayDialog;
class UIButton;
class UIImage;
class UIText;

class SayDialogView : public Component, public UIPointerHandler {
 public:
  Ref<UIRect> panel;         // the panel; its height grows for a long line
  Ref<UIImage> tag;          // the name tag
  Ref<UIText> nameText;      // the speaker's name, on the tag
  Ref<UIText> storyText;     // the line
  Ref<UIRect> continueMark;  // the mark that asks for a tap
  float panelHeight = 188;   // reference pixels, before any growth
  float tagPadding = 40;     // on each side of the name, to the tag picture's edge
  float tagMinWidth = 136;

  static void Describe(Schema<SayDialogView>& s);
  void Awake() override;
  void LateUpdate() override;

  void OnPointerClick(const UIPointer&) override;

  // The tag that goes with a speaker: his, hers, a thought's (no name), the narrator's, or
  // for anyone else the plain one tinted with their colour.
  static const char* TagFor(const std::string& speaker, const glm::vec4& colour);

 private:
  void PlaceTag(UIImage& tag, const std::string& speaker);
  SayDialog* dialog_ = nullptr;
  float markBase_ = 0;
  std::string shownSpeaker_;
  float nameWidth_ = 0;
};

class MenuDialogView : public Component {
 public:
  std::vector<Ref<UIButton>> answers;  // up to four, top first; each has a UIText below it
  float answerHeight = 88;
  float spacing = 12;
  float bottom = 208;  // the lowest answer's bottom, reference pixels from the screen's bottom

  static void Describe(Schema<MenuDialogView>& s);
  void Awake() override;
  void LateUpdate() override;

  // Which answer of the menu each button shows now (-1 for none).
  const std::vector<int>& shownOptions() const { return slots_; }

  // A level may take an answer button in hand. A placed answer stands with its middle at
  // `centre` (reference pixels from the dialog's middle) until the stack is next laid out: when
  // the answers on offer change while stacking is on, or when stacking comes back on. A
  // switched-off answer stays in sight and still shows its words, but takes no choice, through
  // any number of menus, until it is switched on again. Buttons not among `answers` are ignored.
  void PlaceAnswer(const Object& button, glm::vec2 centre);
  void SwitchAnswer(const Object& button, bool on);
  void SetStacking(bool on);
  bool stacking() const { return stacking_; }

 private:
  struct Hold {
    bool placed = false;
    glm::vec2 centre{0};
    float stackX = 0;  // where the stack keeps it across, given back when it returns
    bool off = false;
  };
  void Bind();
  void Chosen(size_t slot);
  Hold* HoldOf(const Object& button);
  void Place(UIButton& button, const Hold& hold);
  MenuDialog* dialog_ = nullptr;
  std::vector<int> slots_;
  std::vector<Ref<UIButton>> bound_;
  std::vector<Hold> holds_;
  std::vector<std::string> offered_;  // the words on offer when last laid out
  bool stacking_ = true;  // "stacking" in a scene: off lets a level place an answer from the start
};

}  // namespace sg
