#pragma once

#include <string>
#include <utility>
#include <vector>

#include "contract/setting_audio.h"
#include "hv/message.h"
#include "ui/setting/audio/setting_audio_group.h"
#include "ui/setting/setting_items.h"
#include "uikit/element/event_listener_helper.h"
#include "uikit/element/message_listener_helper.h"
#include "uikit/view/hv_list_view.h"
#include "uikit/view/view_of.h"

// One row of the audio tab's list, as the model describes it.
struct AudioSettingRow {
  std::string name;
  std::string desc;
  int id = 0;
  bool checked = false;
  bool enabled = true;
  bool is_switch = true;
  std::string hover_tips;
  // Value and title, in the model's order, each value once.
  std::vector<std::pair<int, std::string>> levels;
  int level = 0;
};

// A value that occurs twice keeps its first place and takes the later title.
AudioSettingRow ParseAudioSettingRow(const framework::Variant& row);

// The audio tab: the speaker's and the microphone's device groups, and below them the options:
// switches, separators and the choice of a noise reduction level.
class SettingAudioView : public ViewOf<contract::setting_audio::Contract, HVListView>,
                         public IMeetingSettingEvent,
                         public IMeetingSettingComboBoxEvent {
 public:
  SettingAudioView();

  void OnSettingItemClick(const std::string& name) override;
  void OnSettingItemSelect(const std::string& name, int index) override;
  void OnComboBoxSelect(const std::string& text) override;

 private:
  enum ItemType { kRow = 0, kSeparator = 1 };

  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void SubscribeProperties(Model* model) override;
  void OnActivate() override;

  int GetItemCount() override { return static_cast<int>(rows_.size()); }
  int GetItemType(int index) override;
  ATL::CComPtr<IHVFrame> GetItemFrame(const uikit::ItemRequest& request) override;

  void SubscribeGroup(
      Model* model, SettingAudioGroup& group,
      std::initializer_list<std::pair<Property, void (SettingAudioGroup::*)(const Variant&)>>
          handlers);
  void BindGroup(SettingAudioGroup& group);
  void OnItemsChanged(const Variant& items);
  ATL::CComPtr<IHVFrame> MakeComboRow(const uikit::ItemRequest& request,
                                      const AudioSettingRow& row);
  void FillComboBoxItem(IMeetingSettingComboBoxItem* item, const AudioSettingRow& row);
  void OnPointerEnter(IHVFrame* element);
  std::wstring GetTipsText(IHVFrame* element) const;
  const AudioSettingRow* FindRow(const std::string& name) const;

  SettingAudioGroup speaker_;
  SettingAudioGroup microphone_;
  std::vector<AudioSettingRow> rows_;
  uikit::EventListeners events_{this};
  uikit::MessageListeners messages_{this};
};
