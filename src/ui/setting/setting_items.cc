/*
 * Builds the rows of the settings lists from skins and passes what the user does in them to the
 * owning tab through a sink. A switch row reports the name it was last given, a combo row the text
 * of the chosen entry. Both controls can raise their events for changes made by code, so each row
 * holds a flag while it changes its own control and its handler returns early. FillSwitchRow
 * reuses a recycled row where it can and sets its content in an order that matters for the hover
 * tips.
 */
#include "ui/setting/setting_items.h"

#include "contract/red_dot.h"
#include "hv/events.h"
#include "hv/owned.h"
#include "ui/red_dot/common_red_dot_view.h"
#include "uikit/element/element_helpers.h"
#include "uikit/element/object_map.h"
#include "util/text.h"

REGISTER_CLASS(CMeetingSettingItem, IMeetingSettingItem::kClassId);
REGISTER_CLASS(CMeetingSettingComboBoxItem, IMeetingSettingComboBoxItem::kClassId);

namespace {

constexpr wchar_t kItemSkin[] = L"platformxtml:SettingWnd.xml|MeetingSettingItem";
constexpr wchar_t kVideoItemSkin[] = L"platformxtml:SettingWnd.xml|VideoSettingItem";
constexpr wchar_t kComboItemSkin[] = L"platformxtml:SettingWnd.xml|NoiseReduction";

// A description that comes and goes changes the row's height.
void SetDescription(IHVStatic* info, std::string_view text) {
  if (!info) return;
  info->SetHidden(text.empty());
  if (!text.empty()) info->SetText(util::Utf8ToUtf16(text));
}

}  // namespace

// Out of line, where the badge's class is whole.
CMeetingSettingItem::CMeetingSettingItem() = default;
CMeetingSettingItem::~CMeetingSettingItem() = default;

// Only the presence of the attributes counts here: they pick the skin and are not read. The
// children are looked up once, and the setters test each before use, so a skin may leave some out.
HRESULT CMeetingSettingItem::Create(IHVElement* parent, IZRData* attributes) {
  const HRESULT result = LoadSkin(attributes ? kVideoItemSkin : kItemSkin, parent);
  if (FAILED(result)) return result;
  title_ = FindChild<IHVStatic>(L"title");
  info_text_ = FindChild<IHVStatic>(L"InfoText");
  switch_ = FindChild<IHVCheckButton>(L"ButtonSwitch");
  line_ = FindChild<IHVFrame>(L"Line");
  tips_button_ = FindChild<IHVButton>(L"TipsButton");
  red_dot_frame_ = FindChild<IHVFrame>(L"RedDotFrame");
  events_.Add(switch_, hv::event::kCheckChanged, hv::event::kCheckChanged,
              [this](int, IHVFrame*, IZRData*) { OnSwitchClicked(); });
  events_.Add(tips_button_, hv::event::kPointerEnter, hv::event::kPointerEnter,
              [this](int, IHVFrame*, IZRData*) { OnTipsButtonHover(); });
  return S_OK;
}

// The listeners capture this row, so they go first. The badge is disposed before the base class
// tears down the row whose frame hosts it, and the exchange empties the member before Dispose
// runs.
void CMeetingSettingItem::FinalDestroy() {
  events_.Clear();
  if (red_dot_) std::exchange(red_dot_, nullptr)->Dispose();
  CustomControl::FinalDestroy();
}

// Shares name_ with SetSwitchText: whichever was called last decides the name that the sink
// receives.
void CMeetingSettingItem::SetTitle(std::string_view name) {
  name_ = name;
  if (title_) title_->SetText(util::Utf8ToUtf16(name));
}

void CMeetingSettingItem::SetSwitchText(std::string_view name) {
  name_ = name;
  if (switch_) switch_->SetText(util::Utf8ToUtf16(name));
}

void CMeetingSettingItem::SetDesc(std::string_view text) { SetDescription(info_text_, text); }

