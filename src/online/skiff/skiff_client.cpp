/*
 * Carries the game's sign-in calls to the native library as encoded records and brings its answers
 * back as events. Outgoing calls go through SkiffNative, which supplies the fallback when an entry
 * cannot be reached; incoming bytes arrive at the Proc methods, which decode them and raise the
 * matching event. The second half turns an account login, in either of two property layouts, into
 * the SkiffLoginRet that SetLoginRet encodes. Signing in with a login record runs conversion,
 * SetLoginRet and SignIn in that order.
 */
#include "online/skiff/skiff_client.h"

#include <atomic>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/scene/application.h"
#include "engine/scene/log.h"
#include "online/skiff/skiff_native.h"

namespace sg::skiff {
namespace {
struct ClientSlot {
  std::unique_ptr<SkiffClientImpl> client;
};
}  // namespace

// The slot is looked up through the running application on each call, and a client is built only
// while the slot is empty, so later calls on the same slot return the same object. The slot owns
// the client; callers get a plain reference.
SkiffClient& SkiffClient::Instance() {
  auto& slot = app().Service<ClientSlot>();
  if (!slot.client) slot.client = std::make_unique<SkiffClientImpl>();
  return *slot.client;
}

SkiffClientImpl::SkiffClientImpl() : SkiffClient("Skiff.SkiffClientImpl") {
  // Each lambda captures this, so the registrations must not be used after the client is
  // destroyed. A state change carries an integer beside its bytes, hence the IntBuffer shape
  // below.
  BufferMethod("OnSignInProc", [this](const Bytes& b) { OnSignInProc(b); });
  BufferMethod("OnSignOutProc", [this](const Bytes& b) { OnSignOutProc(b); });
  BufferMethod("OnWakeupProc", [this](const Bytes& b) { OnWakeupProc(b); });
  Method("OnStateChangeProc", MethodShape::IntBuffer,
         [this](const MethodCall& call) { OnStateChangeProc(call.value, call.bytes); });
}

// AutoReSignIn and HasInfo have no counterpart in the settings: the first keeps its default of
// true, the second is set later by Initialize.
InitializeInfo InitializeInfo::From(const SkiffSettings& settings) {
  InitializeInfo info;
  info.OrbiAppID = settings.orbi_app_id;
  info.YPAppID = settings.yappa_app_id;
  info.TesselGameID = settings.tessel_game_id;
  info.GameID = settings.game_id;
  info.GameKey = settings.game_key;
  info.SkiffUrl = settings.url;
  return info;
}

bool SkiffClientImpl::Initialize(const SkiffInitInfo& info) {
  InitializeInfo full;
  full.AutoReSignIn = info.AutoReSignIn;
  // The argument is an InitializeInfo, so this picks the other overload and does not recurse.
  return Initialize(full);
}

bool SkiffClientImpl::Initialize(InitializeInfo info) {
  // The parameter is a copy, so the caller's record keeps its own flag.
  info.HasInfo = true;
  Bytes bytes;
  if (!info.Encode(bytes)) return false;
  // The record holds the game key: it is named, never shown.
  return SkiffNative::Get().Call<int(const uint8_t*, int32_t)>(
             "Initialize", "InitializeInfo", "nimbara_skiff_initialize", 0, bytes.data(),
             int32_t(bytes.size())) != 0;
}

bool SkiffClientImpl::SetLoginRet(const SkiffLoginRet& login, const std::string& appId) {
  Bytes bytes;
  if (!login.Encode(bytes)) return false;
  // The information line gets the record's type name and the appId, not the tokens. The fallback 0
  // makes an unreachable entry read as false.
  return SkiffNative::Get().Call<int(const uint8_t*, int32_t, const char*)>(
             "SetLoginRet", "SkiffLoginRet appId=" + appId, "nimbara_skiff_set_loginret", 0,
             bytes.data(), int32_t(bytes.size()), appId.c_str()) != 0;
}

void SkiffClientImpl::SignIn(ChannelType channel) {
  SkiffNative::Get().Run<void(int32_t)>("SignIn", std::to_string(int32_t(channel)),
                                        "nimbara_skiff_signin", int32_t(channel));
}

bool SkiffClientImpl::SignIn(ChannelType channel, const std::string& appId,
                             const LoginRecord& login) {
  SkiffLoginRet converted;
  // Conversion comes first: a login that cannot be converted returns here, before any native call
  // is made.
  if (!SkiffCommon::GetTesselLoginRet(login, converted)) return false;
  // The login is handed over before the channel sign-in starts. The true returned below reports
  // the conversion, not the outcome of the two native calls.
  SetLoginRet(converted, appId);
  SignIn(channel);
  return true;
}

void SkiffClientImpl::SignOut() {
  SkiffNative::Get().Run<void()>("SignOut", "", "nimbara_skiff_signout");
}

void SkiffClientImpl::SkiffUpdate() {
  SkiffNative::Get().Run<void()>("SkiffUpdate", SkiffNative::kQuiet, "nimbara_skiff_update");
}

void SkiffClientImpl::OnUpdate(float) { SkiffUpdate(); }

void SkiffClientImpl::OnApplicationQuit() {
  SkiffNative::Get().Run<void()>("Quit", "", "nimbara_skiff_quit");
}

IProfileService& SkiffClientImpl::GetProfileService() { return ProfileService::Instance(); }
IExtendService& SkiffClientImpl::GetExtendService() { return ExtendService::Instance(); }

// Answers that do not decode, or that nobody listens to, are dropped without a word.
void SkiffClientImpl::OnSignInProc(const Bytes& bytes) {
  SkiffResult result;
  if (result.Decode(bytes) && signIn_.HasSubscribers()) signIn_.Raise(result);
}

void SkiffClientImpl::OnSignOutProc(const Bytes& bytes) {
  SkiffResult result;
  if (result.Decode(bytes) && signOut_.HasSubscribers()) signOut_.Raise(result);
}

void SkiffClientImpl::OnStateChangeProc(int32_t state, const Bytes& bytes) {
  SkiffResult result;
  // The number is cast as it comes, so handlers can receive a state that has no enumerator.
  if (result.Decode(bytes) && stateChange_.HasSubscribers())
    stateChange_.Raise(static_cast<SigningState>(state), result);
}

void SkiffClientImpl::OnWakeupProc(const Bytes& bytes) {
  WakeupRet ret;
  if (ret.Decode(bytes) && wakeup_.HasSubscribers()) wakeup_.Raise(ret);
}

const char* ToString(SigningState state) {
  switch (state) {
    case SigningState::SignedOut:
      return "SignedOut";
    case SigningState::SigningIn:
      return "SigningIn";
    case SigningState::SignedIn:
      return "SignedIn";
    case SigningState::NetworkException:
      return "NetworkException";
    case SigningState::Error:
      return "Error";
  }
  // Reached for a number outside the enumeration, for example 7 cast to SigningState.
  return "Unknown";
}

// ---- SkiffCommon

uint32_t SkiffCommon::MsgSeq() {
  // Starting at 1 and stepping by 2 keeps the number odd: the first call returns 3, the next 5.
  // Wrapping past 4294967295 gives 1, so zero never occurs. The atomic addition gives concurrent
  // callers different numbers.
  static std::atomic<uint32_t> seq{1};
  return seq += 2;
}

namespace {
// Absent and null properties look the same to callers: both give nullptr. The pointer refers into
// the login's map and is valid only while that entry exists.
const Value* Property(const LoginRecord& login, const std::string& name) {
  auto it = login.properties.find(name);
  if (it == login.properties.end() || it->second.IsNull()) return nullptr;
  return &it->second;
}

// The channel's own tokens, from the login's channel-info JSON.
struct ChannelInfo {
  std::string pay_token, refresh_token;
};
ChannelInfo ParseChannelInfo(const std::string& text) {
  ChannelInfo info;
  // With exceptions turned off, malformed text yields a discarded value, which is not an object,
  // so bad JSON ends in two empty tokens instead of a throw.
  auto json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_object()) return info;
  auto take = [&](const char* key, std::string& out) {
    // A value that is not text counts as absent: a pay_token of 5 leaves the member empty.
    if (auto it = json.find(key); it != json.end() && it->is_string()) out = *it;
  };
  take("pay_token", info.pay_token);
  take("refresh_token", info.refresh_token);
  return info;
}

SkiffLoginTokenRet MakeToken(int32_t type, std::string text, int64_t expiry) {
  SkiffLoginTokenRet token;
  token.Type = type;
  token.Desc = std::move(text);
  token.Expiration = expiry;
  return token;
}

bool FromCurrent(const LoginRecord& login, SkiffLoginRet& out) {
  const Value* ret = Property(login, "RetCode");
  // A login without RetCode passes; only a present, non-zero code rejects it.
  if (ret && ret->AsInt() != 0) return false;
  // Names are gathered before failing, so one line reports them all, for example "PfKey,
  // TokenExpire".
  std::string missing;
  for (const char* name : {"Pf", "PfKey", "OpenId", "Token", "ChannelInfo"})
    if (!Property(login, name)) missing += std::string(missing.empty() ? "" : ", ") + name;
  const Value* expire = Property(login, "TokenExpire");
  // An expiry of 0 is reported as missing, just like an absent one.
  if (!expire || expire->AsInt() == 0)
    missing += std::string(missing.empty() ? "" : ", ") + "TokenExpire";
  if (!missing.empty()) {
    log::Error("set v5 token error:missing " + missing);
    return false;
  }
  const Value* channel = Property(login, "ChannelId");
  // The checks above guarantee that the required properties exist, so their pointers are used
  // directly. ChannelId is not among them and falls back to 0.
  ChannelInfo info = ParseChannelInfo(Property(login, "ChannelInfo")->AsString());
  int64_t expiry = expire->AsInt();
  out.Pf = Property(login, "Pf")->AsString();
  out.PfKey = Property(login, "PfKey")->AsString();
  out.Flag = 0;
  // One id of this layout serves as both OpenId and UserId.
  out.OpenId = out.UserId = Property(login, "OpenId")->AsString();
  out.Platform = channel ? int32_t(channel->AsInt()) : 0;
  // The list has three entries even when the channel info lacks a token; that entry then has an
  // empty text. All three share the login's single expiry.
  out.Token = {
      MakeToken(SkiffLoginTokenRet::kTokenAccess, Property(login, "Token")->AsString(), expiry),
      MakeToken(SkiffLoginTokenRet::kTokenPay, info.pay_token, expiry),
      MakeToken(SkiffLoginTokenRet::kTokenRefresh, info.refresh_token, expiry),
  };
  log::Info("set v5 token success.");
  return true;
}

// Maps the older type numbers to the current constants: 4 becomes kTokenPay, 9 becomes
// kTokenRefresh, and a number not listed, such as 7, becomes kTokenAccess.
int32_t TokenTypeOfPrevious(int64_t type) {
  if (type == 2 || type == 4) return SkiffLoginTokenRet::kTokenPay;
  if (type == 5 || type == 9) return SkiffLoginTokenRet::kTokenRefresh;
  return SkiffLoginTokenRet::kTokenAccess;
}

bool FromPrevious(const LoginRecord& login, SkiffLoginRet& out) {
  std::string missing;
  for (const char* name : {"_desc", "_pf", "_user_id", "_open_id", "_pf_key"})
    if (!Property(login, name)) missing += std::string(missing.empty() ? "" : ", ") + name;
  if (!missing.empty()) {
    log::Error("set v3 token error:missing " + missing);
    return false;
  }
  out.Token.clear();
  // The tokens are optional: when _token is absent or not a list, the conversion still succeeds
  // with an empty Token.
  if (const Value* tokens = Property(login, "_token"); tokens && tokens->IsList()) {
    for (const Value& token : tokens->AsList()) {
      SkiffLoginTokenRet t;
      t.Type = TokenTypeOfPrevious(token["_type"].AsInt());
      t.Desc = token["_value"].AsString();
      t.Expiration = token["_expiration"].AsInt();
      out.Token.push_back(std::move(t));
    }
  }
  // For optional numbers: an absent or null property gives 0 and does not fail the conversion.
  auto number = [&](const char* name) {
    const Value* v = Property(login, name);
    return v ? int32_t(v->AsInt()) : 0;
  };
  out.Flag = number("_flag");
  out.OpenId = Property(login, "_open_id")->AsString();
  out.UserId = Property(login, "_user_id")->AsString();
  out.Pf = Property(login, "_pf")->AsString();
  out.PfKey = Property(login, "_pf_key")->AsString();
  out.Platform = number("_platform");
  out.Desc = Property(login, "_desc")->AsString();
  log::Info("set v3 token success.");
  return true;
}
}  // namespace

bool SkiffCommon::GetTesselLoginRet(const LoginRecord& login, SkiffLoginRet& out) {
  if (login.className == "TesselLoginRet") {
    // Conversion fills a local record, so out stays untouched when it fails.
    SkiffLoginRet converted;
    if (!FromCurrent(login, converted)) {
      log::Error("Parse TESSEL V5 LoginRet error, please check param.");
      return false;
    }
    out = std::move(converted);
    return true;
  }
  if (login.className == "LoginRet") {
    SkiffLoginRet converted;
    if (!FromPrevious(login, converted)) {
      log::Error("Parse TESSEL V3 LoginRet error, please check param.");
      return false;
    }
    out = std::move(converted);
    return true;
  }
  log::Error("Parse TESSEL LoginRet error: not a login record: " + login.className);
  return false;
}

}  // namespace sg::skiff
