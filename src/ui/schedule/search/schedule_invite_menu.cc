/*
 * Drives a pop-up with three faces, of which SetState shows one, and a list whose rows are filled
 * on demand from query_list_. SetQueryList stores the members and has the list ask for its rows
 * again. The highlight is a field of its own, apart from the list's selection, so moving it takes
 * a refresh of the rows to become visible. A click and Enter both end in Pick, which sends a view
 * event and then calls the owner's callback.
 */
#include "ui/schedule/search/schedule_invite_menu.h"

#include "contract/avatar.h"
#include "contract/schedule_search.h"
#include "hv/dpi.h"
#include "hv/edit.h"
#include "hv/text.h"
#include "ui/schedule/search/search_events.h"
#include "uikit/avatar/avatar_view_manager.h"
#include "uikit/control/item_events.h"
#include "uikit/element/element_helpers.h"
#include "uikit/helper/hv_helper_func.h"

namespace {

using namespace contract::schedule_search;

constexpr wchar_t kMenuSkin[] = L"platformxtml:ScheduleSearch.xml|InviteMenu";
constexpr wchar_t kRowSkin[] = L"platformxtml:ScheduleSearch.xml|InviteMenuItem";
constexpr size_t kDepartmentTail = 8;
constexpr hv::Color kRowHighlight = 0xFFF8F8F8;
// Between the department and the row's end, besides the avatar and the nickname.
constexpr int kDepartmentReserve = 37;

}  // namespace

// Ten units split into a head of two and a tail of eight; exactly eight give an empty head and the
// whole text as tail. When the cut would part a surrogate pair it moves one unit back, and the
// tail has nine.
std::pair<std::wstring, std::wstring> SplitDepartmentTail(std::wstring_view department) {
  if (department.size() < kDepartmentTail) return {std::wstring(department), L""};
  size_t cut = department.size() - kDepartmentTail;
  // Half a surrogate pair is no character.
  if (cut > 0 && IS_LOW_SURROGATE(department[cut])) --cut;
  return {std::wstring(department.substr(0, cut)), std::wstring(department.substr(cut))};
}

ScheduleInviteMenu::~ScheduleInviteMenu() = default;

hv::Ref<IHVFrame> ScheduleInviteMenu::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  // A second call returns the frame already built, so the list is made and its handler attached
  // once.
  if (root_frame()) return root_frame();
  if (!LoadSkin(kMenuSkin, host)) return nullptr;
  list_ = CreateElement<COVListView>(root_frame()).Get();
  list_->SetName(L"SimMemberQueryListView");
  list_->SetMargin({7, 7, 2, 7});
  list_->SetFillParent();
  hv::Ref<IHVFrame>(list_->GetScrollBar(hv::Axis::kVertical))->SetStyle(L"vertscrollbar");
  list_->SetAdapter(adapter_);
  const auto highlight = hv::helper::CreateColorBackground(kRowHighlight);
  list_->SetItemBackgrounds(nullptr, highlight, highlight);
  On(list_.Get(), uikit::list_event::kItemSelected, &ScheduleInviteMenu::OnItemSelected);
  SetState(Face::kSearching);
  return root_frame();
}

// A pick after this still sends the view event but no longer calls the owner directly.
void ScheduleInviteMenu::OnDeactivate() { picked_ = nullptr; }

void ScheduleInviteMenu::SetQueryList(const Variant* list) {
  if (!list) return;
  query_list_ = *list;
  // Before BuildFrame there is no list to tell; the adapter reads query_list_ once there is one.
  if (list_) list_->OnDataSetChanged(/*reset=*/true);
}

void ScheduleInviteMenu::SetState(Face face) {
  if (!root_frame()) return;
  const hv::Ref<IHVFrame> loading = FindChildFrame(root_frame(), L"LoadingFrame");
  // This has to come before the loading frame is hidden below, because that frame's visibility is
  // the record that a search was running. Going from searching to results returns to the first
  // row; results that replace results are not scrolled here.
  if (!loading->IsHidden() && face == Face::kResults && GetItemCount() > 0) list_->ScrollToItem(0);
  loading->SetHidden(face != Face::kSearching);
  hv::helper::SetChildHidden(root_frame(), L"NotFoundFrame", face != Face::kNotFound);
  list_->SetHidden(face != Face::kResults);
}

ScheduleInviteMenu::Face ScheduleInviteMenu::GetState() const {
  if (!root_frame()) return Face::kSearching;
  // The state is read back from the frames that SetState shows and hides, so there is no field
  // that could disagree with them.
  if (!FindChildFrame(root_frame(), L"LoadingFrame")->IsHidden()) return Face::kSearching;
  if (!FindChildFrame(root_frame(), L"NotFoundFrame")->IsHidden()) return Face::kNotFound;
  return Face::kResults;
}

void ScheduleInviteMenu::SetSearchingText(const std::string& text) {
  SetChildStaticText(root_frame(), L"SearchingStatic", text);
}

