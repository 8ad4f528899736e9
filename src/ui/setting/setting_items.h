#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "hv/button.h"
#include "hv/combo_box.h"
#include "hv/message.h"
#include "hv/text.h"
#include "uikit/control/item_adapter.h"
#include "uikit/element/custom_control.h"
#include "uikit/element/event_listener_helper.h"
#include "uikit/element/message_listener_helper.h"

class CommonRedDotView;

// What a switch row tells the tab that owns it. The row is known by its name.
struct IMeetingSettingEvent {
  // The user toggled the row's switch; the tab knows what the new state means.
  virtual void OnSettingItemClick(const std::string& name) = 0;
  virtual void OnSettingItemSelect(const std::string& name, int index) = 0;

 protected:
  ~IMeetingSettingEvent() = default;
};

// What a combo row tells its tab: the text of the entry that the user chose.
struct IMeetingSettingComboBoxEvent {
  virtual void OnComboBoxSelect(const std::string& text) = 0;

 protected:
  ~IMeetingSettingComboBoxEvent() = default;
};

// A row of a settings list: a switch with its label (or a title alone), a description, a tips
// button, a badge and a separator line.
struct IMeetingSettingItem : virtual IHVControl {
  static constexpr CLSID kClassId = ATL::ParseGuid("028BFEE2-8BA0-46CE-9A65-3979DF108670");

  // Not held: the tab owns the list that owns its rows.
  virtual void SetEventSink(IMeetingSettingEvent* sink) = 0;
  // Both name the row; the first shows the name as the title, the second as the switch's label.
  virtual void SetTitle(std::string_view name) = 0;
  virtual void SetSwitchText(std::string_view name) = 0;
  // Empty hides the description.
  virtual void SetDesc(std::string_view text) = 0;
  virtual void ShowLine(bool show) = 0;
  // Tells nobody, and gives the switch the hover tips as its tool tip.
  virtual void SetChecked(bool checked) = 0;
  // The title in place of the switch.
  virtual void SetTitleOnly(bool title_only) = 0;
  virtual void SetSwitchEnabled(bool enabled) = 0;
  virtual void ShowTipsButton(bool show) = 0;
  // Taken by the next SetChecked, and by the tips button when the pointer comes.
  virtual void SetHoverTips(std::string_view text) = 0;
  // Empty drops the badge. While there is one, another path changes nothing.
  virtual void SetRedDotPath(std::string_view path) = 0;
};
ATL_INTERFACE_ID(IMeetingSettingItem, "028BFEE2-8BA0-46CE-9A65-3979DF10867F");

// A row with a title, a description and a combo box, such as the noise reduction's.
struct IMeetingSettingComboBoxItem : virtual IHVControl {
  static constexpr CLSID kClassId = ATL::ParseGuid("028BFEE2-8BA0-46CE-9A65-3979DF108672");

  virtual void SetEventSink(IMeetingSettingComboBoxEvent* sink) = 0;
  virtual void SetComboEnabled(bool enabled) = 0;
  // An empty text keeps the tool tip there is.
  virtual void SetComboToolTip(std::string_view text) = 0;
  virtual void SetTitle(std::string_view text) = 0;
  virtual void SetDesc(std::string_view text) = 0;
  virtual void AddItem(std::string_view text) = 0;
  virtual int GetItemCount() = 0;
  // UTF-8; empty for an index out of range.
  virtual std::string GetItemText(int index) = 0;
  virtual void ResetContent() = 0;
  // Tells nobody. An index out of range leaves no entry selected.
  virtual void SetCurSel(int index) = 0;
};
ATL_INTERFACE_ID(IMeetingSettingComboBoxItem, "028BFEE2-8BA0-46CE-9A65-3979DF108671");

class CMeetingSettingItem : public THVCustomControl<IMeetingSettingItem> {
 public:
  CMeetingSettingItem();
  ~CMeetingSettingItem() override;

  // With attributes, the video tab's look; without, the others'.
  HRESULT Create(IHVElement* parent, IZRData* attributes) override;
  void FinalDestroy() override;

  void SetEventSink(IMeetingSettingEvent* sink) override { sink_ = sink; }
  void SetTitle(std::string_view name) override;
  void SetSwitchText(std::string_view name) override;
  void SetDesc(std::string_view text) override;
  void ShowLine(bool show) override;
  void SetChecked(bool checked) override;
  void SetTitleOnly(bool title_only) override;
  void SetSwitchEnabled(bool enabled) override;
  void ShowTipsButton(bool show) override;
  void SetHoverTips(std::string_view text) override { hover_tips_ = text; }
  void SetRedDotPath(std::string_view path) override;

 private:
  void OnSwitchClicked();
  void OnTipsButtonHover();

  IMeetingSettingEvent* sink_ = nullptr;
  std::string name_;
  std::string hover_tips_;
  hv::Ref<IHVStatic> title_;
  hv::Ref<IHVStatic> info_text_;
  hv::Ref<IHVCheckButton> switch_;
  hv::Ref<IHVButton> tips_button_;
  hv::Ref<IHVFrame> line_;
  hv::Ref<IHVFrame> red_dot_frame_;
  bool updating_ = false;
  std::shared_ptr<CommonRedDotView> red_dot_;
  uikit::EventListeners events_{this};
};

class CMeetingSettingComboBoxItem : public THVCustomControl<IMeetingSettingComboBoxItem> {
 public:
  HRESULT Create(IHVElement* parent, IZRData* attributes) override;
  void FinalDestroy() override;

  void SetEventSink(IMeetingSettingComboBoxEvent* sink) override { sink_ = sink; }
  void SetComboEnabled(bool enabled) override;
  void SetComboToolTip(std::string_view text) override;
  void SetTitle(std::string_view text) override;
  void SetDesc(std::string_view text) override;
  void AddItem(std::string_view text) override;
  int GetItemCount() override;
  std::string GetItemText(int index) override;
  void ResetContent() override;
  void SetCurSel(int index) override;

 private:
  void OnSelChanged();

  IMeetingSettingComboBoxEvent* sink_ = nullptr;
  hv::Ref<IHVStatic> title_;
  hv::Ref<IHVStatic> info_text_;
  hv::Ref<IHVComboBox> combo_;
  bool notify_ = true;
  uikit::EventListeners events_{this};
  uikit::MessageListeners messages_{this};
};

// Null when the row cannot be made.
ATL::CComPtr<IMeetingSettingItem> CreateMeetingSettingItem(IHVElement* parent,
                                                           IZRData* attributes = nullptr);
ATL::CComPtr<IMeetingSettingComboBoxItem> CreateMeetingSettingComboBoxItem(IHVElement* parent);

// What a list's switch row shows.
struct SwitchRowContent {
  std::string_view name;
  std::string_view desc;
  std::string_view hover_tips;
  bool checked = false;
  bool enabled = true;
};

// The switch row that the list recycled, or else a new one, filled for `sink`, without its line.
// Null when there is neither.
ATL::CComPtr<IMeetingSettingItem> FillSwitchRow(const uikit::ItemRequest& request,
                                                IMeetingSettingEvent* sink,
                                                const SwitchRowContent& content,
                                                IZRData* attributes = nullptr);

// For a combo box in a row: the release that ends its click goes no further, so the list that
// holds the row does not take it for a click on the row.
void SwallowMessage(hv::Message& message);
