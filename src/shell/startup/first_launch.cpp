/*
 * Prepares the host and the device flags at launch and asks for "FirstScene" within the same
 * Start. The contract buttons share one helper that looks up a page address and hands it to the
 * account link, while the yes and no buttons load the scene or quit. Once "FirstScene" runs,
 * IntroController waits for OnAnimeEnd and then loads the scene named in its own data.
 */
#include "shell/startup/first_launch.h"

#include "core/account_link.h"
#include "engine/scene/application.h"
#include "engine/scene/host.h"
#include "engine/scene/log.h"
#include "engine/storage/device_flags.h"

namespace sg {

void IosPermissonController::Describe(Schema<IosPermissonController>& s) {
  s.Field("PermissionObj", &IosPermissonController::PermissionObj);
  s.Field("Contract1", &IosPermissonController::Contract1);
  s.Field("Contract2", &IosPermissonController::Contract2);
  s.Field("Contract3", &IosPermissonController::Contract3);
  s.Field("AllBlack", &IosPermissonController::AllBlack);
  s.Operation("ContractButton1", &IosPermissonController::ContractButton1);
  s.Operation("ContractButton2", &IosPermissonController::ContractButton2);
  s.Operation("ContractButton3", &IosPermissonController::ContractButton3);
  s.Operation("ContractButton4", &IosPermissonController::ContractButton4);
  s.Operation("YesButton", &IosPermissonController::YesButton);
  s.Operation("NoButton", &IosPermissonController::NoButton);
  s.Operation("BackButton", &IosPermissonController::BackButton);
}

void IosPermissonController::Start() {
  auto& app = Application::Current();
  // Landscape, either way up; never portrait here.
  app.host().SetOrientation(Orientation::Landscape);
  app.host().SetSleepTimeout(60);
  auto& flags = app.Service<DeviceFlags>();
  // A missing flag reads as 1, so a device without it counts as a first launch. The test has to
  // come before the flag is set to 0 below.
  if (flags.GetInt("IsFirstLaunch", 1) == 1) flags.SetInt("IsShowPolicyPopUp", 0);
  flags.SetInt("IsFirstLaunch", 0);
  flags.Save();
  app.LoadScene("FirstScene");
}

// The member pointer lets four buttons share one lookup: ContractButton2 passes the privacy member
// and gets that string from the object found. With no PageAddresses in the scene an empty address
// goes to OpenUrl.
void IosPermissonController::OpenPolicy(std::string PageAddresses::* page) {
  // The same four pages as the options' policy page, in the account's web view.
  auto* pages = Application::Current().Find<PageAddresses>();
  AccountLink::Get().OpenUrl(pages ? pages->*page : std::string());
}
void IosPermissonController::ContractButton1() { OpenPolicy(&PageAddresses::contract); }
void IosPermissonController::ContractButton2() { OpenPolicy(&PageAddresses::privacy); }
void IosPermissonController::ContractButton3() { OpenPolicy(&PageAddresses::children); }
void IosPermissonController::ContractButton4() { OpenPolicy(&PageAddresses::second); }

// Repeats the last steps of Start: the flag is set to 0 and saved before the scene is asked for.
void IosPermissonController::YesButton() {
  auto& flags = Application::Current().Service<DeviceFlags>();
  flags.SetInt("IsFirstLaunch", 0);
  flags.Save();
  Application::Current().LoadScene("FirstScene");
}

void IosPermissonController::NoButton() { Application::Current().Quit(); }

void IntroController::Describe(Schema<IntroController>& s) {
  s.Field("nextscene", &IntroController::nextscene);
  s.Operation("OnAnimeEnd", &IntroController::OnAnimeEnd);
}

void IntroController::OnAnimeEnd() { Application::Current().LoadScene(nextscene); }

}  // namespace sg
