/*
 * Runs one group of audio controls: a device list, a test button, a level meter, a volume slider
 * and its icon. FindElements must come first, as the handlers draw through the elements it finds.
 * Each model handler checks the kind of value, stores it and then updates the controls, and
 * Refresh redraws the group when the devices or the selected name change. Without devices the
 * controls are disabled, but values are still stored, ready for when a device appears. User
 * changes go to the owner as the actions named in ids_.
 */
#include "ui/setting/audio/setting_audio_group.h"

#include <algorithm>

#include "basalt/i18n.h"
#include "ui/setting/audio/setting_audio_view.h"
#include "uikit/element/element_helpers.h"
#include "util/text.h"

namespace {

using namespace contract::setting_audio;
using framework::Variant;

constexpr wchar_t kSliderStyle[] = L"setting-slider";
constexpr wchar_t kDisabledSliderStyle[] = L"setting-slider_disable";
constexpr int kOpaque = 255;

}  // namespace

std::wstring VolumeIconPath(int volume, bool enabled) {
  constexpr wchar_t kFolder[] = L"platformres:app\\setting_Wnd\\setting_icon_audio_";
  // Being disabled outweighs the volume. Otherwise 0 has its own icon, 1 to 32 give "1", 33 to 65
  // give "2", and 66 or more gives "3".
  const wchar_t* level = !enabled      ? L"disable"
                         : volume == 0 ? L"0"
                         : volume < 33 ? L"1"
                         : volume < 66 ? L"2"
                                       : L"3";
  return std::wstring(kFolder) + level + L".png";
}

void SettingAudioGroup::FindElements(IHVElement* root) {
  combo_ = FindChildComboBox(root, ids_.combo);
  test_button_ = FindChildButton(root, ids_.test_button);
  // A group may have no meter, so it is tested before each use.
  level_meter_ = FindChild<IHVProgressBar>(root, ids_.level_meter);
  slider_ = FindChildSlider(root, ids_.slider);
  volume_icon_ = FindChildImage(root, ids_.volume_icon);
}

void SettingAudioGroup::OnSelectedDevice(const Variant& name) {
  if (!name.IsString()) return;
  // Stored even if the list does not hold it yet; the Refresh that follows the list looks for it
  // again.
  selected_name_ = name.AsStr();
  Refresh();
}

void SettingAudioGroup::OnTestButton(const Variant& button) {
  if (!button.IsObject()) return;
  test_title_ = button.GetWStr(kTitle);
  test_tips_ = button.GetWStr(kToolTips);
  test_button_->SetText(test_title_);
}

void SettingAudioGroup::OnDeviceList(const Variant& devices) {
  // Unlike in the other handlers, a value of the wrong kind is not ignored here: it counts as
  // having no devices.
  devices_.clear();
  if (devices.IsArray()) {
    for (const Variant& device : devices.AsArray()) devices_.push_back(device.AsStr());
  }
  Refresh();
}

void SettingAudioGroup::OnVolume(const Variant& volume) {
  if (!volume.IsInteger()) return;
  volume_ = volume.AsInt32();
  // The volume is already stored, so the slider takes it up when devices arrive.
  if (!has_devices()) return;
  slider_->SetPos(volume_);
  UpdateVolumeIcon(volume_);
}

void SettingAudioGroup::OnLevel(const Variant& level) {
  if (!level.IsInteger()) return;
  level_ = level.AsInt32();
  if (level_meter_ && has_devices()) level_meter_->SetPos(level_);
}

void SettingAudioGroup::OnComboTips(const Variant& tips) {
  if (tips.IsString()) combo_tips_ = util::Utf8ToUtf16(tips.AsStr());
}

void SettingAudioGroup::OnEnabled(const Variant& enabled) {
  if (!enabled.IsBool()) return;
  enabled_ = enabled.AsBool();
  if (has_devices()) UpdateSliderStyle();
}

