#include <gtest/gtest.h>

#include "skiff_fixture.h"

namespace sg::skiff {
namespace {

LoginRecord Current() {
  return {"TesselLoginRet",
          {{"RetCode", 0},
           {"Pf", "pf"},
           {"PfKey", "pfkey"},
           {"OpenId", "p1"},
           {"Token", "access"},
           {"TokenExpire", int64_t{3600}},
           {"ChannelId", 4},
           {"ChannelInfo", R"({"pay_token":"pay","refresh_token":"refresh","scope":"x"})"}}};
}

TEST(LoginConversion, TheCurrentRecordGivesThreeTokensInOrder) {
  test::QuietLog log;
  SkiffLoginRet out;
  ASSERT_TRUE(SkiffCommon::GetTesselLoginRet(Current(), out));
  EXPECT_EQ(out.OpenId, "p1");
  EXPECT_EQ(out.UserId, "p1");
  EXPECT_EQ(out.Platform, 4);
  EXPECT_EQ(out.Pf, "pf");
  EXPECT_EQ(out.PfKey, "pfkey");
  ASSERT_EQ(out.Token.size(), 3u);
  std::vector<std::pair<int32_t, std::string>> tokens;
  for (auto& t : out.Token) {
    tokens.emplace_back(t.Type, t.Desc);
    EXPECT_EQ(t.Expiration, 3600);
  }
  EXPECT_EQ(tokens, (std::vector<std::pair<int32_t, std::string>>{
                        {SkiffLoginTokenRet::kTokenAccess, "access"},
                        {SkiffLoginTokenRet::kTokenPay, "pay"},
                        {SkiffLoginTokenRet::kTokenRefresh, "refresh"}}));
  EXPECT_TRUE(log.Has("set v5 token success."));
  EXPECT_FALSE(log.Has("access")) << "no token reaches the log";
}

TEST(LoginConversion, RefusesWhatCannotSignIn) {
  struct Case {
    const char* what;
    std::function<void(LoginRecord&)> change;
    bool tokenErrorLine;
  };
  for (const Case& c : std::vector<Case>{
           {"a failed login", [](LoginRecord& r) { r.properties["RetCode"] = 1001; }, false},
           {"no open id", [](LoginRecord& r) { r.properties.erase("OpenId"); }, true},
           {"no expiry", [](LoginRecord& r) { r.properties["TokenExpire"] = 0; }, true},
           {"another kind of record", [](LoginRecord& r) { r.className = "GuestRet"; }, false},
       }) {
    test::QuietLog log;
    LoginRecord record = Current();
    c.change(record);
    SkiffLoginRet out;
    out.OpenId = "untouched";
    EXPECT_FALSE(SkiffCommon::GetTesselLoginRet(record, out)) << c.what;
    EXPECT_EQ(out.OpenId, "untouched") << c.what;
    EXPECT_EQ(log.Has("set v5 token error:"), c.tokenErrorLine) << c.what;
  }
  test::QuietLog log;
  LoginRecord failed = Current();
  failed.properties["RetCode"] = 1001;
  SkiffLoginRet out;
  SkiffCommon::GetTesselLoginRet(failed, out);
  EXPECT_EQ(log.lines,
            std::vector<std::string>{"Parse TESSEL V5 LoginRet error, please check param."});
}

TEST(LoginConversion, ThePreviousRecordMapsItsTokenTypes) {
  test::QuietLog log;
  Value::List tokens;
  for (int type : {2, 4, 5, 9, 1, -3})
    tokens.emplace_back(Value::Map{
        {"_type", type}, {"_value", "v" + std::to_string(type)}, {"_expiration", int64_t{99}}});
  LoginRecord old{"LoginRet",
                  {{"_flag", 0},
                   {"_desc", "ok"},
                   {"_platform", 2},
                   {"_user_id", "u"},
                   {"_pf", "pf"},
                   {"_open_id", "p1"},
                   {"_pf_key", "k"},
                   {"_token", Value(tokens)}}};
  SkiffLoginRet out;
  ASSERT_TRUE(SkiffCommon::GetTesselLoginRet(old, out));
  std::vector<int32_t> types;
  for (auto& t : out.Token) types.push_back(t.Type);
  using T = SkiffLoginTokenRet;
  EXPECT_EQ(types, (std::vector<int32_t>{T::kTokenPay, T::kTokenPay, T::kTokenRefresh,
                                         T::kTokenRefresh, T::kTokenAccess, T::kTokenAccess}));
  EXPECT_EQ(out.UserId, "u");
  EXPECT_EQ(out.Platform, 2);
  EXPECT_EQ(out.Desc, "ok");

  old.properties.erase("_pf_key");
  EXPECT_FALSE(SkiffCommon::GetTesselLoginRet(old, out));
  EXPECT_TRUE(log.Has("Parse TESSEL V3 LoginRet error, please check param."));
}

}  // namespace
}  // namespace sg::skiff
