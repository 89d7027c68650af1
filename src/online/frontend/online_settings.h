// What the deployment tells the online front end: the cloud client's values, the Yappa app's
// package for the install check, and the login scene's policy pages. The app fills it from its
// settings file and provides it; every value has an offline default.
#pragma once

#include <string>

#include "online/skiff/skiff_records.h"

namespace sg {

struct OnlineSettings {
  skiff::SkiffSettings skiff;  // url "file:<service file>" on the stand-ins
  std::string yappa_package;
  // The login scene's five pages: agreement, privacy, children's guide, second policy (with its
  // fragment) and the older privacy guide.
  std::string contract_url, privacy_url, children_url, second_url, privacy_guide_url;
};

}  // namespace sg
