#pragma once

#include <array>

namespace demo {

// The meetings whose QR pictures the build renders, one PNG of each join_url() in the folder
// kQrCodeFolder beside the demo's binary: the directory's own meetings, and the first kNewCodes
// that it hands out from kFirstNewCode on. scripts/resources/build_qr_codes.py reads this file.
inline constexpr char kQrCodeFolder[] = "meeting_qr";
inline constexpr std::array<const char*, 8> kKnownQrCodes = {
    "100200300", "100200301", "100200302", "100200303",
    "100200304", "100200305", "100200306", "2025550123",
};
inline constexpr int kFirstNewCode = 731540826;
inline constexpr int kNewCodes = 64;

}  // namespace demo
