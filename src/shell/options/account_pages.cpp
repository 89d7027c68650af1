/*
 * Sends the policy buttons and the links inside rich texts to one place, AccountLink's OpenUrl.
 * The buttons take their addresses from the PageAddresses component found in the running
 * application, while a tapped text supplies the address itself.
 */
#include "shell/options/account_pages.h"

#include "core/account_link.h"
#include "engine/scene/application.h"
#include "engine/scene/log.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"

namespace sg {
namespace {
// The member pointer picks which address to read, so the four buttons share one lookup. The
// component is looked up on each press, and without one an empty string is passed on.
void Open(std::string PageAddresses::* page) {
  auto* pages = Application::Current().Find<PageAddresses>();
  AccountLink::Get().OpenUrl(pages ? pages->*page : std::string());
}
}  // namespace

void PolicyContractController::Describe(Schema<PolicyContractController>& s) {
  using P = PolicyContractController;
  s.Field("Page_Select", &P::Page_Select);
  s.Field("Page_Contract1", &P::Page_Contract1);
  s.Field("Page_Contract2", &P::Page_Contract2);
  s.Field("Page_Contract3", &P::Page_Contract3);
  s.Field("UI_Option", &P::UI_Option);
  s.Operation("OnButton_Page_Contract1", &P::OnButton_Page_Contract1);
  s.Operation("OnButton_Page_Contract2", &P::OnButton_Page_Contract2);
  s.Operation("OnButton_Page_Contract3", &P::OnButton_Page_Contract3);
  s.Operation("OnButton_Page_Contract4", &P::OnButton_Page_Contract4);
  s.Operation("OnButton_BackToOption", &P::OnButton_BackToOption);
  s.Operation("OnButton_BackToSelect", &P::OnButton_BackToSelect);
}

// Each opening starts from the selection page, whatever was showing when the page was last left.
void PolicyContractController::OnEnable() {
  if (Page_Select) Page_Select->SetActive(true);
  for (auto* page : {&Page_Contract1, &Page_Contract2, &Page_Contract3})
    if (*page) (*page)->SetActive(false);
}

void PolicyContractController::OnButton_Page_Contract1() { Open(&PageAddresses::contract); }
void PolicyContractController::OnButton_Page_Contract2() { Open(&PageAddresses::privacy); }
void PolicyContractController::OnButton_Page_Contract3() { Open(&PageAddresses::children); }
void PolicyContractController::OnButton_Page_Contract4() { Open(&PageAddresses::second); }

void PolicyContractController::OnButton_BackToOption() {
  object().SetActive(false);
  if (UI_Option) UI_Option->SetActive(true);
}

// Needs a UIText on the same object; without one the tap does nothing.
void LinkOpener::OnPointerClick(const UIPointer& p) {
  auto* text = object().Get<UIText>();
  if (!text) return;
  UIPlacement at = PlaceUI(object());
  // The layout's box runs from the rectangle's top left, y down, in reference pixels.
  glm::vec2 local((p.position.x - at.rect.min.x) / at.scale,
                  (at.rect.max().y - p.position.y) / at.scale);
  // With the box's left edge at 100, its top at 900 and a scale of 2, a tap at (300, 800) becomes
  // (100, 50) in the layout. The lookup uses the text's last layout, and a tap outside the links
  // gives an empty string and opens nothing.
  std::string link = text->lastLayout().LinkAt(local);
  if (!link.empty()) AccountLink::Get().OpenUrl(link);
}

void PermissionsState::Describe(Schema<PermissionsState>& s) {
  s.Operation("OpenAppSettings", &PermissionsState::OpenAppSettings);
}

void PermissionsState::OpenAppSettings() { log::Info("OpenAppSettings"); }

}  // namespace sg
