#include "online/tessel/tessel_social_records.h"

namespace sg {

const JsonFields& TesselAccountRet::Mapped() {
  static const JsonFields fields =
      JsonFields::Build<Self>([](auto& m) {
        m.Field("ChannelID", "channelID", &Self::ChannelID);
        m.Field("Channel", "channel", &Self::Channel);
        m.Field("SeqID", "seq", &Self::SeqID);
        m.Field("Username", "user_name", &Self::Username);
        m.Field("Uid", "uid", &Self::Uid);
        m.Field("Token", "token", &Self::Token);
        m.Field("Expiretime", "expiretime", &Self::Expiretime);
        m.Field("IsRegister", "is_register", &Self::IsRegister);
        m.Field("IsSetPassword", "isset_pwd", &Self::IsSetPassword);
        m.Field("IsReceiveEmail", "is_receive_email", &Self::IsReceiveEmail);
        m.Field("VerifyCodeExpireTime", "expire_time", &Self::VerifyCodeExpireTime);
      }).Then(TesselBaseRet::Mapped());
  return fields;
}

const JsonFields& TesselExtendRet::Mapped() {
  static const JsonFields fields =
      JsonFields::Build<Self>([](auto& m) {
        m.Field("Channel", "channel", &Self::Channel);
        m.Field("ExtendMethodName", "extend_method_name", &Self::ExtendMethodName);
      }).Then(TesselBaseRet::Mapped());
  return fields;
}

const JsonFields& TesselFriendReqInfo::Mapped() {
  static const JsonFields fields = JsonFields::Build<Self>([](auto& m) {
    m.Field("Type", "type", &Self::Type);
    m.Field("User", "user", &Self::User);
    m.Field("Title", "title", &Self::Title);
    m.Field("Desc", "desc", &Self::Desc);
    m.Field("ImagePath", "imagePath", &Self::ImagePath);
    m.Field("ThumbPath", "thumbPath", &Self::ThumbPath);
    m.Field("MediaPath", "mediaPath", &Self::MediaPath);
    m.Field("Link", "link", &Self::Link);
    m.Field("ExtraJson", "extraJson", &Self::ExtraJson);
  });
  return fields;
}

const JsonFields& TesselPersonInfo::Mapped() {
  static const JsonFields fields = JsonFields::Build<Self>([](auto& m) {
    m.Field("Openid", "openid", &Self::Openid);
    m.Field("UserName", "user_name", &Self::UserName);
    m.Field("Gender", "gender", &Self::Gender);
    m.Field("PictureUrl", "picture_url", &Self::PictureUrl);
    m.Field("Country", "country", &Self::Country);
    m.Field("Province", "province", &Self::Province);
    m.Field("City", "city", &Self::City);
    m.Field("Language", "language", &Self::Language);
  });
  return fields;
}

const JsonFields& TesselFriendRet::Mapped() {
  static const JsonFields fields = JsonFields::Build<Self>([](auto& m) {
                                     m.List("FriendInfoList", "lists", &Self::FriendInfoList);
                                   }).Then(TesselBaseRet::Mapped());
  return fields;
}

const JsonFields& TesselGroupInfo::Mapped() {
  static const JsonFields fields = JsonFields::Build<Self>([](auto& m) {
    m.Field("GroupId", "gc", &Self::GroupId);
    m.Field("GroupName", "group_name", &Self::GroupName);
    m.Field("ExtraJson", "extraJson", &Self::ExtraJson);
  });
  return fields;
}

const JsonFields& TesselGroupMessage::Mapped() {
  static const JsonFields fields = JsonFields::Build<Self>([](auto& m) {
    m.Field("Type", "type", &Self::Type);
    m.Field("ActionReport", "actionReport", &Self::ActionReport);
    m.Field("Title", "title", &Self::Title);
    m.Field("Desc", "desc", &Self::Desc);
    m.Field("Link", "link", &Self::Link);
    m.Field("ExtraJson", "extraJson", &Self::ExtraJson);
  });
  return fields;
}

const JsonFields& TesselGroupRet::Mapped() {
  static const JsonFields fields = JsonFields::Build<Self>([](auto& m) {
                                     m.Field("Status", "status", &Self::Status);
                                     m.Field("GroupId", "groupID", &Self::GroupId);
                                     m.Field("GroupName", "groupName", &Self::GroupName);
                                     m.Field("GroupOpenID", "groupOpenID", &Self::GroupOpenID);
                                     m.List("GroupInfo", "group_list", &Self::GroupInfo);
                                   }).Then(TesselBaseRet::Mapped());
  return fields;
}

}  // namespace sg
