/*
 * Runs the window in which interpreters are set up: rows with a name or phone number and a pair of
 * languages, each kept in rows_ beside its entry. A list from the model rebuilds the rows, the
 * user's input changes them, and Start or Update collects the entries into one action. The rows
 * share one member search and one language list, and member_anchor_ and language_anchor_ tell
 * which field or button a choice is for. A name is checked after its field loses the focus, and an
 * error finds its row by guid.
 */
#include "ui/inmeeting/simultaneous/simultaneous_view.h"

#include <algorithm>

#include "basalt/i18n.h"
#include "contract/pages.h"
#include "hv/edit.h"
#include "ui/controller/page_route.h"
#include "ui/controller/view_controller.h"
#include "ui/inmeeting/simultaneous/simultaneous_language_list_view.h"
#include "ui/inmeeting/simultaneous/simultaneous_member_query_view.h"
#include "uikit/helper/hv_helper_func.h"
#include "util/log.h"
#include "util/text.h"

using namespace contract::interpretation;
using framework::Variant;

namespace {

const PageRoute<ViewController<SimultaneousView, kSetupModelId>> kRoute(
    contract::page::kSimultaneous);

constexpr hv::Color kEnabledText = 0xFF000000;
constexpr hv::Color kReadOnlyText = 0xFFC8CACC;
constexpr int kEnabledOpacity = 255;
constexpr int kReadOnlyOpacity = 90;
constexpr int kLanguageListOffset = 5;

constexpr wchar_t kNameEdit[] = L"SimultaneousEdit";
// The border states of a name field or of a language button.
constexpr wchar_t kBorderNormal[] = L"frame-border-normal";
constexpr wchar_t kBorderFocus[] = L"frame-border-focus";
constexpr wchar_t kBorderDanger[] = L"frame-border-danger";

void SetNameBorder(IHVFrame* edit, const wchar_t* state) { edit->SetStyle(state); }

void MarkLanguageButtonDanger(IHVFrame* row, const wchar_t* button) {
  FindChildFrame(row, button)->SetStyle(kBorderDanger);
}

hv::Ref<IHVEdit> NameEditOf(IHVFrame* row) { return FindChild<IHVEdit>(row, kNameEdit); }

// The hidden name field is what tells a phone row, so AddInterpreterRow has to hide it for each
// entry of that type.
bool IsPhoneRow(IHVFrame* row) { return NameEditOf(row)->IsHidden(); }

}  // namespace

std::string GetChildStaticText(IHVElement* root, const wchar_t* name) {
  const auto text = FindChild<IHVStatic>(root, name);
  // A missing child and an empty text give the same result, so UpdateStartButtons takes both to
  // mean that the interpreter is in the meeting.
  return text ? util::Utf16ToUtf8(text->GetText()) : std::string();
}

SimultaneousView::SimultaneousView() = default;
SimultaneousView::~SimultaneousView() = default;

void SimultaneousView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kManageData, &SimultaneousView::OnSimultaneousManageData);
  Subscribe(model, Property::kManageError, &SimultaneousView::OnSimultaneousManageError);
  Subscribe(model, Property::kMemberCheckError, &SimultaneousView::OnSimultaneousMemberCheckError);
}

hv::Ref<IHVFrame> SimultaneousView::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  if (!CreateMainWnd(L"platformxtml:SimultaneousView.xml|SimultaneousWnd", host)) return nullptr;
  list_ = Find(L"List");
  return root_frame();
}

void SimultaneousView::OnActivate() {
  OnClick(L"AddSimultaneousBtn", &SimultaneousView::OnAddSimultaneousBtnClick);
  OnClick(L"StartSim", &SimultaneousView::OnStartSimBtnClick);
  OnClick(L"UpdateSim", &SimultaneousView::OnUpdateSimBtnClick);
  OnClick(L"StopSim", [this] {
    ORVANE_LOG(Trace) << "kActionManageStop";
    SendAction(Action::kStop);
  });
  // The pop-ups were placed by screen positions read when they opened; scrolling moves the rows
  // away from them, so they close.
  On(L"SimScrollView", hv::event::kScrolled, &SimultaneousView::ClosePopups);
  messages_.AddPreListener(root_frame(),
                           [this](hv::Message& message) { OnPressInWindow(message); });
  UpdateStartButtons();
}

// The rows go with the window, and so does a check that their focus left behind.
void SimultaneousView::OnDeactivate() {
  focus_check_.EraseAll();
  ClosePopups();
  rows_.clear();
}

