/*
 * Connects the audio settings page to its model: device and volume reports go to a speaker group
 * and a microphone group, and the remaining options become rows of a list. BuildFrame has to
 * create the window before the groups look up their controls, and OnActivate then binds and
 * refreshes them. A report of items replaces rows_, from which the list gets its frames. Input on
 * a row arrives as a name or a text, is matched against rows_, and leaves as an action with the
 * row's id.
 */
#include "ui/setting/audio/setting_audio_view.h"

#include <algorithm>

#include "hv/events.h"
#include "ui/setting/setting_pages.h"
#include "ui/setting/setting_view.h"
#include "uikit/element/element_helpers.h"
#include "uikit/helper/hv_helper_func.h"
#include "util/text.h"

namespace {

using namespace contract::setting_audio;
using framework::Variant;

constexpr wchar_t kTabSkin[] = L"platformxtml:SettingAudio.xml|TabFrameAudio";
constexpr wchar_t kSeparatorSkin[] = L"platformxtml:SettingAudio.xml|SwitchLineItem";

// The values are positional and must follow the field order of AudioGroupIds: three actions, then
// five element names. Two swapped names would still compile and attach the group to the wrong
// control.
constexpr AudioGroupIds kSpeakerIds = {
    Action::kTestSpeaker, Action::kSelectSpeaker, Action::kSpeakerVolume, L"AudioList",
    L"AudioTestButton",   L"AudioOutputLevel",    L"AudioVolumeSlider",   L"AudioVolumeState"};
constexpr AudioGroupIds kMicrophoneIds = {Action::kTestMicrophone,   Action::kSelectMicrophone,
                                          Action::kMicrophoneVolume, L"MicList",
                                          L"MicTestButton",          L"MicOutputLevel",
                                          L"MicVolumeSlider",        L"MicVolumeState"};

// An object at namespace scope, so the tab is tied to its factory without a call in this code. The
// lambda makes the page only when it is called with a window and a container.
const SettingPageRegistration kPage(contract::setting::Tab::kAudio, [](SettingView& window,
                                                                       IHVFrame* container) {
  return window.CreateTabPage<SettingAudioView>(kModelId, container);
});

}  // namespace

// Keys that are absent fall back to defaults: a row is enabled, and a switch, unless the item says
// otherwise.
AudioSettingRow ParseAudioSettingRow(const Variant& item) {
  AudioSettingRow row;
  row.name = item.GetStr(kName);
  row.desc = item.GetStr(kDesc);
  row.id = item.GetInt32(kId);
  row.checked = item.GetBool(kChecked);
  row.enabled = item.GetBool(kEnabled, true);
  row.is_switch = item.GetBool(kIsSwitch, true);
  row.hover_tips = item.GetStr(kHoverTips);
  // Without a current level the levels stay empty, even if the item has a list of them.
  // GetItemFrame and OnComboBoxSelect use that emptiness to tell other rows from the choice of a
  // level.
  if (!item.Has(kLevel)) return row;
  row.level = item.GetInt32(kLevel);
  for (const Variant& level : item[kLevelList].AsArray()) {
    const int value = level.GetInt32(kValue);
    // The pairs (1, Low), (2, High), (1, Soft) end as (1, Soft), (2, High). FillComboBoxItem uses
    // a level's place in this list as its index in the combo box.
    const auto same = std::ranges::find(row.levels, value, &std::pair<int, std::string>::first);
    if (same != row.levels.end()) {
      same->second = level.GetStr(kTitle);
    } else {
      row.levels.emplace_back(value, level.GetStr(kTitle));
    }
  }
  return row;
}

// The view is still being constructed when the groups receive it. That works because their
// constructor stores the reference and calls nothing on it.
SettingAudioView::SettingAudioView()
    : speaker_(*this, kSpeakerIds), microphone_(*this, kMicrophoneIds) {}

// The control reports just its name, so the id is looked up here; a name that is not in rows_
// sends nothing. The action carries no new state for the switch.
void SettingAudioView::OnSettingItemClick(const std::string& name) {
  if (const AudioSettingRow* row = FindRow(name))
    SendAction(Action::kChange, Variant::Object({{kId, row->id}}));
}

void SettingAudioView::OnSettingItemSelect(const std::string& name, int /*index*/) {
  if (const AudioSettingRow* row = FindRow(name))
    SendAction(Action::kRowSelected, Variant::Object({{kId, row->id}}));
}

