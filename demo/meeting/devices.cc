#include "demo/meeting/devices.h"

#include <algorithm>
#include <utility>

#include "demo/core/text.h"

namespace demo {

DeviceList::DeviceList(std::vector<Device> devices) : devices_(std::move(devices)) {}

const Device* DeviceList::selected() const {
  if (devices_.empty()) return nullptr;
  const auto found = std::ranges::find(devices_, selected_id_, &Device::id);
  return found == devices_.end() ? &devices_.front() : &*found;
}

void DeviceList::Select(std::string_view id) {
  if (std::ranges::find(devices_, id, &Device::id) == devices_.end()) return;
  selected_id_ = id;
  changed.Emit();
}

Devices::Devices()
    : microphones({{"built-in-microphone", Text("IDS_DEMO_BUILT_IN_MICROPHONE")},
                   {"headset-microphone", Text("IDS_DEMO_HEADSET_MICROPHONE")}}),
      speakers({{"built-in-speakers", Text("IDS_DEMO_BUILT_IN_SPEAKERS")},
                {"headset-earphones", Text("IDS_DEMO_HEADSET_EARPHONES")}}),
      cameras({{"built-in-camera", Text("IDS_DEMO_BUILT_IN_CAMERA")},
               {"usb-camera", Text("IDS_DEMO_USB_CAMERA")}}) {}

}  // namespace demo