// The model closes the window through its page, which keeps the view while this call runs.
void SimultaneousView::OnStateEntered(State state, const Variant& /*data*/) {
  if (state == State::kClose) CallPage(contract::page::kSimultaneous, contract::command::kClose);
}

bool SimultaneousView::OnViewEvent(AppBaseView* /*sender*/, ViewEvent event,
                                   const Variant& argument, Variant* /*reply*/) {
  if (event.Is(SimultaneousLanguageListView::Event::kChosen)) OnLanguageChosen(argument);
  if (event.Is(SimultaneousMemberQueryView::Event::kMemberChosen)) OnMemberChosen(argument);
  return true;
}

// ---- Rows -------------------------------------------------------------------------------------

SimultaneousView::Row& SimultaneousView::AddRow(Variant entry) {
  const auto frame =
      CreateHVFrameByXtml(L"platformxtml:SimultaneousView.xml|ListItem", Find(L"List"));
  // The row owns its frame. The number in the guid goes up with each row and is not reused when a
  // row is removed, so a late answer to a check cannot mark a newer row.
  rows_.push_back({hv::Owned<IHVFrame>(frame), "interpreter-" + std::to_string(next_guid_++),
                   std::move(entry)});
  // The reference holds only until rows_ next gains or loses a row.
  return rows_.back();
}

void SimultaneousView::AddInterpreterRow(const Variant& entry) {
  Row& row = AddRow(entry);
  IHVFrame* const frame = row.frame;
  const std::string type = entry.GetStr(kType);
  const bool phone = type == kTypePhone;
  // An entry of any other type leaves the choice between name field and phone frame to the skin.
  if (phone || type == kTypeMember) {
    NameEditOf(frame)->SetHidden(phone);
    FindChildFrame(frame, L"PhoneFrame")->SetHidden(!phone);
  }
  if (phone) {
    SetChildStaticTextFromVariant(frame, entry, L"PhoneEdit", kPhoneNumber);
    SetChildStaticTextFromVariant(frame, entry, L"AreaEdit", kPhoneArea);
  } else if (entry[kUserInfo].IsObject()) {
    SetChildEditTextFromVariant(frame, entry[kUserInfo], kNameEdit, kNickname);
  }
  FindChild<IHVStatic>(frame, L"NotInMeetingStatic")->SetText(entry.GetWStr(kNotInMeetingTitle));

  const bool enabled = entry.GetBool(kEnable);
  // These frames show on a row that may not be edited and are hidden on one that may. The name
  // field is made read-only instead, and the texts and arrows turn pale.
  for (const wchar_t* cover :
       {L"PhoneEnableFrame", L"LeftLangEnableFrame", L"RightLangEnableFrame"})
    FindChildFrame(frame, cover)->SetHidden(enabled);
  NameEditOf(frame)->SetReadOnly(!enabled);
  for (const wchar_t* text :
       {L"AreaCodePlus", L"AreaEdit", L"PhoneEdit", L"FromLangStatic", L"ToLangStatic"})
    FindChild<IHVStatic>(frame, text)->SetTextColor(enabled ? kEnabledText : kReadOnlyText);
  for (const wchar_t* arrow : {L"LeftHistoryBtn", L"RightHistoryBtn"})
    FindChildFrame(frame, arrow)->SetOpacity(enabled ? kEnabledOpacity : kReadOnlyOpacity);

  // A pair may name only its first language yet.
  const Variant& languages = entry[kLanguageList];
  const size_t named = languages.IsArray() ? languages.AsArray().size() : 0;
  if (named >= 1) ShowLanguage(row, /*from=*/true, languages[0]);
  if (named >= 2) ShowLanguage(row, /*from=*/false, languages[1]);
  // Bound once filled, so that the model's names are not taken for typing.
  BindRow(frame);
}

void SimultaneousView::AddEmptyInterpreterRow() {
  Row& row = AddRow(Variant::Object({{kType, kTypeMember}, {kEnable, true}}));
  BindRow(row.frame);
  const auto edit = NameEditOf(row.frame);
  edit->SetHidden(false);
  edit->SetFocus();
  // The first language goes in by the same path as a user's choice: with the anchor on this row's
  // button, SelectFirstItem sends kChosen and OnLanguageChosen fills the button, without the list
  // being opened. The anchor is cleared afterwards, so that no later event fills this button by
  // mistake. With no languages to show, the button stays as it is.
  language_anchor_ = FindChildFrame(row.frame, L"FromLangBtn");
  EnsureLanguageListView().SelectFirstItem();
  language_anchor_ = nullptr;
  RowsChanged();
}

