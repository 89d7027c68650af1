/*
 * Enters the interface's component types in the registry it is given, each under a name spelled
 * like its class, and keeps nothing itself.
 */
#include "engine/ui/register.h"

#include "engine/ui/canvas.h"
#include "engine/ui/dialog_views.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_input_field.h"
#include "engine/ui/ui_layout_group.h"
#include "engine/ui/ui_scroll_view.h"
#include "engine/ui/ui_slider.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/ui_toggle.h"
#include "engine/ui/ui_world_anchor.h"

namespace sg {
// Each name is a string of its own, so renaming a class does not change the name it is registered
// under. MediaVolumeOverlay has no entry, as InstallMediaVolumeOverlay adds it in code.
void RegisterUITypes(TypeRegistry& registry) {
  registry.Add<Canvas>("Canvas");
  registry.Add<CanvasScaler>("CanvasScaler");
  registry.Add<CanvasGroup>("CanvasGroup");
  registry.Add<UIRect>("UIRect");
  registry.Add<UIRectMask>("UIRectMask");
  registry.Add<UIImage>("UIImage");
  registry.Add<UIText>("UIText");
  registry.Add<UIButton>("UIButton");
  registry.Add<UISlider>("UISlider");
  registry.Add<UIToggle>("UIToggle");
  registry.Add<UIToggleGroup>("UIToggleGroup");
  registry.Add<UIScrollView>("UIScrollView");
  registry.Add<UILayoutGroup>("UILayoutGroup");
  registry.Add<UIFitToText>("UIFitToText");
  registry.Add<UIInputField>("UIInputField");
  registry.Add<UIWorldAnchor>("UIWorldAnchor");
  registry.Add<SayDialogView>("SayDialogView");
  registry.Add<MenuDialogView>("MenuDialogView");
}
}  // namespace sg
