/*
 * Checks the two name fields against a text-moderation web service and turns the answers into
 * flags that IsCanSend combines. Update spots a changed text and starts UploadText, which signs a
 * token, builds the JSON and passes it to ModerationRequest::Post. There a detached thread runs
 * the curl transfer into a shared request object while the coroutine polls done(); a readable
 * answer then goes to ResuleHandle. The thread writes the outcome first and done_ last, so failed,
 * error and answer must not be read before done() is true.
 */
#include "online/frontend/name_check.h"

#include <curl/curl.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <cmath>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/scene/application.h"
#include "engine/scene/host.h"
#include "engine/scene/log.h"
#include "engine/ui/ui_input_field.h"

namespace sg {
namespace {

using Json = nlohmann::ordered_json;

// Three bytes become four characters of six bits each, and '=' pads a short tail. A lone "M"
// (0x4D) is widened to 0x4D0000, whose top two groups are 19 and 16, giving "TQ==".
std::string Base64(const std::string& bytes) {
  static constexpr char kAlphabet[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  size_t i = 0;
  // Adding to i, rather than subtracting from the unsigned size(), keeps the test right for inputs
  // shorter than three bytes.
  for (; i + 2 < bytes.size(); i += 3) {
    // Without the uint8_t casts, bytes from 0x80 up could sign-extend and spill into their
    // neighbours' bits.
    uint32_t v = uint32_t(uint8_t(bytes[i])) << 16 | uint32_t(uint8_t(bytes[i + 1])) << 8 |
                 uint8_t(bytes[i + 2]);
    for (int shift : {18, 12, 6, 0}) out += kAlphabet[(v >> shift) & 63];
  }
  if (size_t rest = bytes.size() - i) {
    uint32_t v = uint32_t(uint8_t(bytes[i])) << 16;
    if (rest == 2) v |= uint32_t(uint8_t(bytes[i + 1])) << 8;
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

// SHA-256 yields 32 bytes, so the result has 64 characters, the high half of a byte first: 0xAF
// becomes "AF".
std::string HmacSha256Hex(const std::string& key, const std::string& message) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  HMAC(EVP_sha256(), key.data(), int(key.size()),
       reinterpret_cast<const unsigned char*>(message.data()), message.size(), digest, &length);
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned int i = 0; i < length; ++i) {
    out += kHex[digest[i] >> 4];
    out += kHex[digest[i] & 15];
  }
  return out;
}

const ModerationSettings& Settings() {
  static const ModerationSettings kNone;
  auto* s = Application::Current().Find<ModerationSettings>();
  return s ? *s : kNone;
}

}  // namespace

// The thread's side of a request: the transfer, then the outcome published with done_.
struct ModerationTransfer {
  // curl may deliver the body in several pieces, so they are appended; returning a count other
  // than the one received would abort the transfer.
  static size_t Collect(char* data, size_t size, size_t count, void* user) {
    static_cast<std::string*>(user)->append(data, size * count);
    return size * count;
  }
  // A non-zero return makes curl abort, and Run then reports that through Finish as a failure.
  // curl calls this only because Run sets CURLOPT_NOPROGRESS to 0.
  static int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<ModerationRequest*>(user)->cancel_.load() ? 1 : 0;
  }

  static void Run(const std::shared_ptr<ModerationRequest>& request, const ModerationSettings& s,
                  const std::string& body) {
    std::string url = s.host.rfind("https://", 0) == 0 ? s.host : "https://" + s.host;
    url += "/uic";
    CURL* curl = curl_easy_init();
    if (!curl) return Finish(*request, "the transfer could not be set up");
    char error[CURL_ERROR_SIZE] = {};
    curl_slist* headers =
        curl_slist_append(nullptr, "Content-Type: application/json;charset=utf-8");
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https");  // never in the clear
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!s.ca_file.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, s.ca_file.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    // curl keeps this pointer without copying the data, so body must outlive curl_easy_perform;
    // the thread's closure holds it until Run returns.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.data());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, long(body.size()));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &request->answer);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &Progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, request.get());
    // Keeps curl from using signals for its timeouts, which would be unsound with transfers on
    // several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error);
    CURLcode code = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    if (code != CURLE_OK)
      return Finish(*request, *error ? std::string(error) : curl_easy_strerror(code));
    // An HTTP error page still counts as a completed transfer for curl, so the status needs its
    // own check.
    if (status >= 400) return Finish(*request, "HTTP status " + std::to_string(status));
    request->done_.store(true, std::memory_order_release);
  }

