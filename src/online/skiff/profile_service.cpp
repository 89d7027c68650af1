/*
 * Passes cloud-save and profile-file requests to the native library and returns its handle without
 * waiting for the outcome. The constructor ties each answer name to an event, and Deliver decodes
 * the bytes and raises it. The service keeps no list of running requests: each answer record
 * carries an AsyncId, and the task controls take such an id from the caller.
 */
#include "online/skiff/profile_service.h"

#include <algorithm>
#include <memory>

#include "engine/scene/application.h"
#include "online/skiff/skiff_native.h"

namespace sg::skiff {
namespace {
struct ProfileSlot {
  std::unique_ptr<ProfileService> service;
};
}  // namespace

ProfileService& ProfileService::Instance() {
  // The application's slot owns the service, so subscribers added through one call are still there
  // on the next.
  auto& slot = app().Service<ProfileSlot>();
  if (!slot.service) slot.service = std::make_unique<ProfileService>();
  return *slot.service;
}

ProfileService::ProfileService() : QuillonObject("Skiff.ProfileService") {
  // The event passed to Deliver also picks the record type to decode. Pairing a name with another
  // event would still compile but read the bytes in the wrong layout, so change name, event and
  // record together.
  BufferMethod("OnFlushRemoteDataProc",
               [this](const Bytes& b) { Deliver(FlushRemoteDataEvent, b); });
  BufferMethod("OnLoadRemoteDataProc", [this](const Bytes& b) { Deliver(LoadRemoteDataEvent, b); });
  BufferMethod("OnGetProfilesProc", [this](const Bytes& b) { Deliver(GetProfilesEvent, b); });
  BufferMethod("OnRemoveProfileProc", [this](const Bytes& b) { Deliver(RemoveProfileEvent, b); });
  BufferMethod("OnUploadProfileProc", [this](const Bytes& b) { Deliver(UploadProfileEvent, b); });
  BufferMethod("OnDownloadProfileProc",
               [this](const Bytes& b) { Deliver(DownloadProfileEvent, b); });
  // Progress takes the same route as the final answers, though its name lacks the Proc ending.
  BufferMethod("OnSyncProfileProgress",
               [this](const Bytes& b) { Deliver(SyncProfileProgressEvent, b); });
}

int64_t ProfileService::FlushRemoteData(const Bytes& data, uint32_t length) {
  // The comparison is made in 64 bits and narrowed afterwards, when the result can no longer
  // exceed length. Ten bytes with a length of 4 send 4, and with a length of 100 send 10.
  // Narrowing the size first would turn 4294967300 bytes into 4.
  auto count = uint32_t(std::min<uint64_t>(data.size(), length));
  // The save's text is the player's own: its size is logged, not its content.
  return SkiffNative::Get().Call<int64_t(const uint8_t*, uint32_t)>(
      "FlushRemoteData", std::to_string(count) + " bytes", "nimbara_skiff_profile_save", -1,
      data.data(), count);
}

int64_t ProfileService::LoadRemoteData() {
  return SkiffNative::Get().Call<int64_t()>("LoadRemoteData", "", "nimbara_skiff_profile_load", -1);
}

int64_t ProfileService::GetProfiles() {
  return SkiffNative::Get().Call<int64_t()>("GetProfiles", "", "nimbara_skiff_get_profiles", -1);
}

int64_t ProfileService::RemoveProfile(int64_t index) {
  return SkiffNative::Get().Call<int64_t(int64_t)>("RemoveProfile", std::to_string(index),
                                                   "nimbara_skiff_remove_profile", -1, index);
}

int64_t ProfileService::UploadProfile(int64_t index, const std::string& localPath) {
  // The native side gets a pointer into the caller's string, not a copy; it is sure to be valid
  // only until this call returns.
  return SkiffNative::Get().Call<int64_t(int64_t, const char*)>(
      "UploadProfile", std::to_string(index) + " " + localPath, "nimbara_skiff_upload_profile", -1,
      index, localPath.c_str());
}

int64_t ProfileService::DownloadProfile(int64_t index, const std::string& localPath) {
  return SkiffNative::Get().Call<int64_t(int64_t, const char*)>(
      "DownloadProfile", std::to_string(index) + " " + localPath, "nimbara_skiff_download_profile",
      -1, index, localPath.c_str());
}

bool ProfileService::CancelTask(int64_t asyncId) {
  // Any nonzero native answer counts as true. The fallback here is 0, not the -1 of the requests,
  // because -1 would read as success.
  return SkiffNative::Get().Call<int(int64_t)>("CancelTask", std::to_string(asyncId),
                                               "nimbara_skiff_cancel_task", 0, asyncId) != 0;
}

bool ProfileService::PauseTask(int64_t asyncId) {
  return SkiffNative::Get().Call<int(int64_t)>("PauseTask", std::to_string(asyncId),
                                               "nimbara_skiff_pause_task", 0, asyncId) != 0;
}

bool ProfileService::ResumeTask(int64_t asyncId) {
  return SkiffNative::Get().Call<int(int64_t)>("ResumeTask", std::to_string(asyncId),
                                               "nimbara_skiff_resume_task", 0, asyncId) != 0;
}

}  // namespace sg::skiff
