#include "online/tessel/tessel_crash.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "engine/scene/log.h"
#include "online/tessel/tessel_failure.h"
#include "online/tessel/tessel_log.h"
#include "online/tessel/tessel_native.h"
#include "online/tessel/tessel_tools.h"

namespace sg {
namespace {
using tessel_native::Arg;
using tessel_native::Get;

std::string Shown(const TesselText& t) { return t.value_or(""); }

std::string Lower(std::string s) {
  for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

struct Channels {
  std::mutex mutex;
  std::map<std::string, TesselCrashChannel> byLowerName;
};
Channels& Registry() {
  static Channels channels;
  return channels;
}

std::string ClassName(const std::string& channel) { return "Tessel" + channel + "Crash"; }

TesselCrashChannel FindChannel(const std::string& className) {
  auto& r = Registry();
  std::lock_guard lock(r.mutex);
  auto it = r.byLowerName.find(Lower(className));
  if (it == r.byLowerName.end()) throw std::runtime_error("no crash channel " + className);
  return it->second;
}

// The configured channels, when crash reporting is switched on; empty pieces are skipped.
// Without a configuration to read (no adapter) there are none.
std::vector<std::string> ConfiguredChannels() {
  std::string list = TesselGuard("ConfiguredChannels", std::string(), [] {
    if (!TesselTools::GetConfig<bool>("CRASH_REPORT_ENABLE", false)) return std::string();
    return TesselTools::GetConfig<std::string>("CRASH_REPORT_CHANNEL", "Mendle");
  });
  std::vector<std::string> pieces;
  size_t start = 0;
  for (;;) {
    size_t comma = list.find(',', start);
    std::string piece = list.substr(start, comma == std::string::npos ? comma : comma - start);
    if (!piece.empty()) pieces.push_back(piece);
    if (comma == std::string::npos) return pieces;
    start = comma + 1;
  }
}

std::string AnswerCrash(const char* handler, const char* missing, const TesselText& json) {
  TesselLog::Log(handler);
  auto& event = TesselCrash::CrashBaseRetEvent;
  if (!event.HasSubscribers()) {
    TesselLog::LogError(missing);
    return "";
  }
  TesselBaseRet record(json.value_or(""));
  std::string answer;
  if (!event.Raise(record, &answer)) return "";
  return answer;
}
}  // namespace

void TesselCrash::LogInfo(TesselCrashLevel level, const TesselText& tag, const TesselText& log) {
  TesselGuard("LogInfo", [&] {
    TesselLog::Log("LogInfo  level=" + std::to_string(int32_t(level)) + " tag=" + Shown(tag) +
                   " log=" + Shown(log));
    Get<void (*)(int32_t, const char*, const char*)>("logInfoAdapter")(int32_t(level), Arg(tag),
                                                                       Arg(log));
  });
}

void TesselCrash::SetUserValue(const TesselText& k, const TesselText& v) {
  TesselGuard("SetUserValue", [&] {
    TesselLog::Log("SetUserValue  key=" + Shown(k) + " value=" + Shown(v));
    Get<void (*)(const char*, const char*)>("setUserValueAdapter")(Arg(k), Arg(v));
  });
}

void TesselCrash::SetUserId(const TesselText& userId) {
  TesselGuard("SetUserId", [&] {
    TesselLog::Log("SetUserId userId = " + Shown(userId));
    Get<void (*)(const char*)>("setUserIdAdapter")(Arg(userId));
  });
}

void TesselCrash::CloseCrashReport() {
  TesselGuard("Close Crash Report", [&] {
    TesselLog::Log("Close Crash Report = ");
    Get<void (*)()>("closeCrashReportAdapter")();
  });
}

void TesselCrash::SetCrashCallback() { Get<void (*)()>("corvoCrashCallback")(); }

void TesselCrash::ReportException(int32_t type, const TesselText& exceptionName,
                                  const TesselText& exceptionMsg, const TesselText& exceptionStack,
                                  const std::map<std::string, std::string>& extInfo) {
  TesselGuard("ReportException", [&] {
    std::string paramsJson = json_convert::From(TextMap(extInfo.begin(), extInfo.end())).dump();
    Get<void (*)(int32_t, const char*, const char*, const char*, const char*)>(
        "reportExceptionAdapter")(type, Arg(exceptionName), Arg(exceptionMsg), Arg(exceptionStack),
                                  paramsJson.c_str());
  });
}

void TesselCrash::InitCrash() {
  for (const std::string& channel : ConfiguredChannels()) {
    try {
      log::Info("Init Crash, channel= " + ClassName(channel));
      TesselCrashChannel found = FindChannel(ClassName(channel));
      if (found.Init)
        found.Init();
      else
        TesselLog::LogError("cannot get this method, methodName=Init");
    } catch (...) {
      TesselLog::LogError("InitCrash failed " + DescribeFailure(std::current_exception()));
    }
  }
}

void TesselCrash::SetAutoReportLogLevel(int32_t level) {
  TesselLog::Log("SetAutoReportLogLevel, level= " + std::to_string(level));
  for (const std::string& channel : ConfiguredChannels()) {
    try {
      log::Info("Set report level, channel= " + ClassName(channel));
      TesselCrashChannel found = FindChannel(ClassName(channel));
      if (found.SetAutoReportLogLevel)
        found.SetAutoReportLogLevel(level);
      else
        TesselLog::LogError("cannot get this method, methodName= SetAutoReportLogLevel");
    } catch (...) {
      TesselLog::LogError("SetAutoReportLogLevel failed " +
                          DescribeFailure(std::current_exception()));
    }
  }
}

std::string TesselCrash::OnCrashCallbackData(const TesselText& json) {
  return AnswerCrash("OnCrashCallbackData", "No callback for OnCrashCallbackData !", json);
}

std::string TesselCrash::OnCrashCallbackMessage(const TesselText& json) {
  return AnswerCrash("OnCrashCallbackMessage", "No callback for OnCrashCallbackMessage !", json);
}

void TesselCrash::RegisterChannel(const std::string& className, TesselCrashChannel channel) {
  auto& r = Registry();
  std::lock_guard lock(r.mutex);
  r.byLowerName[Lower(className)] = channel;
}

}  // namespace sg