void SettingAudioGroup::OnDeviceSelChanged() {
  if (!combo_ || !has_devices()) return;
  // The combo holds UTF-16 text, which is turned back into UTF-8 to be compared with the model's
  // name and sent.
  const std::string name = util::Utf16ToUtf8(combo_->GetItemText(combo_->GetCurSel()));
  // The model's next report of the selection sets the current name.
  if (name != current_name_) owner_.SendAction(ids_.select, Variant(name));
}

void SettingAudioGroup::SendTest() {
  if (has_devices()) owner_.SendAction(ids_.test);
}

void SettingAudioGroup::UpdateVolumeIcon(int volume) {
  if (!volume_icon_) return;
  // -1 asks for the slider's present position, which can differ from volume_ until the model
  // reports the new volume.
  if (volume == -1) volume = slider_ ? slider_->GetPos() : volume_;
  volume_icon_->SetImagePath(VolumeIconPath(volume, enabled_ && has_devices()));
}

// A group without devices has its slider at 0, which the user never chose.
void SettingAudioGroup::CommitVolume() {
  if (!slider_ || !has_devices()) return;
  const int position = slider_->GetPos();
  // With volume_ at 40, a slider at 40 sends nothing and one at 55 sends 55. volume_ itself
  // changes only when the model reports back through OnVolume.
  if (position == volume_) return;
  owner_.SendAction(ids_.volume, Variant(static_cast<uint32_t>(position)));
}

void SettingAudioGroup::Refresh() {
  // A Refresh called while the controls are being filled returns at once, so the combo is not
  // cleared halfway through.
  if (refreshing_) return;
  refreshing_ = true;
  current_name_.clear();
  combo_->ClearItems();
  if (has_devices()) {
    combo_->SetEnabled(true);
    test_button_->SetEnabled(true);
    if (level_meter_) {
      level_meter_->SetEnabled(true);
      level_meter_->SetPos(level_);
    }
    UpdateSliderStyle();
    // Set before the combo's selection, so that a change reported for this same device compares
    // equal in OnDeviceSelChanged and is not sent back.
    current_name_ = selected_name_;
    // The first device is shown when no name matches: for "A", "B", "C" the name "C" selects 2 and
    // an unknown one selects 0. Of equal names, the last is selected.
    int selected = 0;
    for (int index = 0; index < static_cast<int>(devices_.size()); ++index) {
      combo_->AddItem(util::Utf8ToUtf16(devices_[index]));
      if (devices_[index] == current_name_) selected = index;
    }
    combo_->SetCurSel(selected);
  } else {
    if (combo_) {
      // A notice in place of a device; OnDeviceSelChanged does nothing without devices, so this
      // text is never sent as a name.
      combo_->AddItem(ZRLoadString(L"IDS_NO_DEVICE"));
      combo_->SetCurSel(0);
      combo_->SetEnabled(false);
    }
    test_button_->SetEnabled(false);
    if (level_meter_) {
      level_meter_->SetPos(0);
      level_meter_->SetEnabled(false);
    }
    if (slider_) {
      slider_->SetStyle(kDisabledSliderStyle);
      // Only the slider goes to 0. volume_ keeps its value, and UpdateSliderStyle puts it back
      // once there are devices.
      slider_->SetPos(0);
      slider_->SetOpacity(kOpaque);
      slider_->SetEnabled(false);
    }
    if (volume_icon_) {
      volume_icon_->SetImagePath(VolumeIconPath(0, /*enabled=*/false));
      volume_icon_->SetEnabled(false);
    }
  }
  // There is no return between setting the flag and this line; an early one would block every
  // later Refresh.
  refreshing_ = false;
}

void SettingAudioGroup::UpdateSliderStyle() {
  if (slider_) {
    slider_->SetStyle(enabled_ ? kSliderStyle : kDisabledSliderStyle);
    slider_->SetPos(volume_);
    slider_->SetOpacity(kOpaque);
    // While disabled, the slider still shows the real volume and only cannot be moved.
    slider_->SetEnabled(enabled_);
  }
  UpdateVolumeIcon(volume_);
  volume_icon_->SetEnabled(enabled_);
}
