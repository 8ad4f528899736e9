/*
 * Fills and paints one contact row, and turns pointer messages on it into events for whoever
 * listens to the row. The row does not decide whether it is selected: it reports its index, and
 * SetSelected is called from outside to paint the result. That index is the one last given to
 * SetIndex, so it has to be set again when the row takes another contact.
 */
#include "ui/inmeeting/pstn/pstn_member_search_item.h"

#include <windows.h>

#include "contract/contact_search.h"
#include "contract/theme.h"
#include "hv/theme.h"
#include "uikit/avatar/avatar_view_manager.h"
#include "uikit/helper/hv_helper_func.h"

namespace {

constexpr size_t kLongestDepartment = 36;
constexpr size_t kKeptEachSide = 17;

}  // namespace

std::wstring ShortenDepartment(std::wstring_view department) {
  if (department.size() <= kLongestDepartment) return std::wstring(department);
  // A character of two units that a cut would halve is left out whole.
  size_t head = kKeptEachSide;
  if (IS_HIGH_SURROGATE(department[head - 1])) --head;
  // With 50 units the tail starts at 33 and runs to 49, so the result has 17 + 4 + 17 = 38 units.
  // If unit 33 is the second half of a pair, the tail starts at 34 and the result has 37.
  size_t tail = department.size() - kKeptEachSide;
  if (IS_LOW_SURROGATE(department[tail])) ++tail;
  return std::wstring(department.substr(0, head)) + L"...." + std::wstring(department.substr(tail));
}

HRESULT CPstnMemberSearchItem::Create(IHVElement* parent, IZRData* /*attributes*/) {
  return LoadSkin(L"platformxtml:PstnMemberSearchWnd.xml|PstnMemberSearchListItem", parent);
}

// The highlight follows the pointer into a row, and a click confirms that row.
void CPstnMemberSearchItem::HandleMessage(hv::Message& message) {
  CustomControl::HandleMessage(message);
  if (message.id == hv::MessageId::kClick) Fire(member_list_event::kRowClicked);
  if (message.id == hv::MessageId::kPointerEnter) Fire(member_list_event::kRowEntered);
  if (message.id == hv::MessageId::kWheel) Fire(member_list_event::kRowWheel);
}

void CPstnMemberSearchItem::Fire(int event) {
  const auto data = Util::Data::CreateZRData();
  data->SetInt(member_list_event::kRowIndex, index_);
  FireEvent(event, data);
}

void CPstnMemberSearchItem::SetSelected(bool selected) {
  // Selection is nothing but the background colour, read from the theme at the time of the call.
  hv::helper::SetBackgroundColor(
      FindChild(L"root"),
      hv::theme::GetColor(selected ? contract::theme::kRowHover : contract::theme::kSurface));
}

void CPstnMemberSearchItem::SetContact(const framework::Variant& contact) {
  using namespace contract::contact_search;
  FindChild<IHVStatic>(L"NickName")->SetText(contact.GetWStr(kNickname));
  FindChild<IHVStatic>(L"DepartmentName")->SetText(ShortenDepartment(contact.GetWStr(kDepartment)));
  AvatarViewManager& avatars = AvatarViewManager::GetInstance();
  avatars.UpdateAvatar(avatars.EnsureAvatarFrame(FindChild(L"headFrame")), contact);
}