// The handlers capture the frame and not an index or a Row pointer, because those change when rows
// are added or removed. The Row is looked up from the frame when it is needed.
void SimultaneousView::BindRow(IHVFrame* frame) {
  const hv::Ref<IHVFrame> row(frame);
  OnClick(FindChildFrame(frame, L"FromLangBtn"), [this, row] { OnLanguageButtonClick(row, true); });
  OnClick(FindChildFrame(frame, L"ToLangBtn"), [this, row] { OnLanguageButtonClick(row, false); });
  OnClick(FindChildFrame(frame, L"DelTranslatorBtn"), [this, row] { RemoveRow(row); });
  const auto edit = NameEditOf(frame);
  On(edit, hv::event::kFocusChanged,
     [this, row](IZRData* data) { OnSimultaneousEditFocusChange(row, data); });
  On(edit, hv::event::kTextChanged, [this, row] { OnSimultaneousEditChange(row); });
}

int SimultaneousView::IndexOf(IHVFrame* frame) const {
  const auto found =
      std::ranges::find(rows_, frame, [](const Row& row) { return row.frame.Get(); });
  return found == rows_.end() ? -1 : static_cast<int>(found - rows_.begin());
}

// Null once the row is gone, which a check posted before its removal can meet. Like any pointer
// into rows_, the result must not be kept across a change of the rows.
SimultaneousView::Row* SimultaneousView::RowOf(IHVFrame* frame) {
  const int index = IndexOf(frame);
  return index < 0 ? nullptr : &rows_[index];
}

void SimultaneousView::RemoveRow(IHVFrame* frame) {
  const int index = IndexOf(frame);
  if (index < 0) return;
  // The frame is moved out so that erasing the row does not destroy it yet. Pop-ups anchored to it
  // close while their button or field still exists, and the frame goes only when rows_ no longer
  // lists it, so an event raised by its end finds no row.
  hv::Owned<IHVFrame> row = std::move(rows_[index].frame);
  // Buttons have the same names in every row, so the anchor belongs to this one only if the child
  // found under that name is the anchor itself.
  if (language_anchor_ && FindChildFrame(row, language_anchor_->GetName()) == language_anchor_)
    CloseLanguageListView();
  if (member_anchor_ && NameEditOf(row) == member_anchor_) CloseMemberQueryView();
  rows_.erase(rows_.begin() + index);
  row.Reset();
  RowsChanged();
}

void SimultaneousView::RemoveAllRows() {
  ClosePopups();
  // rows_ is emptied before the first frame is destroyed, so a handler that runs meanwhile sees no
  // rows instead of half of them.
  for (Row& row : std::exchange(rows_, {})) row.frame.Reset();
}

// Stores the identifier and code in the row and shows the name. The entry is not touched;
// CollectInterpreters writes the pair into it.
void SimultaneousView::ShowLanguage(Row& row, bool from, const Variant& language) {
  (from ? row.from : row.to) = {language.GetInt64(kIdentifier), language.GetStr(kLanguage)};
  const auto text = FindChild<IHVStatic>(row.frame, from ? L"FromLangStatic" : L"ToLangStatic");
  text->SetText(language.GetWStr(kName));
  text->SetEnabled(true);
}

// Has to follow each change in the number of rows. Titles count from 1 by place, so removing the
// second of three rows turns the third into number 2, and the buttons depend on the rows as well.
void SimultaneousView::RowsChanged() {
  const std::wstring title = ZRLoadString(L"IDS_SIM_TRANSLATOR");
  for (size_t i = 0; i < rows_.size(); ++i) {
    FindChild<IHVStatic>(rows_[i].frame, L"TranslatorTitle")
        ->SetText(title + std::to_wstring(i + 1));
  }
  UpdateAddButton();
  UpdateStartButtons();
}

void SimultaneousView::UpdateAddButton() {
  // Rows from the model are not cut to kMaxRows, so the count can exceed it and a test for
  // equality would not do.
  const bool full = rows_.size() >= kMaxRows;
  Find(L"AddSimultaneousBtn")->SetEnabled(!full);
  Find(L"MaxTips")->SetHidden(!full);
}

