// Facts about the machine. A failure gives an empty result.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

struct GraphicDriverInfo {
  std::string manufacture;
  std::string provider;
  std::string version;  // As DriverVersionToText writes it.
  std::string date;     // As FileTimeToText writes it.
};

namespace util::device {

// The two-letter ISO 3166 code of the user's country or region.
std::string GetGeographicalInfo();

// The Windows login name.
std::wstring GetSystemUserName();

// The installed driver of each display adapter, up to the first adapter that has none.
std::vector<GraphicDriverInfo> GetDisplayDriverList();

// "27.20.100.8681".
std::string DriverVersionToText(uint64_t version);
// "2020/7/3 0:0:0", without a change of time zone.
std::string FileTimeToText(const FILETIME& time);

}  // namespace util::device
