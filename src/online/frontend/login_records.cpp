/*
 * Reads JSON texts into plain records and builds the cloud client's login from an account login.
 * The three readers share one lenient parse, so bad input yields empty fields and no exception.
 * The login conversion uses the channel reader for its pay and refresh tokens. AdjustUserName
 * stands apart and shortens a name without splitting a character.
 */
#include "online/frontend/login_records.h"

#include <nlohmann/json.hpp>

namespace sg {
namespace {

using Json = nlohmann::json;

// The text of a key, or empty when the key is missing or not a string.
std::string Text(const Json& doc, const char* key) {
  auto it = doc.find(key);
  // The type check matters because get<std::string>() throws on other types: a numeric "expired":
  // 7200 therefore reads as empty.
  return it != doc.end() && it->is_string() ? it->get<std::string>() : std::string();
}

Json Object(const std::string& json) {
  // With exceptions turned off, broken text gives a discarded value, which is not an object and so
  // becomes an empty one.
  Json doc = Json::parse(json, nullptr, false);
  return doc.is_object() ? doc : Json::object();
}

// Length in bytes of the UTF-8 sequence that starts with `lead`.
size_t SequenceLength(unsigned char lead) {
  // The leading bits give the length: 0x41 is 1, 0xC3 >> 5 is 0x6 and gives 2, 0xE9 >> 4 is 0xE
  // and gives 3, 0xF0 >> 3 is 0x1E and gives 4.
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  if ((lead >> 3) == 0x1E) return 4;
  return 1;  // a stray byte counts as one unit
}

}  // namespace

AppleInfo ReadAppleInfo(const std::string& json) {
  Json doc = Object(json);
  return {Text(doc, "full_name"), Text(doc, "email")};
}

FullNameInfo ReadFullNameInfo(const std::string& json) {
  Json doc = Object(json);
  return {Text(doc, "givenName"), Text(doc, "familyName")};
}

ChannelInfo ReadChannelInfo(const std::string& json) {
  Json doc = Object(json);
  return {Text(doc, "extend"),  Text(doc, "access_token"),  Text(doc, "pay_token"),
          Text(doc, "expired"), Text(doc, "refresh_token"), Text(doc, "scope"),
          Text(doc, "funcs"),   Text(doc, "other_funcs"),   Text(doc, "expire_ts")};
}

skiff::SkiffLoginRet TesselLoginRetToSkiffLoginRet(const TesselLoginRet& ret) {
  using skiff::SkiffLoginTokenRet;
  ChannelInfo channel = ReadChannelInfo(ret.ChannelInfo.value_or(""));
  skiff::SkiffLoginRet out;
  out.Flag = 0;
  out.PfKey = ret.PfKey.value_or("");
  out.Pf = ret.Pf.value_or("");
  out.Platform = ret.ChannelId;
  out.OpenId = out.UserId = ret.OpenId.value_or("");
  // Adds one token with the account login's own expiry, also for the pay and refresh tokens. An
  // empty text is still added, so the list has three entries for every login.
  auto token = [&](int32_t type, std::string text) {
    SkiffLoginTokenRet t;
    t.Type = type;
    t.Desc = std::move(text);
    t.Expiration = ret.TokenExpire;
    out.Token.push_back(std::move(t));
  };
  token(SkiffLoginTokenRet::kTokenAccess, ret.Token.value_or(""));
  token(SkiffLoginTokenRet::kTokenPay, channel.pay_token);
  token(SkiffLoginTokenRet::kTokenRefresh, channel.refresh_token);
  return out;
}

std::string AdjustUserName(const std::string& name) {
  constexpr int kMaxUnits = 16;
  int units = 0;
  size_t at = 0;
  while (at < name.size()) {
    size_t length = SequenceLength(static_cast<unsigned char>(name[at]));
    int width = length == 4 ? 2 : 1;  // outside the basic plane a character takes two units
    // Tested before the character is counted, so 16 letters come back whole while 17 become the
    // first 16 plus "...". A four-byte character after 15 units would make 17, so the cut falls
    // before it. The dots come on top of the limit.
    if (units + width > kMaxUnits) return name.substr(0, at) + "...";
    units += width;
    // A sequence broken off at the end may carry this past the size, which simply ends the loop.
    at += length;
  }
  return name;
}

}  // namespace sg
