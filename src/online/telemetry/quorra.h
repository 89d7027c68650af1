// The firm's analytics library (native "Quorra", entries "qra_"): switches, key-value and
// binary event reports, uploads to the firm's object storage with a later result, login
// reports, device information. No step of the game calls it. Native failures (a missing
// library among them) travel to the caller.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "online/telemetry/quorra_buffer.h"
#include "online/telemetry/quorra_observer.h"
#include "online/telemetry/tlog.h"

namespace sg::telemetry {

// Callers reach the analytics library through this interface; Instance() gives the one Quorra
// behind it. For event reports and uploads, a null input or a length that does not fit ends the
// call before the library is asked, with -1 where there is a number to return.
class IQuorra {
 public:
  static IQuorra& Instance();
  virtual ~IQuorra() = default;

  virtual void ReleaseInstance() = 0;
  virtual std::string GetQRAUID() = 0;
  virtual bool Initialize(const std::string& appId, const std::string& appChannel, bool test) = 0;
  virtual void EnableReport(bool enable) = 0;
  virtual void EnableDeviceInfo(bool enable) = 0;
  virtual void EnableHTTPProxy(bool enable) = 0;
  virtual void SetLogLevel(TLogPriority level) = 0;
  // A null `info`, or one that encodes to nothing, is dropped without notice.
  virtual void ReportEvent(int32_t srcID, const std::string& eventName, const CustomInfo* info) = 0;
  virtual void ReportAppleASAEvent() = 0;
  // Gives the library's answer, or -1 when nothing was sent. `goOffline` does not change the call.
  virtual int32_t RealTimeReportEvent(int32_t srcID, const std::string& eventName,
                                      const CustomInfo* info, bool goOffline) = 0;
  // `length` counts the bytes to send from the start of `data`; it may be smaller than the array,
  // even 0, but not larger.
  virtual void ReportBinary(int32_t srcID, const std::string& eventName, const Bytes* data,
                            int32_t length) = 0;
  virtual int32_t RealTimeReportBinary(int32_t srcID, const std::string& eventName,
                                       const Bytes* data, int32_t length, bool goOffline) = 0;
  // Not tracked: no observer is told how this upload ends, unlike the two below.
  virtual void UploadFile(int32_t srcID, const std::string& eventName, const Bytes* data,
                          int32_t length, const std::string& destFileName, bool forceSaveToOBX) = 0;
  // Returns 0 once the upload has started, with the outcome still to come through `observer`, and
  // -1 when the arguments are refused or the start fails. A failed start is told to the observer
  // on the calling thread, before this returns. `observer` may be null; the result is then
  // dropped.
  virtual int32_t UploadFileByOBX(int32_t srcID, const std::string& eventName,
                                  const std::string& fileName, const std::string& filePath,
                                  std::shared_ptr<IQuorraObserver> observer) = 0;
  // Needs a `length` above 0 and within `data`. The id and both names identify the upload when its
  // result arrives, so two pending under the same three cannot be told apart.
  virtual int32_t UploadBinaryByOBX(int32_t srcID, const std::string& eventName,
                                    const std::string& fileName, const Bytes* data, int64_t length,
                                    std::shared_ptr<IQuorraObserver> observer) = 0;
  virtual std::string GetSessionID() = 0;
  virtual std::string GetSDKVersion() = 0;
  virtual void SetRouterAddress(bool test, const std::string& url) = 0;
  virtual void ReportLogin(int32_t platform, const std::string& openId) = 0;
  virtual void ReportLoginV2(int32_t platform, const std::string& openId,
                             const CustomInfo* info) = 0;
  virtual std::string GetStringDeviceInfo(const std::string& key) = 0;
  virtual int64_t GetLongDeviceInfo(const std::string& key) = 0;
  virtual bool GetBoolDeviceInfo(const std::string& key) = 0;
  // The value's type picks the native entry. A plain int converts to int64_t and to bool equally
  // well, so such a call is ambiguous and does not compile; cast it to int64_t.
  virtual int32_t SetStringDeviceInfo(const std::string& key, const std::string& value) = 0;
  virtual int32_t SetStringDeviceInfo(const std::string& key, int64_t value) = 0;
  virtual int32_t SetStringDeviceInfo(const std::string& key, bool value) = 0;
  // A literal text is a text, not the boolean C++ would otherwise make of it.
  int32_t SetStringDeviceInfo(const std::string& key, const char* value) {
    // A null pointer becomes an empty text, since std::string may not be built from null.
    return SetStringDeviceInfo(key, std::string(value ? value : ""));
  }
};

// Holds nothing but the writer and its lock; calls that encode no parameters go to the library
// without locking here.
class Quorra : public IQuorra {
 public:
  static constexpr const char* LibName = "Quorra";
  using IQuorra::SetStringDeviceInfo;

