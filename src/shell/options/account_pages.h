// The small components of the options' account pages: the policy page with its four links,
// rich texts whose links open in the web view, and the permission settings.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/ui_input_system.h"

namespace sg {

class PolicyContractController : public Component {
 public:
  static void Describe(Schema<PolicyContractController>& s);
  void OnEnable() override;
  void OnButton_Page_Contract1();
  void OnButton_Page_Contract2();
  void OnButton_Page_Contract3();
  void OnButton_Page_Contract4();
  void OnButton_BackToOption();
  void OnButton_BackToSelect() {}
  Ref<Object> Page_Select, Page_Contract1, Page_Contract2, Page_Contract3, UI_Option;
};

// On a text with <link=…> runs: a tap on a link opens its address in the web view.
class LinkOpener : public Component, public UIPointerHandler {
 public:
  static void Describe(Schema<LinkOpener>&) {}
  void OnPointerClick(const UIPointer& p) override;
};

class PermissionsState : public Component {
 public:
  static void Describe(Schema<PermissionsState>& s);
  void OpenAppSettings();
};

}  // namespace sg
