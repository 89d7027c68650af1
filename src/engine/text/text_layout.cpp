#include "engine/text/text_layout.h"

#include <linebreak.h>

#include <algorithm>
#include <mutex>

#include "engine/text/rich_text.h"

namespace sg {
namespace {

// Code points of a UTF-8 text, with the byte each starts at.
std::vector<std::pair<size_t, char32_t>> Decode(const std::string& s) {
  std::vector<std::pair<size_t, char32_t>> out;
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
    char32_t cp = n == 1 ? c : c & (0x3f >> (n - 1));
    for (int k = 1; k < n && i + k < s.size(); ++k) cp = (cp << 6) | (s[i + k] & 0x3f);
    out.emplace_back(i, cp);
    i += size_t(n);
  }
  return out;
}

struct Run {
  size_t begin, end;
  glm::vec4 colour;
  std::string link;
  bool bold;
};

// Splits the plain text into runs of one style each.
std::vector<Run> Runs(const RichText& rich, const TextStyle& style) {
  std::vector<Run> runs;
  size_t at = 0;
  auto plainRun = [&](size_t end) {
    if (end > at) runs.push_back({at, end, style.colour, "", style.weight == Font::Weight::Bold});
  };
  for (const TextSpan& s : rich.spans) {
    plainRun(s.begin);
    runs.push_back({s.begin, s.end, s.colour.value_or(style.colour), s.link,
                    s.bold || style.weight == Font::Weight::Bold});
    at = s.end;
  }
  plainRun(rich.plain.size());
  return runs;
}

struct Item {  // one shaped glyph before placing
  const Font* font;
  Font::Shaped g;
  const Run* run;
};
bool IsHangul(char32_t c) {
  return (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0x1100 && c <= 0x11FF) ||
         (c >= 0x3130 && c <= 0x318F);
}

// Korean is written with spaces between words and broken at them, not between any two syllables
// as the default rules allow: a break that touches Hangul stays only where a space comes before.
void KeepKoreanWordsWhole(const std::string& plain, std::vector<char>& breaks) {
  auto chars = Decode(plain);
  for (size_t k = 0; k + 1 < chars.size(); ++k) {
    size_t last = chars[k + 1].first - 1;  // the break is marked on the character's last byte
    if (breaks[last] != LINEBREAK_ALLOWBREAK) continue;
    char32_t before = chars[k].second, after = chars[k + 1].second;
    if ((IsHangul(before) || IsHangul(after)) && before != ' ') breaks[last] = LINEBREAK_NOBREAK;
  }
}

}  // namespace

std::string TextLayout::LinkAt(glm::vec2 p) const {
  for (const LinkBox& l : links)
    if (p.x >= l.min.x && p.x <= l.max.x && p.y >= l.min.y && p.y <= l.max.y) return l.id;
  return "";
}

