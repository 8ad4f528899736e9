/*
 * Lets the schedule form list a meeting's interpreters, with a country code, a phone number and a
 * from- and to-language in a row. The model's section rebuilds the rows, the user edits them in
 * place, and CompleteRequest reads them back from the frames, which are the only store of what was
 * entered. rows_ and row_errors_ match by index and have to change together. One area-code list
 * and one language list serve all rows; current_phone_edit_ and current_language_button_ remember
 * whose answer is awaited. Losing the focus runs the checks that set a row's flags and error text.
 */
#include "ui/schedule/form/interpretation/schedule_interpretation_section.h"

#include <algorithm>
#include <utility>

#include "basalt/i18n.h"
#include "contract/country_search.h"
#include "contract/interpretation.h"
#include "hv/dpi.h"
#include "hv/edit.h"
#include "hv/text.h"
#include "ui/inmeeting/simultaneous/area_code_list_view.h"
#include "ui/inmeeting/simultaneous/simultaneous_language_list_view.h"
#include "ui/schedule/form/schedule_meeting_view.h"
#include "uikit/helper/hv_helper_func.h"
#include "util/app_text.h"
#include "util/log.h"
#include "util/text.h"

using namespace contract::schedule_form;
using framework::Variant;
namespace country = contract::country_search;

namespace {

constexpr wchar_t kRowSkin[] = L"platformxtml:ScheduleFormInterpretation.xml|SimListItem";
constexpr wchar_t kAreaCode[] = L"SimAreaCode";
constexpr wchar_t kPhoneEdit[] = L"SimultaneousEdit";
constexpr wchar_t kErrorText[] = L"PhoneErrorStatic";
constexpr wchar_t kFromButton[] = L"FromLangBtn";
constexpr wchar_t kToButton[] = L"ToLangBtn";
constexpr wchar_t kFromStatic[] = L"FromLangStatic";
constexpr wchar_t kToStatic[] = L"ToLangStatic";

constexpr wchar_t kBorderNormal[] = L"frame-border-normal";
constexpr wchar_t kBorderFocus[] = L"frame-border-focus";
constexpr wchar_t kBorderDanger[] = L"frame-border-danger";

constexpr int kPopupOffset = 5;  // The pop-ups lie a little left of what they serve.
constexpr char kLimitFreeFallbackColor[] = "#ffffff";

// A language that a static shows, in the data bag that it carries.
constexpr wchar_t kBagIdentifier[] = L"identifier";
constexpr wchar_t kBagLanguage[] = L"language";

// The static is both display and store: the name is what the user sees, while the bag is what
// LanguageOf and ShownLanguage read back. OnLanguageChosen passes a language button as `row`,
// which works because the static lies inside it.
void ShowLanguage(IHVFrame* row, const wchar_t* name, const Variant& language) {
  const auto text = FindChildStatic(row, name);
  if (!text) return;
  text->SetText(language.GetWStr(kLanguageName));
  const auto bag = Util::Data::CreateZRData();
  bag->SetInt64(kBagIdentifier, language.GetInt64(kIdentifier));
  bag->SetString(kBagLanguage, language.GetWStr(kLanguage));
  text->SetData(bag);
  text->SetEnabled(true);
}

// {kLanguage, kIdentifier} of what the static shows; empty and 0 when it shows none.
Variant LanguageOf(IHVFrame* row, const wchar_t* name) {
  const auto text = FindChildStatic(row, name);
  IZRData* const bag = text ? text->GetData() : nullptr;
  // A side without a chosen language gives an empty language and identifier 0, so a member still
  // lists both sides in order.
  return Variant::Object(
      {{kLanguage, bag ? util::Utf16ToUtf8(bag->GetString(kBagLanguage)) : std::string()},
       {kIdentifier, bag ? bag->GetInt64(kBagIdentifier) : int64_t{0}}});
}

std::string EditText(IHVFrame* row, const wchar_t* name) { return GetChildEditText(row, name); }

POINT GetPopupAnchorBelowFrame(IHVFrame* anchor) {
  // Has to stay in scope until the rectangle is read. A frame with left 300 and bottom 240 then
  // gives the point 295, 240.
  const CDPIScaleIgnoreHelper device_pixels;
  const RECT rect = anchor->GetScreenRect();
  return {rect.left - kPopupOffset, rect.bottom};
}

}  // namespace

