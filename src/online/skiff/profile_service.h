// The cloud-save side of the cloud client: FlushRemoteData uploads the whole local save after
// every save, LoadRemoteData downloads the cloud copy once after sign-in. It also carries the
// numbered profile files (list, remove, upload and download by index, with task control and
// progress). Every answer is a new record, raised as an event from the client's per-frame
// update, so a handler may keep what it receives.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "online/skiff/quillon_object.h"
#include "online/skiff/skiff_event.h"
#include "online/skiff/skiff_result.h"

namespace sg::skiff {

struct FlushDataResponseInfo : QuillonRecord<FlushDataResponseInfo> {
  SkiffResult Result;
  int64_t GameId = 0;
  int64_t AsyncId = 0;
  static void Describe(auto& self, auto& io) { io(self.Result, self.GameId, self.AsyncId); }
};

struct LoadDataResponseInfo : QuillonRecord<LoadDataResponseInfo> {
  SkiffResult Result;
  int64_t GameId = 0;
  int64_t AsyncId = 0;
  std::string Data;  // the cloud save's text
  uint32_t Size = 0;
  static void Describe(auto& self, auto& io) {
    io(self.Result, self.GameId, self.AsyncId, self.Data, self.Size);
  }
};

struct ProfileInfo : QuillonRecord<ProfileInfo> {
  int64_t Index = 0;
  std::string RemotePath;
  int64_t LastModifiedTime = 0;
  int64_t FileSize = 0;
  static void Describe(auto& self, auto& io) {
    io(self.Index, self.RemotePath, self.LastModifiedTime, self.FileSize);
  }
};

struct GetProfilesResponse : QuillonRecord<GetProfilesResponse> {
  int64_t AsyncId = 0;
  SkiffResult Result;
  std::vector<ProfileInfo> Profiles;
  static void Describe(auto& self, auto& io) { io(self.AsyncId, self.Result, self.Profiles); }
};

// The answers of a remove, upload or download of a profile file.
struct RemoveProfileResponse : QuillonRecord<RemoveProfileResponse> {
  int64_t AsyncId = 0;
  SkiffResult Result;
  static void Describe(auto& self, auto& io) { io(self.AsyncId, self.Result); }
};
struct UploadProfileResponse : QuillonRecord<UploadProfileResponse> {
  int64_t AsyncId = 0;
  SkiffResult Result;
  static void Describe(auto& self, auto& io) { io(self.AsyncId, self.Result); }
};
struct DownloadProfileResponse : QuillonRecord<DownloadProfileResponse> {
  int64_t AsyncId = 0;
  SkiffResult Result;
  static void Describe(auto& self, auto& io) { io(self.AsyncId, self.Result); }
};

// How far a running profile task has come.
struct SyncProfileProgress : QuillonRecord<SyncProfileProgress> {
  int64_t AsyncId = 0;
  int64_t Complete = 0;
  int64_t Target = 0;
  static void Describe(auto& self, auto& io) { io(self.AsyncId, self.Complete, self.Target); }
};

using FlushRemoteDataEventHandler = SkiffHandler<const FlushDataResponseInfo&>;
using LoadRemoteDataEventHandler = SkiffHandler<const LoadDataResponseInfo&>;
using GetProfilesEventHandler = SkiffHandler<const GetProfilesResponse&>;
using RemoveProfileEventHandler = SkiffHandler<const RemoveProfileResponse&>;
using UploadProfileEventHandler = SkiffHandler<const UploadProfileResponse&>;
using DownloadProfileEventHandler = SkiffHandler<const DownloadProfileResponse&>;
using SyncProfileProgressEventHandler = SkiffHandler<const SyncProfileProgress&>;

class IProfileService {
 public:
  virtual ~IProfileService() = default;
  SkiffEvent<const FlushDataResponseInfo&> FlushRemoteDataEvent;
  SkiffEvent<const LoadDataResponseInfo&> LoadRemoteDataEvent;
  SkiffEvent<const GetProfilesResponse&> GetProfilesEvent;
  SkiffEvent<const RemoveProfileResponse&> RemoveProfileEvent;
  SkiffEvent<const UploadProfileResponse&> UploadProfileEvent;
  SkiffEvent<const DownloadProfileResponse&> DownloadProfileEvent;
  SkiffEvent<const SyncProfileProgress&> SyncProfileProgressEvent;

  // The native library's handle of the request; answers come as the events above.
  virtual int64_t FlushRemoteData(const Bytes& data, uint32_t length) = 0;
  virtual int64_t LoadRemoteData() = 0;
  virtual int64_t GetProfiles() = 0;
  virtual int64_t RemoveProfile(int64_t index) = 0;
  virtual int64_t UploadProfile(int64_t index, const std::string& localPath) = 0;
  virtual int64_t DownloadProfile(int64_t index, const std::string& localPath) = 0;
  virtual bool CancelTask(int64_t asyncId) = 0;
  virtual bool PauseTask(int64_t asyncId) = 0;
  virtual bool ResumeTask(int64_t asyncId) = 0;
};

class ProfileService : public QuillonObject, public IProfileService {
 public:
  // The running application's single service, made (and registered) on first use.
  static ProfileService& Instance();
  ProfileService();

  // Sends the first min(data size, length) bytes as they are: the save is not re-encoded.
  int64_t FlushRemoteData(const Bytes& data, uint32_t length) override;
  int64_t LoadRemoteData() override;
  int64_t GetProfiles() override;
  int64_t RemoveProfile(int64_t index) override;
  int64_t UploadProfile(int64_t index, const std::string& localPath) override;
  int64_t DownloadProfile(int64_t index, const std::string& localPath) override;
  bool CancelTask(int64_t asyncId) override;
  bool PauseTask(int64_t asyncId) override;
  bool ResumeTask(int64_t asyncId) override;

 private:
  // An answer is decoded only when someone listens, into a new record; bytes that do not
  // decode are dropped without a word.
  template <class R>
  void Deliver(const SkiffEvent<const R&>& event, const Bytes& bytes) {
    if (!event.HasSubscribers()) return;
    R record;
    if (record.Decode(bytes)) event.Raise(record);
  }
};

}  // namespace sg::skiff
