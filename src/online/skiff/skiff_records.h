// The cloud client's session records and enumerations, in wire order.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "online/skiff/quillon_buffer.h"

namespace sg::skiff {

enum class ChannelType : int32_t {
  Empty = -1,
  None = 0,
  Yappa = 1,
  Orbi = 2,
  Orvix = 3,
  Guest = 4,
  TesselV3Guest = 5,
  Faceboo = 6,
  AppleSign = 7,
  GameCenter = 8,
  Google = 9,
  Twitter = 10,
};

enum class SigningState : int32_t {
  SignedOut = 0,
  SigningIn = 1,
  SignedIn = 2,
  NetworkException = 3,
  Error = 4,
};
const char* ToString(SigningState state);

enum class WakeupState : int32_t { Success = 0, NeedLogin = 1, NeedSelectAccount = 2 };

// Why the service stopped a session (carried in ExtCode2 of a PeerStopSession result).
enum class StopSessionReason : int32_t {
  KickoffByServer = 1,
  OffsiteSignIn = 2,
  IsInBlackList = 3,
  DeviceNumOutOfLimit = 4,
};

enum class LogPriority : int32_t {
  Debug = 0,
  Info = 1,
  Warning = 2,
  Event = 3,
  Error = 4,
  None = 5
};
enum class SkiffWebviewScreenDir : int32_t { Sensor = 0, Portait = 1, Landscape = 2 };

// The deployment's values for the client, from the app's settings.
struct SkiffSettings {
  int64_t game_id = 0;         // the game's id at the cloud service
  std::string tessel_game_id;  // the game's id at the account SDK
  std::string game_key;        // 32 lower-case hexadecimal digits; never logged
  std::string url;             // the cloud service endpoint
  std::string orbi_app_id, yappa_app_id;
};

// What the client is initialised with.
struct InitializeInfo : QuillonRecord<InitializeInfo> {
  bool AutoReSignIn = true;  // the native client signs in again by itself after a lost session
  std::string OrbiAppID;
  std::string YPAppID;
  std::string TesselGameID;
  int64_t GameID = 0;
  std::string GameKey;
  std::string SkiffUrl;
  bool HasInfo = false;  // Initialize sets it, so it is always 1 on the wire
  static void Describe(auto& self, auto& io) {
    io(self.AutoReSignIn, self.OrbiAppID, self.YPAppID, self.TesselGameID, self.GameID,
       self.GameKey, self.SkiffUrl, self.HasInfo);
  }
  static InitializeInfo From(const SkiffSettings& settings);
};

// The short form, used to initialise again after a lost connection.
struct SkiffInitInfo {
  bool AutoReSignIn = true;
};

struct SkiffLoginTokenRet : QuillonRecord<SkiffLoginTokenRet> {
  static constexpr int32_t kTokenNone = 0, kTokenAccess = 1, kTokenRefresh = 2, kTokenPay = 3,
                           kTokenPf = 4, kTokenPfKey = 5;
  int32_t Type = kTokenNone;
  std::string Desc;        // the token text
  int64_t Expiration = 0;  // as the account SDK delivers it
  static void Describe(auto& self, auto& io) { io(self.Type, self.Desc, self.Expiration); }
};

// The account login handed to the client. Holds tokens: logged by name only.
struct SkiffLoginRet : QuillonRecord<SkiffLoginRet> {
  int32_t Flag = 0;
  std::string Desc;
  int32_t Platform = 0;  // the account SDK's channel id
  std::string OpenId;
  std::vector<SkiffLoginTokenRet> Token;
  std::string UserId;
  std::string Pf;
  std::string PfKey;
  static void Describe(auto& self, auto& io) {
    io(self.Flag, self.Desc, self.Platform, self.OpenId, self.Token, self.UserId, self.Pf,
       self.PfKey);
  }
};

struct WakeupRet : QuillonRecord<WakeupRet> {
  bool IsOuterWakeup = false;
  bool IsMultiAccount = false;
  WakeupState State = WakeupState::Success;
  ChannelType Channel = ChannelType::Empty;
  ChannelType PreChannel = ChannelType::None;
  std::string MediaTagName;
  std::string OpenId;
  std::string PreOpenId;
  std::string Lang;
  std::string Country;
  std::string MessageExt;
  std::map<std::string, std::string> ExtensionInfo;
  static void Describe(auto& self, auto& io) {
    io(self.IsOuterWakeup, self.IsMultiAccount, self.State, self.Channel, self.PreChannel,
       self.MediaTagName, self.OpenId, self.PreOpenId, self.Lang, self.Country, self.MessageExt,
       self.ExtensionInfo);
  }
};

}  // namespace sg::skiff