std::map<int, ScheduleInterpretationSection::SimultaneousRowError> RemoveRowError(
    std::map<int, ScheduleInterpretationSection::SimultaneousRowError> errors, int index) {
  // Rows before the index keep their key and those behind move down by one. With errors at 0, 1
  // and 2, removing row 1 leaves the first at 0 and brings the third to 1. The removed row's own
  // entry is dropped.
  std::map<int, ScheduleInterpretationSection::SimultaneousRowError> moved;
  for (const auto& [row, error] : errors) {
    if (row < index) moved[row] = error;
    if (row > index) moved[row - 1] = error;
  }
  return moved;
}

ScheduleInterpretationSection::ScheduleInterpretationSection(ScheduleMeetingView& form)
    : ScheduleFormSection(form) {}

ScheduleInterpretationSection::~ScheduleInterpretationSection() = default;

void ScheduleInterpretationSection::SubscribeProperties(Model* model) {
  form().SubscribeProperty(model, Property::kInterpretation,
                           [this](const Variant& section) { OnSimultaneousUpdated(section); });
  form().SubscribeProperty(model, Property::kInterpreters,
                           [this](const Variant& result) { OnSimultaneousCheckResult(result); });
  form().SubscribeProperty(model, Property::kInterpretationTip,
                           [this](const Variant& tips) { OnSimTipsUpdated(tips); });
}

void ScheduleInterpretationSection::BuildFrame() {
  // May be null when the form lacks the element; filling from the model and adding an empty row
  // both test for that.
  list_ = form().FindElement(L"SimultaneousList");
}

void ScheduleInterpretationSection::OnActivate() {
  // The new row is appended last, so scrolling to the end after adding brings it into view.
  form().OnElementEvent(L"AddSimultaneousBtn", hv::event::kClick, [this] {
    AddEmptySimultaneousRow();
    form().ScrollToEnd();
  });
  form().OnElementEvent(L"SimultaneousBtn", hv::event::kClick,
                        [this] { OnSimultaneousBtnClick(); });
}

// The rows go with the form. The area-code list is made again when a check needs it.
void ScheduleInterpretationSection::OnDeactivate() {
  // The language list goes before the rows, since current_language_button_ points into one of
  // them. ClearSimultaneousList drops current_phone_edit_ in the same way.
  language_list_view_.Reset();
  current_language_button_ = nullptr;
  ClearSimultaneousList();
}

// The owner is forgotten together with its list, so EnsureAreaCodeListView starts afresh for
// whichever edit asks next. The rows and their marks stay.
void ScheduleInterpretationSection::ClosePopups(IHVElement* /*target*/) {
  language_list_view_.Reset();
  area_code_list_view_.Reset();
  area_code_owner_ = nullptr;
}

void ScheduleInterpretationSection::CompleteRequest(Variant& request) {
  // The rows are sent whether or not the section's check button is ticked; the list itself says
  // nothing of that state.
  request.Set(kSiMemberList, GetMemberList());
}

bool ScheduleInterpretationSection::OnViewEvent(AppBaseView* /*sender*/, ViewEvent event,
                                                const Variant& argument, Variant* /*reply*/) {
  // True means that the event was one of this section's, even if no row was left to take the
  // answer.
  if (event.Is(SimultaneousLanguageListView::Event::kChosen)) {
    OnLanguageChosen(argument);
    return true;
  }
  if (event.Is(AreaCodeListView::Event::kChosen)) {
    OnAreaCodeChosen(argument);
    return true;
  }
  if (event.Is(ScheduleMeetingView::Event::kCountryCodeChecked)) {
    // The answer names no row, so it is laid to the one whose area-code list was opened last. An
    // empty kShowCode means that the code was refused, as in CheckAreaCode.
    const int index = IndexOfRowWith(kPhoneEdit, current_phone_edit_);
    if (index >= 0 && argument.GetStr(country::kShowCode).empty())
      ShowRowError(index, argument.GetWStr(country::kCountryCodeErrorTip));
    return true;
  }
  return false;
}

