// Pages open in the system browser. Only http and https addresses go there, handed over as one
// argument without a shell; anything else (file:, javascript:, a bare word) is refused.
#pragma once

#include <string>

namespace sg::standin {

bool IsWebAddress(const std::string& url);
// Starts `xdg-open url` and waits for it; false when it could not be started or failed.
bool OpenInSystemBrowser(const std::string& url);

}  // namespace sg::standin
