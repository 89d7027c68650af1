#include "online/tessel/tessel_notice_records.h"

namespace sg {

const JsonFields& TesselNoticeTextInfo::Mapped() {
  static const JsonFields fields = JsonFields::Build<Self>([](auto& m) {
    m.Field("NoticeTitle", "notice_title", &Self::NoticeTitle);
    m.Field("NoticeContent", "notice_content", &Self::NoticeContent);
    m.Field("NoticeRedirectUrl", "notice_redirect_url", &Self::NoticeRedirectUrl);
  });
  return fields;
}

const JsonFields& TesselNoticePictureInfo::Mapped() {
  static const JsonFields fields = JsonFields::Build<Self>([](auto& m) {
    m.Field("NoticePicUrl", "pic_url", &Self::NoticePicUrl);
    m.Field("NoticePicHashcode", "pic_hash", &Self::NoticePicHashcode);
    m.Field("NoticePicTitle", "pic_title", &Self::NoticePicTitle);
    m.Field("NoticePicSize", "pic_size", &Self::NoticePicSize);
    m.Field("ScreenDir", "pic_dir", &Self::ScreenDir);
  });
  return fields;
}

const JsonFields& TesselNoticeInfo::Mapped() {
  static const JsonFields fields = JsonFields::Build<Self>([](auto& m) {
    m.Field("NoticeId", "notice_id", &Self::NoticeId);
    m.Field("NoticeType", "notice_type", &Self::NoticeType);
    m.Field("NoticeGroup", "notice_group", &Self::NoticeGroup);
    m.Field("BeginTime", "start_time", &Self::BeginTime);
    m.Field("EndTime", "end_time", &Self::EndTime);
    m.Field("UpdateTime", "update_time", &Self::UpdateTime);
    m.Field("Order", "order", &Self::Order);
    m.Field("ContentType", "content_type", &Self::ContentType);
    m.Field("Language", "language", &Self::Language);
    m.Field("TextInfo", "notice_text_obj", &Self::TextInfo);
    m.List("PicUrlList", "notice_pic_list", &Self::PicUrlList);
    m.Field("WebUrl", "notice_web_url", &Self::WebUrl);
    m.Field("ExtraJson", "extra_data", &Self::ExtraJson);
  });
  return fields;
}

const JsonFields& TesselNoticeRet::Mapped() {
  static const JsonFields fields = JsonFields::Build<Self>([](auto& m) {
                                     m.List("NoticeInfoList", "notice_list", &Self::NoticeInfoList);
                                     m.Field("ReqID", "reqID", &Self::ReqID);
                                   }).Then(TesselBaseRet::Mapped());
  return fields;
}

const JsonFields& TesselPushRet::Mapped() {
  static const JsonFields fields = JsonFields::Build<Self>([](auto& m) {
                                     m.Field("Type", "type", &Self::Type);
                                     m.Field("Notification", "notification", &Self::Notification);
                                   }).Then(TesselBaseRet::Mapped());
  return fields;
}

const JsonFields& TesselLocalNotification::Mapped() {
  static const JsonFields fields = JsonFields::Build<Self>([](auto& m) {
    m.Field("Type", "type", &Self::Type);
    m.Field("ActionType", "actionType", &Self::ActionType);
    m.Field("IconType", "iconType", &Self::IconType);
    m.Field("Lights", "lights", &Self::Lights);
    m.Field("Ring", "ring", &Self::Ring);
    m.Field("Vibrate", "vibrate", &Self::Vibrate);
    m.Field("StyleId", "styleID", &Self::StyleId);
    m.Field("BuilderId", "builderID", &Self::BuilderId);
    m.Field("Content", "content", &Self::Content);
    m.Field("CustomContent", "customContent", &Self::CustomContent);
    m.Field("Activity", "activity", &Self::Activity);
    m.Field("PackageDownloadUrl", "packageDownloadUrl", &Self::PackageDownloadUrl);
    m.Field("PackageName", "packageName", &Self::PackageName);
    m.Field("IconRes", "iconRes", &Self::IconRes);
    m.Field("Date", "date", &Self::Date);
    m.Field("Hour", "hour", &Self::Hour);
    m.Field("Intent", "intent", &Self::Intent);
    m.Field("Min", "min", &Self::Min);
    m.Field("Title", "title", &Self::Title);
    m.Field("Url", "url", &Self::Url);
    m.Field("RingRaw", "ringRaw", &Self::RingRaw);
    m.Field("SmallIcon", "smallIcon", &Self::SmallIcon);
  });
  return fields;
}

}  // namespace sg