void CMeetingSettingItem::ShowLine(bool show) {
  if (line_) line_->SetHidden(!show);
}

void CMeetingSettingItem::SetChecked(bool checked) {
  if (!switch_) return;
  // The switch raises its event for a change from code too, which is not the user's.
  updating_ = true;
  switch_->SetChecked(checked);
  // The tips are copied at this moment, so a text given to SetHoverTips afterwards does not reach
  // the switch until the next call.
  switch_->SetToolTip(util::Utf8ToUtf16(hover_tips_));
  updating_ = false;
}

void CMeetingSettingItem::SetTitleOnly(bool title_only) {
  if (switch_) switch_->SetHidden(title_only);
  if (title_) title_->SetHidden(!title_only);
}

void CMeetingSettingItem::SetSwitchEnabled(bool enabled) {
  if (switch_) switch_->SetEnabled(enabled);
}

void CMeetingSettingItem::ShowTipsButton(bool show) {
  if (tips_button_) tips_button_->SetHidden(!show);
}

// To move a badge to another path, pass an empty one in between: "a" then "b" stays on "a", while
// "a", empty, "b" ends on "b".
void CMeetingSettingItem::SetRedDotPath(std::string_view path) {
  if (!red_dot_frame_) return;
  if (path.empty()) {
    red_dot_frame_->SetHidden(true);
    if (red_dot_) std::exchange(red_dot_, nullptr)->Dispose();
    return;
  }
  red_dot_frame_->SetHidden(false);
  if (red_dot_) return;
  red_dot_ = MakeView<CommonRedDotView>(orvane::GetAppViewModel(contract::red_dot::kModelId));
  red_dot_->Init({}, red_dot_frame_);
  red_dot_->SetPath(path);
}

void CMeetingSettingItem::OnSwitchClicked() {
  // Set while SetChecked runs: without this test, filling a row would look like a click and reach
  // both the badge and the tab.
  if (updating_) return;
  if (red_dot_) red_dot_->NotifyClicked();
  if (sink_) sink_->OnSettingItemClick(name_);
}

void CMeetingSettingItem::OnTipsButtonHover() {
  if (updating_ || !tips_button_) return;
  // Read when the pointer enters, so the button shows the latest tips even if they were set after
  // the row was made.
  tips_button_->SetToolTip(util::Utf8ToUtf16(hover_tips_));
}

HRESULT CMeetingSettingComboBoxItem::Create(IHVElement* parent, IZRData* /*attributes*/) {
  const HRESULT result = LoadSkin(kComboItemSkin, parent);
  if (FAILED(result)) return result;
  title_ = FindChild<IHVStatic>(L"NoiseRedutionTitle");
  info_text_ = FindChild<IHVStatic>(L"NoiseRedutionInfoText");
  combo_ = FindChild<IHVComboBox>(L"NoiseReductionList");
  // A skin without the combo box still gives a usable row with its title and description; the
  // combo methods then do nothing or return zero or an empty text.
  if (!combo_) return S_OK;
  // Done before the listener is added, so that this first selection is not reported as a choice.
  combo_->SetCurSel(0);
  // The owner enables it once it has its entries.
  combo_->SetEnabled(false);
  events_.Add(combo_, hv::event::kComboSelectionChanged, hv::event::kComboSelectionChanged,
              [this](int, IHVFrame*, IZRData*) { OnSelChanged(); });
  messages_.AddForSender(combo_, hv::MessageId::kLeftUp, &SwallowMessage);
  return S_OK;
}

void CMeetingSettingComboBoxItem::FinalDestroy() {
  events_.Clear();
  messages_.Clear();
  CustomControl::FinalDestroy();
}

void CMeetingSettingComboBoxItem::SetComboEnabled(bool enabled) {
  if (combo_) combo_->SetEnabled(enabled);
}

void CMeetingSettingComboBoxItem::SetComboToolTip(std::string_view text) {
  if (combo_ && !text.empty()) combo_->SetToolTip(util::Utf8ToUtf16(text));
}

