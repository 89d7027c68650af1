// The login facade's simulator operations (declared in tessel_login.h).
#include "online/tessel/corvo_editor_data.h"
#include "online/tessel/message_center.h"
#include "online/tessel/tessel_ids.h"
#include "online/tessel/tessel_log.h"
#include "online/tessel/tessel_login.h"

namespace sg {

void TesselLogin::CorvoEditorLogin(int32_t methodId, const std::string& channel,
                                   const std::string& subChannel) {
  std::string data = CorvoEditorData::GetLoginData(methodId, channel, subChannel);
  if (data.empty()) {
    TesselLog::Log("Simulator data is empty. channel=" + channel);
    return;
  }
  TesselMessageCenter::OnTesselRet(methodId, data);
}

void TesselLogin::CorvoEditorConnect(int32_t methodId, const std::string& channel,
                                     const std::string& subChannel) {
  CorvoEditorLogin(methodId, channel, subChannel);
}

void TesselLogin::CorvoEditorLogout() {
  std::string data = CorvoEditorData::GetLogoutData();
  if (data.empty()) {
    TesselLog::Log("Simulator Logout data is empty.");
    return;
  }
  TesselMessageCenter::OnTesselRet(TESSEL_LOGIN_LOGOUT, data);
}

}  // namespace sg