void ScheduleInviteMenu::SetNotFoundText(const std::string& text) {
  SetChildStaticText(root_frame(), L"NotFoundStatic", text);
}

void ScheduleInviteMenu::ShowPopup(bool show) {
  if (!window()) return;
  if (!show) return window()->Show(SW_HIDE);
  highlight_ = uikit::kNoItem;
  // The rows are refreshed before the window appears, so that an earlier highlight is not seen.
  RefreshRows();
  window()->Show(SW_SHOWNA);
}

bool ScheduleInviteMenu::IsPopupHidden() const { return !window() || !window()->IsVisible(); }

void ScheduleInviteMenu::HandleNavigationKey(int64_t key) {
  const int last = GetItemCount() - 1;
  if (key == VK_DOWN) {
    ++highlight_;
    // With three members last is 2, so a further step down to 3 is brought back to 2.
    if (query_list_.IsArray() && highlight_ > last) highlight_ = last;
  } else if (key == VK_UP) {
    if (highlight_ >= 1) --highlight_;
  } else if (key == VK_RETURN) {
    if (query_list_.IsArray() && highlight_ >= 0 && highlight_ <= last) {
      // The list raises no event for the row that it has selected already.
      if (!list_->SetSelectedIndex(highlight_)) Pick(highlight_);
      // A pick ends here, without the scrolling and refreshing that follow a move.
      return;
    }
  }
  if (highlight_ >= 0 && list_) list_->EnsureItemVisible(highlight_);
  RefreshRows();
}

void ScheduleInviteMenu::RefreshRows() {
  if (list_) list_->OnDataSetChanged(/*reset=*/false);
}

int ScheduleInviteMenu::GetItemCount() const {
  return query_list_.IsArray() ? static_cast<int>(query_list_.size()) : 0;
}

ATL::CComPtr<IHVFrame> ScheduleInviteMenu::GetItemFrame(const uikit::ItemRequest& request) {
  if (request.index < 0 || request.index >= GetItemCount()) return nullptr;
  const hv::Ref<IHVFrame> row = request.ReuseOrLoad(kRowSkin);
  if (!row) return nullptr;
  const Variant& member = query_list_[request.index];
  SetChildStaticTextFromVariant(row, member, L"BeginTimeSelectListItemStaic", kNickname);
  // Set both ways for each row, since a reused row may still show the highlight of the member it
  // stood for before.
  hv::helper::SetChildHidden(row, L"SelectFrame", request.index != highlight_);
  FindChildFrame(row, L"root")->SetMargin({5, 0, 0, 0});
  FillAvatar(row, member);
  FillDepartment(row, member);
  return row.Get();
}

void ScheduleInviteMenu::FillAvatar(IHVFrame* row, const Variant& member) {
  Variant avatar = member;
  avatar.Set(contract::avatar::kBig, false);
  const hv::Ref<IHVFrame> head = FindChildFrame(row, L"headFrame");
  if (!FindOptionalChild<IHVFrame>(head, L"avatarView"))
    avatar.Set(contract::avatar::kHoverShowsPreview, false);
  AvatarViewManager& avatars = AvatarViewManager::GetInstance();
  avatars.UpdateAvatar(avatars.EnsureAvatarFrame(head, avatar), avatar);
}

void ScheduleInviteMenu::FillDepartment(IHVFrame* row, const Variant& member) {
  const hv::Ref<IHVStatic> department = FindChildStatic(row, L"DepartmentStatic");
  if (!department) return;
  const std::wstring text = member.GetWStr(kDepartment);
  const auto [head, tail] = SplitDepartmentTail(text);
  department->SetText(head);
  department->SetTailText(tail);
  // The tool tip holds the whole department, as the row may have no room for all of the head.
  department->SetToolTip(text);
  // A row of 300 with a head frame of 20 and a nickname of 100 leaves 300 - 20 - 100 - 37 = 143.
  // GetItemFrame sets the nickname before it calls this. A long nickname can make the result
  // negative, which becomes 0 below.
  const int room = hv::helper::GetFrameWidth(row) -
                   hv::helper::GetFrameWidth(FindChildFrame(row, L"headFrame")) -
                   hv::helper::GetFrameWidth(FindChildFrame(row, L"BeginTimeSelectListItemStaic")) -
                   kDepartmentReserve;
  department->SetMaxSize({std::max(room, 0), 0});
}

void ScheduleInviteMenu::OnItemSelected(IZRData* data) { Pick(uikit::ItemIndexOf(data)); }

void ScheduleInviteMenu::Pick(int index) {
  if (index < 0 || index >= GetItemCount()) return;
  // A local rather than a reference into query_list_, because whoever hears the event may replace
  // the list before the callback runs.
  const Variant member = query_list_[index];
  SendViewEvent(schedule_search_event::ToContact::kSuggestionChosen,
                Variant::Object({{kIndex, index}, {kSelectedInvitee, member}}));
  if (picked_) picked_(index, member);
}
