/*
 * Keeps the answers on offer and, when one is chosen, closes the menu before handing the answer's
 * block to its flowchart.
 */
#include "engine/story/menu_dialog.h"

#include <algorithm>

#include "engine/scene/log.h"
#include "engine/story/flowchart.h"

namespace sg {

void MenuDialog::Describe(Schema<MenuDialog>& s) {
  s.Operation("Choose", &MenuDialog::Choose);
  s.Operation("Clear", &MenuDialog::Clear);
  s.Operation("Show", &MenuDialog::Show);
  s.Operation("Hide", &MenuDialog::Hide);
}

// Hidden and disabled answers count towards the limit too.
bool MenuDialog::AddOption(MenuOption option) {
  if (options_.size() >= kMaxOptions) {
    log::Error("menu on " + object().Path() + " already offers " + std::to_string(kMaxOptions) +
               " answers; \"" + option.text + "\" is left out");
    return false;
  }
  options_.push_back(std::move(option));
  visible_ = true;
  return true;
}

bool MenuDialog::offering() const {
  return visible_ && std::any_of(options_.begin(), options_.end(),
                                 [](const MenuOption& o) { return o.offered(); });
}

// The index counts hidden answers as well: with the first of two hidden, Choose(1) takes the
// second and Choose(0) returns false.
bool MenuDialog::Choose(int index) {
  if (!visible_ || index < 0 || index >= int(options_.size()) || !options_[index].offered())
    return false;
  // Copied because clear() destroys the original, which is still needed below.
  MenuOption chosen = options_[index];
  options_.clear();
  visible_ = false;
  if (Flowchart* f = chosen.flowchart.get(); f && !chosen.block.empty())
    f->AnswerChosen(chosen.block);
  return true;
}

}  // namespace sg