// Interpretation needs an interpreter who is in the meeting.
void SimultaneousView::UpdateStartButtons() {
  // Presence is read from the row's label: an empty text means in the meeting. One such row
  // enables both buttons, and with no rows both are disabled.
  const bool any_present = std::ranges::any_of(rows_, [](const Row& row) {
    return GetChildStaticText(row.frame, L"NotInMeetingStatic").empty();
  });
  Find(L"StartSim")->SetEnabled(any_present);
  Find(L"UpdateSim")->SetEnabled(any_present);
}

void SimultaneousView::SetInterpreterError(Row& row, std::string_view text) {
  const auto error = FindChild<IHVStatic>(row.frame, L"NicknameErrorStatic");
  error->SetText(util::Utf8ToUtf16(text));
  error->SetHidden(text.empty());
  // The border turns to danger even for an empty text, which only hides the message.
  SetNameBorder(NameEditOf(row.frame), kBorderDanger);
}

void SimultaneousView::ClearInterpreterError(Row& row) {
  SetNameBorder(NameEditOf(row.frame), kBorderNormal);
  FindChildFrame(row.frame, L"NicknameErrorStatic")->SetHidden(true);
  // The entry goes back to the model with Start and Update, so an error that no longer applies
  // must not stay in it.
  row.entry.Remove(kError);
}

// ---- From the user ----------------------------------------------------------------------------

void SimultaneousView::OnAddSimultaneousBtnClick() {
  if (rows_.size() >= kMaxRows) return;
  AddEmptyInterpreterRow();
  const auto scroll = Find<IHVScrollView>(L"SimScrollView");
  // Measured after the row is added, so that the scroll reaches the new row at the end.
  const RECT extent = scroll->GetContentRect();
  scroll->SetScrollPos({0, extent.bottom - extent.top});
}

// The list leaves out the language on the other side of the pair.
void SimultaneousView::OnLanguageButtonClick(IHVFrame* frame, bool from) {
  Row* const row = RowOf(frame);
  if (!row) return;
  const Language& other = from ? row->to : row->from;
  // An identifier of 0 means that the other side has no language yet; a null value is passed then,
  // and the list shows all languages.
  const Variant left_out =
      other.identifier ? Variant::Object({{kIdentifier, other.identifier}}) : Variant();
  const auto button = FindChildFrame(frame, from ? L"FromLangBtn" : L"ToLangBtn");
  SimultaneousLanguageListView& list = EnsureLanguageListView();
  {
    const CDPIScaleIgnoreHelper device_pixels;
    const RECT anchor = button->GetScreenRect();
    // The anchor reaches 5 device pixels further left than the button: one from 200 to 300 gives
    // 195 to 300.
    list.PlaceBeside({anchor.left - kLanguageListOffset, anchor.top, anchor.right, anchor.bottom});
  }
  // A mouse press before this click has closed any earlier list and cleared its anchor in
  // OnPressInWindow, so the anchor is set anew each time.
  language_anchor_ = button;
  list.Show(left_out);
}

// The anchor is a button and does not lead to its Row, so the rows are searched for the one that
// holds it, which also tells the side of the pair.
void SimultaneousView::OnLanguageChosen(const Variant& language) {
  if (!language_anchor_) return;
  for (Row& row : rows_) {
    for (const bool from : {true, false}) {
      if (FindChildFrame(row.frame, from ? L"FromLangBtn" : L"ToLangBtn") == language_anchor_)
        ShowLanguage(row, from, language);
    }
  }
}

void SimultaneousView::OnSimultaneousEditChange(IHVFrame* frame) {
  Row* const row = RowOf(frame);
  if (!row) return;
  const auto edit = NameEditOf(frame);
  const std::string text = util::Utf16ToUtf8(edit->GetText());
  // Typing replaces the whole user object with a bare nickname. The kAppUid of a member chosen
  // earlier goes with it, so the next check or Start looks the new name up instead of sending the
  // old member.
  row->entry.Set(kUserInfo, Variant::Object({{kNickname, text}}));
  ClearInterpreterError(*row);
  if (text.empty()) {
    if (member_query_.HasFrame()) member_query_->Hide();
    member_anchor_ = nullptr;
    return;
  }
  if (query_on_typing_) {
    // Nothing is sent from here: a new search view queries the field's text when activated, and an
    // existing one has its own handler on the field.
    EnsureMemberQueryView(edit);
    // The anchor names the row that a chosen member goes to, and the field in which a press leaves
    // the search open.
    member_anchor_ = edit;
  }
  query_on_typing_ = true;
}

