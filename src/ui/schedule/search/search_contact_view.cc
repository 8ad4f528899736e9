/*
 * Runs a member search box: an edit, a table of chips for the chosen members and a suggestion
 * pop-up made on demand. What the user does goes out through stored callbacks, and the owner
 * answers through setters such as SetMembers and UpdateSuggestionList. Texts and the callback
 * meant for the pop-up are also kept here, so that Popup can give them to a new one. Typed text
 * passes FitSearchText before the owner hears of it, and the note that this may leave shares
 * ShowNotes with the owner's error.
 */
#include "ui/schedule/search/search_contact_view.h"

#include <algorithm>

#include "basalt/i18n.h"
#include "basalt/strings.h"
#include "contract/avatar.h"
#include "contract/schedule_search.h"
#include "hv/button.h"
#include "hv/dpi.h"
#include "hv/edit.h"
#include "hv/events.h"
#include "hv/message.h"
#include "hv/text.h"
#include "hv/theme.h"
#include "hv/window.h"
#include "ui/schedule/search/name_list_fit.h"
#include "ui/schedule/search/schedule_invite_menu.h"
#include "uikit/avatar/avatar_view_manager.h"
#include "uikit/element/element_helpers.h"
#include "uikit/helper/hv_helper_func.h"
#include "util/text.h"

namespace {

using namespace contract::schedule_search;
using Face = ScheduleInviteMenu::Face;

constexpr wchar_t kFrameSkin[] = L"platformxtml:ScheduleSearch.xml|SearchContactFrame";
constexpr wchar_t kCellSkin[] = L"platformxtml:ScheduleSearch.xml|InviteeListItem";
constexpr wchar_t kCellIndex[] = L"index";

constexpr int kCellWidth = 104;
constexpr int kCellHeight = 22;
constexpr int kCellGap = 4;
// The least width that the chips are laid out in, also while the panel has no width yet.
constexpr int kTableWidth = 330;
// What a chip holds besides its text, as its skin lays it out, and a pixel against rounding.
constexpr int kChipPadding = 3 + 2;  // Left and right.
constexpr int kAvatarSize = 16;
constexpr int kNameGap = 4;
constexpr int kOmitPadding = 5;
constexpr int kCloseGap = 2;
constexpr int kCloseSize = 18;
constexpr int kTextSlack = 1;
constexpr int kPopupWidth = 337;
constexpr int kPopupRowHeight = 30;
constexpr int kPopupPadding = 15;
constexpr int kPopupMostRows = 8;
constexpr int kPopupTallest = 253;
constexpr int kPopupFaceHeight = 45;
constexpr int kPopupLeftOfEdit = 5;

}  // namespace

// Lets the table's own layout code count the rows, so that the height agrees with what the table
// will draw. Two rows give (22 + 4) * 2 = 52, the gap under the last one included; no chips give
// just the gap of 4.
SIZE SelectedTableSize(std::span<const int> chip_widths, int width) {
  const uikit::TableCells cells = {.size = {kCellWidth, kCellHeight},
                                   .row_space = kCellGap,
                                   .column_space = kCellGap,
                                   .widths = {chip_widths.begin(), chip_widths.end()}};
  const int table_width = std::max(width, kTableWidth);
  const int count = static_cast<int>(chip_widths.size());
  const int rows = cells.widths.empty()
                       ? 0
                       : uikit::CalcLayoutMetrics(cells, count, {table_width, kCellHeight}, 1).rows;
  return {table_width, rows > 0 ? (kCellHeight + kCellGap) * rows : kCellGap};
}

// Three suggestions give 30 * 3 + 15 = 105. A count of zero or less gives the height of the
// searching and not-found faces, and a count above the row limit gives a fixed height in which the
// list scrolls.
SIZE SuggestionPopupSize(int count) {
  if (count <= 0) return {kPopupWidth, kPopupFaceHeight};
  if (count > kPopupMostRows) return {kPopupWidth, kPopupTallest};
  return {kPopupWidth, kPopupRowHeight * count + kPopupPadding};
}

SearchContactView::SearchContactView() = default;
SearchContactView::~SearchContactView() = default;

hv::Ref<IHVFrame> SearchContactView::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  if (!LoadSkin(kFrameSkin, host)) return nullptr;
  search_edit_ = Find<IHVEdit>(L"SearchEdit");
  title_ = Find<IHVStatic>(L"SearchContactMemberTitleStatic");
  error_text_ = Find<IHVStatic>(L"SearchContactErrorStatic");
  tool_tip_button_ = Find<IHVButton>(L"ToolTipBtn");
  BuildTable();
  return root_frame();
}

