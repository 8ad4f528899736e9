/*
 * Shows the general options as a list and sends the user's changes to the model as kChange actions
 * with the row's id. OnItemsChanged parses the model's items into rows_, and GetItemType and
 * GetItemFrame choose a row's frame by its id. The language and radio rows bind their listeners
 * while they are filled, and two flags keep that filling from being taken for a user's choice.
 * Handlers look their row up again in rows_ rather than hold on to it, since a new report replaces
 * the rows.
 */
#include "ui/setting/meeting/setting_meeting_view.h"

#include <algorithm>
#include <array>

#include "hv/events.h"
#include "ui/setting/setting_pages.h"
#include "ui/setting/setting_view.h"
#include "uikit/element/element_helpers.h"
#include "util/app_settings.h"
#include "util/app_system.h"
#include "util/text.h"

namespace {

using namespace contract::setting_meeting;

constexpr wchar_t kTabSkin[] = L"platformxtml:SettingWnd.xml|TabFrameMeeting";
constexpr wchar_t kLanguageSkin[] = L"platformxtml:SettingWnd.xml|MeetingLanguageSettingItem";
constexpr wchar_t kRadioSkin[] = L"platformxtml:SettingWnd.xml|MeetingSettingItemEx";
// A position here is also a position in radio_options: FillRadioItem labels the buttons by it, and
// OnRadioChanged turns a button's name back into it. A third option would have no button.
constexpr std::array<const wchar_t*, 2> kRadioButtons = {L"GRadioButton1", L"GRadioButton2"};

// Frames are reused only within a type.
enum ItemType { kSwitch = 0, kLanguage = 1, kRadio = 2, kWideSwitch = 3 };

const SettingPageRegistration kPage(contract::setting::Tab::kMeeting, [](SettingView& window,
                                                                         IHVFrame* container) {
  return window.CreateTabPage<SettingMeetingView>(kModelId, container);
});

}  // namespace

// The action names the row but carries no new checked state.
void SettingMeetingView::OnSettingItemClick(const std::string& name) {
  if (const MeetingSettingRow* row = FindRow(name))
    SendAction(Action::kChange, Variant::Object({{kId, row->id}}));
}

void SettingMeetingView::OnSettingItemSelect(const std::string& name, int index) {
  const MeetingSettingRow* row = FindRow(name);
  // Only the language row has languages, so for other rows this rejects whatever index comes. With
  // 3 languages, 0 to 2 pass.
  if (!row || index < 0 || index >= static_cast<int>(row->languages.size())) return;
  SendAction(Action::kChange,
             Variant::Object({{kId, row->id}, {kType, row->languages[index].type}}));
}

hv::Ref<IHVFrame> SettingMeetingView::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  CreateMainWnd(kTabSkin, host);
  if (const hv::Ref<IHVFrame> list = FindChildFrame(main_wnd_, L"ListViewFrame")) {
    CreateListView(list);
    // Items may have arrived before the frame was built, so the new list is told at once to ask
    // for its rows.
    NotifyDataChanged(true);
  }
  return main_wnd_;
}

void SettingMeetingView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kRestartRequired, &SettingMeetingView::OnRestartRequired);
  Subscribe(model, Property::kItems, &SettingMeetingView::OnItemsChanged);
  Subscribe(model, Property::kLanguage, &SettingMeetingView::OnLanguageChanged);
}

// FillLanguageItem and FillRadioItem add these listeners as their rows are filled, which is why no
// activation method pairs with this one.
void SettingMeetingView::OnDeactivate() {
  messages_.Clear();
  events_.Clear();
}

// Both kinds of switch are built by the same code in GetItemFrame, but separate types keep their
// frames from being exchanged. An index out of range counts as a plain switch.
int SettingMeetingView::GetItemType(int index) {
  if (index < 0 || index >= GetItemCount()) return kSwitch;
  switch (rows_[index].id) {
    case kLanguageRow:
      return kLanguage;
    case kRadioRow:
      return kRadio;
    case kWideSwitchRow:
      return kWideSwitch;
    default:
      return kSwitch;
  }
}