TextLayout LayOutText(const std::string& text, const TextStyle& style, glm::vec2 box) {
  TextLayout out;
  out.pixelSize = style.size;
  RichText rich = style.richText ? ParseMarkup(text) : RichText{text, {}};
  out.plain = rich.plain;
  const std::string& plain = out.plain;
  Font* regular = Font::Get(Font::Weight::Regular);
  Font* bold = Font::Get(Font::Weight::Bold);
  if (!regular) return out;
  if (!bold) bold = regular;

  // Where a line may or must break, per byte (libunibreak marks the byte before the break).
  std::vector<char> breaks(plain.size() + 1, LINEBREAK_NOBREAK);
  static std::once_flag init;
  std::call_once(init, [] { init_linebreak(); });
  std::string lang = style.language.substr(0, 2);
  if (!plain.empty())
    set_linebreaks_utf8(reinterpret_cast<const utf8_t*>(plain.data()), plain.size(), lang.c_str(),
                        breaks.data());
  if (lang == "ko") KeepKoreanWordsWhole(plain, breaks);
  for (auto [at, cp] : Decode(plain))
    if (!regular->HasGlyph(cp) && cp > 0x20 && cp != 0x2060 &&
        std::find(out.missing.begin(), out.missing.end(), cp) == out.missing.end())
      out.missing.push_back(cp);

  std::vector<Run> runs = Runs(rich, style);
  std::vector<Item> items;
  for (const Run& r : runs) {
    const Font* f = r.bold ? bold : regular;
    for (auto& g : f->Shape(plain, r.begin, r.end, style.language)) items.push_back({f, g, &r});
  }
  // Items are in byte order within each run and runs are in order.
  const float size = style.size;
  const float lineHeight = regular->lineHeight() * size * style.lineSpacing;
  const float ascent = regular->ascender() * size;

  struct Line {
    size_t first, last;  // items [first, last)
    float width;
  };
  std::vector<Line> lines;
  size_t lineStart = 0;
  float x = 0;
  size_t lastBreakItem = std::string::npos;  // first item after an allowed break
  float widthAtBreak = 0;
  for (size_t i = 0; i < items.size(); ++i) {
    size_t cluster = items[i].g.cluster;
    char c = plain[cluster];
    bool mustBreakHere = c == '\n';
    if (mustBreakHere) {
      lines.push_back({lineStart, i, x});
      lineStart = i + 1;
      x = 0;
      lastBreakItem = std::string::npos;
      continue;
    }
    float advance = items[i].g.advance * size;
    if (style.wrap && x + advance > box.x && i > lineStart) {
      // Break at the last opportunity, or right here inside an overlong word.
      size_t at =
          lastBreakItem != std::string::npos && lastBreakItem > lineStart ? lastBreakItem : i;
      float width = at == i ? x : widthAtBreak;
      lines.push_back({lineStart, at, width});
      lineStart = at;
      x = 0;
      for (size_t k = at; k < i; ++k) x += items[k].g.advance * size;
      lastBreakItem = std::string::npos;
    }
    x += advance;
    // A break is allowed after this glyph's character when libunibreak says so.
    size_t nextCluster = i + 1 < items.size() ? items[i + 1].g.cluster : plain.size();
    if (nextCluster > 0 && breaks[nextCluster - 1] == LINEBREAK_ALLOWBREAK) {
      lastBreakItem = i + 1;
      widthAtBreak = x;
    }
  }
  lines.push_back({lineStart, items.size(), x});

  // Trailing spaces do not count towards a line's width when aligning.
  auto trimmed = [&](const Line& l) {
    float w = l.width;
    for (size_t k = l.last; k > l.first && plain[items[k - 1].g.cluster] == ' ';)
      --k, w -= items[k].g.advance * size;
    return w;
  };
  float total = lineHeight * float(lines.size());
  float top = style.valign == TextVAlign::Top      ? 0
              : style.valign == TextVAlign::Middle ? (box.y - total) / 2
                                                   : box.y - total;
  float widest = 0;
  for (size_t li = 0; li < lines.size(); ++li) {
    const Line& l = lines[li];
    float w = trimmed(l);
    widest = std::max(widest, w);
    float left = style.align == TextAlign::Left     ? 0
                 : style.align == TextAlign::Center ? (box.x - w) / 2
                                                    : box.x - w;
    float baseline = top + float(li) * lineHeight + ascent;
    float pen = left;
    for (size_t k = l.first; k < l.last; ++k) {
      const Item& it = items[k];
      out.glyphs.push_back({it.font,
                            it.g.glyph,
                            {pen + it.g.xOffset * size, baseline - it.g.yOffset * size},
                            it.run->colour,
                            it.g.cluster});
      float adv = it.g.advance * size;
      if (!it.run->link.empty()) {
        glm::vec2 mn(pen, baseline - ascent), mx(pen + adv, baseline - ascent + lineHeight);
        if (!out.links.empty() && out.links.back().id == it.run->link &&
            std::abs(out.links.back().min.y - mn.y) < 0.5f) {
          out.links.back().max.x = mx.x;
        } else {
          out.links.push_back({it.run->link, mn, mx});
        }
      }
      pen += adv;
    }
  }
  out.lines = int(lines.size());
  out.size = {widest, total};
  out.overflows = total > box.y + 0.5f || (!style.wrap && widest > box.x + 0.5f);
  return out;
}

}  // namespace sg