// The chosen text arrives without its row, so the first row with levels is taken as the source;
// the tab relies on having one such row. The title is then turned back into its value: with (1,
// Low) and (2, High), the text High sends level 2.
void SettingAudioView::OnComboBoxSelect(const std::string& text) {
  const auto row = std::ranges::find_if(
      rows_, [](const AudioSettingRow& candidate) { return !candidate.levels.empty(); });
  if (row == rows_.end()) return;
  const auto level = std::ranges::find(row->levels, text, &std::pair<int, std::string>::second);
  if (level == row->levels.end()) return;
  SendAction(Action::kChange, Variant::Object({{kId, row->id}, {kLevel, level->first}}));
}

hv::Ref<IHVFrame> SettingAudioView::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  CreateMainWnd(kTabSkin, host);
  // The groups search main_wnd_, so this has to follow CreateMainWnd.
  speaker_.FindElements(main_wnd_);
  microphone_.FindElements(main_wnd_);
  if (const hv::Ref<IHVFrame> list = FindChildFrame(main_wnd_, L"ListViewFrame")) {
    CreateListView(list);
    // Rows may have been reported before the list existed, so it is told about them as soon as it
    // is made.
    NotifyDataChanged(true);
  }
  return main_wnd_;
}

// Both groups use the same handlers, each for its own properties; just the microphone has a
// property for being enabled.
void SettingAudioView::SubscribeProperties(Model* model) {
  using Group = SettingAudioGroup;
  SubscribeGroup(model, speaker_,
                 {{Property::kSelectedSpeaker, &Group::OnSelectedDevice},
                  {Property::kSpeakerTestButton, &Group::OnTestButton},
                  {Property::kSpeakers, &Group::OnDeviceList},
                  {Property::kSpeakerVolume, &Group::OnVolume},
                  {Property::kSpeakerLevel, &Group::OnLevel},
                  {Property::kSpeakerTips, &Group::OnComboTips}});
  SubscribeGroup(model, microphone_,
                 {{Property::kSelectedMicrophone, &Group::OnSelectedDevice},
                  {Property::kMicrophoneTestButton, &Group::OnTestButton},
                  {Property::kMicrophones, &Group::OnDeviceList},
                  {Property::kMicrophoneVolume, &Group::OnVolume},
                  {Property::kMicrophoneLevel, &Group::OnLevel},
                  {Property::kMicrophoneTips, &Group::OnComboTips},
                  {Property::kMicrophoneEnabled, &Group::OnEnabled}});
  Subscribe(model, Property::kItems, &SettingAudioView::OnItemsChanged);
}

void SettingAudioView::SubscribeGroup(
    Model* model, SettingAudioGroup& group,
    std::initializer_list<std::pair<Property, void (SettingAudioGroup::*)(const Variant&)>>
        handlers) {
  // The handler is copied into the lambda, because the initializer list does not outlive the call.
  // The group is captured by reference, which holds as long as this view, whose member it is.
  for (const auto& [property, handler] : handlers) {
    Subscribe(model, property,
              [&group, handler](const Variant& value) { (group.*handler)(value); });
  }
}

void SettingAudioView::OnActivate() {
  // Both groups are bound before either is refreshed, so the handlers are in place when Refresh
  // refills the controls.
  for (SettingAudioGroup* group : {&speaker_, &microphone_}) BindGroup(*group);
  for (SettingAudioGroup* group : {&speaker_, &microphone_}) group->Refresh();
}

void SettingAudioView::BindGroup(SettingAudioGroup& group) {
  namespace event = hv::event;
  events_.Add(group.combo(), event::kComboSelectionChanged, event::kComboSelectionChanged,
              [&group](int, IHVFrame*, IZRData*) { group.OnDeviceSelChanged(); });
  events_.Add(group.test_button(), event::kClick, event::kClick,
              [&group](int, IHVFrame*, IZRData*) { group.SendTest(); });
  // Movement updates the icon alone; the volume is committed on release, further down.
  events_.Add(group.slider(), event::kSliderMoved, event::kSliderMoved,
              [&group](int, IHVFrame*, IZRData*) { group.UpdateVolumeIcon(-1); });
  for (IHVFrame* element :
       {static_cast<IHVFrame*>(group.combo()), static_cast<IHVFrame*>(group.test_button()),
        static_cast<IHVFrame*>(group.slider())}) {
    if (!element) continue;
    messages_.AddForSender(element, hv::MessageId::kPointerEnter,
                           [this, element](hv::Message&) { OnPointerEnter(element); });
    messages_.AddForSender(element, hv::MessageId::kPointerLeave,
                           [this](hv::Message&) { HideTipsBubble(); });
    // A release over any of these controls commits both groups, so a drag that ends over a control
    // other than its slider still has its volume committed.
    messages_.AddForSender(element, hv::MessageId::kLeftUp, [this](hv::Message&) {
      microphone_.CommitVolume();
      speaker_.CommitVolume();
    });
  }
}

