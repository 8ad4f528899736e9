/*
 * Drives the live preview's slots and the list of members to put in them. Attach binds a window's
 * controls and registers the events, and Detach undoes it. SetPreview and SetMembers bring the
 * model's state into the controls, while clicks go out through send_ as a slot or row index.
 * pending_slot_ is the slot waiting for a member, and selected_row_ the row whose check is cleared
 * when another is chosen.
 */
#include "ui/inmeeting/view/live/live_preview_picker.h"

#include <utility>

#include "hv/drawing.h"
#include "hv/events.h"
#include "hv/window.h"
#include "ui/inmeeting/view/live/live_text.h"
#include "uikit/control/item_events.h"
#include "uikit/element/element_helpers.h"
#include "util/app_text.h"
#include "util/log.h"

namespace {

using namespace contract::live;
using framework::Variant;

constexpr wchar_t kRowSkin[] = L"platformxtml:MeetingLiveWnd.xml|MeetingLiveListItem";
constexpr const wchar_t* kSlotNames[] = {L"PreviewMainFrame", L"PreviewSubViewFrame",
                                         L"PreviewSubViewFrame1", L"PreviewSubViewFrame2"};
constexpr hv::Color kFocusBorder = 0xFFFF801A;
constexpr hv::Color kBorder = 0xFF000000;
constexpr int kRowHeight = 20;
// Applies to a member whose entry gives no suffix length.
constexpr size_t kDefaultSuffixLength = 3;

// The main slot differs from the others just for a waiting member and a video; kNone and kShare
// have one picture for both.
std::wstring SlotPicture(bool main, VideoType type) {
  const wchar_t* file = L"";
  switch (type) {
    case VideoType::kNone:
      file = L"preview_ellipsis.png";
      break;
    case VideoType::kWaitingForMember:
      file = main ? L"preview_main_add.png" : L"preview_sub_add.png";
      break;
    case VideoType::kShare:
      file = L"preview_main_share.png";
      break;
    case VideoType::kVideo:
      file = main ? L"preview_main_video.png" : L"preview_sub_video.png";
      break;
  }
  return MakePlatformResPath(std::wstring(L"res:app\\MeetingLive\\") + file);
}

}  // namespace

LivePreviewPicker::LivePreviewPicker(uikit::CallbackOwner owner, Send send)
    : events_(owner), send_(std::move(send)) {}

void LivePreviewPicker::Attach(IHVFrame* window) {
  window_ = window;
  // The handler captures slot by value, so each one keeps the index it was registered with.
  for (int slot = 0; slot < kSlots; ++slot) {
    slots_[slot] = FindChildFrame(window, kSlotNames[slot]);
    // A click, so that Space and Enter press a slot that has the keyboard as the pointer does.
    events_.Add(slots_[slot], hv::event::kClick, hv::event::kClick,
                [this, slot](int, IHVFrame*, IZRData*) { OnSlotClicked(slot); });
  }
  list_ = FindChild<IOVListView>(window, L"MemberListView");
  list_->SetAdapter(adapter_);
  // The box is small and stands apart from the window: a list longer than it says so at rest.
  if (list_) list_->GetScrollBar(hv::Axis::kVertical)->SetRevealOnHover(false);
  // Tab reaches the members, where the arrows only mark a row and Enter or Space chooses it.
  list_->HighlightItems();
  list_->ReachByKeyboard();
  events_.Add(list_, uikit::list_event::kItemSelected, uikit::list_event::kItemSelected,
              [this](int, IHVFrame*, IZRData* event) {
                // A selection by pointer is the choice itself. With the keyboard in use it is
                // ignored here, or moving the mark would toggle members on the way; kInvoked
                // covers that case.
                if (!hv::KeyboardIsInUse()) OnMemberChosen(event);
              });
  events_.Add(list_, uikit::list_event::kInvoked, uikit::list_event::kInvoked,
              [this](int, IHVFrame*, IZRData* event) { OnMemberChosen(event); });
}

void LivePreviewPicker::Detach() {
  // The handlers and the adapter call into this object, so both are disconnected before the
  // references are dropped.
  events_.Clear();
  if (list_) list_->SetAdapter(nullptr);
  list_.Reset();
  slots_ = {};
  window_.Reset();
}

void LivePreviewPicker::SetSelectTips(const Variant& text) {
  for (const hv::Ref<IHVFrame>& slot : slots_) {
    SetChildStaticText(slot, L"SeleMemberTips", text.AsStr());
  }
}