void SimultaneousView::OnSimultaneousEditFocusChange(IHVFrame* frame, IZRData* data) {
  const auto edit = NameEditOf(frame);
  const bool focused = data->GetBool(L"bFocus");
  SetNameBorder(edit, focused ? kBorderFocus : kBorderNormal);
  if (focused) return;
  left_row_ = frame;
  // Posted and not run at once, because the check asks which window has the focus, and that is
  // settled only after this event.
  focus_check_.Post();
}

// Leaving the field for the member search is not leaving it.
void SimultaneousView::CheckMemberAfterFocusLoss() {
  const hv::Ref<IHVFrame> left = std::exchange(left_row_, nullptr);
  if (member_query_.HasFrame() && GetFocus() == member_query_->window()->GetHwnd()) return;
  Row* const row = RowOf(left);
  if (!row) return;
  const auto edit = NameEditOf(row->frame);
  Variant user = row->entry[kUserInfo];
  // A user with a kAppUid is already known and needs no lookup. A name that was only typed is
  // looked up by exact nickname; if nobody has it, the check is still sent, with a null user.
  if (user.GetStr(kAppUid).empty())
    user = EnsureMemberQueryView(nullptr).QueryUserInfo(util::Utf16ToUtf8(edit->GetText()));
  // The guid goes along as kRequestId, by which OnSimultaneousMemberCheckError finds the row
  // again.
  EnsureMemberQueryView(nullptr).MemberCheckSupport(
      Variant::Object({{kUserInfo, user}, {kRequestId, row->guid}}));
}

void SimultaneousView::OnMemberChosen(const Variant& member) {
  query_on_typing_ = false;
  for (Row& row : rows_) {
    if (NameEditOf(row.frame) != member_anchor_) continue;
    // Replaces the bare nickname that writing the name into the field has just stored, so the
    // entry has the member's kAppUid from here on.
    row.entry.Set(kUserInfo, member);
    EnsureMemberQueryView(nullptr).MemberCheckSupport(
        Variant::Object({{kUserInfo, member}, {kRequestId, row.guid}}));
    return;
  }
}

// Brings each row's entry up to date and returns them in row order. OnSimultaneousManageError
// relies on that order when it matches errors to rows by index.
Variant SimultaneousView::CollectInterpreters() {
  auto entries = Variant::Array();
  for (Row& row : rows_) {
    // Phone rows have no member to find, and a user with a kAppUid is already resolved. For the
    // rest the typed name is looked up now, since Start can be clicked before the check after
    // focus loss has run.
    if (!IsPhoneRow(row.frame) && row.entry[kUserInfo].GetStr(kAppUid).empty()) {
      const std::string typed = util::Utf16ToUtf8(NameEditOf(row.frame)->GetText());
      const Variant member = EnsureMemberQueryView(nullptr).QueryUserInfo(typed);
      if (member.IsNull()) {
        // Nobody has exactly this nickname, so the name is sent as typed.
        row.entry.Mutable(kUserInfo).Set(kNickname, typed);
      } else {
        row.entry.Set(kUserInfo, member);
      }
    }
    const auto describe = [](const Language& language) {
      return Variant::Object({{kLanguage, language.code}, {kIdentifier, language.identifier}});
    };
    // The from language comes first, the order in which AddInterpreterRow reads the pair back.
    row.entry.Set(kLanguageList, Variant::Array({describe(row.from), describe(row.to)}));
    entries.Append(row.entry);
  }
  return entries;
}

void SimultaneousView::OnStartSimBtnClick() {
  const Variant entries = CollectInterpreters();
  ORVANE_LOG(Trace) << "kActionManageStart; The params are " << framework::VariantToString(entries);
  SendAction(Action::kStart, entries);
}

void SimultaneousView::OnUpdateSimBtnClick() {
  const Variant entries = CollectInterpreters();
  ORVANE_LOG(Trace) << "kActionManageUpdate; The params are "
                    << framework::VariantToString(entries);
  SendAction(Action::kUpdate, entries);
}

// A press anywhere in the window closes the language list. The member search stays open if the
// press is in its own field, so that the user can move the caret and go on typing. The message is
// not marked as handled, so the control pressed still gets it.
void SimultaneousView::OnPressInWindow(hv::Message& message) {
  if (message.id != hv::MessageId::kLeftDown && message.id != hv::MessageId::kNonClientDown) return;
  CloseLanguageListView();
  if (!member_anchor_ || message.sender != member_anchor_.Get()) CloseMemberQueryView();
}

