#include "online/tessel/tessel_records.h"

namespace sg {

const JsonFields& TesselBaseRet::Mapped() {
  static const JsonFields fields = JsonFields::Build<Self>([](auto& m) {
    m.Field("MethodNameId", "methodNameID", &Self::MethodNameId);
    m.Field("RetCode", "retCode", &Self::RetCode);
    m.Field("RetMsg", "retMsg", &Self::RetMsg);
    m.Field("ThirdCode", "ret", &Self::ThirdCode);
    m.Field("ThirdMsg", "msg", &Self::ThirdMsg);
    m.Field("ExtraJson", "extraJson", &Self::ExtraJson);
  });
  return fields;
}

const JsonFields& TesselLoginRet::Mapped() {
  static const JsonFields fields =
      JsonFields::Build<Self>([](auto& m) {
        m.Field("OpenId", "openid", &Self::OpenId);
        m.Field("Token", "token", &Self::Token);
        m.Field("TokenExpire", "token_expire_time", &Self::TokenExpire);
        m.Field("FirstLogin", "first", &Self::FirstLogin);
        m.Field("RegChannelDis", "reg_channel_dis", &Self::RegChannelDis);
        m.Field("UserName", "user_name", &Self::UserName);
        m.Field("Gender", "gender", &Self::Gender);
        m.Field("Birthdate", "birthdate", &Self::Birthdate);
        m.Field("PictureUrl", "picture_url", &Self::PictureUrl);
        m.Field("Pf", "pf", &Self::Pf);
        m.Field("PfKey", "pfKey", &Self::PfKey);
        m.Field("RealNameAuth", "need_name_auth", &Self::RealNameAuth);
        m.Field("ChannelId", "channelid", &Self::ChannelId);
        m.Field("Channel", "channel", &Self::Channel);
        m.Field("ChannelInfo", "channel_info", &Self::ChannelInfo);
        m.Field("ConfirmCode", "confirm_code", &Self::ConfirmCode);
        m.Field("ConfirmCodeExpireTime", "confirm_code_expire_time", &Self::ConfirmCodeExpireTime);
        m.Field("BindList", "bind_list", &Self::BindList);
      }).Then(TesselBaseRet::Mapped());
  return fields;
}

const JsonFields& TesselToolsRet::Mapped() {
  static const JsonFields fields = JsonFields::Build<Self>([](auto& m) {
                                     m.Field("Link", "link", &Self::Link);
                                   }).Then(TesselBaseRet::Mapped());
  return fields;
}

const JsonFields& TesselToolsFreeFlowInfo::Mapped() {
  static const JsonFields fields = JsonFields::Build<Self>([](auto& m) {
    m.Field("IPAll", "ip_all", &Self::IPAll);
    m.Field("IPConnect", "ipConnect", &Self::IPConnect);
    m.Field("ISFree", "is_free", &Self::ISFree);
    m.Field("CCType", "cc_type", &Self::CCType);
  });
  return fields;
}

const JsonFields& TesselToolsFreeFlowRet::Mapped() {
  static const JsonFields fields = JsonFields::Build<Self>([](auto& m) {
                                     m.Field("FreeFlowInfo", "freeflow_info", &Self::FreeFlowInfo);
                                   }).Then(TesselBaseRet::Mapped());
  return fields;
}

const JsonFields& TesselWebViewRet::Mapped() {
  static const JsonFields fields =
      JsonFields::Build<Self>([](auto& m) {
        m.Field("MsgType", "msgType", &Self::MsgType);
        m.Field("MsgJsonData", "msgJsonData", &Self::MsgJsonData);
        m.Field("EmbedProgress", "embedProgress", &Self::EmbedProgress);
        m.Field("EmbedUrl", "embedUrl", &Self::EmbedUrl);
      }).Then(TesselBaseRet::Mapped());
  return fields;
}

}  // namespace sg
