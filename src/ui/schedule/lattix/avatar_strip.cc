#include "ui/schedule/lattix/avatar_strip.h"

#include <algorithm>

#include "hv/owned.h"
#include "uikit/avatar/avatar_view_manager.h"
#include "uikit/element/custom_control.h"
#include "uikit/element/element_helpers.h"

namespace {

constexpr wchar_t kRowSkin[] = L"platformxtml:ExternalUserWnd.xml|ExternalInvitedUserListItem";

}  // namespace

void AvatarStrip::Create(IHVFrame* frame, const hv::Insets& margin, std::wstring_view name) {
  if (list_ || !frame) return;
  // Side by side, which the list takes only before it is created.
  hv::Owned<COVListView> list(ATL::MakeObject<COVListView>());
  if (!list) return;
  list.Get()->SetHorizontal(true);
  if (FAILED(list.Get()->Create(frame, nullptr))) return;
  list_ = list.Release().Get();
  if (!name.empty()) list_->SetName(name);
  list_->SetMargin(margin);
  list_->SetFillParent();
  hv::Ref<IHVFrame>(list_->GetScrollBar(hv::Axis::kVertical))->SetStyle(L"vertscrollbar");
  list_->SetAdapter(adapter_);
  list_->OnDataSetChanged(/*reset=*/true);
}

void AvatarStrip::SetPeople(framework::Variant people) {
  people_ = std::move(people);
  if (list_) list_->OnDataSetChanged(/*reset=*/true);
}

int AvatarStrip::GetItemCount() const {
  return people_.IsArray() ? std::min(static_cast<int>(people_.size()), most_) : 0;
}

ATL::CComPtr<IHVFrame> AvatarStrip::GetItemFrame(const uikit::ItemRequest& request) {
  if (request.index < 0 || request.index >= GetItemCount()) return nullptr;
  const hv::Ref<IHVFrame> row = request.ReuseOrLoad(kRowSkin);
  if (!row) return nullptr;
  const framework::Variant& person = people_[request.index];
  // Somebody without a record shows no avatar.
  if (!person.IsObject()) return row.Get();
  AvatarViewManager& avatars = AvatarViewManager::GetInstance();
  avatars.UpdateAvatar(avatars.EnsureAvatarFrame(FindChildFrame(row, L"HeadFrame")), person);
  return row.Get();
}