ATL::CComPtr<IHVFrame> SettingMeetingView::GetItemFrame(const uikit::ItemRequest& request) {
  if (request.index < 0 || request.index >= GetItemCount()) return nullptr;
  const MeetingSettingRow row = rows_[request.index];
  if (row.id == kRadioRow) {
    const hv::Ref<IHVFrame> frame = request.ReuseOrLoad(kRadioSkin);
    if (frame) FillRadioItem(frame, row);
    return ATL::CComPtr<IHVFrame>(frame.Get());
  }
  if (row.id == kLanguageRow) {
    // A reused row is filled again, or it would show the last list against this one's options.
    const hv::Ref<IHVFrame> frame = request.ReuseOrLoad(kLanguageSkin);
    if (frame) FillLanguageItem(frame, row);
    return ATL::CComPtr<IHVFrame>(frame.Get());
  }
  // Any other id is treated as a switch, the wide one included. A recycled frame that does not
  // offer IMeetingSettingItem is passed over, and a new item needs a parent.
  const auto item = ATL::QueryAs<IMeetingSettingItem>(request.recycled);
  ATL::CComPtr<IMeetingSettingItem> row_item =
      item ? ATL::CComPtr<IMeetingSettingItem>(item.Get())
           : (request.parent ? CreateMeetingSettingItem(request.parent) : nullptr);
  if (!row_item) return nullptr;
  // Set on recycled items as well as new ones: a recycled item still has the texts and states of
  // its former row.
  row_item->SetEventSink(this);
  row_item->SetSwitchText(row.name);
  row_item->SetDesc(row.desc);
  row_item->SetChecked(row.checked);
  row_item->ShowLine(false);
  row_item->SetSwitchEnabled(row.enabled);
  return ATL::CComPtr<IHVFrame>(row_item.Get());
}

void SettingMeetingView::OnItemsChanged(const Variant& items) {
  // A report that is not an array is ignored and the old rows stay.
  if (!items.IsArray()) return;
  rows_.clear();
  for (const Variant& item : items.AsArray()) {
    MeetingSettingRow row;
    row.name = item.GetStr(kName);
    row.desc = item.GetStr(kDesc);
    row.id = item.GetInt32(kId);
    // The id decides how the list under kList is read: the type of a language is a string, that of
    // a radio option an integer. So the id has to be parsed before the options.
    if (row.id == kLanguageRow) {
      for (const Variant& option : item[kList].AsArray()) {
        row.languages.push_back(
            {option.GetStr(kTitle), option.GetStr(kType), option.GetBool(kChecked)});
      }
    } else if (row.id == kRadioRow) {
      row.selected_type = item.GetInt32(kSelectedType);
      for (const Variant& option : item[kList].AsArray()) {
        row.radio_options.push_back({option.GetStr(kTitle), option.GetInt32(kType)});
      }
    }
    // An item without this key counts as enabled.
    row.enabled = item.GetBool(kEnable, true);
    row.checked = item.GetBool(kChecked);
    rows_.push_back(std::move(row));
  }
  // Before the frame is built, the list asks for the rows when it is made.
  if (root_frame()) NotifyDataChanged(false);
}

void SettingMeetingView::OnRestartRequired(const Variant& required) {
  // A report of false does nothing; just true ends the application.
  if (required.AsBool()) util::app::QuitForRestart();
}

void SettingMeetingView::OnLanguageChanged(const Variant& language) {
  // Anything but a string is dropped, so the stored language is not touched by it.
  if (!language.IsString()) return;
  util::app::SyncInstallTime();
  util::app::SetGloabalizationLanguage(language.AsStr());
}

void SettingMeetingView::FillLanguageItem(IHVFrame* frame, const MeetingSettingRow& row) {
  // Kept in a member because OnLanguageSelChanged reads the selection from it; it refers to the
  // combo box that was filled last.
  language_list_ = FindChildComboBox(frame, L"LanguageList");
  SetChildStaticText(frame, L"title", row.name);
  if (!language_list_) return;
  // A reused row's combo box is bound already.
  events_.RemoveElement(language_list_);
  messages_.RemoveFrame(language_list_);
  messages_.AddForSender(language_list_, hv::MessageId::kLeftUp, &SwallowMessage);
  events_.Add(language_list_, hv::event::kComboSelectionChanged, hv::event::kComboSelectionChanged,
              [this](int, IHVFrame*, IZRData*) { OnLanguageSelChanged(); });

  // Clearing, adding and selecting can raise the selection event bound above, and the flag makes
  // OnLanguageSelChanged ignore it. A return before the flag is set again would leave the user's
  // choices ignored as well.
  language_ready_ = false;
  language_list_->ClearItems();
  int selected = 0;
  for (size_t index = 0; index < row.languages.size(); ++index) {
    language_list_->AddItem(util::Utf8ToUtf16(row.languages[index].title));
    // With no language checked the first one is selected; with several, the last one wins: checked
    // at positions 1 and 2 gives 2.
    if (row.languages[index].checked) selected = static_cast<int>(index);
  }
  language_list_->SetCurSel(selected);
  language_ready_ = true;
}

