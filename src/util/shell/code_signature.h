#pragma once

#include <string>

namespace util {

// The Authenticode check behind Shell::is_signed_by_publisher, through which it is called.
bool IsSignedByPublisher(const std::wstring& path);

}  // namespace util