void ScheduleInterpretationSection::OnSimultaneousBtnClick() {
  // Only hides or shows the area; the rows stay, so unticking and ticking again brings back what
  // was typed.
  hv::helper::SetChildHidden(form().form_frame(), L"SimEnable",
                             !form().GetFlagByCheckButton(L"SimultaneousBtn"));
}

// ---- From the model ---------------------------------------------------------------------------

void ScheduleInterpretationSection::OnSimultaneousUpdated(const Variant& section) {
  if (!section.IsObject() || !list_) return;
  IHVFrame* const root = form().form_frame();
  SetChildStaticTextFromVariant(root, section, L"SimultaneousStatic", kTitle);
  const bool enabled = section.GetBool(kCheckboxEnable);
  form().SetCheckButtonChecked(L"SimultaneousBtn", enabled);
  SetChildCheckButtonTextFromVariant(root, section, L"SimultaneousBtn", kCheckboxTitle);
  const auto frame = form().FindElement(L"Simultaneous");
  // Two separate flags: this one shows or hides the whole section, while kCheckboxEnable ticks the
  // button and opens the area below it.
  const bool shown = section.GetBool(kShowMeetingSimultaneous);
  if (frame) frame->SetHidden(!shown);
  if (frame && shown) {
    hv::helper::SetChildHidden(frame, L"limitFrame", !section.GetBool(kShowLimitFreeIcon));
    SetChildStaticTextFromVariant(frame, section, L"limitText", kLimitFreeTips);
    SetChildStaticTextColor(
        frame, L"limitText",
        util::app::ColorFromUtf8(section.GetStr(kLimitFreeTipsColor), kLimitFreeFallbackColor));
  }
  SetChildButtonTextFromVariant(root, section, L"AddSimultaneousBtn", kAddTitle);
  // Follows the same flag as the check button above, so the two agree without a click having to
  // happen.
  hv::helper::SetChildHidden(root, L"SimEnable", !enabled);

  const Variant members = section[kMemberList];
  // The model's list replaces the rows outright: typed text, flags and marks of the old rows go
  // with their frames.
  ClearSimultaneousList();
  for (const Variant& entry : members.AsArray()) AddSimultaneousRow(entry);
}

// Marks what the model refused in each row; the rows' own flags stay as the checks set them.
void ScheduleInterpretationSection::OnSimultaneousCheckResult(const Variant& result) {
  if (!result.IsObject()) return;
  const auto& entries = result[kMemberList].AsArray();
  // Entries are matched to rows by position, in the order that GetMemberList wrote them. The
  // counts may differ by now: with 3 entries and 2 rows, the third entry is ignored.
  for (size_t i = 0; i < std::min(entries.size(), rows_.size()); ++i) {
    const Variant& error = entries[i][kError];
    const int64_t code = error.GetInt64(kErrorCode);
    // The code is tested bit by bit and the first match wins, so a refused number hides a refused
    // language in the same row. A code with none of these bits marks nothing and leaves earlier
    // marks alone.
    if (code & kNumberRefused) {
      ShowRowError(static_cast<int>(i), error.GetWStr(kErrorMessage));
    } else if (code & kFromLanguageRefused) {
      FindChildFrame(rows_[i], kFromButton)->SetStyle(kBorderDanger);
    } else if (code & kToLanguageRefused) {
      FindChildFrame(rows_[i], kToButton)->SetStyle(kBorderDanger);
    }
  }
}

void ScheduleInterpretationSection::OnSimTipsUpdated(const Variant& tips) {
  if (!tips.IsObject()) return;
  // A missing flag counts as false and hides the bubble.
  if (!tips.GetBool(kIsShowSiTips, false)) return form().HideTipsBubble();
  form().ShowTipsBubble(tips.GetWStr(kSiTipsText), form().FindElement(L"SimTipBtn"), {.up = true});
}

// ---- Rows -------------------------------------------------------------------------------------

