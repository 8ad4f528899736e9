// Whole files. None of these functions leaves a file open.
#pragma once

#include <optional>
#include <string>

#include "basalt/resources.h"

namespace basalt {

bool IsDiskFile(const std::wstring& path);

std::optional<ResourceBytes> ReadDiskFile(const std::wstring& path);

// Pages are read when they are first touched. Fails for an empty file.
std::optional<ResourceBytes> MapDiskFile(const std::wstring& path);

}  // namespace basalt
