#pragma once

#include <array>

namespace demo {

// The meetings whose QR pictures the build renders, one PNG of each join_url() in the folder
// kQrCodeFolder beside the demo's binary: the directory's own meetings, those of the calendar
// (demo/home/calendar.cc), and the first kNewCodes that it hands out from kFirstNewCode on.
// scripts/resources/build_qr_codes.py reads this file.
inline constexpr char kQrCodeFolder[] = "meeting_qr";
inline constexpr std::array<const char*, 14> kKnownQrCodes = {
    "100200300",  "100200301", "100200302", "100200303", "100200304", "100200305", "100200306",
    "2025550123", "482615370", "605318942", "217904586", "839271054", "564082713", "390746128",
};
inline constexpr int kFirstNewCode = 731540826;
inline constexpr int kNewCodes = 64;

}  // namespace demo
