/*
 * Forwards analytics calls to a native library, asking for its entries by name and turning C++
 * strings, flags and byte arrays into plain C arguments. Key-value reports are encoded through one
 * shared writer under a lock, while binary reports go straight from the caller's array after a
 * length check. The two OBX uploads are registered with the observer manager before they start,
 * and its polling thread later collects their results through GetUploadFileResult. Texts and
 * results the library hands back are copied, then released here.
 */
#include "online/telemetry/quorra.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "online/telemetry/telemetry_native.h"

namespace sg::telemetry {
namespace {
NativeEntries& Native() {
  static auto* entries = new NativeEntries(Quorra::LibName);  // the poller may outlive statics
  return *entries;
}
// The signature is written out at each call and the compiler cannot check it against the library,
// so a wrong argument width or return type shows only at run time.
template <class Fn>
Fn Get(const char* name) {
  return Native().Get<Fn>(name);
}
using Text = const char*;
using Data = const uint8_t*;

// Texts the library returns are the caller's to free, with the C allocator.
std::string Take(char* text) {
  // Null and empty texts look the same to the caller.
  if (!text) return "";
  std::string copy(text);
  std::free(text);
  return copy;
}

// The result structure as the library lays it out: a count, then the bytes' address.
#pragma pack(push, 1)
struct UploadResult {
  int32_t count;
  // Packed, the address starts at byte 4 and the structure takes 12 bytes on a 64-bit target;
  // natural alignment would look for it at byte 8.
  const char* bytes;
};
#pragma pack(pop)

// A length past the end of its array would have the library read memory that is not the
// report's: refused.
bool Fits(const Bytes& data, int64_t length, const char* operation) {
  // The sign is tested first, so the cast to unsigned only sees zero or more. For an array of 4
  // bytes, lengths 0 to 4 pass, while 5 and -1 are logged and refused.
  if (length >= 0 && uint64_t(length) <= data.size()) return true;
  TLog::TError(std::string(operation) + ": the length " + std::to_string(length) +
               " does not fit an array of " + std::to_string(data.size()));
  return false;
}
}  // namespace

IQuorra& IQuorra::Instance() {
  static Quorra instance;
  return instance;
}

template <class Send>
bool Quorra::WithEncoded(const CustomInfo& info, Send&& send) {
  // Held until `send` returns, so encoded reports reach the library one at a time. The mutex is
  // not recursive: `send` must not start another encoded report.
  std::lock_guard lock(mLocker);
  // Without the reset, this report would follow the bytes of the one before it.
  mWriter.Reset();
  if (!info.Encode(&mWriter) || mWriter.size() == 0) return false;
  Bytes bytes = mWriter.GetBufferData();
  send(bytes);
  return true;
}

// Releases the native side only: pending uploads stay registered and a running polling thread goes
// on.
void Quorra::ReleaseInstance() { Get<void (*)()>("qra_release_instance")(); }

std::string Quorra::GetQRAUID() { return std::to_string(Get<uintptr_t (*)()>("qra_get_uid")()); }

bool Quorra::Initialize(const std::string& appId, const std::string& appChannel, bool test) {
  return Get<int32_t (*)(Text, Text, int32_t)>("qra_initialize")(appId.c_str(), appChannel.c_str(),
                                                                 Flag(test)) != 0;
}

void Quorra::EnableReport(bool enable) {
  Get<void (*)(int32_t)>("qra_enable_report")(Flag(enable));
}
void Quorra::EnableDeviceInfo(bool enable) {
  Get<void (*)(int32_t)>("qra_enable_device_info")(Flag(enable));
}
void Quorra::EnableHTTPProxy(bool enable) {
  Get<void (*)(int32_t)>("qra_enable_http_proxy")(Flag(enable));
}

// Sets the level twice, for TLog and for the library. The library gets the enumerator's number, so
// TLogPriority must keep the numbering the library expects.
void Quorra::SetLogLevel(TLogPriority level) {
  TLog::SetLogLevel(level);
  Get<void (*)(int32_t)>("qra_set_log")(int32_t(level));
}

void Quorra::ReportEvent(int32_t srcID, const std::string& eventName, const CustomInfo* info) {
  if (!info) return;
  WithEncoded(*info, [&](const Bytes& b) {
    // The same native entry serves ReportBinary; what differs is the last flag, false for encoded
    // key-value pairs and true for raw bytes.
    Get<void (*)(int32_t, Text, Data, int32_t, int32_t)>("qra_report_event")(
        srcID, eventName.c_str(), b.data(), int32_t(b.size()), Flag(false));
  });
}

void Quorra::ReportAppleASAEvent() { Get<void (*)()>("qra_report_apple_asa_event")(); }

int32_t Quorra::RealTimeReportEvent(int32_t srcID, const std::string& eventName,
                                    const CustomInfo* info, bool /*goOffline*/) {
  if (!info) return -1;
  // Stays -1 when the encoding fails and `send` is not run; otherwise the library's own answer
  // replaces it.
  int32_t result = -1;
  // The library is always told it may go offline, whatever the caller asked.
  WithEncoded(*info, [&](const Bytes& b) {
    result =
        Get<int32_t (*)(int32_t, Text, Data, int32_t, int32_t)>("qra_real_time_report_kv_event")(
            srcID, eventName.c_str(), b.data(), int32_t(b.size()), Flag(true));
  });
  return result;
}

void Quorra::ReportBinary(int32_t srcID, const std::string& eventName, const Bytes* data,
                          int32_t length) {
  if (!data || !Fits(*data, length, "ReportBinary")) return;
  Get<void (*)(int32_t, Text, Data, int32_t, int32_t)>("qra_report_event")(
      srcID, eventName.c_str(), data->data(), length, Flag(true));
}

int32_t Quorra::RealTimeReportBinary(int32_t srcID, const std::string& eventName, const Bytes* data,
                                     int32_t length, bool /*goOffline*/) {
  if (!data || !Fits(*data, length, "RealTimeReportBinary")) return -1;
  return Get<int32_t (*)(int32_t, Text, Data, int32_t, int32_t)>("qra_real_time_report_bin_event")(
      srcID, eventName.c_str(), data->data(), length, Flag(true));
}

void Quorra::UploadFile(int32_t srcID, const std::string& eventName, const Bytes* data,
                        int32_t length, const std::string& destFileName, bool forceSaveToOBX) {
  if (!data || !Fits(*data, length, "UploadFile")) return;
  Get<void (*)(int32_t, Text, Data, int32_t, Text, int32_t)>("qra_upload_file")(
      srcID, eventName.c_str(), data->data(), length, destFileName.c_str(), Flag(forceSaveToOBX));
}

namespace {
// Tracks the upload, starts it, and reports a start that failed at once to its observer. A
// start that throws (no library) takes its tracking back with it.
template <class Start>
int32_t StartTracked(int32_t srcID, const std::string& eventName, const std::string& fileName,
                     std::shared_ptr<IQuorraObserver> observer, Start&& start) {
  auto& manager = QuorraOberverManager::GetInstance();
  // Registered before the start, because the polling thread may fetch the result before `start`
  // has even returned and would then find nothing to match.
  manager.Add(srcID, eventName, fileName, std::move(observer));
  int32_t result = 0;
  try {
    result = start();
  } catch (...) {
    // Removes the entry without telling the observer; left in place, it would keep the polling
    // thread running for a result that cannot come.
    manager.PopOBXFileData(srcID, eventName, fileName);
    throw;
  }
  if (result == 0) return 0;
  // If `start` gives 7, the observer hears 7 on this thread and the caller gets -1. The entry is
  // removed on the way, so a later result cannot be reported for it again.
  manager.NotifyUploadResult(srcID, eventName, fileName, result);
  return -1;
}
}  // namespace

int32_t Quorra::UploadFileByOBX(int32_t srcID, const std::string& eventName,
                                const std::string& fileName, const std::string& filePath,
                                std::shared_ptr<IQuorraObserver> observer) {
  // Checked before anything is tracked: a call refused here returns -1 and its observer hears
  // nothing.
  if (srcID <= 0 || eventName.empty() || fileName.empty() || filePath.empty() ||
      !std::filesystem::exists(filePath))
    return -1;
  return StartTracked(srcID, eventName, fileName, std::move(observer), [&] {
    return Get<int32_t (*)(int32_t, Text, Text, Text)>("qra_upload_file_by_obx")(
        srcID, eventName.c_str(), fileName.c_str(), filePath.c_str());
  });
}

int32_t Quorra::UploadBinaryByOBX(int32_t srcID, const std::string& eventName,
                                  const std::string& fileName, const Bytes* data, int64_t length,
                                  std::shared_ptr<IQuorraObserver> observer) {
  // Unlike ReportBinary, this refuses a length of 0. `data` is tested before it is dereferenced,
  // so the order of the conditions matters.
  if (srcID <= 0 || eventName.empty() || fileName.empty() || length <= 0 || !data ||
      !Fits(*data, length, "UploadBinaryByOBX"))
    return -1;
  return StartTracked(srcID, eventName, fileName, std::move(observer), [&] {
    return Get<int32_t (*)(int32_t, Text, Text, Data, int64_t)>("qra_upload_binary_by_obx")(
        srcID, eventName.c_str(), fileName.c_str(), data->data(), length);
  });
}

std::string Quorra::GetSessionID() { return Take(Get<char* (*)()>("qra_get_session_id")()); }
std::string Quorra::GetSDKVersion() { return Take(Get<char* (*)()>("qra_get_sdk_version")()); }

void Quorra::SetRouterAddress(bool test, const std::string& url) {
  Get<void (*)(int32_t, Text)>("qra_set_router_address")(Flag(test), url.c_str());
}

void Quorra::ReportLogin(int32_t platform, const std::string& openId) {
  Get<void (*)(int32_t, Text)>("qra_report_login")(platform, openId.c_str());
}

void Quorra::ReportLoginV2(int32_t platform, const std::string& openId, const CustomInfo* info) {
  if (!info) return ReportLogin(platform, openId);
  WithEncoded(*info, [&](const Bytes& b) {
    Get<void (*)(int32_t, Text, Data, int32_t)>("qra_report_loginV2")(platform, openId.c_str(),
                                                                      b.data(), int32_t(b.size()));
  });
}

std::string Quorra::GetStringDeviceInfo(const std::string& key) {
  return Take(Get<char* (*)(Text)>("qra_get_string_device_info")(key.c_str()));
}
int64_t Quorra::GetLongDeviceInfo(const std::string& key) {
  return Get<int64_t (*)(Text)>("qra_get_long_device_info")(key.c_str());
}
bool Quorra::GetBoolDeviceInfo(const std::string& key) {
  return Get<int32_t (*)(Text)>("qra_get_bool_device_info")(key.c_str()) != 0;
}
int32_t Quorra::SetStringDeviceInfo(const std::string& key, const std::string& value) {
  return Get<int32_t (*)(Text, Text)>("qra_set_string_device_info")(key.c_str(), value.c_str());
}
int32_t Quorra::SetStringDeviceInfo(const std::string& key, int64_t value) {
  return Get<int32_t (*)(Text, int64_t)>("qra_set_long_device_info")(key.c_str(), value);
}
int32_t Quorra::SetStringDeviceInfo(const std::string& key, bool value) {
  return Get<int32_t (*)(Text, int32_t)>("qra_set_bool_device_info")(key.c_str(), Flag(value));
}

std::optional<std::string> Quorra::GetUploadFileResult() {
  // An untyped address over the C boundary: the entry's type must be the library's exactly.
  auto* result = static_cast<UploadResult*>(Get<void* (*)()>("qra_get_upload_file_result")());
  if (!result) return std::nullopt;
  auto release = Get<void (*)(void*)>("qra_free_upload_file_result");
  if (result->count <= 0 || !result->bytes) {
    release(result);
    return std::nullopt;
  }
  // Built from the count, so no terminator is needed, and copied before the release makes `bytes`
  // invalid.
  std::string text(result->bytes, size_t(result->count));
  release(result);
  return text;
}

}  // namespace sg::telemetry
