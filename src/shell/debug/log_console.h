// The log console: every line of the application's log goes to a file named after the moment
// the console was made, and the latest plain lines show on screen in red.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/log.h"

namespace sg {

class UIText;

class Logger : public Component {
 public:
  static void Describe(Schema<Logger>&) {}
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationQuit() override;

  void HandleLog(const LogLine& line);
  static void Log(const std::vector<std::string>& values);

  static std::deque<std::string>& mLines();      // at most 21, oldest first
  static std::vector<std::string>& mWriteTxt();  // waiting for the file
  std::string outpath;

 private:
  log::Subscription listening_;
  Ref<UIText> label_;
};

}  // namespace sg
