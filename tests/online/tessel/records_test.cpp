/*
 * Checks how SDK JSON text turns into records and back, through constructors, Fill and the two
 * text forms. Parsing is driven by each record's field mapping, so the mapping's order, not the
 * order in the text, decides what is filled and written first. A value that will not convert
 * throws, and a caller that catches it may hold a half-filled record. Roster is a small record
 * defined here so that list fields can be tested too.
 */
#include <gtest/gtest.h>

#include <string>

#include "online/tessel/tessel_records.h"

namespace sg {
namespace {

TEST(TesselRecords, ALoginAnswerFillsItsFieldsAndLeavesTheRestAtDefaults) {
  // The unmapped key "unknown" is passed over without an error. Absent texts stay empty optionals,
  // but an absent number reads 0, so ChannelId here looks the same as one sent as 0.
  TesselLoginRet ret(R"({"retCode": 0, "methodNameID": 112, "openid": "7001",
                         "token_expire_time": 7200, "channel": "Orbi", "unknown": [1, 2]})");
  EXPECT_EQ(ret.RetCode, 0);
  EXPECT_EQ(ret.MethodNameId, 112);
  EXPECT_EQ(ret.OpenId, "7001");
  EXPECT_EQ(ret.TokenExpire, 7200);
  EXPECT_EQ(ret.Channel, "Orbi");
  EXPECT_FALSE(ret.Token.has_value());
  EXPECT_FALSE(ret.RetMsg.has_value());
  EXPECT_EQ(ret.ChannelId, 0);
  EXPECT_FALSE(ret.RealNameAuth);
}

// One field, one JSON value: what it becomes, or that the fill fails.
TEST(TesselRecords, ValuesConvertToTheFieldsTypeOrFailTheFill) {
  struct Case {
    const char* json;
    bool fails;
    // Called only for rows that must succeed. Rows with fails set pass nullptr, and calling an
    // empty std::function would throw.
    std::function<void(const TesselLoginRet&)> check;
  };
  // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. 4294967296 is 2^32, whose low 32
  // bits are all zero, so plain truncation would pass it off as 0. Null fails a number but leaves
  // a text unset.
  const Case cases[] = {
      {R"({"need_name_auth": 1})", false, [](auto& r) { EXPECT_TRUE(r.RealNameAuth); }},
      {R"({"need_name_auth": true})", false, [](auto& r) { EXPECT_TRUE(r.RealNameAuth); }},
      {R"({"need_name_auth": "TRUE"})", false, [](auto& r) { EXPECT_TRUE(r.RealNameAuth); }},
      {R"({"need_name_auth": "1"})", true, nullptr},
      {R"({"retCode": "5"})", false, [](auto& r) { EXPECT_EQ(r.RetCode, 5); }},
      {R"({"retCode": true})", false, [](auto& r) { EXPECT_EQ(r.RetCode, 1); }},
      {R"({"retCode": 4294967296})", true, nullptr},
      {R"({"retCode": null})", true, nullptr},
      {R"({"token_expire_time": 2.5})", false, [](auto& r) { EXPECT_EQ(r.TokenExpire, 2); }},
      {R"({"token_expire_time": 3.5})", false, [](auto& r) { EXPECT_EQ(r.TokenExpire, 4); }},
      {R"({"openid": 123})", false, [](auto& r) { EXPECT_EQ(r.OpenId, "123"); }},
      {R"({"openid": false})", false, [](auto& r) { EXPECT_EQ(r.OpenId, "False"); }},
      {R"({"openid": null})", false, [](auto& r) { EXPECT_FALSE(r.OpenId.has_value()); }},
      {R"({"channel_info": "{\"email\":\"a@b\"}"})", false,
       [](auto& r) { EXPECT_EQ(r.ChannelInfo, R"({"email":"a@b"})"); }},
      {R"({"channel_info": {"email": "a@b"}})", true, nullptr},
      {R"({"channel_info": ["x"]})", true, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    if (c.fails) {
      EXPECT_THROW(TesselLoginRet{c.json}, JsonConversionError);
    } else {
      TesselLoginRet ret(c.json);
      c.check(ret);
    }
  }
}

TEST(TesselRecords, AFailedFillKeepsTheFieldsBeforeTheBadOne) {
  // Own fields come first, then the base's: MethodNameId is filled before RetCode fails.
  TesselLoginRet ret;
  // Fill is used on an existing record because a throwing constructor would leave nothing to
  // inspect. retCode stands first in the text, yet openid and methodNameID still arrive, and
  // nothing is rolled back.
  EXPECT_THROW(ret.Fill(R"({"retCode": "abc", "methodNameID": 112, "openid": "9",
                             "retMsg": "never"})"),
               JsonConversionError);
  EXPECT_EQ(ret.OpenId, "9");
  EXPECT_EQ(ret.MethodNameId, 112);
  EXPECT_FALSE(ret.RetMsg.has_value());
}

