#pragma once

#include "hv/export.h"
#include "hv/geometry.h"

// The process has one scale. Geometry getters and setters speak logical units (pixels at 96 dpi)
// unless a CDPIScaleIgnoreHelper is alive. Screen rectangles and the points in messages are always
// device pixels; font sizes are always logical.
namespace Util::HV::DPI {

// 1.0 at 96 dpi.
HV_EXPORT float GetDPIScale();
HV_EXPORT int GetRealDPIX();

// On: the process declares itself DPI-aware and follows the system's scale. Off: the scale is 1.
HV_EXPORT void SetDPIAdaptFlag(bool adapt);
HV_EXPORT bool GetDPIAdaptFlag();

// Overrides the system's scale. Elements that exist already keep their device pixels.
HV_EXPORT void SetDPIScale(float scale);

HV_EXPORT bool IsScaleIgnore();

// Logical units to device pixels and back, whether or not a scope is open.
HV_EXPORT int Scale(int logical);
HV_EXPORT POINT Scale(POINT logical);
HV_EXPORT SIZE Scale(SIZE logical);
HV_EXPORT RECT Scale(const RECT& logical);
HV_EXPORT hv::Insets Scale(const hv::Insets& logical);
HV_EXPORT int Unscale(int device);
HV_EXPORT POINT Unscale(POINT device);
HV_EXPORT SIZE Unscale(SIZE device);
HV_EXPORT RECT Unscale(const RECT& device);
HV_EXPORT hv::Insets Unscale(const hv::Insets& device);

// A design length that code places itself, in device pixels at `scale`: multiplied in single
// precision and truncated toward zero. Element geometry (Scale) rounds instead.
constexpr int Scaled(int logical, float scale) {
  return static_cast<int>(static_cast<float>(logical) * scale);
}
constexpr SIZE Scaled(SIZE logical, float scale) {
  return {Scaled(int{logical.cx}, scale), Scaled(int{logical.cy}, scale)};
}
constexpr POINT Scaled(POINT logical, float scale) {
  return {Scaled(int{logical.x}, scale), Scaled(int{logical.y}, scale)};
}
// At the process's scale.
template <typename Geometry>
Geometry Scaled(const Geometry& logical) {
  return Scaled(logical, GetDPIScale());
}

// From the units that the caller speaks at this moment to device pixels, and back.
template <typename Geometry>
Geometry FromCaller(const Geometry& value) {
  return IsScaleIgnore() ? value : Scale(value);
}

template <typename Geometry>
Geometry ToCaller(const Geometry& device) {
  return IsScaleIgnore() ? device : Unscale(device);
}

class HV_EXPORT UnitScope {
 public:
  UnitScope(const UnitScope&) = delete;
  UnitScope& operator=(const UnitScope&) = delete;

 protected:
  explicit UnitScope(bool device_pixels);
  ~UnitScope();

 private:
  bool previous_;
};

}  // namespace Util::HV::DPI

namespace hv {
namespace dpi = Util::HV::DPI;
}

// While one lives, geometry getters and setters speak device pixels. Scopes nest, and HV starts
// every listener and message handler in logical units whatever scope its caller has open.
class [[maybe_unused]] CDPIScaleIgnoreHelper : Util::HV::DPI::UnitScope {
 public:
  CDPIScaleIgnoreHelper() : UnitScope(/*device_pixels=*/true) {}
};

// Returns to logical units inside such a scope.
class [[maybe_unused]] CDPIScaleIgnoreResetHelper : Util::HV::DPI::UnitScope {
 public:
  CDPIScaleIgnoreResetHelper() : UnitScope(/*device_pixels=*/false) {}
};
