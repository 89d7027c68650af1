// The account SDK's vocabularies: which operation an answer belongs to, the return codes, and
// the channel names. Method ids are the module number times 100 plus 11 upward.
#pragma once

#include <cstdint>

namespace sg {

// Gives names to the numbers and texts that the online modules exchange with the account SDK. An
// answer carries a method id, which says what was asked, and a return code, which says how it
// went; channel names go the other way, as request arguments. Dividing an id by 100 yields its
// module: 1316 gives module 13 and operation 16. This enum is unscoped, so its names land directly
// in the namespace and convert to integers without a cast, while the codes and channels need their
// struct's name in front.
enum TesselMethodNameID : int32_t {
  // Zero lies outside the numbering scheme, whose smallest id is 111, so it cannot be mistaken for
  // a real operation.
  TESSEL_METHODNAMEID_UNDEFINE = 0,
  // login 1
  TESSEL_LOGIN_AUTOLOGIN = 111,
  TESSEL_LOGIN_LOGIN = 112,
  TESSEL_LOGIN_BIND = 113,
  TESSEL_LOGIN_GETLOGINRESULT = 114,
  TESSEL_LOGIN_SWITCHUSER = 115,
  TESSEL_LOGIN_QUERYUSERINFO = 116,
  TESSEL_LOGIN_LOGOUT = 117,
  TESSEL_LOGIN_LOGINWITHCONFIRMCODE = 118,
  TESSEL_LOGIN_WAKEUP = 119,
  TESSEL_LOGIN_SCHEME = 120,
  TESSEL_LOGIN_RESETGUEST = 121,
  // The login numbers have gaps: 122, 130 and 135 are not used here. Values are written out in
  // full, so adding or moving a line does not shift the others.
  TESSEL_LOGIN_LOGINUI = 123,
  // The two permission ids belong to module 1 by number, though their names lack the LOGIN part
  // and they stand ahead of 124.
  TESSEL_PERMISSION_ATUH = 136,
  TESSEL_CHANNEL_PERMISSION_AUTH = 137,
  TESSEL_LOGIN_CONNECT = 124,
  TESSEL_LOGIN_UNCONNECT = 125,
  TESSEL_LOGIN_GETCONNECTRESULT = 126,
  TESSEL_LOGIN_BINDUI = 127,
  TESSEL_LOGIN_CANBIND = 128,
  TESSEL_LOGIN_QRCODE = 129,
  TESSEL_LOGIN_CHECK_UL = 131,
  TESSEL_LOGIN_CHECK_AND_LOGIN = 132,
  TESSEL_LOGIN_CHECK = 133,
  TESSEL_LOGIN_BIND_WITH_CONFIRMCODE = 134,
  // friend 2
  TESSEL_FRIEND_SHARE = 211,
  TESSEL_FRIEND_SEND_MESSAGE = 212,
  // The one friend answer that brings a list. It goes to OnFriendQueryFriend, while 211, 212 and
  // 214 go to OnFriendMessage.
  TESSEL_FRIEND_QUERY_FRIEND = 213,
  TESSEL_FRIEND_ADD_FRIEND = 214,
  // group 3
  TESSEL_GROUP_CREATE = 311,
  TESSEL_GROUP_BIND = 312,
  TESSEL_GROUP_GET_GROUP_LIST = 313,
  TESSEL_GROUP_GET_GROUP_STATE = 314,
  TESSEL_GROUP_JOIN = 315,
  TESSEL_GROUP_UNBIND = 316,
  TESSEL_GROUP_REMIND_TO_BIND = 317,
  TESSEL_GROUP_SEND_GROUP_MESSAGE = 318,
  TESSEL_GROUP_GET_GROUP_RELATION = 319,
  // web view 4
  TESSEL_WEBVIEW_CLOSE = 411,
  TESSEL_WEBVIEW_GET_ENCODE_URL = 412,
  TESSEL_WEBVIEW_JS_CALL = 413,
  TESSEL_WEBVIEW_JS_SHARE = 414,
  TESSEL_WEBVIEW_JS_SEND_MESSAGE = 415,
  // push 5
  TESSEL_PUSH_REGISTER_PUSH = 511,
  TESSEL_PUSH_UNREGISTER_PUSH = 512,
  TESSEL_PUSH_SET_TAG = 513,
  TESSEL_PUSH_DELETE_TAG = 514,
  TESSEL_PUSH_ADD_LOCAL_NOTIFICATION = 515,
  TESSEL_PUSH_CLEAR_LOCAL_NOTIFICATION = 516,
  TESSEL_PUSH_NOTIFICAITON_CALLBACK = 517,
  TESSEL_PUSH_NOTIFICATION_SHOW = 518,
  TESSEL_PUSH_NOTIFICATION_CLICK = 519,
  // Operations may run past 19 without touching the next module: 520 and 521 still divide to 5.
  TESSEL_PUSH_SET_ACCOUNT = 520,
  TESSEL_PUSH_DELETE_ACCOUNT = 521,
  // notice 6
  TESSEL_NOTICE_LOAD_DATA = 611,
  // game 7
  TESSEL_GAME_SETUP = 711,
  TESSEL_GAME_SHOW_LEADER_BOARD = 712,
  TESSEL_GAME_SET_SCORE = 713,
  TESSEL_GAME_SHOW_ACHIEVEMENT = 714,
  TESSEL_GAME_UNLOCK_ACHIEVE = 715,
  // tools 9
  TESSEL_TOOLS_OPEN_DEEPLINK = 911,
  TESSEL_TOOLS_CONVERT_SHORT_URL = 912,
  TESSEL_TOOLS_FREE_FLOW = 913,
  TESSEL_TOOLS_RECOVER_GUEST = 914,
  // crash 10
  TESSEL_CRASH_CALLBACK_EXTRA_DATA = 1011,
  TESSEL_CRASH_CALLBACK_EXTRA_MESSAGE = 1012,
  // extend 11
  TESSEL_EXTEND = 1111,
  // location 12
  TESSEL_LBS_GETLOCATION = 1211,
  // Answered with the plain base record; the other three location ids have record types of their
  // own.
  TESSEL_LBS_CLEARLOCATION = 1212,
  TESSEL_LBS_GETNEARBY = 1213,
  TESSEL_LBS_GETIPINFO = 1214,
  // account 13
  TESSEL_ACCOUNT_VERIFY_CODE = 1311,
  TESSEL_ACCOUNT_RESET_PASSWORD = 1312,
  TESSEL_ACCOUNT_MODIFY = 1313,
  TESSEL_ACCOUNT_LOGIN_WITH_CODE = 1314,
  TESSEL_ACCOUNT_REGISTER_STATUS = 1315,
  TESSEL_ACCOUNT_VERIFY_CODE_STATUS = 1316,
  TESSEL_ACCOUNT_GET_RECEIVE_EMAIL = 1317,
  TESSEL_ACCOUNT_VERIFY_PASSWORD = 1318,
};

// Return codes of an answer's RetCode; the game tells only SUCCESS from the rest.
struct TesselError {
  // Failures lie on both sides of zero, so a test such as "less than zero" would miss most of
  // them. Compare with SUCCESS instead.
  static constexpr int INVALID = -1;
  static constexpr int UNKNOWN = -2;
  // Zero means success, so a code used directly as a condition is true for a failure.
  static constexpr int SUCCESS = 0;
  static constexpr int NO_ASSIGN = 1;
  static constexpr int CANCEL = 2;
  static constexpr int SYSTEM_ERROR = 3;
  static constexpr int NETWORK_ERROR = 4;
  static constexpr int TESSEL_SERVER_ERROR = 5;
  static constexpr int TIMEOUT = 6;
  static constexpr int NOT_SUPPORT = 7;
  static constexpr int OPERATION_SYSTEM_ERROR = 8;
  static constexpr int NEED_PLUGIN = 9;
  // Not the same value as LOGIN_NEED_LOGIN, which is 1012; code that reacts to a missing login has
  // to consider both.
  static constexpr int NEED_LOGIN = 10;
  static constexpr int INVALID_ARGUMENT = 11;
  static constexpr int NEED_SYSTEM_PERMISSION = 12;
  static constexpr int NEED_CONFIG = 13;
  static constexpr int SERVICE_REFUSE = 14;
  static constexpr int NEED_INSTALL_APP = 15;
  static constexpr int APP_NEED_UPGRADE = 16;
  static constexpr int INITIALIZE_FAILED = 17;
  static constexpr int EMPTY_CHANNEL = 18;
  static constexpr int FUNCTION_DISABLE = 19;
  static constexpr int NEED_REALNAME = 20;
  static constexpr int REALNAME_FAIL = 21;
  static constexpr int IN_PROGRESS = 22;
  static constexpr int API_DEPRECATED = 23;
  static constexpr int LIBCURL_ERROR = 24;
  static constexpr int FREQUENCY_LIMIT = 25;
  static constexpr int DINED_BY_APP = 26;
  // From here the codes are grouped by hundreds: login and connect from 1000, friend 1100, group
  // 1200, notice 1300, push 1400, web view 1500. These are not method ids, and the ranges overlap:
  // 1011 is LOGIN_URL_USER_LOGIN as a return code but TESSEL_CRASH_CALLBACK_EXTRA_DATA as a method
  // id.
  static constexpr int LOGIN_UNKNOWN_ERROR = 1000;
  static constexpr int LOGIN_NO_CACHED_DATA = 1001;
  static constexpr int LOGIN_CACHED_DATA_EXPIRED = 1002;
  static constexpr int LOGIN_KEY_STORE_VERIFY_ERROR = 1004;
  static constexpr int LOGIN_NEED_USER_DATA = 1005;
  static constexpr int LOGIN_CODE_FOR_CONNECT = 1006;
  static constexpr int LOGIN_NEED_USER_DATA_SERVER = 1010;
  static constexpr int LOGIN_URL_USER_LOGIN = 1011;
  static constexpr int LOGIN_NEED_LOGIN = 1012;
  static constexpr int LOGIN_NEED_SELECT_ACCOUNT = 1013;
  static constexpr int LOGIN_ACCOUNT_REFRESH = 1014;
  // Connect shares the login hundred and starts at 1021, so a range test for login codes up to
  // 1099 would include it.
  static constexpr int CONNECT_NO_CACHED_DATA = 1021;
  static constexpr int CONNECT_CACHED_DATA_EXPIRED = 1022;
  static constexpr int CONNECT_NO_MATCH_MAIN_OPENID = 1023;
  static constexpr int FRIEND_UNKNOWN_ERROR = 1100;
  static constexpr int GROUP_UNKNOWN_ERROR = 1200;
  static constexpr int NOTICE_UNKNOWN_ERROR = 1300;
  static constexpr int PUSH_RECEIVER_TEXT = 1400;
  // A return code, distinct from the method id TESSEL_PUSH_NOTIFICATION_CLICK, which is 519.
  static constexpr int PUSH_NOTIFICATION_CLICK = 1401;
  static constexpr int PUSH_NOTIFICATION_SHOW = 1402;
  static constexpr int WEBVIEW_UNKNOWN_ERROR = 1500;
  static constexpr int INVALID_PASSWORD = 1600;
  static constexpr int THIRD_ERROR = 9999;
};

// Channel names; each constant's text is its own name.
struct TesselChannel {
  // These are plain character pointers: comparing two with == compares addresses, so compare the
  // text, for instance through a string or string_view. Case counts.
  static constexpr const char* Yappa = "Yappa";
  static constexpr const char* Orbi = "Orbi";
  static constexpr const char* Guest = "Guest";
  static constexpr const char* Facebook = "Facebook";
  static constexpr const char* GameCenter = "GameCenter";
  static constexpr const char* Google = "Google";
  static constexpr const char* Twitter = "Twitter";
  static constexpr const char* Apple = "Apple";
  static constexpr const char* Line = "Line";
  static constexpr const char* Pudex = "Pudex";
  static constexpr const char* Firebase = "Firebase";
  static constexpr const char* Adjust = "Adjust";
  static constexpr const char* AppsFlyer = "AppsFlyer";
  static constexpr const char* Zeltrin = "Zeltrin";
  static constexpr const char* Mendle = "Mendle";
  static constexpr const char* QRA = "QRA";
};

}  // namespace sg
