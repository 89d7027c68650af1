// A text on a canvas, laid out in its rectangle in the current language: from a text of its
// own, or from the localisation table by key (and again whenever the language changes). A
// text that would overflow shrinks in steps down to `minFontSize`; what still overflows, and
// characters the font lacks, are reported for the content check.
#pragma once

#include <string>
#include <vector>

#include "engine/text/text_layout.h"
#include "engine/ui/ui_graphic.h"

namespace sg {

class UIText : public UIGraphic {
 public:
  std::string text;
  std::string key;  // a localisation key; when set it gives the text
  float fontSize = 40;
  float minFontSize = 0;                  // 0 keeps the size whatever happens
  std::string alignment = "left";         // "left", "center", "right"
  std::string verticalAlignment = "top";  // "top", "middle", "bottom"
  bool wrap = true;
  bool richText = true;
  bool bold = false;
  float lineSpacing = 1;

  UIText();
  static void Describe(Schema<UIText>& s);
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void SetText(std::string t) { text = std::move(t); }
  void SetKey(std::string k);
  // Follows the localisation table again (the key's text, the table's language).
  void Relocalise();
  const std::string& language() const { return language_; }
  void SetLanguage(std::string code) { language_ = std::move(code); }

  // The layout at the last placement it was drawn or measured at.
  const TextLayout& Layout(const UIPlacement& at);
  const TextLayout& lastLayout() const { return layout_; }
  // After the last layout: the size it fitted at, and what went wrong.
  float fittedSize() const { return fitted_; }
  bool overflows() const { return layout_.overflows; }
  const std::vector<char32_t>& missingGlyphs() const { return layout_.missing; }
  // The link of the rich text under a screen point, as last laid out, or "".
  std::string LinkAt(glm::vec2 screen) const;
  // The size the text needs at a width, in reference pixels (for bubbles and list rows).
  glm::vec2 PreferredSize(float width);

  void DrawUI(Painter& painter, const UIPlacement& at, float alpha) override;

 private:
  TextStyle Style(float size) const;
  void Report();
  std::string reported_;
  std::string language_ = "zh-CN";
  int listener_ = 0;
  TextLayout layout_;
  // What the layout was made from, so an unchanged text is not laid out again.
  std::string laidText_, laidLanguage_;
  glm::vec2 laidBox_{-1};
  ScreenRect laidRect_;
  float laidScale_ = -1, laidFontSize_ = -1, laidMin_ = -1;
  float fitted_ = 0;
};

}  // namespace sg
