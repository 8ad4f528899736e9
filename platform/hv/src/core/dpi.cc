#include "hv/dpi.h"

#include <cmath>
#include <utility>

namespace Util::HV::DPI {
namespace {

float g_scale = 1;
bool g_adapts = false;
bool g_device_pixels = false;

// Keeps absurd values from overflowing in the sums of a layout.
constexpr double kLongestLength = 1 << 27;

int Multiply(int value, double factor) {
  return static_cast<int>(std::lround(std::clamp(value * factor, -kLongestLength, kLongestLength)));
}

float SystemScale() {
  SetProcessDPIAware();
  const HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
  ReleaseDC(nullptr, screen);
  return std::max(1.0f, static_cast<float>(dpi) / USER_DEFAULT_SCREEN_DPI);
}

}  // namespace

float GetDPIScale() { return g_scale; }
int GetRealDPIX() { return Scale(USER_DEFAULT_SCREEN_DPI); }

void SetDPIAdaptFlag(bool adapt) {
  g_adapts = adapt;
  g_scale = adapt ? SystemScale() : 1;
}

bool GetDPIAdaptFlag() { return g_adapts; }
void SetDPIScale(float scale) { g_scale = scale; }
bool IsScaleIgnore() { return g_device_pixels; }

int Scale(int logical) { return Multiply(logical, g_scale); }
POINT Scale(POINT logical) { return {Scale(int{logical.x}), Scale(int{logical.y})}; }
SIZE Scale(SIZE logical) { return {Scale(int{logical.cx}), Scale(int{logical.cy})}; }

// By origin and size, so that the same size never comes out a pixel wider at another place.
RECT Scale(const RECT& logical) {
  return hv::MakeRect(Scale(hv::OriginOf(logical)), Scale(hv::SizeOf(logical)));
}

hv::Insets Scale(const hv::Insets& logical) {
  return {Scale(logical.left), Scale(logical.top), Scale(logical.right), Scale(logical.bottom)};
}

int Unscale(int device) { return Multiply(device, 1.0 / g_scale); }
POINT Unscale(POINT device) { return {Unscale(int{device.x}), Unscale(int{device.y})}; }
SIZE Unscale(SIZE device) { return {Unscale(int{device.cx}), Unscale(int{device.cy})}; }

RECT Unscale(const RECT& device) {
  return hv::MakeRect(Unscale(hv::OriginOf(device)), Unscale(hv::SizeOf(device)));
}

hv::Insets Unscale(const hv::Insets& device) {
  return {Unscale(device.left), Unscale(device.top), Unscale(device.right), Unscale(device.bottom)};
}

UnitScope::UnitScope(bool device_pixels)
    : previous_(std::exchange(g_device_pixels, device_pixels)) {}

UnitScope::~UnitScope() { g_device_pixels = previous_; }

}  // namespace Util::HV::DPI