TEST(TesselRecords, TextsThatAreNotObjectsAreRefused) {
  struct Case {
    const char* text;
    const char* message;
  };
  // Empty, null and malformed text share one message; well-formed JSON that is not an object gets
  // the other.
  for (auto [text, message] : {Case{"", "json cannot be null"}, Case{"null", "json cannot be null"},
                               Case{"{broken", "json cannot be null"},
                               Case{"[]", "we take Dictionary<string,object> only"},
                               Case{"7", "we take Dictionary<string,object> only"}}) {
    SCOPED_TRACE(text);
    try {
      TesselBaseRet ret{std::string(text)};
      ADD_FAILURE() << "filled";
    } catch (const std::invalid_argument& e) {
      EXPECT_STREQ(e.what(), message);
    }
  }
}

TEST(TesselRecords, BothTextFormsWriteOwnFieldsFirstAndSkipAbsentTexts) {
  TesselLoginRet ret;
  ret.OpenId = "42";
  ret.RetCode = 3;
  // Numbers and flags are written even at their defaults, while unset texts such as Token leave no
  // key at all.
  EXPECT_EQ(ret.ToString(),
            R"({"openid":"42","token_expire_time":0,"first":0,"gender":0,"need_name_auth":false,)"
            R"("channelid":0,"confirm_code_expire_time":0,"methodNameID":0,"retCode":3,"ret":0})");
  EXPECT_EQ(ret.ToJsonString(),
            R"({"OpenId":"42","TokenExpire":0,"FirstLogin":0,"Gender":0,"RealNameAuth":false,)"
            R"("ChannelId":0,"ConfirmCodeExpireTime":0,"MethodNameId":0,"RetCode":3,)"
            R"("ThirdCode":0})");
  // What is written in the SDK's keys reads back the same.
  TesselLoginRet again(ret.ToString());
  EXPECT_EQ(again.ToString(), ret.ToString());
}

TEST(TesselRecords, ANestedRecordIsBuiltFromItsObjectOnly) {
  TesselToolsFreeFlowRet ret(R"({"methodNameID": 913, "freeflow_info":
                                 {"ip_all": "10.0.0.1", "is_free": 1, "cc_type": 2}})");
  ASSERT_TRUE(ret.FreeFlowInfo.has_value());
  EXPECT_EQ(ret.FreeFlowInfo->IPAll, "10.0.0.1");
  EXPECT_EQ(ret.FreeFlowInfo->ISFree, 1);
  EXPECT_EQ(ret.CorvoJsonDict()["freeflow_info"]["cc_type"], 2);
  EXPECT_EQ(ret.JsonDict()["FreeFlowInfo"]["IPAll"], "10.0.0.1");

  // A missing key leaves the nested record empty, but a key holding a string or null throws.
  EXPECT_FALSE(TesselToolsFreeFlowRet(R"({"retCode": 0})").FreeFlowInfo.has_value());
  EXPECT_THROW(TesselToolsFreeFlowRet(R"({"freeflow_info": "x"})"), std::invalid_argument);
  EXPECT_THROW(TesselToolsFreeFlowRet(R"({"freeflow_info": null})"), std::invalid_argument);
}

// A record with a list, as the social modules' records have.
struct Roster : JsonSerializable {
  SG_JSON_RECORD(Roster)
  TesselText Name;
  std::optional<std::vector<TesselToolsFreeFlowInfo>> Members;
  std::optional<std::vector<int32_t>> Scores;
};
// Built once, on the first call, and shared by every Roster. The order of these entries is the key
// order ToString must show below.
const JsonFields& Roster::Mapped() {
  static const JsonFields fields = JsonFields::Build<Self>([](auto& m) {
    m.Field("Name", "name", &Self::Name);
    m.List("Members", "members", &Self::Members);
    m.List("Scores", "scores", &Self::Scores);
  });
  return fields;
}

TEST(TesselRecords, ListsAreFilledOnlyIntoAnEmptyField) {
  // List elements convert like single fields: 2.5 becomes 2 and "7" becomes 7.
  Roster roster(R"({"name": "a", "members": [{"ip_all": "x"}, {"is_free": 1}],
                    "scores": [1, 2.5, "7"]})");
  ASSERT_TRUE(roster.Members && roster.Scores);
  EXPECT_EQ(roster.Members->size(), 2u);
  EXPECT_EQ((*roster.Members)[0].IPAll, "x");
  EXPECT_EQ(*roster.Scores, (std::vector<int32_t>{1, 2, 7}));
  // A second Fill overwrites Name, but Scores already holds a list, so [9] is ignored.
  roster.Fill(R"({"name": "b", "scores": [9]})");
  EXPECT_EQ(roster.Name, "b");
  EXPECT_EQ(*roster.Scores, (std::vector<int32_t>{1, 2, 7}));  // kept from the first fill
  EXPECT_EQ(roster.ToString(), R"({"name":"b","members":[{"ip_all":"x","is_free":0,"cc_type":0},)"
                               R"({"is_free":1,"cc_type":0}],"scores":[1,2,7]})");

  // An object where a list belongs leaves the field unset instead of throwing.
  Roster notAList(R"({"members": {"ip_all": "x"}})");
  EXPECT_FALSE(notAList.Members.has_value());
}

}  // namespace
}  // namespace sg
