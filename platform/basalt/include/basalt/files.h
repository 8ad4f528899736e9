// Writing the user's files.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "basalt/export.h"

namespace basalt {

// Writes `bytes` as the whole of the file at `path`, or leaves that file as it was: they go to a
// file beside it, which replaces it only once they are all written and flushed, and which goes
// when they are not. Readers see the old contents or the new, never a part. A folder that is not
// there is not made: a file of the user's goes where the user chose, or nowhere. Any thread.
BASALT_EXPORT bool WriteWholeFile(const std::wstring& path, std::span<const uint8_t> bytes);

// For tests: the writes above find this many bytes free on any disk, as on one that is nearly
// full, until it is given `std::nullopt` again.
BASALT_EXPORT void SetFreeDiskSpaceForTests(std::optional<uint64_t> bytes);

}  // namespace basalt