hv::Ref<IHVFrame> ScheduleInterpretationSection::CreateRow() {
  // The row is in the list's frame and bound to its events, but it is not yet in rows_: until
  // AppendRow, the index lookups give -1 for it. Null when the skin could not be built.
  const hv::Ref<IHVFrame> row = CreateHVFrameByXtml(kRowSkin, list_);
  if (row) BindRow(row);
  return row;
}

void ScheduleInterpretationSection::AddSimultaneousRow(const Variant& entry) {
  const hv::Ref<IHVFrame> row = CreateRow();
  if (!row) return;
  // Filled before AppendRow on purpose of order: should setting the number raise a text change,
  // OnPhoneTyped finds no index for the row and returns.
  SetChildEditTextFromVariant(row, entry, kAreaCode, kPhoneArea);
  SetChildEditTextFromVariant(row, entry, kPhoneEdit, kPhoneNo);
  const auto& languages = entry[kLanguageList].AsArray();
  // The first entry is the from-language and the second the to-language. A list of one leaves the
  // to side unset, and a longer one is cut at two.
  if (languages.size() > 0) ShowLanguage(row, kFromStatic, languages[0]);
  if (languages.size() > 1) ShowLanguage(row, kToStatic, languages[1]);
  AppendRow(row);
}

// The new row takes the account's country code and the first language as its from-language.
void ScheduleInterpretationSection::AddEmptySimultaneousRow() {
  // The limit holds here as well as in the disabled button; rows that come from the model are not
  // counted against it.
  if (!list_ || rows_.size() >= kMaxRows) return;
  const hv::Ref<IHVFrame> row = CreateRow();
  if (!row) return;
  // The row has no index yet, so gaining the focus only changes its border. An edit of another row
  // that loses the focus by this is checked as usual.
  FindChildFrame(row, kPhoneEdit)->SetFocus();
  EnsureAreaCodeListView(FindChildEdit(row, kAreaCode)).SendAction(country::Action::kLoad);
  AppendRow(row);
  // OnLanguageChosen writes to this button and drops a choice when it is null. It is therefore set
  // before the selection and cleared after it, so that a later choice does not land in this row by
  // accident.
  current_language_button_ = FindChildFrame(row, kFromButton);
  EnsureLanguageListView().SelectFirstItem();
  current_language_button_ = nullptr;
}

void ScheduleInterpretationSection::AppendRow(IHVFrame* row) {
  rows_.emplace_back(row);
  // Gives the row clean flags under its index: the third row, with size 3, gets key 2. SetRowError
  // ignores a row without such an entry, and GetItemError logs an error for it.
  row_errors_[static_cast<int>(rows_.size()) - 1] = {};
  RowsChanged();
}

void ScheduleInterpretationSection::BindRow(IHVFrame* row) {
  ScheduleMeetingView& f = form();
  for (const wchar_t* name : {kAreaCode, kPhoneEdit}) {
    // The handlers hold the frame and not an index, because deleting a row shifts the indexes of
    // those behind it. The index is looked up when the event comes.
    const hv::Ref<IHVFrame> edit = FindChildFrame(row, name);
    f.OnElementEvent(edit.Get(), hv::event::kFocusChanged,
                     [this, edit](IZRData* data) { OnEditFocusChanged(edit, data); });
  }
  const hv::Ref<IHVFrame> phone = FindChildFrame(row, kPhoneEdit);
  // Tab reads the row as it is shown: the code that lies inside the number's field comes first.
  phone->SetTabStopBefore(FindChildFrame(row, L"SimPhoneTabStop"));
  f.OnElementEvent(phone.Get(), hv::event::kTextChanged, [this, phone] { OnPhoneTyped(phone); });
  for (const bool from : {true, false}) {
    const hv::Ref<IHVFrame> button = FindChildFrame(row, from ? kFromButton : kToButton);
    f.OnElementEvent(button.Get(), hv::event::kClick,
                     [this, button, from] { OnLanguageButtonClick(button, from); });
    // Lets the button act as a choice box over the shared language list. Both the chosen position
    // and the count go through LanguageListFor first, since the list may last have served another
    // row or side.
    language_boxes_.Attach(
        button,
        {.chosen =
             [this, button, from] {
               return LanguageListFor(button, from).IndexOf(ShownLanguage(button, from));
             },
         .count = [this, button, from] { return LanguageListFor(button, from).ShownCount(); },
         .choose =
             [this, button](int index) {
               // SelectItem names no button, so the target for OnLanguageChosen has to be set
               // before it.
               current_language_button_ = button;
               EnsureLanguageListView().SelectItem(index);
             },
         .open = [this, button, from] { OnLanguageButtonClick(button, from); }});
  }
  const hv::Ref<IHVFrame> remove = FindChildFrame(row, L"DelTranslatorBtn");
  f.OnElementEvent(remove.Get(), hv::event::kClick,
                   [this, remove] { OnDelTranslatorClick(remove); });
}

