/*
 * Keeps the plugged-in devices of each kind and works out which one is in use. The choice lives in
 * Preferences as an id, under the key given to its list, and is matched against the devices
 * whenever it is asked for. Unplugging therefore leaves it alone. Listeners of `changed` are told
 * after the new state is in place.
 */
#include "demo/meeting/devices.h"

#include <algorithm>
#include <utility>

#include "demo/application/preferences.h"
#include "demo/core/text.h"
#include "demo/core/world.h"

namespace demo {
namespace {

std::vector<Device> BuiltInMicrophones() {
  return {{"built-in-microphone", Text("IDS_DEMO_BUILT_IN_MICROPHONE")},
          {"headset-microphone", Text("IDS_DEMO_HEADSET_MICROPHONE")}};
}

std::vector<Device> BuiltInSpeakers() {
  return {{"built-in-speakers", Text("IDS_DEMO_BUILT_IN_SPEAKERS")},
          {"headset-earphones", Text("IDS_DEMO_HEADSET_EARPHONES")}};
}

std::vector<Device> BuiltInCameras() {
  return {{"built-in-camera", Text("IDS_DEMO_BUILT_IN_CAMERA")},
          {"usb-camera", Text("IDS_DEMO_USB_CAMERA")}};
}

}  // namespace

DeviceList::DeviceList(std::vector<Device> devices, std::string preference)
    : devices_(std::move(devices)), preference_(std::move(preference)) {}

const Device* DeviceList::selected() const {
  if (devices_.empty()) return nullptr;
  const std::string id = World::Get<Preferences>().Get(preference_).AsStr();
  const auto found = std::ranges::find(devices_, id, &Device::id);
  return found == devices_.end() ? &devices_.front() : &*found;
}

void DeviceList::Select(std::string_view id) {
  if (std::ranges::find(devices_, id, &Device::id) == devices_.end()) return;
  // The search above proves that the list is not empty, so `selected` cannot be null. Picking the
  // first device while it stands in for an absent choice ends here and leaves the stored id as it
  // was.
  if (selected()->id == id) return;
  World::Get<Preferences>().Set(preference_, std::string(id));
  changed.Emit();
}

void DeviceList::Plug(std::vector<Device> devices) {
  // This replaces the devices that pointers from `selected` refer to, so they must not be kept
  // across a call.
  devices_ = std::move(devices);
  changed.Emit();
}

Devices::Devices()
    : microphones(BuiltInMicrophones(), "microphone"),
      speakers(BuiltInSpeakers(), "speaker"),
      cameras(BuiltInCameras(), "camera") {}

void Devices::UnplugAll() {
  for (DeviceList* list : {&microphones, &speakers, &cameras}) list->Plug({});
}

void Devices::PlugInAll() {
  microphones.Plug(BuiltInMicrophones());
  speakers.Plug(BuiltInSpeakers());
  cameras.Plug(BuiltInCameras());
}

}  // namespace demo
