/*
 * Describes the meeting for its info card and publishes that object again when it has changed. A
 * change of the roster leads to Refresh, which has Describe read everything anew, from the subject
 * to the host, and compares the outcome with published_. The copy actions merely show a toast.
 */
#include "contract/meeting_info.h"
#include "demo/core/model.h"
#include "demo/meeting/meeting.h"

namespace demo {
namespace {

using namespace contract::meeting_info;

// What the user would key in to link a telephone call to this seat.
constexpr char kDemoParticipantId[] = "482 913";

class MeetingInfoModel : public ModelOf<Contract> {
 public:
  MeetingInfoModel() {
    On(Action::kCodeCopied, [this] { Toast(Text("IDS_DEMO_INFO_CODE_COPIED")); });
    On(Action::kLinkCopied, [this] { Toast(Text("IDS_DEMO_INFO_LINK_COPIED")); });
    Follow(meeting_.roster.changed, &MeetingInfoModel::Refresh);
  }

 private:
  void Refresh() {
    const Variant info = Describe();
    // Stores the new object and compares the old one in a single step. A roster change that leaves
    // the host alone publishes nothing, if the meeting's info is the same.
    if (std::exchange(published_, info) != info) Publish(Property::kInfo, info);
  }

  // The code goes out twice, formatted for reading and plain for copying.
  Variant Describe() const {
    const MeetingInfo& info = meeting_.info();
    const Member* host = meeting_.roster.host();
    const bool is_personal = info.code == MeetingDirectory::kPersonalCode;
    return Variant::Object({
        {kSubject, info.subject},
        {kCodeTitle, Text("IDS_DEMO_INFO_CODE")},
        {kCode, info.formatted_code()},
        {kCodeToCopy, info.code},
        {kCodeType, is_personal ? CodeType::kSpecial : CodeType::kOrdinary},
        {kSpecialCodeNotice, Text("IDS_DEMO_INFO_PERSONAL_CODE")},
        {kHostTitle, Text("IDS_DEMO_INFO_HOST")},
        {kHost, host ? host->name : "–"},
        {kPasswordTitle, Text("IDS_DEMO_INFO_PASSWORD")},
        {kPassword, info.password},
        {kLinkTitle, Text("IDS_DEMO_INFO_LINK")},
        {kLink, info.join_url()},
        {kLinkToCopy, info.join_url()},
        {kParticipantIdTitle, Text("IDS_DEMO_INFO_PARTICIPANT_ID")},
        {kParticipantId, kDemoParticipantId},
    });
  }

  Meeting& meeting_ = World::Get<Meeting>();
  Variant published_;
};

const ModelRegistration<MeetingInfoModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
