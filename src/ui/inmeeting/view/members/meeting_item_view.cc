/*
 * Turns a member's record into calls on the row's item. UpdateElement sends the member's key to
 * the model, and the answer comes back through the kUserInfo subscription to OnUserInfoChanged,
 * which keeps the record and repaints the item. The two free functions work out the organisation
 * line and the noise colour for it.
 */
#include "ui/inmeeting/view/members/meeting_item_view.h"

#include <utility>

#include "util/app_text.h"
#include "util/log.h"

namespace {

using namespace contract::member_row;

constexpr char kDefaultNoiseColor[] = "#FF5353";
constexpr size_t kLongestOrganization = 13;
// Kept at each end of a line longer than 13 characters: one of 20 becomes 6 + 3 dots + 6 = 15, and
// one of 13 stays whole.
constexpr size_t kOrganizationEnds = 6;

}  // namespace

namespace member_row {

std::wstring OrganizationLine(const framework::Variant& record) {
  if (!record.GetBool(kShowOrgInfo)) return {};
  const std::wstring line = record.GetWStr(kOrgInfoText);
  if (line.size() <= kLongestOrganization) return line;
  return line.substr(0, kOrganizationEnds) + L"..." + line.substr(line.size() - kOrganizationEnds);
}

hv::Color NoiseColor(const framework::Variant& record) {
  std::string color = record.GetStr(kNoisyTextColor);
  // The default also keeps the string from being empty, on which substr(1) would throw.
  if (color.empty()) color = kDefaultNoiseColor;
  // The first character is the '#'.
  return util::app::ColorFromUtf8(std::string_view(color).substr(1), "#ffffff");
}

}  // namespace member_row

MeetingItemView::MeetingItemView(Variant element) : element_(std::move(element)) {}

void MeetingItemView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kUserInfo, &MeetingItemView::OnUserInfoChanged);
}

hv::Ref<IHVFrame> MeetingItemView::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  if (!member_item_) member_item_ = CreateElement<CMemberViewItem>(host);
  return member_item_.Get();
}

void MeetingItemView::UpdateElement(const Variant& element) {
  element_ = element;
  SendAction(Action::kShowMember, element_);
}

void MeetingItemView::OnUserInfoChanged(const Variant& record) {
  if (record.IsNull()) {
    ORVANE_LOG(Error) << "error: new_value is nulllptr !!!";
    return;
  }
  ORVANE_LOG(Trace) << record;
  // Kept before the check for the item, so that GetUserInfo has the record even while no row is
  // built.
  user_info_ = record;
  if (!member_item_) return;

  const bool sharing_screen = record.GetBool(kScreen);
  member_item_->SetRoles(record.GetWStr(kRoles));
  member_item_->SetUserInfo(record.GetWStr(kNickname), record.GetWStr(kRemark),
                            record.GetWStr(kNoisyText), member_row::NoiseColor(record),
                            member_row::OrganizationLine(record));
  member_item_->SetVideoState(record.GetBool(kHasVideoDevice),
                              record.GetBool(kVideo) ? CMemberViewItem::VideoState::kOn
                                                     : CMemberViewItem::VideoState::kOff);
  member_item_->SetHandsUp(record.GetBool(kHandsUp));
  member_item_->SetRecordState(record.GetBool(kRecord));
  member_item_->SetRecordType(record.GetInt32(kRecordType) == 0);
  // Screen and audio sharing use one mark. With both on, the screen's icon wins; the audio icon is
  // picked whenever the screen is not shared, but then the mark shows only if audio is.
  member_item_->SetScreenShare(sharing_screen || record.GetBool(kAudioShareOn));
  member_item_->SetScreenShareIcon(sharing_screen ? L"control_share_normal.png"
                                                  : L"member_sharingaudio.png");
  member_item_->SetAvatar(record);
  member_item_->SetMicState(record);
  member_item_->SetNetworkQualityState(record.GetInt32(kNetwork));
}
