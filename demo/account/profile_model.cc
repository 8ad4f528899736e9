#include "contract/browser.h"
#include "contract/main_page.h"
#include "contract/message_center.h"
#include "contract/navigator.h"
#include "contract/pages.h"
#include "contract/practice_center.h"
#include "contract/profile.h"
#include "demo/account/account.h"
#include "demo/account/account_pages.h"
#include "demo/account/identities.h"
#include "demo/account/ruvion_link.h"
#include "demo/core/model.h"
#include "demo/meeting/meeting.h"
#include "demo/meeting/meeting_directory.h"
#include "demo/update/versions.h"
#include "demo/web/web_site.h"

namespace demo {
namespace {

using namespace contract::profile;

constexpr char kNameColor[] = "#323650";
constexpr char kMutedColor[] = "#939699";

Variant Row(CellType type, std::string title, std::string text = {}, bool clickable = true) {
  return Variant::Object({{kCellType, type},
                          {kTitle, std::move(title)},
                          {kText, std::move(text)},
                          {kTextColor, kMutedColor},
                          {kClickable, clickable}});
}

Variant Separator() { return Variant::Object({{kCellType, CellType::kSeparator}}); }

class ProfileModel : public ModelOf<Contract> {
 public:
  ProfileModel() {
    On(Action::kRefresh, &ProfileModel::PublishProfile);
    On(Action::kLogout, &ProfileModel::SignOut);
    On(Action::kSwitchIdentity, [this] {
      OpenPage(contract::page::kSwitchLogin, DescribeIdentities(), contract::navigation_bar::kHome);
    });
    On(Action::kBindRuvion, [this] { OpenPage(contract::page::kBindRuvion); });
    On(Action::kEditNickname, [this] { OpenPage(contract::page::kProfileNickname); });
    On(Action::kEmail, [this] { OpenPage(contract::page::kProfileEmail); });
    On(Action::kUnbindRuvion, [this] { OpenPage(contract::page::kUnbindRuvion); });
    On(Action::kAbout, [this] { OpenPage(contract::page::kAboutUs); });
    On(Action::kPersonalInfo, [this] { OpenPage(contract::page::kShortProfile); });
    On(Action::kPracticeCenter, [this] {
      namespace practice = contract::practice_center;
      OpenPage(contract::page::kPracticeCenter,
               Variant::Object({{practice::kUrl, WebSite::kPracticeUrl},
                                {practice::kTitle, Text("IDS_DEMO_PRACTICE_TITLE")}}));
    });
    // The update page checks by itself.
    On(Action::kCheckVersion, [] {});
    On(Action::kSettings, [this] { OpenPage(contract::page::kSetting); });
    On(Action::kMessages, [this] {
      OpenPage(
          contract::page::kMessageCenter,
          Variant::Object({{contract::message_center::kUrl, WebSite::kMessagesUrl},
                           {contract::message_center::kTitle, Text("IDS_DEMO_MESSAGES_TITLE")}}));
    });
    On(Action::kPersonalMeetingCode, [this] { OpenPage(contract::page::kPersonalMeetingSetting); });
    On(Action::kUpgrade, [this] { OpenPage(contract::page::kStandardWebview, PlansPageParams()); });
    On(Action::kFeedback,
       [this] { OpenPage(contract::page::kStandardWebview, FeedbackPageParams()); });
    On(Action::kCards, [this] { OpenPage(contract::page::kMyCardList, CardsPageParams()); });
    On(Action::kOpenWeb, [this](const Variant& row) {
      const std::string url = row.GetStr(kUrl);
      if (url.empty()) return;
      OpenPage(contract::page::kStandardWebview,
               Variant::Object({{contract::standard_webview::kUrl, url}}));
    });
    Watch(account_.changed, &ProfileModel::PublishProfile);
    Follow(ruvion_.bound.changed, [this] {
      Publish(Property::kRuvionBinding, Variant::Object({{kIsRuvionBound, *ruvion_.bound}}));
      PublishProfile();
    });
  }

 private:
  void PublishProfile() { Publish(Property::kProfileInfo, DescribeProfile()); }

  Variant DescribeProfile() const {
    const bool company = account_.identity() == Account::Identity::kCompany;
    return Variant::Object(
        {{kHeader, DescribeHeader(company)},
         {kList, DescribeRows()},
         {kPmi, Variant::Object(
                    {{kCellType, CellType::kPersonalMeetingCode},
                     {kTitle, Text("IDS_DEMO_PROFILE_PMI")},
                     {kText, MeetingInfo{.code = MeetingDirectory::kPersonalCode}.formatted_code()},
                     {kTextColor, kMutedColor},
                     {kClickable, true}})},
         {kLogoutButton, Variant::Object({{kTitle, Text("IDS_DEMO_SIGN_OUT")}})},
         {kSwitchIdentityButton,
          Variant::Object({{kTitle, Text("IDS_DEMO_SWITCH_IDENTITY")}, {kVisible, true}})}});
  }

  Variant DescribeHeader(bool company) const {
    return Variant::Object({{kNickname, account_.nickname()},
                            {kNicknameColor, kNameColor},
                            {kNicknameClickable, true},
                            {kCanRename, true},
                            {kAccountCardShown, true},
                            {kMessagesShown, true},
                            {kPayTagShown, company},
                            {kPayTag, PayTag::kEnterprise},
                            {kCompanyShown, company},
                            {kCompanyName, Account::kCompanyName},
                            {kCompanyColor, kMutedColor}});
  }

  Variant DescribeRows() const {
    const bool bound = *ruvion_.bound;
    return Variant::Array({
        Row(CellType::kPersonalInfo, Text("IDS_DEMO_PROFILE_ACCOUNT"),
            Account::MaskedPhoneNumber()),
        Row(CellType::kEmail, Text("IDS_DEMO_PROFILE_EMAIL"), account_.email()),
        Row(CellType::kRuvion, Text("IDS_DEMO_PROFILE_RUVION"),
            Text(bound ? "IDS_DEMO_PROFILE_RUVION_BOUND" : "IDS_DEMO_PROFILE_RUVION_UNBOUND")),
        Separator(),
        Row(CellType::kSettings, Text("IDS_DEMO_PROFILE_SETTINGS")),
        Row(CellType::kCheckVersion, Text("IDS_DEMO_PROFILE_VERSION"), kInstalledVersion),
        Row(CellType::kFeedback, Text("IDS_DEMO_PROFILE_FEEDBACK")),
        Row(CellType::kCards, Text("IDS_DEMO_PROFILE_CARDS")),
        Row(CellType::kAbout, Text("IDS_DEMO_PROFILE_ABOUT")),
        Variant::Object({{kCellType, CellType::kPracticeCenter}, {kClickable, true}}),
    });
  }

  void SignOut() {
    if (World::Get<Meeting>().phase() != Meeting::Phase::kIdle) {
      return Toast(Text("IDS_DEMO_SIGN_OUT_IN_MEETING"));
    }
    ClosePage(contract::page::kProfile);
    Route({.scheme = contract::page::kMain, .method = contract::main_page::kLogoutCommand});
  }

  Account& account_ = World::Get<Account>();
  RuvionLink& ruvion_ = World::Get<RuvionLink>();
};

const ModelRegistration<ProfileModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
