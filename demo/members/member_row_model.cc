/*
 * Turns members and invitees into the key-value objects that the rows of the member list show. The
 * row model stores the id it is given, looks the member up on every refresh and publishes the
 * description only when it differs. The two Describe functions keep no state and are open to other
 * models as well, so a key added there reaches their callers too.
 */
#include "demo/members/member_row_model.h"

#include <string>
#include <vector>

#include "contract/member_row.h"
#include "demo/video/stage_model.h"

namespace demo {
namespace {

using namespace contract::member_row;

// "(Host, me)", or nothing for an attendee who is somebody else.
std::string Roles(const Member& member, bool is_me) {
  // A host who is also the user collects two words, which are joined with one separator and then
  // put into the surrounding text. The order of the tests is the order on screen.
  std::vector<std::string> roles;
  if (member.role == Role::kHost) roles.push_back(Text("IDS_DEMO_MEMBER_ROW_HOST"));
  if (member.role == Role::kCoHost) roles.push_back(Text("IDS_DEMO_MEMBER_ROW_CO_HOST"));
  if (member.guest) roles.push_back(Text("IDS_DEMO_MEMBER_ROW_GUEST"));
  if (is_me) roles.push_back(Text("IDS_DEMO_MEMBER_ROW_ME"));
  // Without this return an attendee with no role would get the surrounding text with nothing in
  // it.
  if (roles.empty()) return {};
  std::string joined;
  for (const std::string& role : roles) {
    if (!joined.empty()) joined += Text("IDS_DEMO_MEMBER_ROW_ROLE_SEPARATOR");
    joined += role;
  }
  return Text("IDS_DEMO_MEMBER_ROW_ROLES", {joined});
}

std::string StatusText(Invitee::Status status) {
  switch (status) {
    case Invitee::Status::kCalling:
      return Text("IDS_DEMO_INVITEE_CALLING");
    case Invitee::Status::kDeclined:
      return Text("IDS_DEMO_INVITEE_DECLINED");
    case Invitee::Status::kNoAnswer:
      return Text("IDS_DEMO_INVITEE_NO_ANSWER");
    case Invitee::Status::kRemoved:
      return Text("IDS_DEMO_INVITEE_REMOVED");
    case Invitee::Status::kLeft:
      return Text("IDS_DEMO_INVITEE_LEFT");
  }
  return {};
}

// One colour marks a call that is still going on; all other states share the second one.
const char* StatusColor(Invitee::Status status) {
  return status == Invitee::Status::kCalling ? "#0FA958" : "#FF801A";
}

// Follows the member whose key the row shows.
class MemberRowModel : public ModelOf<Contract, StageModel> {
 public:
  MemberRowModel() {
    // The key has to be stored before FollowMeeting, because Refresh looks the member up by it.
    On(Action::kShowMember, [this](const Variant& key) {
      user_id_ = key.AsStr();
      FollowMeeting();
    });
    Watch(meeting_.recording.changed, &MemberRowModel::Refresh);
  }

 private:
  void Refresh() override {
    // When the member has left, nothing is published and the row keeps its last content.
    if (const Member* const member = meeting_.roster.Find(user_id_)) {
      PublishChange(Property::kUserInfo, DescribeMemberRow(meeting_, *member));
    }
  }

  std::string user_id_;
};

const ModelRegistration<MemberRowModel> kRegistration(kModelId);

}  // namespace

framework::Variant DescribeMemberRow(const Meeting& meeting, const Member& member) {
  // Compares addresses, not ids. The caller has to pass the roster's own entry; a copy of the
  // user's Member would lose the "me" mark and the recording sign.
  const bool is_me = &member == &meeting.roster.me();
  // The recording state belongs to the meeting, yet only the user's own row shows it.
  const bool recording = is_me && meeting.recording->state != Recording::State::kOff;
  // A good connection goes without saying.
  const bool is_great = member.network == NetworkQuality::kGreat;
  // The network value is 0 for a great connection and otherwise the number of the enum's value, so
  // reordering NetworkQuality changes what the view receives. The screen sign needs both an active
  // share and this member as its owner.
  return Variant::Object(
      {{kUserId, member.id},
       {kNickname, member.name},
       {kRoles, Roles(member, is_me)},
       {kRemark, member.remark},
       {kShowOrgInfo, !member.organization.empty()},
       {kOrgInfoText, member.organization},
       {kVideo, member.camera_on},
       {kHasVideoDevice, true},
       {kHandsUp, member.hand_raised},
       {kRecord, recording},
       {kRecordType, meeting.recording->in_cloud ? 1 : 0},
       {kScreen, meeting.share->active() && meeting.share->member_id == member.id},
       {kAudioShareOn, false},
       {kNetwork, is_great ? 0 : static_cast<int>(member.network)},
       {kHasAudioDevice, member.audio_connected}});
}

// The status goes out as a number beside its text and colour, so the numbering of Invitee::Status
// is part of what the view reads. The presence of the status key also marks the entry as an
// invitee's.
framework::Variant DescribeInvitee(const Invitee& invitee) {
  namespace keys = contract::invitee;
  return Variant::Object({{keys::kUserId, invitee.id},
                          {keys::kNickname, invitee.name},
                          {keys::kStatus, static_cast<int>(invitee.status)},
                          {keys::kStatusText, StatusText(invitee.status)},
                          {keys::kStatusTextColor, StatusColor(invitee.status)}});
}

}  // namespace demo
