// The records the login scene reads out of an account login, and its hand-over to the cloud
// client. Login results carry tokens: nothing here logs them.
#pragma once

#include <string>

#include "online/skiff/skiff_records.h"
#include "online/tessel/tessel_records.h"

namespace sg {

// What the Apple channel tells about the player; "full_name" is itself a JSON text.
struct AppleInfo {
  std::string full_name, email;
};
struct FullNameInfo {
  std::string givenName, familyName;
};
// The channel's own data, of which the cloud client needs the pay and refresh tokens.
struct ChannelInfo {
  std::string extend, access_token, pay_token, expired, refresh_token, scope, funcs, other_funcs,
      expire_ts;
};

// Each reads a JSON text; keys that are missing, or a text that is not an object, stay empty.
AppleInfo ReadAppleInfo(const std::string& json);
FullNameInfo ReadFullNameInfo(const std::string& json);
ChannelInfo ReadChannelInfo(const std::string& json);

// The account login as the cloud client takes it: access, pay and refresh tokens in that order.
skiff::SkiffLoginRet TesselLoginRetToSkiffLoginRet(const TesselLoginRet& ret);

// At most 16 UTF-16 units of a display name; a longer one is cut there and ends in "...".
std::string AdjustUserName(const std::string& name);

}  // namespace sg