void SettingMeetingView::OnLanguageSelChanged() {
  if (!language_ready_ || !language_list_) return;
  // The combo box was filled in the order of languages, so its position serves as the index into
  // that list.
  const int index = language_list_->GetCurSel();
  const MeetingSettingRow* row = FindRow(kLanguageRow);
  // The rows may have been replaced since the combo box was filled, so the index is tested against
  // the present list.
  if (!row || index < 0 || index >= static_cast<int>(row->languages.size())) return;
  SendAction(Action::kChange,
             Variant::Object({{kId, kLanguageRow}, {kType, row->languages[index].type}}));
}

void SettingMeetingView::FillRadioItem(IHVFrame* frame, const MeetingSettingRow& row) {
  const hv::Ref<IHVRadioGroup> group = FindChildRadioGroup(frame, L"GRadioGroup");
  if (group) {
    // A reused frame's group may be bound already; without the removal, one choice could be sent
    // twice.
    events_.RemoveElement(group);
    events_.Add(group, hv::event::kRadioSelectionChanged, hv::event::kRadioSelectionChanged,
                [this](int, IHVFrame*, IZRData* event) { OnRadioChanged(event); });
  }
  // Raised before SelectButton, whose event could otherwise go to the model as a change by the
  // user. It has to be lowered again on every way out of this method.
  radio_filling_ = true;
  FindChildFrame(frame, L"Line")->SetHidden(true);
  SetChildStaticText(frame, L"InfoText", row.name);
  for (size_t index = 0; index < kRadioButtons.size(); ++index) {
    const hv::Ref<IHVCheckButton> button = FindChildCheckButton(frame, kRadioButtons[index]);
    if (!button) continue;
    // A missing option leaves its button without a label, and choosing it sends nothing.
    const bool has_option = index < row.radio_options.size();
    button->SetText(has_option ? util::Utf8ToUtf16(row.radio_options[index].title) : L"");
    // With option types 4 and 7 and a selected_type of 7, the second button is selected.
    if (group && has_option && row.radio_options[index].type == row.selected_type) {
      group->SelectButton(button);
    }
  }
  radio_filling_ = false;
}

void SettingMeetingView::OnRadioChanged(IZRData* event) {
  if (radio_filling_ || !event) return;
  // The event identifies the button by its element name, which the loop below turns into an
  // option's position.
  const std::wstring name = event->GetString(L"strName");
  const MeetingSettingRow* row = FindRow(kRadioRow);
  if (name.empty() || !row) return;
  for (size_t index = 0; index < kRadioButtons.size(); ++index) {
    if (name != kRadioButtons[index]) continue;
    if (index >= row->radio_options.size()) return;
    SendAction(Action::kChange, Variant::Object({{kId, kRadioRow},
                                                 {kSelectedType, row->radio_options[index].type}}));
    return;
  }
}

// Used for the rows whose id is fixed in the contract. The pointer leads into rows_, so it must
// not be kept past the next report.
const SettingMeetingView::MeetingSettingRow* SettingMeetingView::FindRow(int id) const {
  const auto found = std::ranges::find(rows_, id, &MeetingSettingRow::id);
  return found == rows_.end() ? nullptr : &*found;
}

// Switch events carry just a name, hence this second lookup; rows that share a name would resolve
// to the first.
const SettingMeetingView::MeetingSettingRow* SettingMeetingView::FindRow(
    const std::string& name) const {
  const auto found = std::ranges::find(rows_, name, &MeetingSettingRow::name);
  return found == rows_.end() ? nullptr : &*found;
}