  void ReleaseInstance() override;
  std::string GetQRAUID() override;
  bool Initialize(const std::string& appId, const std::string& appChannel, bool test) override;
  void EnableReport(bool enable) override;
  void EnableDeviceInfo(bool enable) override;
  void EnableHTTPProxy(bool enable) override;
  void SetLogLevel(TLogPriority level) override;
  void ReportEvent(int32_t srcID, const std::string& eventName, const CustomInfo* info) override;
  void ReportAppleASAEvent() override;
  int32_t RealTimeReportEvent(int32_t srcID, const std::string& eventName, const CustomInfo* info,
                              bool goOffline) override;
  void ReportBinary(int32_t srcID, const std::string& eventName, const Bytes* data,
                    int32_t length) override;
  int32_t RealTimeReportBinary(int32_t srcID, const std::string& eventName, const Bytes* data,
                               int32_t length, bool goOffline) override;
  void UploadFile(int32_t srcID, const std::string& eventName, const Bytes* data, int32_t length,
                  const std::string& destFileName, bool forceSaveToOBX) override;
  int32_t UploadFileByOBX(int32_t srcID, const std::string& eventName, const std::string& fileName,
                          const std::string& filePath,
                          std::shared_ptr<IQuorraObserver> observer) override;
  int32_t UploadBinaryByOBX(int32_t srcID, const std::string& eventName,
                            const std::string& fileName, const Bytes* data, int64_t length,
                            std::shared_ptr<IQuorraObserver> observer) override;
  std::string GetSessionID() override;
  std::string GetSDKVersion() override;
  void SetRouterAddress(bool test, const std::string& url) override;
  void ReportLogin(int32_t platform, const std::string& openId) override;
  void ReportLoginV2(int32_t platform, const std::string& openId, const CustomInfo* info) override;
  std::string GetStringDeviceInfo(const std::string& key) override;
  int64_t GetLongDeviceInfo(const std::string& key) override;
  bool GetBoolDeviceInfo(const std::string& key) override;
  // Declaring these overrides hides the base's overloads of the same name, the literal-text one
  // among them; the using-declaration above keeps it callable on a Quorra.
  int32_t SetStringDeviceInfo(const std::string& key, const std::string& value) override;
  int32_t SetStringDeviceInfo(const std::string& key, int64_t value) override;
  int32_t SetStringDeviceInfo(const std::string& key, bool value) override;

  // The next upload result the library holds, as text; absent when it holds none.
  static std::optional<std::string> GetUploadFileResult();

 private:
  // Encodes `info` into the shared writer and hands the bytes to `send`, under the lock; false
  // when the encoding failed or gave nothing.
  template <class Send>
  bool WithEncoded(const CustomInfo& info, Send&& send);

  // Guards mWriter from reset to copy, and stays held while the bytes are sent.
  std::mutex mLocker;
  // Keeps the last encoded report until the next one resets it; touch it only under mLocker.
  TBufferWriter mWriter;
};

}  // namespace sg::telemetry