  static void Finish(ModerationRequest& request, std::string why) {
    request.failed = true;
    request.error = std::move(why);
    // Must stay last: this release store makes failed and error visible to a reader whose acquire
    // load in done() sees true.
    request.done_.store(true, std::memory_order_release);
  }
};

std::shared_ptr<ModerationRequest> ModerationRequest::Post(const ModerationSettings& settings,
                                                           std::string body) {
  auto request = std::make_shared<ModerationRequest>();
  if (settings.host.empty() || settings.key.empty()) {
    ModerationTransfer::Finish(*request, "no moderation service is set");
    return request;
  }
  static std::once_flag global;
  // The global set-up runs once, before the first thread started here can touch curl.
  std::call_once(global, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  // The thread holds the request, so leaving the screen or quitting never waits for it.
  std::thread([request, settings, body = std::move(body)] {
    ModerationTransfer::Run(request, settings, body);
  }).detach();
  return request;
}

// The dot and the digest are inside the Base64 too: for app 7, nonce 12 and ts 1000 the encoded
// text is "7&12&1000." followed by the 64 hex digits.
std::string ModerationToken(uint32_t appId, const std::string& key, int64_t nonce, int64_t ts) {
  std::string message =
      std::to_string(appId) + "&" + std::to_string(nonce) + "&" + std::to_string(ts);
  return Base64(message + "." + HmacSha256Hex(key, message));
}

std::string ModerationBody(const std::string& token, uint32_t appId, uint32_t version,
                           const std::string& name) {
  // An ordered_json writes keys in the order they were first assigned, so moving these lines
  // changes the JSON sent.
  Json body;
  body["busi_head_"]["authorization_"] = token;
  body["busi_head_"]["app_id_"] = appId;
  body["busi_head_"]["version_"] = version;
  // The list holds a single entry, which is why ResuleHandle looks only at the first result.
  body["busi_data_"]["text_list_"] = Json::array({{{"text_", name}, {"text_scene_", 1}}});
  // The default error handler would throw on invalid UTF-8; replace puts U+FFFD in its place.
  return body.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// ---- The screen's component

void DirtyWordController::Describe(Schema<DirtyWordController>& s) {
  s.Field("BoyNameInputField", &DirtyWordController::BoyNameInputField);
  s.Field("GirlNameInputField", &DirtyWordController::GirlNameInputField);
}

// The ok flags keep the previous verdict while a request runs, so the waiting flags must be tested
// as well.
bool DirtyWordController::IsCanSend() const {
  return IsBoyNameOk && IsGirlNameOk && !IsWaitingResultBoy && !IsWaitingResultGirl;
}

// A waiting field is not compared, so later typing is picked up once the answer is in. If "Tom" is
// sent and the field reads "Tomy" when "Tom" is accepted, mBoyName is "Tom" and the next Update
// sends "Tomy".
void DirtyWordController::Update() {
  if (BoyNameInputField && !IsWaitingResultBoy && BoyNameInputField->text != mBoyName) {
    mBoyName = BoyNameInputField->text;
    IsWaitingResultBoy = true;
    StartRoutine(UploadText(mBoyName, true));
  }
  if (GirlNameInputField && !IsWaitingResultGirl && GirlNameInputField->text != mGirlName) {
    mGirlName = GirlNameInputField->text;
    IsWaitingResultGirl = true;
    StartRoutine(UploadText(mGirlName, false));
  }
}

void DirtyWordController::OnDestroy() {
  // Cancelling only sets a flag; the threads hold their own shares of the requests, so dropping
  // these here is harmless to them.
  for (auto& request : pending_) request->Cancel();
  pending_.clear();
}

std::string DirtyWordController::NewToken(const ModerationSettings& settings) {
  auto& app = Application::Current();
  // A fresh nonce and time for every request; both come through the engine.
  auto nonce = int64_t(app.random().Range(0.0f, 10'000'000'000.0f));
  auto ts = int64_t(std::nearbyint(app.host().LocalWallClock()));
  return ModerationToken(settings.app_id, settings.key, nonce, ts);
}

// The text is taken by value because the coroutine still needs it after the wait, when the
// caller's argument may be gone.
Routine DirtyWordController::UploadText(std::string text, bool isBoy) {
  const ModerationSettings& settings = Settings();
  auto request = ModerationRequest::Post(
      settings, ModerationBody(NewToken(settings), settings.app_id, settings.version, text));
  pending_.push_back(request);
  co_await Until([request] { return request->done(); });
  std::erase(pending_, request);
  bool readable = false;
  if (!request->failed && !request->answer.empty()) {
    // With exceptions turned off, broken JSON gives a discarded value, which is_object() rejects.
    auto doc = nlohmann::json::parse(request->answer, nullptr, false);
    readable = doc.is_object();
  }
  // An empty answer or one that is no JSON object is treated like a failed request: the name
  // passes. The waiting flag is cleared on both branches, after the verdict is stored.
  if (readable) {
    ResuleHandle(request->answer, isBoy, text);
  } else {
    (isBoy ? IsBoyNameOk : IsGirlNameOk) = true;
    log::Info(isBoy ? "男生名字OK" : "女生名字OK");
    log::Info("Http 请求失败");
    log::Info(request->failed ? request->error : "the answer is not the service's JSON");
  }
  (isBoy ? IsWaitingResultBoy : IsWaitingResultGirl) = false;
}

// An answer without a usable first result returns early and leaves the field's ok flag and stored
// text as they were.
void DirtyWordController::ResuleHandle(const std::string& response, bool isBoy,
                                       const std::string& sent) {
  auto doc = nlohmann::json::parse(response, nullptr, false);
  if (!doc.is_object()) return;
  // Defaults of JSON type make value() return whatever type was sent, without a throwing
  // conversion; the types are checked afterwards.
  auto count = doc.value("text_result_cnt_", nlohmann::json(0));
  auto list = doc.value("text_result_list_", nlohmann::json::array());
  if (!count.is_number_unsigned() && !count.is_number_integer()) return;
  if (count.get<int64_t>() == 0 || !list.is_array() || list.empty() || !list[0].is_object()) return;
  const auto& verdict = list[0];
  auto check = verdict.value("check_ret_", nlohmann::json(0));
  // Only 1 refuses; a missing check_ret_ defaults to 0 and accepts.
  bool refused = check.is_number() && check.get<int64_t>() == 1;
  bool& ok = isBoy ? IsBoyNameOk : IsGirlNameOk;
  std::string& stored = isBoy ? mBoyName : mGirlName;
  if (refused) {
    auto replacement = verdict.value("result_text_", nlohmann::json(""));
    ok = false;
    stored = replacement.is_string() ? replacement.get<std::string>() : "";
    // The field and the stored name get the same text, so that Update does not take the
    // replacement for the player's edit and send it. Anything typed during the wait is
    // overwritten.
    if (auto& field = isBoy ? BoyNameInputField : GirlNameInputField) field->SetText(stored);
  } else {
    ok = true;
    stored = sent;
  }
}

}  // namespace sg