void LivePreviewPicker::SetPreview(const Variant& slots) {
  if (slots.IsNull()) return;
  // Starts from no waiting slot and hides a hint left from the previous preview; the loop sets the
  // slot again if the new one has any.
  pending_slot_ = kNone;
  ShowSelectMemberTips(kNone);
  const auto entries = slots.AsArray();
  // Bounded by both counts: two entries update slots 0 and 1 and leave the others as they were,
  // and surplus entries are ignored.
  for (int index = 0; index < kSlots && index < static_cast<int>(entries.size()); ++index) {
    const Variant& entry = entries[index];
    const auto type = entry.GetEnum<VideoType>(kVideoType);
    // If several slots wait, the last one wins: with 1 and 2 waiting, pending_slot_ ends as 2.
    if (type == VideoType::kWaitingForMember) pending_slot_ = index;
    const hv::Ref<IHVFrame>& slot = slots_[index];
    FindChildImage(slot, L"PreviewIcon")->SetImagePath(SlotPicture(index == 0, type));
    const hv::Ref<IHVStatic> tips = FindChildStatic(slot, L"PreviewTips");
    tips->SetText(entry.GetWStr(kTipsText));
    tips->SetTextColor(util::app::ColorFromUtf8(entry.GetStr(kTipsColor), "#ffffff"));
    slot->SetBorder(hv::MakeBorderDrawing(entry.GetBool(kIsFocus) ? kFocusBorder : kBorder));
  }
}

void LivePreviewPicker::SetMembers(const Variant& members) {
  const hv::Ref<IHVStatic> tips = FindChildStatic(window_, L"NoMemberTips");
  tips->SetText(members.GetWStr(kNoMemberTips));
  tips->SetHidden(members.GetStr(kNoMemberTips).empty());
  members_ = members[kMemberList];
  if (list_) {
    // Old row numbers mean nothing in the new list. The reset comes before the reload because
    // GetItemFrame sets selected_row_ again when it fills a chosen row.
    selected_row_ = kNone;
    list_->OnDataSetChanged(/*reset=*/true);
  }
  // A null list leaves the frame as it is, while an empty one hides it.
  if (!members_.IsNull()) FindChildFrame(window_, L"MemberListFrame")->SetHidden(members_.empty());
}

// ---- The members ------------------------------------------------------------------------------

int LivePreviewPicker::GetItemCount() const { return static_cast<int>(members_.AsArray().size()); }

ATL::CComPtr<IHVFrame> LivePreviewPicker::GetItemFrame(const uikit::ItemRequest& request) {
  const hv::Ref<IHVFrame> row = request.ReuseOrLoad(kRowSkin);
  if (!row) return nullptr;
  const Variant& member = members_[request.index];
  row->SetHeight(kRowHeight);

  const auto [text, suffix] = live_text::SplitNickname(
      member.GetWStr(kNickname), member.GetUint32(kPostFixLength, kDefaultSuffixLength));
  const hv::Ref<IHVStatic> name = FindChildStatic(row, L"MemberListStatic");
  name->SetText(text);
  name->SetTailText(suffix);

  const hv::Ref<IHVCheckButton> check = FindChildCheckButton(row, L"MemberListItem");
  switch (member.GetEnum<CheckedState>(kCheckedState, static_cast<CheckedState>(-1))) {
    case CheckedState::kSelectable:
      check->SetChecked(false);
      check->SetEnabled(true);
      break;
    case CheckedState::kChosenFixed:
      // Checked but disabled, so OnMemberChosen returns early for this row. It isn't recorded in
      // selected_row_ either, so choosing another member doesn't clear its check.
      check->SetChecked(true);
      check->SetEnabled(false);
      break;
    case CheckedState::kChosen:
      // Remembered so that choosing another row can clear this one, though the user never clicked
      // it here.
      selected_row_ = request.index;
      check->SetChecked(true);
      check->SetEnabled(true);
      break;
  }
  return ATL::CComPtr<IHVFrame>(row.Get());
}

void LivePreviewPicker::OnMemberChosen(IZRData* event) {
  const int index = uikit::ItemIndexOf(event);
  ORVANE_LOG(Trace) << "[meeting_live]nItemIndex : " << index;
  const hv::Ref<IHVCheckButton> check =
      FindChildCheckButton(list_->GetVisibleItem(index), L"MemberListItem");
  // Returns before any state changes, so a click on a fixed member neither moves selected_row_ nor
  // sends an action.
  if (!check || !check->IsEnabled()) return;
  // With row 2 chosen, choosing row 5 first clears row 2. Choosing row 2 again skips this step,
  // and the toggle below clears its own check.
  if (selected_row_ != kNone && selected_row_ != index) {
    FindChildCheckButton(list_->GetVisibleItem(selected_row_), L"MemberListItem")
        ->SetChecked(false);
  }
  selected_row_ = index;
  check->SetChecked(!check->IsChecked());
  // Sent for a cleared check as well as a set one; the message carries just the row's index, not
  // the new state.
  send_(Action::kChooseMember, index);
}

// ---- The slots --------------------------------------------------------------------------------

void LivePreviewPicker::OnSlotClicked(int slot) {
  ORVANE_LOG(Trace) << "[meeting_live]current select preview index = [" << slot << "]";
  // Sent for each slot clicked, waiting or not. pending_slot_ is read after it, so a preview that
  // the model delivers during the call already counts.
  send_(Action::kChooseSlot, slot);
  if (slot == pending_slot_) ShowSelectMemberTips(slot);
}

void LivePreviewPicker::ShowSelectMemberTips(int slot) {
  // At most one slot shows the hint, as the same pass hides it in the others; SetPreview passes
  // kNone to hide it everywhere.
  for (int index = 0; index < kSlots; ++index) {
    FindChildFrame(slots_[index], L"SeleMemberTipsFrame")->SetHidden(index != slot);
  }
}