void CMeetingSettingComboBoxItem::SetTitle(std::string_view text) {
  if (title_) title_->SetText(util::Utf8ToUtf16(text));
}

void CMeetingSettingComboBoxItem::SetDesc(std::string_view text) {
  SetDescription(info_text_, text);
}

void CMeetingSettingComboBoxItem::AddItem(std::string_view text) {
  if (combo_) combo_->AddItem(util::Utf8ToUtf16(text));
}

int CMeetingSettingComboBoxItem::GetItemCount() { return combo_ ? combo_->GetItemCount() : 0; }

std::string CMeetingSettingComboBoxItem::GetItemText(int index) {
  return combo_ ? util::Utf16ToUtf8(combo_->GetItemText(index)) : std::string();
}

void CMeetingSettingComboBoxItem::ResetContent() {
  if (combo_) combo_->ClearItems();
}

void CMeetingSettingComboBoxItem::SetCurSel(int index) {
  // Choosing the current entry again is no change. With entry 1 selected, SetCurSel(1) returns
  // here, while SetCurSel(2) lowers notify_ for the length of the call and OnSelChanged drops the
  // event.
  if (!combo_ || combo_->GetCurSel() == index) return;
  notify_ = false;
  combo_->SetCurSel(index);
  notify_ = true;
}

void CMeetingSettingComboBoxItem::OnSelChanged() {
  if (!notify_ || !combo_ || !sink_) return;
  // Reads the selection back from the control and reports its text, so entries with equal texts
  // look the same to the tab.
  sink_->OnComboBoxSelect(util::Utf16ToUtf8(combo_->GetItemText(combo_->GetCurSel())));
}

ATL::CComPtr<IMeetingSettingItem> CreateMeetingSettingItem(IHVElement* parent,
                                                           IZRData* attributes) {
  // The row is held by the owner object until Create has succeeded; only then does Release pass it
  // on to the caller.
  hv::Owned<CMeetingSettingItem> item(ATL::MakeObject<CMeetingSettingItem>());
  if (!item) return nullptr;
  if (FAILED(item.Get()->Create(parent, attributes))) return nullptr;
  return ATL::CComPtr<IMeetingSettingItem>(item.Release().Get());
}

ATL::CComPtr<IMeetingSettingItem> FillSwitchRow(const uikit::ItemRequest& request,
                                                IMeetingSettingEvent* sink,
                                                const SwitchRowContent& content,
                                                IZRData* attributes) {
  // The recycled frame may be of another kind. The query then yields null and a new row is made,
  // provided that the request has a parent.
  const auto recycled = ATL::QueryAs<IMeetingSettingItem>(request.recycled);
  ATL::CComPtr<IMeetingSettingItem> item;
  if (recycled) {
    item = recycled.Get();
  } else if (request.parent) {
    // The attributes matter only here: a recycled row keeps the skin it was created with.
    item = CreateMeetingSettingItem(request.parent, attributes);
  }
  if (!item) return nullptr;
  // Each property set from here on overwrites what a recycled row showed before. The badge, the
  // tips button and the title-only state are not touched, so a caller that uses them has to set
  // them itself.
  item->SetEventSink(sink);
  item->SetSwitchText(content.name);
  item->SetDesc(content.desc);
  // Must come before SetChecked, which copies the stored tips to the switch; the other way round,
  // a recycled row would show the tips of its former content.
  item->SetHoverTips(content.hover_tips);
  item->SetChecked(content.checked);
  item->ShowLine(false);
  item->SetSwitchEnabled(content.enabled);
  return item;
}

ATL::CComPtr<IMeetingSettingComboBoxItem> CreateMeetingSettingComboBoxItem(IHVElement* parent) {
  return ATL::CComPtr<IMeetingSettingComboBoxItem>(
      CreateElement<CMeetingSettingComboBoxItem>(parent).Get());
}

void SwallowMessage(hv::Message& message) {
  message.handled = true;
  message.result = 0;
}
