// How every SDK operation fails: one error line ("<Operation> with unknown error = ", a line
// break, the message, a line break, where it came from) and then the operation's default.
// No wrapper retries or checks its arguments; the native side sees them as the game gave them.
#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace sg {

// The message of the exception in flight, and its kind in place of a stack (C++ exceptions
// carry none): "message\nkind".
std::string DescribeFailure(std::exception_ptr failure);
std::string FailureMessage(std::exception_ptr failure);
std::string FailureStack(std::exception_ptr failure);

// Writes the wrapper's error line through TesselLog.
void LogUnknownError(std::string_view operation, std::exception_ptr failure);
// The same with the line's head given whole ("CheckUniversalLink unknown error = ").
void LogUnknownErrorHead(std::string_view head, std::exception_ptr failure);

// Runs `body`; on any failure writes the error line for `operation` and returns `fallback`.
template <class R, class Body>
R TesselGuard(std::string_view operation, R fallback, Body&& body) {
  try {
    return body();
  } catch (...) {
    LogUnknownError(operation, std::current_exception());
    return fallback;
  }
}
template <class Body>
void TesselGuard(std::string_view operation, Body&& body) {
  try {
    body();
  } catch (...) {
    LogUnknownError(operation, std::current_exception());
  }
}

}  // namespace sg