void ScheduleInterpretationSection::ClearSimultaneousList() {
  // rows_ is emptied before the frames are removed, so an event raised by the removal, such as a
  // lost focus, finds no row to check.
  for (const hv::Ref<IHVFrame>& row : std::exchange(rows_, {})) hv::helper::RemoveFrame(row);
  row_errors_.clear();
  current_phone_edit_ = nullptr;
  RowsChanged();
}

// Each row keeps its own flags: those of the rows behind move down with them.
void ScheduleInterpretationSection::OnDelTranslatorClick(IHVFrame* button) {
  const int index = IndexOfRowWith(L"DelTranslatorBtn", button);
  if (index >= 0) {
    const hv::Ref<IHVFrame> row = rows_[index];
    // Drops the remembered edit if it is in this row, so a country picked later is not written to
    // a row that is gone.
    if (current_phone_edit_ && FindChildFrame(row, kPhoneEdit) == current_phone_edit_)
      current_phone_edit_ = nullptr;
    // The open language list serves a button of this row, so it closes too. A list opened for
    // another row stays.
    if (current_language_button_ && hv::helper::IsDescendantFrame(current_language_button_, row)) {
      language_list_view_.Reset();
      current_language_button_ = nullptr;
    }
    // Rows and flags shift together: of 4 rows, deleting index 1 moves the last from 3 to 2, and
    // its flags move to key 2 with it. The frame goes last, held until then by the local
    // reference.
    rows_.erase(rows_.begin() + index);
    row_errors_ = RemoveRowError(std::move(row_errors_), index);
    hv::helper::RemoveFrame(row);
  }
  RowsChanged();
}

void ScheduleInterpretationSection::RowsChanged() {
  // Runs after rows_ has changed, as both steps read its size: one sets the add button and the
  // limit hint, the other the titles.
  UpdateAddSimultaneousState();
  RenumberTranslators();
}

void ScheduleInterpretationSection::UpdateAddSimultaneousState() {
  // At kMaxRows the add button is disabled and the hint shown; deleting a row reverses both.
  const bool full = rows_.size() >= kMaxRows;
  hv::helper::SetChildEnabled(form().form_frame(), L"AddSimultaneousBtn", !full);
  hv::helper::SetChildHidden(form().form_frame(), L"MaxTips", !full);
}

void ScheduleInterpretationSection::RenumberTranslators() {
  const std::wstring title = ZRLoadString(L"IDS_SIM_TRANSLATOR");
  // Titles count from 1, so the row at index 0 reads 1. After the first of three rows is deleted,
  // the other two become 1 and 2.
  for (size_t i = 0; i < rows_.size(); ++i) {
    FindChildStatic(rows_[i], L"TranslatorTitle")->SetText(title + std::to_wstring(i + 1));
  }
}

int ScheduleInterpretationSection::IndexOfRow(IHVFrame* row) const {
  const auto found = std::ranges::find(rows_, row, [](const auto& one) { return one.Get(); });
  return found == rows_.end() ? -1 : static_cast<int>(found - rows_.begin());
}

int ScheduleInterpretationSection::IndexOfRowWith(std::wstring_view name,
                                                  IHVElement* element) const {
  // Callers may pass a remembered frame that has been cleared; null gives -1 like an unknown
  // element.
  if (!element) return -1;
  for (size_t i = 0; i < rows_.size(); ++i) {
    // The element has to be the named child itself; a frame nested inside that child does not
    // match.
    if (hv::helper::IsSameFrame(FindChildFrame(rows_[i], name), element))
      return static_cast<int>(i);
  }
  return -1;
}

