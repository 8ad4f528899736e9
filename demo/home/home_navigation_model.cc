/*
 * Answers the home page's actions by sending the client a command to open a page. Join, schedule
 * and share go straight to their pages, while a quick meeting first passes two checks, and failing
 * either one sends an error command instead of a page. The button states are published once, at
 * construction.
 */
#include "contract/home_navigation.h"
#include "contract/pages.h"
#include "demo/account/account.h"
#include "demo/core/model.h"
#include "demo/home/quick_meeting_options.h"
#include "demo/meeting/meeting.h"
#include "demo/meeting/network.h"

namespace demo {
namespace {

using namespace contract::home_navigation;
namespace page = contract::page;

class HomeNavigationModel : public ModelOf<Contract> {
 public:
  HomeNavigationModel() {
    On(Action::kJoin,
       [this] { SendCommand(Property::kOpenPage, Variant::Object({{kSchemeUrl, page::kJoin}})); });
    On(Action::kQuickMeeting, &HomeNavigationModel::StartQuickMeeting);
    On(Action::kSchedule, [this] {
      SendCommand(Property::kOpenPage, Variant::Object({{kSchemeUrl, page::kSchedule}}));
    });
    On(Action::kShare, [this] { OpenPage(page::kCastInput); });

    Publish(Property::kButtonsHidden, Variant::Object({{kScheduleMenuHidden, false}}));
    Publish(Property::kShareButton, Variant::Object({{kVisibility, true}}));
  }

 private:
  void StartQuickMeeting() {
    if (!*World::Get<Network>().up) return Refuse(JoinResult::kNoNetwork);
    if (World::Get<Meeting>().phase() != Meeting::Phase::kIdle) {
      return Refuse(JoinResult::kAlreadyInMeeting);
    }
    // Comes after both refusals because making the item has effects: it may add a meeting to the
    // directory, and it stores the code that TakeCameraChoice later compares. Run earlier, it
    // would leave a new meeting behind for a click that was then refused.
    const Variant item = World::Get<QuickMeetingOptions>().MakeMeetingItem();
    SendCommand(Property::kOpenPage,
                Variant::Object({{kSchemeUrl, page::kInMeeting},
                                 {kNickname, World::Get<Account>().nickname()},
                                 {kAppendParam, Variant::Object({{kMeetingItem, item}})}}));
  }

  void Refuse(JoinResult reason) {
    const auto error = Variant::Object({{kErrorMessage, DescribeRefusal(reason)}});
    SendCommand(Property::kError, Variant::Object({{kParam, error}}));
  }
};

const ModelRegistration<HomeNavigationModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
