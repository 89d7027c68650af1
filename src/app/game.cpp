#include "app/game.h"

#include "app/component_types.h"
#include "core/account_link.h"
#include "core/game_stage.h"
#include "engine/animation/install.h"
#include "engine/audio/install.h"
#include "engine/input/pointer.h"
#include "engine/scene/content.h"
#include "engine/scene/host.h"
#include "engine/scene/scene_loader.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/device_flags.h"
#include "engine/storage/preference_store.h"
#include "engine/ui/media_volume_overlay.h"

namespace sg {

Game::Game(Host& host, GameOptions options) : host_(host), options_(std::move(options)) {
  RegisterComponentTypes();
  Content::Get().SetRoots(options_.settings.content_dir, options_.settings.baked_dir);
  app_ = std::make_unique<Application>(host_, input_, options_.seed);
  app_->SetSceneBuilder(BuildSceneFromContent);
  app_->SetEditor(options_.editor);
  app_->Provide(std::make_shared<PreferenceStore>(options_.dataDir / "saveData.txt"));
  app_->Provide(std::make_shared<DeviceFlags>(options_.dataDir / "device.json"));
  app_->Provide(std::make_shared<GameOptions>(options_));
  app_->Provide(std::make_shared<DataFolderPath>(DataFolderPath{options_.dataDir}));
  const Settings& set = options_.settings;
  app_->Provide(std::make_shared<PageAddresses>(PageAddresses{
      set.policy_contract_url, set.policy_privacy_url, set.policy_children_url,
      set.policy_second_url, set.privacy_assistant_url, set.privacy_assistant_game_id}));
  pointer_ = std::make_unique<PointerDispatch>(*app_);
  InstallAnimation(*app_);
  InstallAudio(*app_, options_.silent);
  GameStage::instance();
  InstallMediaVolumeOverlay();  // stories reach tweens, sprites and sound through it from the start
}

Game::~Game() {
  pointer_.reset();  // it unhooks from the application, so it goes first
  app_.reset();
}

bool Game::Boot(const std::string& scene) { return app_->LoadSceneNow(scene); }

}  // namespace sg
