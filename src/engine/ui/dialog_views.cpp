#include "engine/ui/dialog_views.h"

#include <cmath>

#include "engine/render/sprite_sheet.h"
#include "engine/scene/application.h"
#include "engine/scene/log.h"
#include "engine/story/dialog_input.h"
#include "engine/story/menu_dialog.h"
#include "engine/story/say_dialog.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

namespace sg {
namespace {

constexpr glm::vec4 kBlue{0x5b / 255.f, 0x84 / 255.f, 0xa8 / 255.f, 1};
constexpr glm::vec4 kCoral{0xe0 / 255.f, 0x78 / 255.f, 0x6a / 255.f, 1};
constexpr glm::vec4 kInk{0x3b / 255.f, 0x30 / 255.f, 0x49 / 255.f, 1};
constexpr glm::vec4 kPaper{0xff / 255.f, 0xfa / 255.f, 0xf0 / 255.f, 1};

bool Near(const glm::vec4& a, const glm::vec4& b) {
  return glm::length(glm::vec3(a) - glm::vec3(b)) < 0.02f;
}

// The line so far, with the rest of it laid out but unseen, so that words do not jump from
// one line to the next as they are typed. A line with markup of its own is shown as typed.
std::string TypedLine(const SayDialog& d) {
  std::string_view seen = d.visibleText();
  const std::string& whole = d.text();
  if (whole.find('<') != std::string::npos || seen.size() >= whole.size()) return std::string(seen);
  return std::string(seen) + "<color=#00000000>" + whole.substr(seen.size()) + "</color>";
}

}  // namespace

void SayDialogView::Describe(Schema<SayDialogView>& s) {
  s.Field("panel", &SayDialogView::panel);
  s.Field("tag", &SayDialogView::tag);
  s.Field("nameText", &SayDialogView::nameText);
  s.Field("storyText", &SayDialogView::storyText);
  s.Field("continueMark", &SayDialogView::continueMark);
  s.Field("panelHeight", &SayDialogView::panelHeight);
  s.Field("tagPadding", &SayDialogView::tagPadding);
  s.Field("tagMinWidth", &SayDialogView::tagMinWidth);
}

void SayDialogView::Awake() {
  dialog_ = object().Get<SayDialog>();
  if (!dialog_) log::Error(object().Path() + ": a say dialog view needs a SayDialog beside it");
  if (continueMark) markBase_ = continueMark->anchoredPosition.y;
}

const char* SayDialogView::TagFor(const std::string& speaker, const glm::vec4& colour) {
  if (speaker.empty()) return Near(colour, kBlue) ? "ui/dialog/tag-think" : "";
  if (Near(colour, kBlue)) return "ui/dialog/tag-he";
  if (Near(colour, kCoral)) return "ui/dialog/tag-she";
  return "ui/dialog/tag-narrator";
}

void SayDialogView::LateUpdate() {
  if (!dialog_) return;
  bool shown = dialog_->visible();
  if (panel) panel->object().SetActive(shown);
  if (!shown) return;

  const std::string& speaker = dialog_->speaker();
  glm::vec4 colour = dialog_->colour();
  if (UIImage* t = tag.get()) {
    std::string sprite = TagFor(speaker, colour);
    t->object().SetActive(!sprite.empty());
    t->sprite = sprite;
    // Only someone other than the two of them, and not a thought, takes a tinted plain tag.
    bool plain = sprite == "ui/dialog/tag-narrator" && !Near(colour, kInk);
    t->color = plain ? Color(colour) : Color(glm::vec4(1));
    if (nameText) {
      nameText->text = speaker;
      // Paper on his and her tags; ink on the plain one, tinted or not.
      nameText->color = sprite == "ui/dialog/tag-narrator" ? Color(kInk) : Color(kPaper);
    }
    PlaceTag(*t, speaker);
  }

  if (UIText* text = storyText.get()) {
    text->SetText(TypedLine(*dialog_));
    // A line that still does not fit at the smallest size raises the panel's top.
    if (UIRect* p = panel.get()) {
      p->sizeDelta.y = panelHeight;
      UIPlacement at = PlaceUI(text->object());
      const TextLayout& l = text->Layout(at);
      if (l.overflows && at.scale > 0) {
        p->sizeDelta.y = panelHeight + std::ceil((l.size.y - at.rect.size.y) / at.scale) + 4;
        text->Layout(PlaceUI(text->object()));  // what it reports is what it will draw
      }
    }
  }

  if (UIRect* mark = continueMark.get()) {
    mark->object().SetActive(dialog_->continueMarkShown());
    float t = float(Application::Current().clock().unscaledTime);
    mark->anchoredPosition.y = markBase_ + 5 * std::sin(t * 5);
  }
}

void SayDialogView::PlaceTag(UIImage& t, const std::string& speaker) {
  UIRect* r = t.object().Get<UIRect>();
  if (!r) return;
  // Where the tag was drawn against the panel on the sheet, shadow and all.
  const SpriteFrame* tf = t.frame();
  const UIImage* panelImage = panel ? panel->object().Get<UIImage>() : nullptr;
  const SpriteFrame* pf = panelImage ? panelImage->frame() : nullptr;
  float width = tagMinWidth;
  if (tf && pf) {
    r->anchorMin = r->anchorMax = r->pivot = {0, 1};
    r->anchoredPosition = {tf->sheetRect.x - pf->sheetRect.x, pf->sheetRect.y - tf->sheetRect.y};
    r->sizeDelta.y = tf->sheetRect.w;
    width = tf->sheetRect.z;
  }
  if (!speaker.empty() && nameText && speaker != shownSpeaker_) {
    shownSpeaker_ = speaker;
    nameWidth_ = nameText->PreferredSize(1e5f).x;
  }
  if (!speaker.empty()) width = std::max(width, nameWidth_ + 2 * tagPadding);
  r->sizeDelta.x = width;
}

void SayDialogView::OnPointerClick(const UIPointer&) {
  if (auto* input = object().Get<DialogInput>())
    input->Tap();
  else if (dialog_)
    dialog_->Advance();
}

void MenuDialogView::Describe(Schema<MenuDialogView>& s) {
  s.Field("answers", &MenuDialogView::answers);
  s.Field("answerHeight", &MenuDialogView::answerHeight);
  s.Field("spacing", &MenuDialogView::spacing);
  s.Field("bottom", &MenuDialogView::bottom);
  s.Field("stacking", &MenuDialogView::stacking_);
}

void MenuDialogView::Awake() {
  dialog_ = object().Get<MenuDialog>();
  if (!dialog_) log::Error(object().Path() + ": a menu dialog view needs a MenuDialog beside it");
  if (answers.size() > MenuDialog::kMaxOptions)
    log::Error(object().Path() + ": a menu shows at most four answers");
  LateUpdate();
}

void MenuDialogView::Bind() {
  // Buttons given after the view woke are bound when first seen.
  for (size_t i = bound_.size(); i < answers.size(); ++i) {
    bound_.push_back(answers[i]);
    if (UIButton* b = answers[i].get())
      b->onClick.AddListener([this, i](const Value&) { Chosen(i); });
  }
  slots_.resize(answers.size(), -1);
  holds_.resize(answers.size());
}

void MenuDialogView::Chosen(size_t slot) {
  if (!dialog_ || slot >= slots_.size() || slots_[slot] < 0) return;
  int option = slots_[slot];
  slots_.assign(slots_.size(), -1);
  dialog_->Choose(option);
}

void MenuDialogView::LateUpdate() {
  if (!dialog_) return;
  Bind();
  std::vector<int> shown;
  std::vector<std::string> offered;
  if (dialog_->visible())
    for (size_t i = 0; i < dialog_->options().size(); ++i)
      if (!dialog_->options()[i].hidden) {
        shown.push_back(int(i));
        offered.push_back(dialog_->options()[i].text);
      }
  if (offered != offered_) {
    offered_ = offered;
    if (stacking_) SetStacking(true);  // a new menu is laid out afresh
  }
  size_t n = std::min(shown.size(), answers.size());
  std::vector<float> heights(answers.size(), answerHeight);
  for (size_t slot = 0; slot < answers.size(); ++slot) {
    UIButton* b = answers[slot].get();
    if (!b) continue;
    bool on = slot < n;
    slots_[slot] = on ? shown[slot] : -1;
    b->object().SetActive(on);
    if (!on) continue;
    const MenuOption& option = dialog_->options()[size_t(shown[slot])];
    b->interactable = option.interactable && !holds_[slot].off;
    UIRect* r = b->object().Get<UIRect>();
    UIText* label = b->object().GetInChildren<UIText>(true);
    if (!label) continue;
    label->text = option.text;
    if (!r) continue;
    // An answer too long for its slip at the smallest size makes the slip taller.
    r->sizeDelta.y = answerHeight;
    UIPlacement at = PlaceUI(label->object());
    const TextLayout& l = label->Layout(at);
    if (l.overflows && at.scale > 0)
      heights[slot] = answerHeight + std::ceil((l.size.y - at.rect.size.y) / at.scale) + 4;
    r->sizeDelta.y = heights[slot];
    if (l.overflows) label->Layout(PlaceUI(label->object()));  // reports what it will draw
  }
  // Stacked from the lowest up, so that the last answer stays just above the say panel.
  float y = bottom;
  for (size_t slot = n; slot-- > 0;) {
    if (UIButton* b = answers[slot].get()) {
      if (holds_[slot].placed)
        Place(*b, holds_[slot]);
      else if (UIRect* r = b->object().Get<UIRect>())
        r->anchoredPosition.y = y;
    }
    y += heights[slot] + spacing;
  }
}

MenuDialogView::Hold* MenuDialogView::HoldOf(const Object& button) {
  Bind();
  for (size_t i = 0; i < answers.size(); ++i)
    if (UIButton* b = answers[i].get(); b && &b->object() == &button) return &holds_[i];
  return nullptr;
}

void MenuDialogView::PlaceAnswer(const Object& button, glm::vec2 centre) {
  Hold* hold = HoldOf(button);
  if (!hold) return;
  if (!hold->placed)
    if (const UIRect* r = button.Get<UIRect>()) hold->stackX = r->anchoredPosition.x;
  hold->placed = true;
  hold->centre = centre;
}

void MenuDialogView::SwitchAnswer(const Object& button, bool on) {
  if (Hold* hold = HoldOf(button)) hold->off = !on;
}

void MenuDialogView::SetStacking(bool on) {
  stacking_ = on;
  if (!on) return;
  Bind();
  for (size_t i = 0; i < answers.size(); ++i) {
    if (!holds_[i].placed) continue;
    holds_[i].placed = false;
    if (UIButton* b = answers[i].get())
      if (UIRect* r = b->object().Get<UIRect>()) r->anchoredPosition.x = holds_[i].stackX;
  }
}

// The anchored position moves the middle one reference pixel per unit, whatever the anchors,
// pivot and scale: measured once where it stands, it is moved by what is left to go.
void MenuDialogView::Place(UIButton& button, const Hold& hold) {
  UIRect* r = button.object().Get<UIRect>();
  if (!r) return;
  UIPlacement parent = PlaceUI(object());
  UIPlacement now = PlaceUI(button.object());
  if (parent.scale <= 0) return;
  glm::vec2 want = parent.rect.centre() + hold.centre * parent.scale;
  r->anchoredPosition += (want - now.rect.centre()) / parent.scale;
}

}  // namespace sg
