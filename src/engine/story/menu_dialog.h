// The menu dialog: up to four answers, each running a block of a flowchart when chosen. Like
// the say dialog it holds only what it shows; a view draws the offered answers and calls
// Choose with the one tapped.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace sg {

class Flowchart;

struct MenuOption {
  std::string text;
  std::string block;  // run when chosen; empty runs nothing
  Ref<Flowchart> flowchart;
  bool interactable = true;
  bool hidden = false;
  bool offered() const { return interactable && !hidden; }
};

class MenuDialog : public Component {
 public:
  static constexpr size_t kMaxOptions = 4;

  static void Describe(Schema<MenuDialog>& s);

  // Adds an answer and shows the dialog; false (and an error) past the fourth.
  bool AddOption(MenuOption option);
  // Takes the answers away; the dialog keeps its visibility.
  void Clear() { options_.clear(); }
  // The answer at `index` was tapped: the answers go, the dialog hides, and its block runs.
  // An answer not offered, or out of range, does nothing.
  bool Choose(int index);

  bool visible() const { return visible_; }
  void SetVisible(bool visible) { visible_ = visible; }
  void Show() { visible_ = true; }
  void Hide() { visible_ = false; }
  const std::vector<MenuOption>& options() const { return options_; }
  // Whether an answer waits to be chosen (the dialog is up and offers one).
  bool offering() const;

 private:
  std::vector<MenuOption> options_;
  bool visible_ = false;
};

}  // namespace sg
