#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "demo/core/signals.h"

namespace demo {

struct Device {
  std::string id;
  std::string name;
};

// The devices of one kind, and the one in use. The choice is a preference, so that it lasts over a
// restart; one that is not plugged in counts as the first device.
class DeviceList {
 public:
  DeviceList(std::vector<Device> devices, std::string preference);

  const std::vector<Device>& all() const { return devices_; }
  // Null when there is none.
  const Device* selected() const;

  void Select(std::string_view id);
  // Empty for none. The choice is kept for when its device comes back.
  void Plug(std::vector<Device> devices);

  Signal<> changed;

 private:
  std::vector<Device> devices_;
  std::string preference_;
};

// The computer's make-believe hardware: two of each kind, until they are unplugged. An object of
// the world. Whether the user's microphone and camera are on is in the meeting's roster.
struct Devices {
  Devices();

  // As when a laptop without devices of its own is undocked, and docked again.
  void UnplugAll();
  void PlugInAll();

  DeviceList microphones;
  DeviceList speakers;
  DeviceList cameras;
};

}  // namespace demo
