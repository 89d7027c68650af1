#include "app/game.h"

#include <filesystem>

#include "app/component_types.h"
#include "core/account_link.h"
#include "core/game_controller.h"
#include "core/game_stage.h"
#include "engine/animation/install.h"
#include "engine/audio/install.h"
#include "engine/input/pointer.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/content.h"
#include "engine/scene/host.h"
#include "engine/scene/scene_loader.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/device_flags.h"
#include "engine/storage/preference_store.h"
#include "engine/ui/media_volume_overlay.h"
#include "online/frontend/install.h"
#include "online/tessel/corvo_editor_data.h"

namespace sg {

namespace {
// Numbers in the settings that are not numbers keep the service's own value.
uint32_t Unsigned(const std::string& text, uint32_t fallback) {
  try {
    size_t used = 0;
    unsigned long value = std::stoul(text, &used);
    return used == text.size() && value <= UINT32_MAX ? uint32_t(value) : fallback;
  } catch (const std::exception&) {
    return fallback;
  }
}

FrontendConfig OnlineConfig(const GameOptions& options) {
  const Settings& s = options.settings;
  FrontendConfig c;
  c.online.skiff = {s.skiff_game_id, s.tessel_game_id, s.skiff_game_key,
                    s.skiff_url,     s.orbi_app_id,    s.yappa_app_id};
  c.online.yappa_package = s.yappa_package;
  c.online.contract_url = s.policy_contract_url;
  c.online.privacy_url = s.policy_privacy_url;
  c.online.children_url = s.policy_children_url;
  c.online.second_url = s.policy_second_url;
  c.online.privacy_guide_url = s.policy_privacy_guide_url;
  c.moderation.host = s.moderation_host;
  c.moderation.app_id = Unsigned(s.moderation_app_id, 0);
  c.moderation.key = s.moderation_key;
  c.moderation.ca_file = s.moderation_ca_file;
  c.moderation.version = Unsigned(s.moderation_version, 20190918);
  c.native_dir = s.native_dir;
  c.data_dir = options.dataDir;
  c.service_db = s.service_db;
  return c;
}
}  // namespace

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
  InstallOnline(*app_, OnlineConfig(options_));
  if (set.editor_login_token) CorvoEditorData::simulatorToken = *set.editor_login_token;
  pointer_ = std::make_unique<PointerDispatch>(*app_);
  InstallAnimation(*app_);
  InstallPhysics(*app_);
  InstallAudio(*app_, options_.silent);
  GameStage::instance();
  InstallMediaVolumeOverlay();  // stories reach tweens, sprites and sound through it from the start
}

Game::~Game() {
  pointer_.reset();  // it unhooks from the application, so it goes first
  app_.reset();
}

bool Game::Boot(const std::string& scene) {
  // A development run has no login to read the device's save into the game state, so a level
  // started alone would forget what the player did before it; it reads the save itself.
  if (options_.editor && std::filesystem::exists(options_.dataDir / "saveData.txt"))
    GameController::instance().LoadDataFromDisk();
  return app_->LoadSceneNow(scene);
}

}  // namespace sg
