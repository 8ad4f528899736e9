/*
 * Declares a settings page that is both the source of its list's rows and the receiver of their
 * events. The list asks for a row's count, type and frame, which are answered from rows_, and the
 * event methods find the row there again before they report a change.
 */
#pragma once

#include <string>
#include <vector>

#include "contract/setting.h"
#include "hv/button.h"
#include "hv/combo_box.h"
#include "ui/setting/setting_items.h"
#include "uikit/element/event_listener_helper.h"
#include "uikit/element/message_listener_helper.h"
#include "uikit/view/hv_list_view.h"
#include "uikit/view/view_of.h"

// The general tab: switches, the interface language and a choice of two. What the user changes
// goes to the model; a new language is written for the next start, which the model asks for.
class SettingMeetingView : public ViewOf<contract::setting_meeting::Contract, HVListView>,
                           public IMeetingSettingEvent {
 public:
  void OnSettingItemClick(const std::string& name) override;
  void OnSettingItemSelect(const std::string& name, int index) override;

 private:
  struct LanguageOption {
    std::string title;
    // What the model receives when this language is chosen; the title is for display.
    std::string type;
    bool checked = false;
  };
  struct RadioOption {
    std::string title;
    int type = 0;
  };
  // One struct serves all kinds of row: id tells the kind, and the two option lists stay empty
  // where they do not apply.
  struct MeetingSettingRow {
    std::string name;
    std::string desc;
    int id = 0;
    bool checked = false;
    bool enabled = true;
    int selected_type = 0;
    std::vector<LanguageOption> languages;
    std::vector<RadioOption> radio_options;
  };

  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void SubscribeProperties(Model* model) override;
  void OnDeactivate() override;

  int GetItemCount() override { return static_cast<int>(rows_.size()); }
  int GetItemType(int index) override;
  ATL::CComPtr<IHVFrame> GetItemFrame(const uikit::ItemRequest& request) override;

  void OnItemsChanged(const Variant& items);
  void OnRestartRequired(const Variant& required);
  void OnLanguageChanged(const Variant& language);

  void FillLanguageItem(IHVFrame* frame, const MeetingSettingRow& row);
  void OnLanguageSelChanged();
  void FillRadioItem(IHVFrame* frame, const MeetingSettingRow& row);
  void OnRadioChanged(IZRData* event);
  const MeetingSettingRow* FindRow(int id) const;
  const MeetingSettingRow* FindRow(const std::string& name) const;

  // Refilled by each array of items, so a pointer from FindRow does not outlast the next one.
  std::vector<MeetingSettingRow> rows_;
  hv::Ref<IHVComboBox> language_list_;
  uikit::MessageListeners messages_{this};
  uikit::EventListeners events_{this};
  // False while FillLanguageItem refills the combo box, when a selection event is not the user's.
  bool language_ready_ = true;
  // The same guard for the radio buttons in the opposite sense: true while they are filled.
  bool radio_filling_ = false;
};