// A window of its own, made when it is first needed, so that the box and the form around it open
// sooner.
ScheduleInviteMenu* SearchContactView::Popup() {
  // A pop-up that has lost its window is not reused; a new one takes its place below.
  if (popup_ && popup_->window()) return popup_.get();
  if (!root_frame()) return nullptr;
  popup_ = std::make_shared<ScheduleInviteMenu>();
  popup_->Init(weak_from_this(), root_frame());
  // The caller gets null here, and the next call tries again with a new menu.
  if (!popup_->window()) return nullptr;
  hv::SetBodySize(popup_->window(), SuggestionPopupSize(0));
  // The owner may have set these before there was a pop-up, when they could only be stored.
  popup_->SetSearchingText(searching_text_);
  popup_->SetNotFoundText(not_found_text_);
  popup_->SetPickedCallback(picked_);
  return popup_.get();
}

void SearchContactView::BuildTable() {
  const hv::Ref<IHVFrame> panel = Find(L"SelectedTable");
  if (!panel) return;
  // Needed before ResizeTable, where ChipWidth measures the names with it.
  chip_font_ = hv::theme::GetFont("caption");
  table_ = CreateElement<COVTableView>(panel);
  table_->SetMargin({});
  table_->SetItemSize(kCellWidth, kCellHeight, kCellGap, kCellGap);
  table_->SetAdapter(adapter_);
  // A first sizing with the width that the panel has now; the handler below repeats it when layout
  // changes that width.
  ResizeTable();
  messages_.AddMessageHandler(panel, hv::MessageId::kSizeChanged, [this] {
    const hv::Ref<IHVFrame> resized = Find(L"SelectedTable");
    // Only a changed width matters. Without the comparison, a size message caused by ResizeTable
    // itself could start it again.
    if (resized && hv::dpi::Unscale(hv::Width(resized->GetRect())) != table_width_) ResizeTable();
  });
}

// Each chip as wide as what it shows, in the width that the box gives the table once it has been
// laid out.
void SearchContactView::ResizeTable() {
  if (!table_) return;
  const hv::Ref<IHVFrame> panel = Find(L"SelectedTable");
  const int width = panel ? hv::dpi::Unscale(hv::Width(panel->GetRect())) : 0;
  // Recorded before the table is resized, so that the size handler already compares with the new
  // width.
  table_width_ = width;
  std::vector<int> widths;
  for (int index = 0; index < GetMemberCount(); ++index) widths.push_back(ChipWidth(index));
  // The size is worked out from the widths before the next line moves them away.
  table_->SetSize(SelectedTableSize(widths, width));
  table_->SetItemWidths(std::move(widths));
  table_->OnDataSetChanged(/*reset=*/false);
}

void SearchContactView::OnActivate() {
  On(search_edit_.Get(), hv::event::kTextChanged, [this] {
    // Comes first, so that the text read for the callback is the shortened one.
    FitSearchText();
    if (text_changed_) text_changed_(GetSearchText());
  });
  OnClick(search_edit_.Get(), [this] {
    if (edit_clicked_) edit_clicked_();
  });
  On(search_edit_.Get(), hv::event::kFocusChanged, &SearchContactView::OnFocusChanged);
  OnClick(L"SearchContactExpandBtn", [this] {
    if (expand_) expand_();
  });
  On(tool_tip_button_.Get(), hv::event::kPointerEnter, &SearchContactView::OnToolTipButtonEntered);
  On(tool_tip_button_.Get(), hv::event::kPointerLeave, [this] { HideTipsBubble(); });
  // The keyboard reads the tip where the pointer does.
  On(tool_tip_button_.Get(), hv::event::kFocusChanged, [this](IZRData* data) {
    if (data->GetInt(L"bFocus")) return OnToolTipButtonEntered();
    HideTipsBubble();
  });
}

void SearchContactView::OnFocusChanged(IZRData* data) {
  const bool focused = data->GetInt(L"bFocus") != 0;
  search_edit_->SetStyle(focused ? L"frame-border-focus" : L"frame-border-normal");
  if (focus_changed_) focus_changed_(focused);
}

