/*
 * Carries one waiting-room row between its list entry and its visible item. A new entry goes to
 * the row model as an action; the description received through kUserInfo fills in the name,
 * organisation, avatar and buttons.
 */
#include "ui/inmeeting/view/members/waiting_item_view.h"

#include <string>

#include "util/log.h"

namespace {

using namespace contract::waiting_member;

constexpr size_t kLongestOrganization = 11;
constexpr size_t kKeptAtEachEnd = 5;

}  // namespace

std::wstring ShortenOrganization(std::wstring_view text) {
  // This test also keeps the subtraction below from wrapping. A 16-character "ABCDEFGHIJKLMNOP"
  // becomes "ABCDE...LMNOP".
  if (text.size() <= kLongestOrganization) return std::wstring(text);
  return std::wstring(text.substr(0, kKeptAtEachEnd)) + L"..." +
         std::wstring(text.substr(text.size() - kKeptAtEachEnd));
}

WaitingItemView::WaitingItemView(const Variant& entry) : data_(entry) {}

void WaitingItemView::UpdateData(const Variant& entry) {
  data_ = entry;
  SendAction(Action::kShowMember, data_);
}

void WaitingItemView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kUserInfo, &WaitingItemView::OnUserInfoChanged);
}

hv::Ref<IHVFrame> WaitingItemView::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  item_ = ATL::MakeObject<CWaitingMemberViewItem>();
  if (!item_) return nullptr;
  // A skin that fails leaves the row empty, but a row all the same.
  if (FAILED(item_->Create(host, nullptr))) ORVANE_LOG(Error) << "the row has no skin";
  return item_.Get();
}

void WaitingItemView::OnUserInfoChanged(const Variant& info) {
  if (info.IsNull()) {
    ORVANE_LOG(Error) << "error: new_value is nulllptr !!!";
    return;
  }
  // Kept even when there is no item to draw on, so user_info() stays current.
  user_info_ = info;
  if (!item_) return;
  item_->SetOperationState(info.GetEnum<OperationState>(kOperationState));
  // An empty text makes SetNickName hide the organisation line.
  const std::wstring organization =
      info.GetBool(kShowOrganization) ? ShortenOrganization(info.GetWStr(kOrganization)) : L"";
  item_->SetNickName(info.GetWStr(kNickname), organization, /*keep_organization=*/false);
  item_->UpdateAvatar(info);
}
