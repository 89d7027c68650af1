// Types a line character by character. It only counts: what is visible is read by whoever
// draws the dialog. Time comes from the owner, once per frame.
#pragma once

#include <string>
#include <string_view>

namespace sg {

class Writer {
 public:
  // Characters per second; 0 or less shows each line whole at once.
  double speed = 30;

  void Start(std::string text);
  void Update(double seconds);  // does nothing while paused or done
  void Pause() { paused_ = true; }
  void Resume() { paused_ = false; }
  void Complete();  // the whole line at once
  void Clear();

  bool paused() const { return paused_; }
  bool typing() const { return shown_ < length_; }
  const std::string& text() const { return text_; }
  std::string_view visibleText() const;

 private:
  std::string text_;
  size_t length_ = 0;  // in code points
  size_t shown_ = 0;
  double progress_ = 0;  // code points owed, with the fraction of the next
  bool paused_ = false;
};

}  // namespace sg
