/*
 * Forwards the game core's save, vote, logout and web-page calls to the cloud client's services
 * and the account SDK. Upload and vote results come back later through events, so Flush and Vote
 * return without an outcome.
 */
#include "online/frontend/online_links.h"

#include <string>

#include "engine/scene/log.h"
#include "online/skiff/profile_service.h"
#include "online/tessel/tessel_login.h"
#include "online/tessel/tessel_web_view.h"

namespace sg {

void CloudSave::Flush(const std::string& bytes) {
  skiff::Bytes data(bytes.begin(), bytes.end());
  skiff::ProfileService::Instance().FlushRemoteData(data, uint32_t(data.size()));
}

void CloudSave::OnFlushed(std::function<void(int, const std::string&)> handler) {
  // The callback is moved into the lambda so that it lives on after this call; it gets the code as
  // a plain int and its name, free of skiff types.
  skiff::ProfileService::Instance().FlushRemoteDataEvent += skiff::FlushRemoteDataEventHandler{
      this, "OnFlushed", [handler = std::move(handler)](const skiff::FlushDataResponseInfo& info) {
        handler(int(info.Result.ErrorCode), skiff::ToString(info.Result.ErrorCode));
      }};
}

void CloudSave::Vote(int voteid) {
  auto& extend = skiff::ExtendService::Instance();
  extend.VoteEvent.Add(skiff::Handler(this, &CloudSave::OnVote));
  extend.Vote(voteid, std::string(), 1);
}

void CloudSave::OnVote(const skiff::VoteResponse& response) {
  // Comes before the result is checked, so a failed vote also gives up its handler.
  skiff::ExtendService::Instance().VoteEvent.Remove(skiff::Handler(this, &CloudSave::OnVote));
  const skiff::SkiffResult& r = response.Result;
  // Having voted already counts as success.
  if (!r.IsSuccess() && r.ErrorCode != skiff::SkiffErrorCode::kQzVResult_ALREADY_VOTE) {
    log::Info("OnVote, result:" + r.ToString());
    return;
  }
  log::Info("OnVote success");
  log::Info("VoteId:" + std::to_string(response.vote_id) +
            ", set_id:" + std::to_string(response.set_id) + ", data:" + response.data);
}

void TesselAccountLink::Logout(const std::string& channel, const std::string& subChannel,
                               bool channelOnly) {
  TesselLogin::Logout(channel, subChannel, channelOnly);
}

void TesselAccountLink::OpenUrl(const std::string& url) {
  TesselWebView::OpenUrl(url, TesselWebViewOrientation::Auto, false, true, "", false);
}

std::string TesselAccountLink::GetEncodeUrl(const std::string& url) {
  // A missing result becomes an empty string.
  return TesselWebView::GetEncodeUrl(url).value_or("");
}

}  // namespace sg
