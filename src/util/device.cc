#include "util/device.h"

#include <setupapi.h>

#include <iterator>
#include <optional>
#include <sstream>

#include "atl/guid.h"
#include "basalt/handles.h"
#include "util/log.h"
#include "util/text.h"

namespace util::device {
namespace {

constexpr GUID kDisplayDeviceClass = ATL::ParseGuid("4D36E968-E325-11CE-BFC1-08002BE10318");
constexpr size_t kLongestUserName = 256;

void DestroyDeviceSet(HDEVINFO devices) { SetupDiDestroyDeviceInfoList(devices); }
using DeviceSet = basalt::Unique<HDEVINFO, DestroyDeviceSet>;

std::optional<GraphicDriverInfo> ReadInstalledDriver(HDEVINFO devices, DWORD index) {
  SP_DEVINFO_DATA device = {.cbSize = sizeof(device)};
  SP_DEVINSTALL_PARAMS_W parameters = {.cbSize = sizeof(parameters),
                                       .FlagsEx = DI_FLAGSEX_INSTALLEDDRIVER};
  SP_DRVINFO_DATA_V2_W driver = {.cbSize = sizeof(driver)};
  if (!SetupDiEnumDeviceInfo(devices, index, &device) ||
      !SetupDiSetDeviceInstallParamsW(devices, &device, &parameters) ||
      !SetupDiBuildDriverInfoList(devices, &device, SPDIT_COMPATDRIVER) ||
      !SetupDiEnumDriverInfoW(devices, &device, SPDIT_COMPATDRIVER, 0, &driver)) {
    return std::nullopt;
  }
  return GraphicDriverInfo{.manufacture = Utf16ToUtf8(driver.MfgName),
                           .provider = Utf16ToUtf8(driver.ProviderName),
                           .version = DriverVersionToText(driver.DriverVersion),
                           .date = FileTimeToText(FILETIME(driver.DriverDate))};
}

}  // namespace

std::string GetGeographicalInfo() {
  const GEOID nation = GetUserGeoID(GEOCLASS_NATION);
  if (nation == GEOID_NOT_AVAILABLE) {
    const DWORD error = GetLastError();
    ORVANE_LOG(Failure) << "GetUserGeoID failed, error code:" << error;
    return {};
  }
  const int length = GetGeoInfoW(nation, GEO_ISO2, nullptr, 0, 0);
  if (length == 0) {
    const DWORD error = GetLastError();
    ORVANE_LOG(Failure) << "GetGeoInfo get size failed, error code:" << error;
    return {};
  }
  std::wstring code(length, L'\0');
  if (GetGeoInfoW(nation, GEO_ISO2, code.data(), length, 0) == 0) {
    const DWORD error = GetLastError();
    ORVANE_LOG(Failure) << "GetGeoInfo get content failed, error code:" << error;
    return {};
  }
  return Utf16ToUtf8(code.c_str());
}

std::wstring GetSystemUserName() {
  wchar_t name[kLongestUserName + 1] = {};
  auto capacity = static_cast<DWORD>(std::size(name));
  return GetUserNameW(name, &capacity) ? name : L"";
}

std::vector<GraphicDriverInfo> GetDisplayDriverList() {
  std::vector<GraphicDriverInfo> drivers;
  const DeviceSet devices(
      SetupDiGetClassDevsW(&kDisplayDeviceClass, L"PCI", nullptr, DIGCF_PRESENT));
  if (!devices) return drivers;
  for (DWORD index = 0; const auto driver = ReadInstalledDriver(devices.Get(), index); ++index) {
    drivers.push_back(*driver);
  }
  return drivers;
}

std::string DriverVersionToText(uint64_t version) {
  const ULARGE_INTEGER halves = {.QuadPart = version};
  std::ostringstream text;
  text << HIWORD(halves.HighPart) << '.' << LOWORD(halves.HighPart) << '.' << HIWORD(halves.LowPart)
       << '.' << LOWORD(halves.LowPart);
  return text.str();
}

std::string FileTimeToText(const FILETIME& time) {
  SYSTEMTIME parts;
  if (!FileTimeToSystemTime(&time, &parts)) return {};
  std::ostringstream text;
  text << parts.wYear << '/' << parts.wMonth << '/' << parts.wDay << ' ' << parts.wHour << ':'
       << parts.wMinute << ':' << parts.wSecond;
  return text.str();
}

}  // namespace util::device
