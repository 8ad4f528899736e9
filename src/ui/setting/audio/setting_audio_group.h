#pragma once

#include <string>
#include <vector>

#include "contract/setting_audio.h"
#include "framework/variant.h"
#include "hv/button.h"
#include "hv/combo_box.h"
#include "hv/image.h"
#include "hv/range.h"

class SettingAudioView;

// What sets the speaker's group apart from the microphone's.
struct AudioGroupIds {
  contract::setting_audio::Action test;
  contract::setting_audio::Action select;
  contract::setting_audio::Action volume;
  const wchar_t* combo;
  const wchar_t* test_button;
  const wchar_t* level_meter;
  const wchar_t* slider;
  const wchar_t* volume_icon;
};

// The picture of the volume icon, for a volume of 0 to 100.
std::wstring VolumeIconPath(int volume, bool enabled);

// One device group of the audio tab: the device list, its test button, the level meter and the
// volume slider with its icon. It keeps what the model reported, refills its controls from that,
// and reports the user's choices. Without devices it shows so, and reports nothing.
class SettingAudioGroup {
 public:
  SettingAudioGroup(SettingAudioView& owner, const AudioGroupIds& ids) : owner_(owner), ids_(ids) {}

  const AudioGroupIds& ids() const { return ids_; }
  IHVComboBox* combo() const { return combo_; }
  IHVButton* test_button() const { return test_button_; }
  IHVSlider* slider() const { return slider_; }
  const std::wstring& test_tips() const { return test_tips_; }
  const std::wstring& combo_tips() const { return combo_tips_; }

  void FindElements(IHVElement* root);

  void OnSelectedDevice(const framework::Variant& name);
  void OnTestButton(const framework::Variant& button);
  void OnDeviceList(const framework::Variant& devices);
  void OnVolume(const framework::Variant& volume);
  void OnLevel(const framework::Variant& level);
  void OnComboTips(const framework::Variant& tips);
  void OnEnabled(const framework::Variant& enabled);

  void OnDeviceSelChanged();
  void SendTest();
  // While the slider moves; -1 takes its position.
  void UpdateVolumeIcon(int volume);
  // When a press on the tab's controls ends: a new position of the slider goes to the model.
  void CommitVolume();
  void Refresh();

 private:
  bool has_devices() const { return !devices_.empty(); }
  void UpdateSliderStyle();

  SettingAudioView& owner_;
  const AudioGroupIds ids_;
  std::wstring test_tips_;
  std::wstring test_title_;
  std::wstring combo_tips_;
  std::string current_name_;
  int volume_ = 0;
  int level_ = 0;
  std::vector<std::string> devices_;
  std::string selected_name_;
  bool enabled_ = true;
  bool refreshing_ = false;

  hv::Ref<IHVComboBox> combo_;
  hv::Ref<IHVButton> test_button_;
  hv::Ref<IHVProgressBar> level_meter_;
  hv::Ref<IHVSlider> slider_;
  hv::Ref<IHVImage> volume_icon_;
};
