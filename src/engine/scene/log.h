// The engine's log. Game code writes through it; listeners (the on-screen console, the log file,
// a test) hear every line. A line carries its level so content errors can fail a check.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace sg {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

namespace log {
void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);
void Write(LogLevel level, std::string_view text);

// A listener hears every line until the returned subscription is destroyed.
class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(int id) : id_(id) {}
  Subscription(Subscription&& o) noexcept : id_(o.id_) { o.id_ = 0; }
  Subscription& operator=(Subscription&& o) noexcept;
  ~Subscription();

 private:
  int id_ = 0;
};
[[nodiscard]] Subscription Listen(std::function<void(const LogLine&)> listener);

// Whether lines also go to stderr (the default; tests and playtest may quiet it).
void SetEcho(bool echo);
int ErrorCount();  // errors since start-up or the last reset
void ResetErrorCount();
}  // namespace log

}  // namespace sg
