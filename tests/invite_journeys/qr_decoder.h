#pragma once

#include <filesystem>
#include <string>

#include "xvisor/texture.h"

namespace test {

// The text of the QR code in the picture, as the host's zbar decoder reads it; empty when it reads
// none.
std::string DecodeQrCode(const std::filesystem::path& picture);
// The same for pixels, as the screen shows them.
std::string DecodeQrCode(const xvisor::Texture& pixels);

}  // namespace test