// ---- From the model ---------------------------------------------------------------------------

// A new list replaces the rows, so that each row keeps its own entry.
void SimultaneousView::OnSimultaneousManageData(const Variant& data) {
  ORVANE_LOG(Trace) << "OnSimultaneousManageData, The params are "
                    << framework::VariantToString(data);
  if (!root_frame()) return;
  const auto status = static_cast<Status>(data.GetInt32(kStatus, -1));
  // Not started and stopped share one panel; any other status leaves both panels as they are.
  if (status == Status::kStarted || status == Status::kNotStarted || status == Status::kStopped) {
    Find(L"StartedPanel")->SetHidden(status != Status::kStarted);
    Find(L"StoppedPanel")->SetHidden(status == Status::kStarted);
  }
  RemoveAllRows();
  const Variant& members = data[kMemberList];
  for (const Variant& entry : members.AsArray()) AddInterpreterRow(entry);
  // An empty list still leaves one row to type in. AddEmptyInterpreterRow calls RowsChanged
  // itself, hence the early return.
  if (rows_.empty()) return AddEmptyInterpreterRow();
  RowsChanged();
}

// Only the rows that exist are marked, and each keeps one entry.
void SimultaneousView::OnSimultaneousManageError(const Variant& error) {
  ORVANE_LOG(Trace) << "OnSimultaneousManageError, The params are "
                    << framework::VariantToString(error);
  const auto members = error[kMemberList].AsArray();
  for (size_t i = 0; i < std::min(members.size(), rows_.size()); ++i) {
    Row& row = rows_[i];
    const Variant& failure = members[i][kError];
    const int64_t code = failure.GetInt64(kErrorCode);
    // The code is a set of bits, so one row can show a name error and both language errors at
    // once.
    if (code & kMemberError) SetInterpreterError(row, failure.GetStr(kErrorMessage));
    if (code & kFromLanguageError) MarkLanguageButtonDanger(row.frame, L"FromLangBtn");
    if (code & kToLanguageError) MarkLanguageButtonDanger(row.frame, L"ToLangBtn");
    // The model's entry replaces the row's, its kError included, which stays until the name is
    // edited and ClearInterpreterError removes it.
    row.entry = members[i];
  }
}

void SimultaneousView::OnSimultaneousMemberCheckError(const Variant& error) {
  ORVANE_LOG(Trace) << framework::VariantToString(error);
  const std::string request = error.GetStr(kRequestId);
  // Rows may have been removed or replaced since the check was sent; an answer whose guid is no
  // longer there is dropped, and a code of 0 changes nothing.
  const auto found = std::ranges::find(rows_, request, &Row::guid);
  if (found == rows_.end() || error.GetInt64(kErrorCode) == 0) return;
  found->entry.Set(kError, Variant::Object({{kErrorCode, error.GetInt64(kErrorCode)},
                                            {kErrorMessage, error.GetStr(kErrorMessage)}}));
  SetInterpreterError(*found, error.GetStr(kErrorMessage));
}

// ---- The pop-ups ------------------------------------------------------------------------------

// A search serves one field: typing in another gives that field a search of its own.
SimultaneousMemberQueryView& SimultaneousView::EnsureMemberQueryView(IHVEdit* edit) {
  // A null edit accepts whatever search exists, since lookups and checks do not need a field. A
  // search made without a field gives way as soon as a field asks for one, because its edit() is
  // null and differs.
  const bool other_edit = edit && member_query_ && member_query_->edit() != edit;
  if (!member_query_.HasFrame() || other_edit) {
    member_query_ =
        MakeChild<SimultaneousMemberQueryView>(kMemberQueryModelId, root_frame(), {}, edit);
  }
  return *member_query_.get();
}

SimultaneousLanguageListView& SimultaneousView::EnsureLanguageListView() {
  if (!language_list_.HasFrame())
    language_list_ = MakeChild<SimultaneousLanguageListView>(kLanguageListModelId, root_frame());
  return *language_list_.get();
}

void SimultaneousView::CloseMemberQueryView() {
  member_query_.Reset();
  member_anchor_ = nullptr;
}

// The anchor goes with the list, so that a later choice cannot land on the button that this list
// served.
void SimultaneousView::CloseLanguageListView() {
  language_list_.Reset();
  language_anchor_ = nullptr;
}

void SimultaneousView::ClosePopups() {
  CloseMemberQueryView();
  CloseLanguageListView();
}
