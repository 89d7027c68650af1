#include "online/tessel/corvo_editor_data.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/scene/log.h"
#include "online/tessel/tessel_failure.h"
#include "online/tessel/tessel_log.h"
#include "online/tessel/tessel_records.h"

namespace sg {
namespace {
std::filesystem::path DataFolder() { return CorvoEditorData::projectDir / "Assets"; }

std::string Trimmed(const std::string& s) {
  size_t from = s.find_first_not_of(" \t\r\n");
  if (from == std::string::npos) return "";
  return s.substr(from, s.find_last_not_of(" \t\r\n") - from + 1);
}

bool LeadsElsewhere(const std::string& part) {
  return part.find('/') != std::string::npos || part.find('\\') != std::string::npos;
}
}  // namespace

std::string CorvoEditorData::dataFilePath() {
  if (std::filesystem::is_directory(DataFolder() / "NimbaraSDK/Scripts/TesselCore/Tessel"))
    return "Assets/NimbaraSDK/Scripts/TesselCore/Tessel/CorvoEditor/Data/";
  return "Assets/Tessel/Scripts/CorvoEditor/Data/";
}

std::string CorvoEditorData::GetLoginData(int32_t methodId, const std::string& channel,
                                          const std::string& subChannel) {
  // The names become part of a file name: one holding a separator could read any file.
  if (LeadsElsewhere(channel) || LeadsElsewhere(subChannel)) {
    TesselLog::LogError("Simulator channel refused: it holds a path separator");
    return "";
  }
  std::string content = GetData(dataFilePath() + channel + subChannel + "LoginData.txt");
  if (!channel.empty() && !content.empty()) WriteLoginData(content);
  if (content.empty()) return content;
  try {
    TesselLoginRet ret(content);
    ret.MethodNameId = methodId;
    ret.Token = simulatorToken;
    return ret.ToString();
  } catch (...) {
    // The file may hold a token of its own: it is named, not shown.
    TesselLog::Log("Wrong TesselLoginRet data " + channel + subChannel + "LoginData.txt");
    TesselLog::Log(FailureStack(std::current_exception()));
    return content;
  }
}

std::string CorvoEditorData::GetLogoutData() { return GetData(dataFilePath() + "LogoutData.txt"); }

std::string CorvoEditorData::GetData(const std::string& path) {
  std::filesystem::path file = projectDir / path;
  if (std::filesystem::exists(file)) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  TesselLog::Log("File Not Exist, " + path);
  std::error_code ignored;
  std::filesystem::create_directories(file.parent_path(), ignored);
  std::ofstream created(file, std::ios::binary);  // empty, for the developer to fill
  return "";
}

void CorvoEditorData::WriteLoginData(const std::string& data) {
  try {
    std::ofstream out(projectDir / (dataFilePath() + "LoginData.txt"),
                      std::ios::binary | std::ios::trunc);
    out.exceptions(std::ios::failbit | std::ios::badbit);
    out << data;
  } catch (...) {
    TesselLog::Log(FailureStack(std::current_exception()));
  }
}

std::string CorvoEditorData::GetConfig(const std::string& key) {
  std::filesystem::path file = DataFolder() / AndroidConfigPath;
  if (!std::filesystem::exists(file)) {
    log::Error(std::string("There is no TesselConfig.ini in Android SDK, path = ") +
               AndroidConfigPath);
    return "";
  }
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    size_t at = line.find('=');
    if (at == std::string::npos) continue;
    size_t next = line.find('=', at + 1);  // text after a second "=" is dropped
    std::string value = line.substr(at + 1, next == std::string::npos ? next : next - at - 1);
    if (Trimmed(line.substr(0, at)) == key) return Trimmed(value);
  }
  return "";
}

}  // namespace sg
