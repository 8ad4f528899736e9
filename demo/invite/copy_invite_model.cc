#include "basalt/strings.h"
#include "contract/home.h"
#include "contract/invite.h"
#include "contract/join_meeting.h"
#include "demo/core/model.h"
#include "demo/home/calendar.h"
#include "demo/invite/invitation.h"
#include "demo/schedule/meeting_times.h"

namespace demo {
namespace {

using namespace contract::copy_invite;

// The copy tab: the invitation to a meeting of the directory, found by the date that home lists
// or by its code, and the calendar file of that date.
class CopyInviteModel : public ModelOf<Contract> {
 public:
  CopyInviteModel() {
    On(Action::kRequest, &CopyInviteModel::Answer);
    On(Action::kAddToCalendar, &CopyInviteModel::WriteCalendarFile);
  }

 private:
  void Answer(const Variant& request) {
    invited_ = Find(request);
    if (!invited_) return;
    Variant item = invited_->meeting.ToMeetingItem();
    item.Set(contract::home::kBeginTime, static_cast<int64_t>(invited_->begin))
        .Set(contract::home::kEndTime, static_cast<int64_t>(invited_->end));
    Publish(Property::kMeetingItem, std::move(item));
    Publish(Property::kText, InvitationText(*invited_));
  }

  // Home asks by the date's id; a meeting's card hands over its item, which holds the id of its
  // date too.
  std::optional<InvitedMeeting> Find(const Variant& request) const {
    const Variant& item = request[kMeetingItem];
    std::string code = item.GetStr(contract::join_meeting::kMeetingCode);
    const Variant& date_id = request.Has(kMeetingId) ? request[kMeetingId] : item[kMeetingId];
    const Appointment* date =
        date_id.IsInteger() ? calendar_.Find(static_cast<uint64_t>(date_id.AsInt64())) : nullptr;
    if (date) code = date->code;
    const auto meeting = World::Get<MeetingDirectory>().Find(code);
    if (!meeting) return std::nullopt;
    if (date) return InvitationTo(*date, *meeting);
    return InvitationNow(*meeting);
  }

  void WriteCalendarFile() {
    if (!invited_) return;
    const auto path = SaveCalendarFile(*invited_);
    if (!path) return Toast(Text("IDS_DEMO_CALENDAR_FILE_FAILED"));
    Publish(Property::kCalendarFile,
            Variant::Object({{kIcsFilePath, basalt::ToUtf8(path->wstring())}}));
  }

  Calendar& calendar_ = World::Get<Calendar>();
  std::optional<InvitedMeeting> invited_;
};

const ModelRegistration<CopyInviteModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
