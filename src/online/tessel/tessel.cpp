#include "online/tessel/tessel.h"

#include <atomic>
#include <map>
#include <string>

#include "online/tessel/message_center.h"
#include "online/tessel/tessel_crash.h"
#include "online/tessel/tessel_log.h"
#include "online/tessel/tessel_tools.h"

namespace sg {
namespace {
std::atomic<bool> g_initialized{false};

// The values the native side needs before anything else: the device's data folder and the
// service file.
void HandOverSettings() {
  std::map<std::string, std::string> config;
  if (!Tessel::settings.data_dir.empty()) config["DATA_DIR"] = Tessel::settings.data_dir.string();
  if (!Tessel::settings.service_db.empty())
    config["SERVICE_DB"] = Tessel::settings.service_db.string();
  if (!config.empty()) TesselTools::UpdateConfig(config);
}
}  // namespace

bool Tessel::initialized() { return g_initialized; }

void Tessel::Init() {
  if (g_initialized.exchange(true)) return;
  TesselLog::SetLevel(isDebug ? TesselLog::Level::Log : TesselLog::Level::Error);
  TesselMessageCenter::Instance().Init();
  HandOverSettings();
  TesselCrash::InitCrash();
  TesselLog::Log("Tessel initialed !");
}

}  // namespace sg
