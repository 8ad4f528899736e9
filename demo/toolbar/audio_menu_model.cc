/*
 * Builds the audio menu once, in the constructor: the microphones, the speakers, then a row that
 * connects or disconnects audio and one that opens the settings. Each row is added together with
 * the action that choosing it stands for.
 */
#include "contract/audio_select.h"
#include "contract/pages.h"
#include "contract/setting.h"
#include "contract/toolbar_menus.h"
#include "demo/meeting/devices.h"
#include "demo/toolbar/menu_model.h"

namespace demo {
namespace {

using namespace contract::audio_connect_menu;

class AudioMenuModel : public MenuModelOf<Contract> {
 public:
  AudioMenuModel() : MenuModelOf(Property::kRows, Action::kChoose) {
    Devices& devices = World::Get<Devices>();
    AddDevices("IDS_DEMO_TOOLBAR_MICROPHONE", TitleType::kMicrophone, devices.microphones);
    AddDevices("IDS_DEMO_TOOLBAR_SPEAKER", TitleType::kSpeaker, devices.speakers);

    // Read once and captured by value, so the row does what its text says even if the state
    // changes while the menu is open.
    const bool connected = meeting_.roster.me().audio_connected;
    AddRow(Text(connected ? "IDS_DEMO_TOOLBAR_DISCONNECT_AUDIO" : "IDS_DEMO_TOOLBAR_CONNECT_AUDIO"),
           /*checked=*/false, [this, connected] {
             if (connected)
               return meeting_.roster.SetAudioConnected(meeting_.roster.me().id, false);
             SendCommand(Property::kAudioSelect,
                         Variant::Object({{contract::toolbar_menu::kShow, true},
                                          {contract::toolbar_menu::kSelectedId,
                                           contract::audio_select::Tab::kComputerAudio}}));
           });
    AddRow(Text("IDS_DEMO_TOOLBAR_AUDIO_SETTINGS"), /*checked=*/false, [this] {
      namespace setting = contract::setting;
      OpenPage(contract::page::kSetting,
               Variant::Object({{setting::kSelectedTabId, setting::Tab::kAudio},
                                {setting::kSelectedTabFromMenu, true}}));
    });
  }

 private:
  // The rows keep a reference to the list, which has to outlive them, but a copy of the device's
  // id, so they do not depend on the Device staying in place.
  void AddDevices(std::string_view title_id, TitleType type, DeviceList& list) {
    // An empty list gets neither title nor separator.
    if (list.all().empty()) return;
    AddTitle(title_id, type);
    for (const Device& device : list.all()) {
      // Compares addresses, so selected() has to point into all().
      AddRow(device.name, &device == list.selected(), [&list, id = device.id] { list.Select(id); });
    }
    AddSeparator();
  }
};

const ModelRegistration<AudioMenuModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