ScheduleInterpretationSection::SimultaneousRowError ScheduleInterpretationSection::GetItemError(
    IHVFrame* row) const {
  const int index = IndexOfRow(row);
  const auto found = row_errors_.find(index);
  // A row outside rows_, or one without an entry, is logged and treated as free of errors.
  if (index < 0 || found == row_errors_.end()) {
    ORVANE_LOG(Error) << "an error occurred.";
    return {};
  }
  return found->second;
}

Variant ScheduleInterpretationSection::GetMemberList() const {
  auto members = Variant::Array();
  for (size_t i = 0; i < rows_.size(); ++i) {
    IHVFrame* const row = rows_[i];
    // Read straight from the frames, so the request holds what the user sees at this moment. The
    // languages go from-side first, the order in which AddSimultaneousRow expects them.
    auto member = Variant::Object({{kPhoneNo, EditText(row, kPhoneEdit)},
                                   {kPhoneArea, EditText(row, kAreaCode)},
                                   {kLanguageList, Variant::Array({LanguageOf(row, kFromStatic),
                                                                   LanguageOf(row, kToStatic)})}});
    const auto found = row_errors_.find(static_cast<int>(i));
    // Only the flags of the local checks count here. A flagged row carries the same code, 1,
    // whichever flag is set, and the message is the text of its error static.
    if (found != row_errors_.end() && found->second.any()) {
      const auto text = FindChildStatic(row, kErrorText);
      member.Set(kError, Variant::Object({{kErrorCode, 1},
                                          {kErrorMessage, text ? util::Utf16ToUtf8(text->GetText())
                                                               : std::string()}}));
    }
    members.Append(std::move(member));
  }
  return members;
}

// ---- The user ---------------------------------------------------------------------------------

// A code edit lies inside the number's field, whose border shows the focus for both.
void ScheduleInterpretationSection::OnEditFocusChanged(IHVFrame* edit, IZRData* data) {
  const bool focused = data->GetBool(L"bFocus");
  IHVFrame* target = edit;
  // At most one of the two lookups finds a row. For an edit in no row both give -1, and only the
  // border changes.
  const int code_row = IndexOfRowWith(kAreaCode, edit);
  const int phone_row = IndexOfRowWith(kPhoneEdit, edit);
  if (code_row >= 0) {
    target = FindChildFrame(rows_[code_row], kPhoneEdit);
    if (focused) {
      ShowAreaCodeList(rows_[code_row]);
    } else {
      // The list serves the field that has the keyboard; a click in it leaves the keyboard there.
      if (area_code_list_view_.HasFrame()) area_code_list_view_->Hide();
      CheckAreaCode(code_row);
    }
  } else if (phone_row >= 0 && !focused) {
    CheckPhoneNumber(phone_row);
  }
  if (target) target->SetStyle(focused ? kBorderFocus : kBorderNormal);
}

void ScheduleInterpretationSection::ShowAreaCodeList(IHVFrame* row) {
  const hv::Ref<IHVFrame> anchor = FindChildFrame(row, kPhoneEdit);
  if (!anchor) return;
  const POINT at = GetPopupAnchorBelowFrame(anchor);
  // Remembers the row for the answer: OnAreaCodeChosen and the country check both find their row
  // through this edit.
  current_phone_edit_ = anchor;
  AreaCodeListView& list = EnsureAreaCodeListView(FindChildEdit(row, kAreaCode));
  list.SetPosition(at.x, at.y);
  list.Show();
}

// The code goes into the row that the list was opened for, which then takes the keyboard.
void ScheduleInterpretationSection::OnAreaCodeChosen(const Variant& country) {
  if (!current_phone_edit_) return;
  const int index = IndexOfRowWith(kPhoneEdit, current_phone_edit_);
  if (index >= 0) {
    // The code is written before the focus moves on. If the code edit had the keyboard, losing it
    // runs CheckAreaCode, which then reads the new code.
    FindChildEdit(rows_[index], kAreaCode)->SetText(country.GetWStr(country::kCountryCode));
  }
  current_phone_edit_->SetFocus();
}