void SearchContactView::OnToolTipButtonEntered() {
  // A button without a text shows no bubble, even when it is visible.
  if (tool_tip_text_.empty()) return;
  ShowTipsBubble(util::Utf8ToUtf16(tool_tip_text_), tool_tip_button_);
}

void SearchContactView::SetMembers(const Variant& members) {
  // Stored before the resize, which measures the chips from members_ and has the table ask for its
  // cells again.
  members_ = members;
  ResizeTable();
}

// What a chip needs to show its name, or the omitted ones' text, whole.
int SearchContactView::ChipWidth(int index) const {
  const Variant& member = members_[index];
  const bool omitted = member.GetBool(kIsOmit);
  const std::wstring text =
      omitted ? ZRLoadString(L"IDS_SCHEDULE_SEARCH_OMITTED") : member.GetWStr(kNickname);
  const int text_width = hv::helper::CalcTextSize(chip_font_, text).cx + kTextSlack;
  // A name 60 wide measures 61 with the slack and gives 5 + 16 + 4 + 61 + 2 + 18 = 106. The
  // omitted chip has no avatar, so the same text gives 5 + 5 + 61 + 2 + 18 = 91.
  return kChipPadding + (omitted ? kOmitPadding : kAvatarSize + kNameGap) + text_width + kCloseGap +
         kCloseSize;
}

int SearchContactView::GetMemberCount() const {
  return members_.IsArray() ? static_cast<int>(members_.size()) : 0;
}

ATL::CComPtr<IHVFrame> SearchContactView::GetMemberFrame(const uikit::ItemRequest& request) {
  if (request.index < 0 || request.index >= GetMemberCount()) return nullptr;
  const bool reused = request.recycled != nullptr;
  const hv::Ref<IHVFrame> cell = request.ReuseOrLoad(kCellSkin);
  if (!cell) return nullptr;
  const hv::Ref<IHVButton> remove = FindChildButton(cell, L"CloseBtn");
  // A recycled cell has its handler already; a second one would report one click twice.
  if (!reused) On(remove.Get(), hv::event::kClick, &SearchContactView::OnRemoveClicked);
  FillMember(cell, members_[request.index]);
  // Written at each fill, because the button of a recycled cell still carries the index of its
  // former member.
  const auto index = Util::Data::CreateZRData();
  index->SetInt(kCellIndex, request.index);
  remove->SetData(index);
  return cell.Get();
}

void SearchContactView::FillMember(IHVFrame* cell, const Variant& member) {
  const bool omitted = member.GetBool(kIsOmit);
  hv::helper::SetChildHidden(cell, L"InviteeFrame", omitted);
  hv::helper::SetChildHidden(cell, L"OmitFrame", !omitted);
  // The avatar and the nickname may keep their old content here, since their frame is hidden.
  if (omitted) return;
  Variant avatar = member;
  avatar.Set(contract::avatar::kBig, false);
  AvatarViewManager& avatars = AvatarViewManager::GetInstance();
  const hv::Ref<IHVFrame> head = FindChildFrame(cell, L"headFrame");
  avatars.UpdateAvatar(avatars.EnsureAvatarFrame(head, avatar), avatar);
  SetChildStaticTextFromVariant(cell, member, L"NicknameStatic", kNickname);
  hv::helper::SetChildToolTip(cell, L"NicknameStatic", member.GetWStr(kNickname));
}

void SearchContactView::OnRemoveClicked(int /*id*/, IHVFrame* button, IZRData* /*data*/) {
  IZRData* const data = button ? button->GetData() : nullptr;
  // A button without data gives -1, which the check below refuses.
  const int index = data ? data->GetInt(kCellIndex, -1) : -1;
  // A cell that the table has not refilled since the members shrank.
  if (index < 0 || index >= GetMemberCount()) return;
  // The chip itself stays until the owner answers with a new list through SetMembers.
  if (remove_) remove_(index, members_[index]);
}

// An empty list before the pop-up was ever needed has nothing to change.
void SearchContactView::UpdateSuggestionList(const Variant& list) {
  // Anything but an array leaves the pop-up as it is; an empty array, by contrast, means that
  // nothing was found.
  if (!list.IsArray()) return;
  const int count = static_cast<int>(list.size());
  if (count == 0 && !popup_) return;
  ScheduleInviteMenu* const popup = Popup();
  if (!popup) return;
  hv::SetBodySize(popup->window(), SuggestionPopupSize(count));
  if (count == 0) return popup->SetState(Face::kNotFound);
  // Set before the list is handed over, which has the rows drawn with the first one highlighted.
  // ShowPopup(true) clears the highlight again.
  popup->SetHighlightIndex(0);
  popup->SetQueryList(&list);
  // Comes after the members are in place, because SetState scrolls to the first row only when
  // there is one.
  popup->SetState(Face::kResults);
}

