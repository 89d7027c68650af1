/*
 * Turns elapsed time into a count of visible code points, and cuts the text to that count on
 * request.
 */
#include "engine/story/writer.h"

#include <algorithm>

#include "engine/story/story_text.h"

namespace sg {

void Writer::Start(std::string text) {
  text_ = std::move(text);
  length_ = CodePointCount(text_);
  shown_ = 0;
  progress_ = 0;
  if (speed <= 0) shown_ = length_;
}

void Writer::Update(double seconds) {
  if (paused_ || !typing() || seconds <= 0) return;
  if (speed <= 0) return Complete();
  // The fraction carries over: at speed 10, two frames of 0.25 s show 2 characters, then 3,
  // instead of losing a half each time.
  progress_ += seconds * speed;
  size_t whole = size_t(progress_);
  progress_ -= double(whole);
  shown_ = std::min(length_, shown_ + whole);
}

void Writer::Complete() {
  shown_ = length_;
  progress_ = 0;
}

void Writer::Clear() {
  text_.clear();
  length_ = shown_ = 0;
  progress_ = 0;
}

std::string_view Writer::visibleText() const { return FirstCodePoints(text_, shown_); }

}  // namespace sg