// The list leaves out the language on the row's other side.
void ScheduleInterpretationSection::OnLanguageButtonClick(IHVFrame* button, bool from) {
  const int index = IndexOfRowWith(from ? kFromButton : kToButton, button);
  if (index < 0) return;
  ShowLanguageList(button, LeftOutBeside(index, from), ShownLanguage(button, from));
}

// What the row's other side shows, which this side's list leaves out.
Variant ScheduleInterpretationSection::LeftOutBeside(int row, bool from) const {
  // Looks at the opposite side: for the from button it reads the to static. If that holds
  // identifier 7, the from list omits 7; if it holds none, the empty object leaves nothing out.
  // `row` has to be a valid index.
  const auto other = FindChildStatic(rows_[row], from ? kToStatic : kFromStatic);
  IZRData* const bag = other ? other->GetData() : nullptr;
  return bag ? Variant::Object({{kIdentifier, bag->GetInt64(kBagIdentifier)}}) : Variant::Object();
}

int64_t ScheduleInterpretationSection::ShownLanguage(IHVFrame* button, bool from) {
  // The static is searched inside the button, and 0 stands for no language chosen yet.
  const auto text = FindOptionalChild<IHVStatic>(button, from ? kFromStatic : kToStatic);
  IZRData* const bag = text ? text->GetData() : nullptr;
  return bag ? bag->GetInt64(kBagIdentifier) : 0;
}

SimultaneousLanguageListView& ScheduleInterpretationSection::LanguageListFor(IHVFrame* button,
                                                                             bool from) {
  SimultaneousLanguageListView& list = EnsureLanguageListView();
  const int index = IndexOfRowWith(from ? kFromButton : kToButton, button);
  // Set on each call, because the one list is shared and positions depend on what is left out. A
  // button that is in no row gets the full list.
  list.LeaveOut(index >= 0 ? LeftOutBeside(index, from) : Variant::Object());
  return list;
}

void ScheduleInterpretationSection::ShowLanguageList(IHVFrame* button, const Variant& left_out,
                                                     int64_t chosen) {
  const POINT at = GetPopupAnchorBelowFrame(button);
  // Set before the list is shown, so that a choice made in it has a target.
  current_language_button_ = button;
  SimultaneousLanguageListView& list = EnsureLanguageListView();
  list.SetPosition(at.x, at.y);
  list.Show(left_out, chosen);
}

void ScheduleInterpretationSection::OnLanguageChosen(const Variant& language) {
  if (!current_language_button_) return;
  // The side is told by which static the button contains, so no separate record of it is needed.
  // The skin has to keep each language static inside its own button.
  const bool from = FindOptionalChild<IHVStatic>(current_language_button_, kFromStatic) != nullptr;
  ShowLanguage(current_language_button_, from ? kFromStatic : kToStatic, language);
}

void ScheduleInterpretationSection::CheckAreaCode(int index) {
  // Null as the edit takes whatever list exists, so a check does not replace one that is serving a
  // row.
  const Variant result =
      EnsureAreaCodeListView(nullptr).CheckCountryCode(EditText(rows_[index], kAreaCode));
  const bool rejected = result.GetStr(country::kShowCode).empty();
  // The flag is set before the display is touched, because the two flags of a row share one error
  // text, which may go only when both are off.
  SetRowError(index, RowFlag::kAreaCode, rejected);
  if (rejected) return ShowRowError(index, result.GetWStr(country::kCountryCodeErrorTip));
  // A number rejected before keeps its error.
  if (!GetItemError(rows_[index]).phone_error) ClearRowError(index);
}