void SearchContactView::SetSearchState(ScheduleInviteMenu::Face state) {
  ScheduleInviteMenu* const popup = Popup();
  if (!popup) return;
  // Sized as for no rows, so the pop-up is 337 by 45 whichever state is given.
  hv::SetBodySize(popup->window(), SuggestionPopupSize(0));
  popup->SetState(state);
}

void SearchContactView::ShowSuggestionPopup(bool show) {
  // Hiding must not create a pop-up that was never needed.
  if (!show && !popup_) return;
  ScheduleInviteMenu* const popup = Popup();
  if (!popup) return;
  if (show && search_edit_) {
    const CDPIScaleIgnoreHelper device_pixels;
    const RECT edit = search_edit_->GetScreenRect();
    const hv::Insets shadow = popup->window()->GetBorderInsets();
    // The border insets are subtracted so that the visible body, not the window's outer edge,
    // meets the edit. At a scale of 1, an edit at 200 with a left inset of 10 puts the window at
    // 200 - 5 - 10 = 185 and its body at 195.
    popup->window()->SetPosition(
        {edit.left - hv::dpi::Scale(kPopupLeftOfEdit) - shadow.left, edit.bottom - shadow.top});
  }
  // Shown after it has been placed, so that it does not appear in one spot and jump to another.
  popup->ShowPopup(show);
}

bool SearchContactView::IsSuggestionPopupHidden() const {
  return !popup_ || popup_->IsPopupHidden();
}

bool SearchContactView::IsErrorTextHidden() const {
  return !error_text_ || error_text_->IsHidden();
}

HWND SearchContactView::GetSuggestionPopupWindow() const {
  return popup_ && popup_->window() ? popup_->window()->GetHwnd() : nullptr;
}

void SearchContactView::HandleNavigationKey(int64_t key) {
  // The hidden test comes first because it also covers a pop-up that does not exist, which the
  // second test would dereference. While searching, or with nothing found, the keys do nothing.
  if (IsSuggestionPopupHidden() || popup_->GetState() != Face::kResults) return;
  popup_->HandleNavigationKey(key);
}

void SearchContactView::SetSearchText(const std::string& text) {
  if (search_edit_) search_edit_->SetText(util::Utf8ToUtf16(text));
}

std::string SearchContactView::GetSearchText() const {
  return search_edit_ ? hv::helper::GetEditText(search_edit_) : std::string();
}

// The edit itself takes any length, so that the box sees a pasted list whole.
void SearchContactView::SetSearchEditMaxLength(int length) {
  // A negative length becomes 0, which FitNameList takes as no limit.
  search_limit_ = static_cast<size_t>(std::max(length, 0));
}

void SearchContactView::FitSearchText() {
  const std::wstring text = search_edit_->GetText();
  // The model empties the box once it has taken a list: the note stays for that.
  if (!text.empty() && !left_out_note_.empty()) {
    left_out_note_.clear();
    ShowNotes();
  }
  const schedule_search::FittedNames fitted = schedule_search::FitNameList(text, search_limit_);
  if (!fitted.cut) return;
  // Setting the text may raise the text-changed event again while this handler runs. The shortened
  // text fits, so that inner pass ends at the check above. The note is stored only afterwards,
  // because the inner pass would clear one that was already there.
  search_edit_->SetText(fitted.text);
  const std::wstring limit = std::to_wstring(search_limit_);
  std::wstring note = ZRLoadString(L"IDS_FIELD_REFUSED_LENGTH");
  // A cut can leave out no names: a text without a separator, or one with only blanks behind the
  // last separator kept. Such a text gets the plain length message.
  if (fitted.left_out > 0) {
    note = ZRLoadString(fitted.left_out == 1 ? L"IDS_SCHEDULE_SEARCH_ONE_NAME_LEFT_OUT"
                                             : L"IDS_SCHEDULE_SEARCH_NAMES_LEFT_OUT");
    note = basalt::Replace(basalt::Replace(note, L"{0}", std::to_wstring(fitted.left_out)), L"{1}",
                           limit);
  }
  left_out_note_ = std::move(note);
  ShowNotes();
}

