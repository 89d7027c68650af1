/*
 * Registers the front end's component types by name and puts its settings and links into the
 * application, where the login scene later looks them up by type.
 */
#include "online/frontend/install.h"

#include "engine/native/native_library.h"
#include "engine/scene/application.h"
#include "engine/scene/schema.h"
#include "engine/scene/type_info.h"
#include "online/frontend/delete_account.h"
#include "online/frontend/login_scene.h"
#include "online/frontend/online_links.h"
#include "online/frontend/reconnect_handler.h"
#include "online/frontend/vigla.h"
#include "online/tessel/tessel.h"

namespace sg {

void RegisterFrontendTypes(TypeRegistry& r) {
  r.Add<LoginScene>("LoginScene");
  r.Add<DirtyWordController>("DirtyWordController");
  r.Add<SkiffReconnectHandler>("SkiffReconnectHandler");
  r.Add<DeleteAccountController>("DeleteAccountController");
  r.Add<ViglaInstructionController>("ViglaInstructionController");
  r.Add<ViglaInstructionPopUp>("ViglaInstructionPopUp");
}

void InstallOnline(Application& app, const FrontendConfig& config) {
  // An empty folder leaves the library search as it was.
  if (!config.native_dir.empty()) NativeLibrary::SetFolder(config.native_dir);
  // Has to be set before LoginScene::InitTessel runs, which reads both paths from here.
  Tessel::settings = {config.data_dir, config.service_db};
  app.Provide(std::make_shared<OnlineSettings>(config.online));
  app.Provide(std::make_shared<ModerationSettings>(config.moderation));
  // Provided under the interface's type, because LoginScene asks for CloudSaveLink and not for
  // CloudSave.
  app.Provide<CloudSaveLink>(std::make_shared<CloudSave>());
  app.Provide<AccountLink>(std::make_shared<TesselAccountLink>());
}

}  // namespace sg
