/*
 * Shows a welcome with a link into the demo meeting until the user closes it. Welcome builds it
 * from runs of text, and the link's run carries a scheme that comes back with kOpenLink and tells
 * where to go. Closing is recorded in the preferences, from which Refresh derives the state, so a
 * model made later stays hidden too.
 */
#include "contract/announcement.h"
#include "contract/home_navigation.h"
#include "contract/pages.h"
#include "demo/account/account.h"
#include "demo/application/preferences.h"
#include "demo/core/model.h"
#include "demo/meeting/meeting.h"
#include "demo/meeting/meeting_directory.h"

namespace demo {
namespace {

using namespace contract::announcement;

Variant Run(std::string text, const char* color = "#323650") {
  return Variant::Object({{kText, std::move(text)}, {kFontColor, color}});
}

Variant Welcome() {
  const std::string code = MeetingInfo{.code = MeetingDirectory::kOrdinaryCode}.formatted_code();
  const Variant link =
      Run(Text("IDS_DEMO_ANNOUNCE_JOIN"), "#006FFF").Set(kScheme, contract::page::kInMeeting);
  return Variant::Object(
      {{kIcon, kAnnouncementIcon},
       {kBackgroundColor, "#EBF4FF"},
       {kClosable, true},
       {kContent, Variant::Array({Run(Text("IDS_DEMO_ANNOUNCE_WELCOME", {code})), link})}});
}

// Welcomes the user until it is closed. Its link joins the meeting that it names.
class AnnouncementModel : public ModelOf<Contract> {
 public:
  AnnouncementModel() {
    On(Action::kOpenLink, [this](const Variant& run) {
      const std::string scheme = run.GetStr(kScheme);
      // This page is opened with an item that describes the meeting, any other by its name alone.
      if (scheme == contract::page::kInMeeting) return JoinTheDemoMeeting();
      OpenPage(scheme);
    });
    On(Action::kClose, [this] {
      // Has to come before Refresh, which reads it back.
      preferences_.Set(Preferences::kWelcomeAnnouncementClosed, true);
      Refresh();
    });
  }

 private:
  void OnAttach() override { Refresh(); }

  void Refresh() {
    if (preferences_.Get(Preferences::kWelcomeAnnouncementClosed).AsBool()) {
      return EnterState(State::kHidden);
    }
    EnterState(State::kShown, Welcome());
  }

  void JoinTheDemoMeeting() {
    // During a meeting the link does nothing.
    if (World::Get<Meeting>().phase() != Meeting::Phase::kIdle) return;
    const auto meeting = World::Get<MeetingDirectory>().Find(MeetingDirectory::kOrdinaryCode);
    if (!meeting) return;
    // The directory describes the meeting; the nickname and the page of origin are added here.
    Variant item = meeting->ToMeetingItem();
    item.Set(contract::home_navigation::kNickname, World::Get<Account>().nickname());
    item.Set(contract::param::kFromWhere, contract::page::kMain);
    OpenPage(contract::page::kInMeeting, std::move(item));
  }

  Preferences& preferences_ = World::Get<Preferences>();
};

const ModelRegistration<AnnouncementModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
