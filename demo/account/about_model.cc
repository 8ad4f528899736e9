#include <utility>

#include "contract/about_us.h"
#include "contract/pages.h"
#include "demo/account/account.h"
#include "demo/core/model.h"
#include "demo/meeting/meeting.h"
#include "demo/update/versions.h"
#include "demo/web/web_site.h"

namespace demo {
namespace {

using namespace contract::about_us;

Variant DescribeLink(std::string url, std::string title) {
  return Variant::Object({{kUrl, std::move(url)}, {kTitle, std::move(title)}});
}

class AboutModel : public ModelOf<Contract> {
 public:
  AboutModel() {
    On(Action::kActivated, [this] {
      shown_ = true;
      PublishAbout();
    });
    // The help center has no address of its own: the model tells the box where it is.
    On(Action::kHelpCenter, [this] { SendCommand(Property::kOpenUrl, WebSite::kHelpUrl); });
    // The settings' About tab starts the check itself.
    On(Action::kCheckUpdate, [] {});
    // The box was opened from the account's card, and goes with the account.
    Watch(account_.changed, [this] {
      if (account_.signed_in() || !std::exchange(shown_, false)) return;
      ClosePage(contract::page::kAboutUs);
    });
  }

 private:
  void PublishAbout() {
    const std::string root = WebSite::kRoot;
    Variant feedback = DescribeLink(WebSite::kFeedbackUrl, Text("IDS_DEMO_ABOUT_FEEDBACK"));
    feedback.Set(kFeedbackEnabled, true);
    Publish(
        Property::kAbout,
        Variant::Object({{kFeedback, std::move(feedback)},
                         {kWebsite, DescribeLink(root, Text("IDS_DEMO_ABOUT_WEBSITE"))},
                         {kPrivacy, DescribeLink(root + "privacy", Text("IDS_DEMO_ABOUT_PRIVACY"))},
                         {kTerms, DescribeLink(root + "terms", Text("IDS_DEMO_ABOUT_TERMS"))},
                         {kAnd, Text("IDS_DEMO_ABOUT_AND")},
                         {kVersion, Text("IDS_DEMO_UPDATE_VERSION", {kInstalledVersion})},
                         {kHelpCenterTitle, Text("IDS_DEMO_ABOUT_HELP")},
                         {kFeedbackEnabled, true},
                         {kInMeeting, World::Get<Meeting>().phase() != Meeting::Phase::kIdle},
                         {kUpdateEnabled, true}}));
    Publish(Property::kCopyright1, Text("IDS_DEMO_ABOUT_COPYRIGHT"));
    Publish(Property::kCopyright2, Text("IDS_DEMO_ABOUT_RIGHTS"));
    Publish(Property::kContact,
            Variant::Object({{kVisible, true}, {kText, Text("IDS_DEMO_ABOUT_CONTACT")}}));
  }

  Account& account_ = World::Get<Account>();
  bool shown_ = false;
};

const ModelRegistration<AboutModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