// An id of 0 marks a separator. Switch rows and level rows share kRow, so a recycled frame of that
// type may be of either kind.
int SettingAudioView::GetItemType(int index) {
  if (index < 0 || index >= GetItemCount()) return kRow;
  return rows_[index].id == 0 ? kSeparator : kRow;
}

ATL::CComPtr<IHVFrame> SettingAudioView::GetItemFrame(const uikit::ItemRequest& request) {
  if (request.index < 0 || request.index >= GetItemCount()) return nullptr;
  // A copy, so filling the frame does not depend on rows_ staying unchanged meanwhile.
  const AudioSettingRow row = rows_[request.index];
  // The order of the tests matters: a row that is no switch becomes a separator whatever levels it
  // has, and a row with levels becomes a combo box rather than a switch.
  if (!row.is_switch) return ATL::CComPtr<IHVFrame>(request.ReuseOrLoad(kSeparatorSkin).Get());
  if (!row.levels.empty()) return MakeComboRow(request, row);
  return ATL::CComPtr<IHVFrame>(
      FillSwitchRow(request, this, {row.name, row.desc, row.hover_tips, row.checked, row.enabled})
          .Get());
}

ATL::CComPtr<IHVFrame> SettingAudioView::MakeComboRow(const uikit::ItemRequest& request,
                                                      const AudioSettingRow& row) {
  // A recycled frame of the other kind fails this query and a new item is made instead. That needs
  // a parent; without one the row gets no frame.
  const auto recycled = ATL::QueryAs<IMeetingSettingComboBoxItem>(request.recycled);
  ATL::CComPtr<IMeetingSettingComboBoxItem> item =
      recycled ? ATL::CComPtr<IMeetingSettingComboBoxItem>(recycled.Get())
               : (request.parent ? CreateMeetingSettingComboBoxItem(request.parent) : nullptr);
  if (!item) return nullptr;
  item->SetEventSink(this);
  FillComboBoxItem(item, row);
  return ATL::CComPtr<IHVFrame>(item.Get());
}

// A reused row is refilled whenever its texts differ, even when the number of levels is the same.
void SettingAudioView::FillComboBoxItem(IMeetingSettingComboBoxItem* item,
                                        const AudioSettingRow& row) {
  const int count = static_cast<int>(row.levels.size());
  // The counts are compared first, so the loop never asks for an index that one of the two lists
  // lacks.
  bool same = item->GetItemCount() == count;
  for (int index = 0; same && index < count; ++index) {
    same = item->GetItemText(index) == row.levels[index].second;
  }
  if (!same) {
    item->ResetContent();
    for (const auto& [value, title] : row.levels) item->AddItem(title);
  }
  item->SetTitle(row.name);
  item->SetDesc(row.desc);
  item->SetComboEnabled(row.enabled);
  // SetCurSel takes a position, not a value: with the values 10, 20, 30 and a current level of 20
  // it gets 1.
  const auto chosen = std::ranges::find(row.levels, row.level, &std::pair<int, std::string>::first);
  item->SetCurSel(static_cast<int>(chosen - row.levels.begin()));
}

void SettingAudioView::OnItemsChanged(const Variant& items) {
  // Anything but an array leaves the old rows in place, while an empty array clears them.
  if (!items.IsArray()) return;
  rows_.clear();
  for (const Variant& item : items.AsArray()) rows_.push_back(ParseAudioSettingRow(item));
  // Before the frame is built, the list asks for the rows when it is made.
  if (root_frame()) NotifyDataChanged(true);
}

void SettingAudioView::OnPointerEnter(IHVFrame* element) {
  const std::wstring text = GetTipsText(element);
  // The slider is bound to this handler too, but GetTipsText has no text for it, so it ends here.
  if (text.empty() || !hv::helper::IsFrameWindowActive(main_wnd_)) return;
  ShowTipsBubble(text, element, {.only_in_foreground = true});
}

std::wstring SettingAudioView::GetTipsText(IHVFrame* element) const {
  for (const SettingAudioGroup* group : {&speaker_, &microphone_}) {
    if (element == static_cast<IHVFrame*>(group->test_button())) return group->test_tips();
    if (element == static_cast<IHVFrame*>(group->combo())) return group->combo_tips();
  }
  return {};
}

// The pointer leads into rows_ and is good only until the next OnItemsChanged, so callers use it
// at once. Of several rows with the same name, the first is found.
const AudioSettingRow* SettingAudioView::FindRow(const std::string& name) const {
  const auto found = std::ranges::find(rows_, name, &AudioSettingRow::name);
  return found == rows_.end() ? nullptr : &*found;
}
