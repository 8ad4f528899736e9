/*
 * Keeps the user name and the two network bars in step with the account and network objects of the
 * world, and offers a way to sign out. A click on the name raises an alert, whose answer routes a
 * logout command to the main page or opens the identity page. The logout action is what reaches
 * the account's SignOut.
 */
#include "contract/main_page.h"
#include "contract/pages.h"
#include "contract/update.h"
#include "demo/account/account.h"
#include "demo/account/identities.h"
#include "demo/core/model.h"
#include "demo/meeting/meeting.h"
#include "demo/meeting/network.h"

namespace demo {
namespace {

using namespace contract::main_page;
namespace alert = contract::alert;

constexpr char kNameColor[] = "#323650";
constexpr int kReconnectMs = 1500;

class MainModel : public ModelOf<Contract> {
 public:
  MainModel() {
    // The home page opens the personal center under the avatar itself.
    On(Action::kAvatarClicked, [] {});
    On(Action::kUserNameClicked, &MainModel::OfferSignOut);
    On(Action::kSettingsClicked, [this] { OpenPage(contract::page::kSetting); });
    On(Action::kLogout, [this] { account_.SignOut(); });

    Follow(account_.changed, &MainModel::PublishUserName);
    Watch(network_.up.changed, &MainModel::OnNetworkChanged);
    // Passes false rather than calling OnNetworkChanged, which would show the reconnecting bar at
    // start-up whenever the network is already up.
    PublishBars(/*reconnecting=*/false);
  }

 private:
  void PublishUserName() {
    Publish(Property::kUserName, Variant::Object({{kNickName, account_.nickname()},
                                                  {kNickNameColor, kNameColor},
                                                  {kNickNameClickable, true}}));
  }

  void OnNetworkChanged() {
    // Going up shows the reconnecting bar until the delayed call hides it after 1500 ms; going
    // down passes false, so the offline bar stands alone. The delayed call reads the network
    // again, so a drop in the meantime keeps the offline bar on show.
    PublishBars(/*reconnecting=*/*network_.up);
    After(kReconnectMs, [this] { PublishBars(/*reconnecting=*/false); });
  }

  void PublishBars(bool reconnecting) {
    Publish(Property::kNetworkBreak,
            Variant::Object({{kShow, !*network_.up}, {kMessage, Text("IDS_DEMO_HOME_OFFLINE")}}));
    Publish(
        Property::kNetworkReconnect,
        Variant::Object({{kShow, reconnecting}, {kMessage, Text("IDS_DEMO_HOME_RECONNECTING")}}));
  }

  // A shorter way than the personal center's to sign out or switch identity.
  void OfferSignOut() {
    if (World::Get<Meeting>().phase() != Meeting::Phase::kIdle) {
      return Toast(Text("IDS_DEMO_SIGN_OUT_IN_MEETING"));
    }
    Alert(Variant::Object({{alert::kTitle, Text("IDS_DEMO_SIGNED_IN_AS", {account_.nickname()})},
                           {alert::kContent, Text("IDS_DEMO_SIGN_OUT_NOTE")},
                           {alert::kPositive, Text("IDS_DEMO_SIGN_OUT")},
                           {alert::kNeutral, Text("IDS_DEMO_SWITCH_IDENTITY")},
                           {alert::kNegative, Text("IDS_DEMO_CANCEL")}}),
          [this](alert::Result result, const Variant&) { OnAccountChoice(result); });
  }

  // Cancel, like any result other than the two tested, changes nothing. The positive answer does
  // not touch account_ here; it hands the sign-out on as a routed command.
  void OnAccountChoice(alert::Result result) {
    if (result == alert::Result::kPositive) {
      Route({.scheme = contract::page::kMain, .method = kLogoutCommand});
    } else if (result == alert::Result::kNeutral) {
      OpenPage(contract::page::kSwitchLogin, DescribeIdentities(), contract::navigation_bar::kHome);
    }
  }

  Account& account_ = World::Get<Account>();
  Network& network_ = World::Get<Network>();
};

const ModelRegistration<MainModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