// Error and note each have a static of their own. When both are to be seen they are joined into
// one sentence in the error's static, and the note's is hidden. A note also takes the place of the
// member count tip.
void SearchContactView::ShowNotes() {
  if (!root_frame()) return;
  const bool note = !left_out_note_.empty();
  const bool joined = error_shown_ && !error_.empty() && note;
  std::wstring statement = error_;
  if (joined) {
    // The owner's sentence may end as one already.
    if (statement.ends_with(L'.') || statement.ends_with(L'\u3002')) statement.pop_back();
    statement = basalt::Replace(
        basalt::Replace(ZRLoadString(L"IDS_SCHEDULE_SEARCH_TWO_NOTES"), L"{0}", statement), L"{1}",
        left_out_note_);
  }
  error_text_->SetText(statement);
  error_text_->SetHidden(!error_shown_);
  const auto static_note = Find<IHVStatic>(L"SearchNoteStatic");
  static_note->SetText(left_out_note_);
  static_note->SetHidden(!note || joined);
  hv::helper::SetChildHidden(root_frame(), L"SearchContactMemberCountTip", note);
  // Comes last, because it looks at whether the count tip is hidden, which the line above has just
  // decided.
  UpdateCountRow();
}

void SearchContactView::SetSearchPrompt(const std::string& text) {
  if (search_edit_) search_edit_->SetPlaceholder(util::Utf8ToUtf16(text));
}

void SearchContactView::ShowSearchEditMask(bool show) {
  hv::helper::SetChildHidden(root_frame(), L"SearchEditMaskFrame", !show);
}

void SearchContactView::SetBatchRecognitionText(const std::string& text) {
  hv::helper::SetChildToolTip(root_frame(), L"SearchEditMaskFrame", util::Utf8ToUtf16(text));
}

void SearchContactView::SetMemberTitle(const std::string& text) {
  if (title_) title_->SetText(util::Utf8ToUtf16(text));
}

void SearchContactView::ShowNewImage(bool show) {
  hv::helper::SetChildHidden(root_frame(), L"SearchContactNewImage", !show);
}

void SearchContactView::ShowToolTipButton(bool show) {
  if (tool_tip_button_) tool_tip_button_->SetHidden(!show);
}

void SearchContactView::SetMemberCountTip(const std::string& text) {
  SetChildStaticText(root_frame(), L"SearchContactMemberCountTip", text);
  // A text that became empty, or stopped being so, can change whether the row is needed.
  UpdateCountRow();
}

void SearchContactView::SetErrorText(const std::string& text) {
  // This alone does not make the error visible; ShowErrorText decides that, and the two may be
  // called in either order.
  error_ = util::Utf8ToUtf16(text);
  ShowNotes();
}

void SearchContactView::ShowErrorText(bool show) {
  error_shown_ = show;
  ShowNotes();
}

void SearchContactView::ShowExpandButton(bool show) {
  hv::helper::SetChildHidden(root_frame(), L"SearchContactExpandBtn", !show);
  // UpdateCountRow reads this field and not the button, so it must be set before that call.
  expand_shown_ = show;
  UpdateCountRow();
}

// An empty row would leave a line's gap under the box.
void SearchContactView::UpdateCountRow() {
  const auto tip = FindChild<IHVStatic>(root_frame(), L"SearchContactMemberCountTip");
  // A tip that is missing, hidden or without text leaves the row empty, but a visible expand
  // button still keeps the row.
  const bool empty = !tip || tip->IsHidden() || tip->GetText().empty();
  hv::helper::SetChildHidden(root_frame(), L"SearchContactCountRow", empty && !expand_shown_);
}

void SearchContactView::SetExpandButtonText(const std::string& text) {
  SetChildButtonText(root_frame(), L"SearchContactExpandBtn", text);
}

void SearchContactView::SetSearchingText(const std::string& text) {
  // Stored even when there is a pop-up, since Popup may have to make another one later.
  searching_text_ = text;
  if (popup_) popup_->SetSearchingText(text);
}

void SearchContactView::SetNotFoundText(const std::string& text) {
  not_found_text_ = text;
  if (popup_) popup_->SetNotFoundText(text);
}

void SearchContactView::SetSuggestionPickedCallback(ItemCallback callback) {
  // The callback stays here and is passed on from here, so that each new pop-up can be given it.
  picked_ = std::move(callback);
  if (popup_) popup_->SetPickedCallback(picked_);
}
