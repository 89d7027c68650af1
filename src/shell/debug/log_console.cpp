#include "shell/debug/log_console.h"

#include <cmath>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "engine/scene/application.h"
#include "engine/scene/host.h"
#include "engine/storage/data_folder.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"

namespace sg {
namespace {
constexpr size_t kShownLines = 21;

// "yyyyMMddHHmmss" of the device's local time.
std::string Stamp(double localSeconds) {
  std::time_t t = std::time_t(std::floor(localSeconds));
  std::tm tm{};
  gmtime_r(&t, &tm);  // the seconds are local already
  char out[16];
  std::strftime(out, sizeof out, "%Y%m%d%H%M%S", &tm);
  return out;
}
}  // namespace

std::deque<std::string>& Logger::mLines() {
  static std::deque<std::string> lines;
  return lines;
}
std::vector<std::string>& Logger::mWriteTxt() {
  static std::vector<std::string> pending;
  return pending;
}

void Logger::Awake() {
  DontDestroyOnLoad(object());
  auto& app = Application::Current();
  outpath = (DataFolder(app) / (Stamp(app.host().LocalWallClock()) + ".txt")).string();
  std::ofstream(outpath, std::ios::trunc).close();  // a file of the same name starts empty
  listening_ = log::Listen([ref = Ref<Logger>(this)](const LogLine& l) {
    if (ref) ref->HandleLog(l);
  });
  // The lines are drawn on a canvas of their own, over everything, in the development run
  // only: a player never sees the log.
  if (!app.editor()) return;
  Object& canvas = app.CreateObject("LogConsole", &object());
  canvas.Add<Canvas>().sortOrder = 32000;
  Object& text = app.CreateObject("Lines", &canvas);
  auto& rect = text.Add<UIRect>();
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 1};
  rect.sizeDelta = {-20, -20};
  auto& label = text.Add<UIText>();
  label.fontSize = 26;
  label.color = {1, 0, 0, 1};
  label.raycastTarget = false;
  label.richText = false;  // log lines are shown as they are
  label_ = Ref<UIText>(label);
}

void Logger::Start() { log::Info(outpath); }

void Logger::HandleLog(const LogLine& line) {
  mWriteTxt().push_back(line.text);
  mWriteTxt().push_back("");  // its stack: the engine keeps none for a plain line
  if (line.level == LogLevel::Info) Log({line.text});
}

void Logger::Log(const std::vector<std::string>& values) {
  std::string joined;
  for (size_t i = 0; i < values.size(); ++i) joined += (i ? ", " : "") + values[i];
  auto& lines = mLines();
  if (lines.size() >= kShownLines) lines.pop_front();
  lines.push_back(joined);
}

void Logger::Update() {
  auto& pending = mWriteTxt();
  if (!pending.empty()) {
    std::ofstream out(outpath, std::ios::app);
    for (auto& entry : pending) out << entry << '\n';
    pending.clear();
  }
  if (label_) {
    std::string shown;
    for (auto& l : mLines()) shown += l + "\n";
    label_->SetText(shown);
  }
}

void Logger::OnApplicationQuit() { log::Info("Quit"); }

}  // namespace sg
