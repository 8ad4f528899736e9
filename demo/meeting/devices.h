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

// The devices of one kind, and the one in use.
class DeviceList {
 public:
  explicit DeviceList(std::vector<Device> devices);

  const std::vector<Device>& all() const { return devices_; }
  // Null when there is none.
  const Device* selected() const;

  void Select(std::string_view id);

  Signal<> changed;

 private:
  std::vector<Device> devices_;
  std::string selected_id_;
};

// The computer's make-believe hardware. An object of the world. Whether the user's microphone and
// camera are on is in the meeting's roster.
struct Devices {
  Devices();

  DeviceList microphones;
  DeviceList speakers;
  DeviceList cameras;
};

}  // namespace demo