void ScheduleInterpretationSection::CheckPhoneNumber(int index) {
  IHVFrame* const row = rows_[index];
  const Variant result = EnsureAreaCodeListView(nullptr).CheckPhoneNumber(
      EditText(row, kAreaCode), EditText(row, kPhoneEdit));
  // A result without an error code is no verdict: flags, text and border stay as they were.
  if (!result.IsObject() || !result.Has(country::kErrorCode)) return;
  if (result.GetInt64(country::kErrorCode) != 0) {
    // The flag is set even if no message came with the error, so the row is still sent with an
    // error.
    SetRowError(index, RowFlag::kPhone, true);
    if (result.Has(country::kErrorMessage))
      ShowRowError(index, result.GetWStr(country::kErrorMessage));
    return;
  }
  SetRowError(index, RowFlag::kPhone, false);
  // A good number does not clear the text while the country code is still refused.
  if (!GetItemError(rows_[index]).area_code_error) ClearRowError(index);
}

// A row's error goes as soon as its number is mended; a number still being typed shows no new one.
void ScheduleInterpretationSection::OnPhoneTyped(IHVFrame* edit) {
  const int index = IndexOfRowWith(kPhoneEdit, edit);
  if (index < 0) return;
  IHVFrame* const row = rows_[index];
  const auto error = FindChildStatic(row, kErrorText);
  // Nothing to do unless an error shows, and a refused country code cannot be mended by typing a
  // number.
  if (!error || error->IsHidden() || GetItemError(row).area_code_error) return;
  const Variant result = EnsureAreaCodeListView(nullptr).CheckPhoneNumber(
      EditText(row, kAreaCode), EditText(row, kPhoneEdit));
  // A missing code reads as -1 here, so only an explicit 0 takes the error away while the user
  // types.
  if (result.GetInt64(country::kErrorCode, -1) != 0) return;
  SetRowError(index, RowFlag::kPhone, false);
  ClearRowError(index);
  // ClearRowError sets the normal border, but the user is still typing in this field, so the focus
  // border is put back.
  if (edit->HasFocus()) edit->SetStyle(kBorderFocus);
}

void ScheduleInterpretationSection::SetRowError(int index, RowFlag flag, bool on) {
  const auto found = row_errors_.find(index);
  if (found == row_errors_.end()) return;
  (flag == RowFlag::kPhone ? found->second.phone_error : found->second.area_code_error) = on;
}

void ScheduleInterpretationSection::ShowRowError(int index, std::wstring_view text) {
  IHVFrame* const row = rows_[index];
  const auto error = FindChildStatic(row, kErrorText);
  // One text serves both kinds of error, so the latest replaces the one before. The flags are not
  // touched here.
  error->SetText(text);
  error->SetHidden(false);
  FindChildFrame(row, kPhoneEdit)->SetStyle(kBorderDanger);
}

void ScheduleInterpretationSection::ClearRowError(int index) {
  IHVFrame* const row = rows_[index];
  // Resets the border whether or not the edit has the focus; a caller that knows the user is in
  // the field restores the focus border itself.
  FindChildFrame(row, kPhoneEdit)->SetStyle(kBorderNormal);
  hv::helper::SetChildHidden(row, kErrorText, true);
}

// ---- The pop-ups ------------------------------------------------------------------------------

// A list that searches for another row's code is made anew for this one; a check needs no edit.
AreaCodeListView& ScheduleInterpretationSection::EnsureAreaCodeListView(IHVEdit* edit) {
  // With a list made for the first row's edit, null or that same edit reuses it, while the second
  // row's edit has it made anew. The reference returned is good only until the list is next reset.
  const bool other_edit = edit && edit != area_code_owner_.Get();
  if (!area_code_list_view_.HasFrame() || other_edit) {
    area_code_list_view_.Reset();
    area_code_list_view_ =
        MakeChildOf<AreaCodeListView>(form(), country::kModelId, form().form_frame(), {}, edit);
    // Null when the list was made just for a check; the first row that then opens it gets a list
    // of its own.
    area_code_owner_ = edit;
  }
  return *area_code_list_view_.get();
}

SimultaneousLanguageListView& ScheduleInterpretationSection::EnsureLanguageListView() {
  // The same list serves both sides of all rows and is made again only once its frame is gone.
  // Callers set what it leaves out.
  if (!language_list_view_.HasFrame()) {
    language_list_view_.Reset();
    language_list_view_ = MakeChildOf<SimultaneousLanguageListView>(
        form(), contract::interpretation::kLanguageListModelId, form().form_frame());
  }
  return *language_list_view_.get();
}
