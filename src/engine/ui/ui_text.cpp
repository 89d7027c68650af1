/*
 * Lays a text out in its box and draws it as glyph quads from a shared atlas. The string comes
 * from the text field, which Relocalise overwrites when a key is set, on enabling and on each
 * change of language. DrawUI asks Layout for the glyphs; Layout keeps its last result, shrinks a
 * text that overflows, and reports what still goes wrong. LinkAt reads that kept result, so it
 * answers for the last placement laid out, while PreferredSize makes a layout of its own and
 * leaves the kept one alone.
 */
#include "engine/ui/ui_text.h"

#include <cmath>
#include <memory>

#include "engine/scene/log.h"
#include "engine/story/localisation.h"
#include "engine/text/glyph_atlas.h"

namespace sg {
namespace {

constexpr float kShrinkStep = 0.9f;  // each step of a text that does not fit

// Any word but "center" and "right" counts as left, so a misspelt one still draws.
TextAlign ReadAlign(const std::string& a) {
  return a == "center" ? TextAlign::Center : a == "right" ? TextAlign::Right : TextAlign::Left;
}
TextVAlign ReadVAlign(const std::string& a) {
  return a == "middle" ? TextVAlign::Middle : a == "bottom" ? TextVAlign::Bottom : TextVAlign::Top;
}

}  // namespace

UIText::UIText() { color = Color(glm::vec4(0x3b / 255.f, 0x30 / 255.f, 0x49 / 255.f, 1)); }  // ink

void UIText::Describe(Schema<UIText>& s) {
  s.Base<UIGraphic>();
  s.Field("text", &UIText::text);
  // A key that is set must be in the localisation table; an empty one passes, as the text then
  // stands for itself.
  s.Field("key", &UIText::key, [](const std::string& key, const Value& at, Resolver& r) {
    if (key.empty() || Localisation::Get().Has(key)) return true;
    r.Fail(at, "no text with the key \"" + key + "\"");
    return false;
  });
  s.Field("fontSize", &UIText::fontSize);
  s.Field("minFontSize", &UIText::minFontSize);
  s.Field("alignment", &UIText::alignment);
  s.Field("verticalAlignment", &UIText::verticalAlignment);
  s.Field("wrap", &UIText::wrap);
  s.Field("richText", &UIText::richText);
  s.Field("bold", &UIText::bold);
  s.Field("lineSpacing", &UIText::lineSpacing);
  s.Field("color", &UIText::color);
  s.Field("raycastTarget", &UIText::raycastTarget);
  s.Operation("SetText", &UIText::SetText);
  s.Operation("SetKey", &UIText::SetKey);
}

void UIText::Awake() {
  for (const std::string* v : {&alignment, &verticalAlignment})
    if (*v != "left" && *v != "center" && *v != "right" && *v != "top" && *v != "middle" &&
        *v != "bottom")
      log::Error(object().Path() + ": no text alignment \"" + *v + "\"");
}

void UIText::OnEnable() {
  // The language may have changed while the text was disabled and had no listener, so it catches
  // up first.
  Relocalise();
  // The callback holds this object's bare pointer, so OnDisable has to remove it.
  listener_ = Localisation::Get().FollowLanguage([this] { Relocalise(); }, this);
}

void UIText::OnDisable() {
  if (listener_) Localisation::Get().RemoveListener(listener_);
  // Zero means no listener, which makes a second OnDisable harmless.
  listener_ = 0;
}

void UIText::SetKey(std::string k) {
  key = std::move(k);
  Relocalise();
}

void UIText::Relocalise() {
  Localisation& table = Localisation::Get();
  language_ = table.language();
  // With a key set, a string given through SetText lasts only until the next Relocalise.
  if (!key.empty()) text = table.Text(key);
}

TextStyle UIText::Style(float size) const {
  TextStyle style;
  style.size = size;
  style.lineSpacing = lineSpacing;
  style.align = ReadAlign(alignment);
  style.valign = ReadVAlign(verticalAlignment);
  style.colour = glm::vec4(1);  // the graphic's colour tints it when drawn
  style.wrap = wrap;
  style.richText = richText;
  style.weight = bold ? Font::Weight::Bold : Font::Weight::Regular;
  style.language = language_;
  return style;
}

const TextLayout& UIText::Layout(const UIPlacement& at) {
  // Kept even when the layout is reused: a box can move without changing size, and LinkAt measures
  // from its corner.
  laidRect_ = at.rect;
  if (text == laidText_ && language_ == laidLanguage_ && at.rect.size == laidBox_ &&
      at.scale == laidScale_ && fontSize == laidFontSize_ && minFontSize == laidMin_)
    return layout_;
  laidText_ = text;
  laidLanguage_ = language_;
  laidBox_ = at.rect.size;
  laidScale_ = at.scale;
  laidFontSize_ = fontSize;
  laidMin_ = minFontSize;
  float size = fontSize;
  // The font size is multiplied by the scale, so the glyphs are laid out in screen pixels, like
  // the box.
  layout_ = LayOutText(text, Style(size * at.scale), at.rect.size);
  // From 40 with a minimum of 30 the sizes tried are 40, 36, 32.4 and 30, the last raised from
  // 29.16. A minimum of 0 never enters the loop.
  while (layout_.overflows && minFontSize > 0 && size > minFontSize) {
    size = std::max(minFontSize, size * kShrinkStep);
    layout_ = LayOutText(text, Style(size * at.scale), at.rect.size);
  }
  // In reference pixels, before the scale is applied.
  fitted_ = size;
  Report();
  return layout_;
}

void UIText::Report() {
  // Once for each text, so that a check run sees it and a running game is not flooded.
  if (text == reported_) return;
  if (!layout_.overflows && layout_.missing.empty()) return;
  // Only the latest reported text is remembered, so a faulty text that comes back after another
  // faulty one is reported again.
  reported_ = text;
  if (layout_.overflows)
    log::Warning(object().Path() + ": the text does not fit its box: \"" + text + "\"");
  if (!layout_.missing.empty())
    log::Warning(object().Path() + ": the typeface lacks " +
                 std::to_string(layout_.missing.size()) + " character(s) of \"" + text + "\"");
}

std::string UIText::LinkAt(glm::vec2 screen) const {
  // The layout's box runs from its top left, y down.
  return layout_.LinkAt({screen.x - laidRect_.min.x, laidRect_.max().y - screen.y});
}

glm::vec2 UIText::PreferredSize(float width) {
  TextStyle style = Style(fontSize);
  style.valign = TextVAlign::Top;
  // Uses fontSize without the screen scale, which keeps the answer in reference pixels, and a
  // height so large that it does not limit the lines. No shrinking happens here.
  TextLayout l = LayOutText(text, style, {width, 1e6f});
  return l.size;
}

void UIText::DrawUI(Painter& painter, const UIPlacement& at, float alpha) {
  glm::vec4 tint = DrawColour(alpha);
  if (tint.a <= 0 || text.empty()) return;
  const TextLayout& l = Layout(at);
  GlyphAtlas& atlas = GlyphAtlas::Get();
  glm::vec2 top(at.rect.min.x, at.rect.max().y);
  std::vector<Quad> quads;
  quads.reserve(l.glyphs.size());
  for (const PlacedGlyph& g : l.glyphs) {
    const AtlasGlyph& a = atlas.Find(*g.font, g.glyph, l.pixelSize);
    if (a.empty || g.colour.a <= 0) continue;  // a space, or the untyped rest of a line
    glm::vec2 tl = g.pen + a.offset;           // the bitmap's top left, y down from the box's top
    // The layout counts y down and the screen counts it up: with the box's top at 500, an offset
    // of 10.3 and a glyph 20 high, the lower edge is 469.7, rounded to 470. Whole pixels keep the
    // bitmap from being blurred between two of them.
    glm::vec2 lo = glm::round(glm::vec2(top.x + tl.x, top.y - tl.y - a.size.y));
    Quad q;
    q.corners[0] = {lo.x, lo.y, 0};
    q.corners[1] = {lo.x + a.size.x, lo.y, 0};
    q.corners[2] = {lo.x + a.size.x, lo.y + a.size.y, 0};
    q.corners[3] = {lo.x, lo.y + a.size.y, 0};
    // The lower corners take the larger v, as the atlas picture's rows run from the top down.
    q.uv[0] = {a.uvMin.x, a.uvMax.y};
    q.uv[1] = {a.uvMax.x, a.uvMax.y};
    q.uv[2] = {a.uvMax.x, a.uvMin.y};
    q.uv[3] = {a.uvMin.x, a.uvMin.y};
    // A run with a colour of its own keeps it; the rest takes the text's colour.
    q.color = g.colour == glm::vec4(1) ? tint : glm::vec4(glm::vec3(g.colour), g.colour.a * tint.a);
    quads.push_back(q);
  }
  // The picture is fetched after the last glyph lookup, and all quads share it.
  const std::shared_ptr<const Image> picture = atlas.picture();
  for (const Quad& q : quads) painter.Draw(picture, q);
}

}  // namespace sg
