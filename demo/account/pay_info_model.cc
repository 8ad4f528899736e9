#include <map>

#include "contract/pages.h"
#include "contract/pay_info.h"
#include "contract/setting_account.h"
#include "demo/account/account.h"
#include "demo/account/account_pages.h"
#include "demo/core/model.h"

namespace demo {
namespace {

using namespace contract::pay_info;
namespace tab = contract::setting_account;

constexpr char kTextColor[] = "#323650";
constexpr char kMutedColor[] = "#939699";
constexpr char kAccentColor[] = "#006FFF";
constexpr int kUpgradeTag = 1;
constexpr int kRecordingTag = 2;

// A row serves the card and the settings' Account tab, which know their content's colour by
// different keys, and only the tab knows rows by their type.
Variant Row(int type, std::string title, std::string content) {
  return Variant::Object({{tab::kRowType, type},
                          {kTitle, std::move(title)},
                          {kTitleColor, kMutedColor},
                          {kContent, std::move(content)},
                          {kContentColor, kTextColor},
                          {tab::kContentColor, kTextColor}});
}

enum RowType {
  kLengthRow = 1,
  kPeopleRow = 2,
  kRecordingRow = tab::kContentButtonRow,
  kPlanRow = 4
};

// What the account comes with: a free one for the personal identity, the company's plan for the
// other.
class PayInfoModel : public ModelOf<Contract> {
 public:
  PayInfoModel() {
    On(Action::kRefresh, &PayInfoModel::PublishCard);
    // Upgrading, trying the recording and renewing are all bought on the plans page.
    for (const auto action : {Action::kClick, Action::kDetailClick}) {
      On(action, [this] { OpenPage(contract::page::kStandardWebview, PlansPageParams()); });
    }
    // The tab's fold button: the row comes back with its new state, and its lines are sent.
    On(Action::kRebuilt, [this](const Variant& row) {
      if (!row.Has(tab::kShowDetail)) return;
      Publish(Property::kDetails, Variant::Object({{tab::kRowType, row.GetInt32(tab::kRowType)},
                                                   {kItems, DescribePlanLines()}}));
    });
    Watch(account_.changed, &PayInfoModel::PublishCard);
  }

 private:
  Variant DescribePlanLines() const {
    const bool company = account_.identity() == Account::Identity::kCompany;
    return Variant::Array({Variant::Object(
        {{tab::kButtonTitle, Text("IDS_DEMO_PAY_RENEW")},
         {tab::kButtonColor, kAccentColor},
         {tab::kTitle, Text(company ? "IDS_DEMO_PAY_ENTERPRISE" : "IDS_DEMO_PAY_FREE")},
         {tab::kTitleColor, kTextColor},
         {tab::kDate, Text("IDS_DEMO_PAY_SINCE")},
         {tab::kDateColor, kMutedColor}})});
  }

  // The tab's row of the plan, whose lines unfold under it.
  Variant PlanRow(bool company) const {
    Variant row = Row(kPlanRow, Text("IDS_DEMO_PAY_PLAN"),
                      Text(company ? "IDS_DEMO_PAY_ENTERPRISE" : "IDS_DEMO_PAY_FREE"));
    // The card shows the fold flag as its button.
    row.Set(tab::kFoldShown, true)
        .Set(tab::kTips, Text("IDS_DEMO_PAY_PLAN_TIPS"))
        .Set(tab::kButtonTitle, Text("IDS_DEMO_PAY_RENEW"))
        .Set(tab::kButtonColor, kAccentColor)
        .Set(tab::kButtonTag, kUpgradeTag);
    return row;
  }

  void PublishCard() {
    if (!account_.signed_in()) return PublishSignedOut();
    const bool company = account_.identity() == Account::Identity::kCompany;
    Publish(Property::kCard, company ? DescribeEnterprise() : DescribeFree());
    Publish(Property::kDetails,
            Variant::Object(
                {{kTitle, Text("IDS_DEMO_PAY_DETAILS")},
                 {kTitleColor, kTextColor},
                 {kItems,
                  Variant::Array({Variant::Object(
                      {{kTitle, Text(company ? "IDS_DEMO_PAY_ENTERPRISE" : "IDS_DEMO_PAY_FREE")},
                       {kTitleColor, kTextColor},
                       {kDate, Text("IDS_DEMO_PAY_SINCE")},
                       {kDateColor, kMutedColor},
                       {kButtonTitle, Text("IDS_DEMO_PAY_RENEW")}})})}}));
  }

  // Signed out, no plan is anybody's: the card says so, with nothing to buy.
  void PublishSignedOut() {
    Publish(Property::kCard, Variant::Object({{kType, AccountType::kFree},
                                              {kTypeName, Text("IDS_DEMO_PAY_SIGNED_OUT")},
                                              {kTypeNameColor, kTextColor},
                                              {kDescription, Text("IDS_DEMO_PAY_SIGNED_OUT_DESC")},
                                              {kDescriptionColor, kMutedColor},
                                              {kItems, Variant::Array()}}));
    Publish(Property::kDetails, Variant::Object({{kTitle, Text("IDS_DEMO_PAY_DETAILS")},
                                                 {kTitleColor, kTextColor},
                                                 {kItems, Variant::Array()}}));
  }

  Variant DescribeFree() const {
    Variant recording =
        Row(kRecordingRow, Text("IDS_DEMO_PAY_RECORDING"), Text("IDS_DEMO_PAY_TRY"));
    recording.Set(kContentClickable, true)
        .Set(kButtonTag, kRecordingTag)
        .Set(tab::kContentColor, kAccentColor);
    return Variant::Object(
        {{kType, AccountType::kFree},
         {kTypeName, Text("IDS_DEMO_PAY_FREE")},
         {kTypeNameColor, kTextColor},
         {kDescription, Text("IDS_DEMO_PAY_FREE_DESC")},
         {kDescriptionColor, kMutedColor},
         {kDetailShown, true},
         {kUpgradeTag, kUpgradeTag},
         {kUpgradeText, Text("IDS_DEMO_PAY_UPGRADE")},
         {kItems,
          Variant::Array({Row(kLengthRow, Text("IDS_DEMO_PAY_LENGTH"), Text("IDS_DEMO_PAY_40_MIN")),
                          Row(kPeopleRow, Text("IDS_DEMO_PAY_PEOPLE"), "100"), recording,
                          PlanRow(/*company=*/false)})}});
  }

  Variant DescribeEnterprise() const {
    return Variant::Object(
        {{kType, AccountType::kEnterprise},
         {kTypeName, Text("IDS_DEMO_PAY_ENTERPRISE")},
         {kTypeNameColor, kAccentColor},
         {kCompanyShown, true},
         {kCompanyName, Account::kCompanyName},
         {kCompanyColor, kMutedColor},
         {kBadgeShown, true},
         {kItems,
          Variant::Array({Row(kLengthRow, Text("IDS_DEMO_PAY_LENGTH"), Text("IDS_DEMO_PAY_24_H")),
                          Row(kPeopleRow, Text("IDS_DEMO_PAY_PEOPLE"), "1000"),
                          PlanRow(/*company=*/true)})}});
  }

  Account& account_ = World::Get<Account>();
};

const ModelRegistration<PayInfoModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
