#include "online/tessel/tessel_failure.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "online/tessel/tessel_log.h"

namespace sg {
namespace {
std::string Demangled(const char* name) {
  int status = 0;
  std::unique_ptr<char, decltype(&std::free)> text(
      abi::__cxa_demangle(name, nullptr, nullptr, &status), &std::free);
  return status == 0 && text ? std::string(text.get()) : std::string(name);
}
}  // namespace

std::string FailureMessage(std::exception_ptr failure) {
  try {
    if (failure) std::rethrow_exception(failure);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown failure";
  }
  return "";
}

std::string FailureStack(std::exception_ptr failure) {
  try {
    if (failure) std::rethrow_exception(failure);
  } catch (const std::exception& e) {
    return "  at " + Demangled(typeid(e).name());
  } catch (...) {
    return "  at (unknown)";
  }
  return "";
}

std::string DescribeFailure(std::exception_ptr failure) {
  return FailureMessage(failure) + "\n" + FailureStack(failure);
}

void LogUnknownErrorHead(std::string_view head, std::exception_ptr failure) {
  TesselLog::LogError(std::string(head) + "\n" + DescribeFailure(failure));
}

void LogUnknownError(std::string_view operation, std::exception_ptr failure) {
  LogUnknownErrorHead(std::string(operation) + " with unknown error = ", failure);
}

}  // namespace sg
