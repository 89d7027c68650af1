// The list of component types a scene may name, in one place, so that a new type is one line.
#include "app/component_types.h"

#include "core/event_hub.h"
#include "core/game_controller.h"
#include "core/game_stage.h"
#include "core/music.h"
#include "core/sound_effects.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/collider3d.h"
#include "engine/render/post_process.h"
#include "engine/render/register.h"
#include "engine/render/screen_cover.h"
#include "engine/scene/object_switch.h"
#include "engine/scene/scene_link.h"
#include "engine/scene/schema.h"
#include "engine/story/dialog_input.h"
#include "engine/story/flowchart.h"
#include "engine/story/menu_dialog.h"
#include "engine/story/music_manager.h"
#include "engine/story/say_dialog.h"
#include "engine/ui/media_volume_overlay.h"
#include "engine/ui/register.h"
#include "engine/ui/world_button.h"
#include "levels/chapter1/register.h"
#include "levels/chapter2/register.h"
#include "levels/chapter3/register.h"
#include "levels/chapter4/register.h"
#include "levels/common/clickable_item.h"
#include "levels/common/item_ui_controller.h"
#include "levels/common/menu_button_controller.h"
#include "online/frontend/install.h"
#include "shell/achievements/achievements.h"
#include "shell/album/album.h"
#include "shell/debug/debug_scripts.h"
#include "shell/debug/log_console.h"
#include "shell/options/account_pages.h"
#include "shell/options/option_controller.h"
#include "shell/screen_fitting.h"
#include "shell/shadow_generator.h"
#include "shell/startup/first_launch.h"
#include "shell/startup/language_select.h"
#include "shell/startup/reminder.h"
#include "shell/title/credits.h"
#include "shell/title/title_controller.h"

namespace sg {

// Game's constructor calls this before it sets the scene builder, and Boot loads the first scene
// only after that, so the names are in place by the time a scene is built. The static flag belongs
// to the process and not to a Game: a second Game, as a test program may create, finds it set and
// returns at once, so no name is added twice.
void RegisterComponentTypes() {
  static bool done = false;
  if (done) return;
  done = true;
  // One registry serves the whole process. The Register...Types helpers below receive this same
  // reference, so what they add lands beside the entries added here.
  auto& r = TypeRegistry::Get();
  // Engine
  r.Add<Animator>("Animator");
  // The string is the name a scene uses and the template argument is the C++ class behind it. The
  // two are separate: a class can be renamed in code while its string stays, but changing the
  // string alone leaves scenes with the old name pointing at nothing registered here.
  r.Add<AudioSource>("AudioSource");
  r.Add<SceneLink>("SceneLink");
  r.Add<ObjectSwitch>("ObjectSwitch");
  r.Add<DestroyOnCall>("DestroyOnCall");
  // These three modules list their own types, so a new type in one of them belongs in its helper
  // and needs no line here.
  RegisterRenderTypes(r);
  RegisterPhysicsTypes(r);
  RegisterSolidColliderTypes(r);
  r.Add<ScreenCover>("ScreenCover");
  r.Add<MusicManager>("MusicManager");
  r.Add<Flowchart>("Flowchart");
  r.Add<SayDialog>("SayDialog");
  r.Add<DialogInput>("DialogInput");
  r.Add<MenuDialog>("MenuDialog");
  // MyEventManager::instance() only searches the scenes for an active hub and never creates one,
  // so an object that carries this component has to come from somewhere else, normally a scene
  // that names it.
  r.Add<MyEventManager>("MyEventManager");
  r.Add<MyEventTrigger>("MyEventTrigger");
  r.Add<MySEController>("MySEController");
  // A separate type from MusicManager above; a scene chooses between them by the exact string.
  r.Add<MyMusicManager>("MyMusicManager");
  r.Add<GameStage>("GameStage");
  RegisterUITypes(r);
  r.Add<MediaVolumeOverlay>("MediaVolumeOverlay");
  r.Add<WorldButton>("WorldButton");
  // Game core and shell
  r.Add<GameController>("GameController");
  // The spelling in the string is part of the name, here and in entries such as
  // SelectLanuageManager, so it has to change together with the scenes that use it or not at all.
  r.Add<IosPermissonController>("IosPermissonController");
  r.Add<IntroController>("IntroController");
  r.Add<FirstSceneController>("FirstSceneController");
  r.Add<ScreenRatioFitter>("ScreenRatioFitter");
  r.Add<ScreenRatioFitterProtrait>("ScreenRatioFitterProtrait");
  r.Add<MyUIScalerAdjuster>("MyUIScalerAdjuster");
  r.Add<Reminder>("Reminder");
  r.Add<SelectLanuageManager>("SelectLanuageManager");
  r.Add<OptionController>("OptionController");
  r.Add<AchievementManager>("AchievementManager");
  r.Add<AchievementPopUpWindow>("AchievementPopUpWindow");
  r.Add<AchievementDisplay>("AchievementDisplay");
  r.Add<CgController>("CgController");
  r.Add<Logger>("Logger");
  r.Add<ForDebugController>("ForDebugController");
  r.Add<MyPrintDistance>("MyPrintDistance");
  r.Add<RotationPivot>("RotationPivot");
  r.Add<TestProcessing>("TestProcessing");
  r.Add<PostProcessProfile>("PostProcessProfile");
  r.Add<AssetHolder>("AssetHolder");
  r.Add<CustomScript>("CustomScript");
  r.Add<TouchTrigger>("TouchTrigger");
  r.Add<LocalizationManager>("LocalizationManager");
  r.Add<CgButtonTrigger>("CgButtonTrigger");
  r.Add<CGImageCheckBeClick>("CGImageCheckBeClick");
  r.Add<PolicyContractController>("PolicyContractController");
  r.Add<LinkOpener>("LinkOpener");
  r.Add<PermissionsState>("PermissionsState");
  r.Add<TitleController>("TitleController");
  // Chapter 1
  RegisterChapter1Types(r);
  // Chapters 2 to 4 register here too, each through its own helper, although the heading above
  // names only the first.
  RegisterChapter2Types(r);
  RegisterChapter3Types(r);
  RegisterChapter4Types(r);
  r.Add<CastController>("CastController");
  // Not the same type as LocalizationManager above, despite the similar name.
  r.Add<LocalazationController>("LocalazationController");
  r.Add<ShadowGenerator>("ShadowGenerator");
  // Shared by the levels
  r.Add<Level3ClickableItem>("Level3ClickableItem");
  r.Add<MenuButtonController>("MenuButtonController");
  r.Add<ItemUIController>("ItemUIController");
  // Online services
  RegisterFrontendTypes(r);
}

}  // namespace sg
