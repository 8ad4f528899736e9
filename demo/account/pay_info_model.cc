#include "contract/pay_info.h"
#include "demo/account/account.h"
#include "demo/core/model.h"

namespace demo {
namespace {

using namespace contract::pay_info;

constexpr char kTextColor[] = "#323650";
constexpr char kMutedColor[] = "#939699";
constexpr char kAccentColor[] = "#006FFF";
constexpr int kUpgradeTag = 1;
constexpr int kRecordingTag = 2;

Variant Row(std::string title, std::string content) {
  return Variant::Object({{kTitle, std::move(title)},
                          {kTitleColor, kMutedColor},
                          {kContent, std::move(content)},
                          {kContentColor, kTextColor}});
}

// What the account comes with: a free one for the personal identity, the company's plan for the
// other.
class PayInfoModel : public ModelOf<Contract> {
 public:
  PayInfoModel() {
    On(Action::kRefresh, &PayInfoModel::PublishCard);
    On(Action::kClick, [this] { ToastMissingScreen(); });
    On(Action::kDetailClick, [this] { ToastMissingScreen(); });
    Watch(account_.changed, &PayInfoModel::PublishCard);
  }

 private:
  void PublishCard() {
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

  Variant DescribeFree() const {
    Variant recording = Row(Text("IDS_DEMO_PAY_RECORDING"), Text("IDS_DEMO_PAY_TRY"));
    recording.Set(kContentClickable, true).Set(kButtonTag, kRecordingTag);
    return Variant::Object(
        {{kType, AccountType::kFree},
         {kTypeName, Text("IDS_DEMO_PAY_FREE")},
         {kTypeNameColor, kTextColor},
         {kDescription, Text("IDS_DEMO_PAY_FREE_DESC")},
         {kDescriptionColor, kMutedColor},
         {kDetailShown, true},
         {kUpgradeTag, kUpgradeTag},
         {kUpgradeText, Text("IDS_DEMO_PAY_UPGRADE")},
         {kItems, Variant::Array({Row(Text("IDS_DEMO_PAY_LENGTH"), Text("IDS_DEMO_PAY_40_MIN")),
                                  Row(Text("IDS_DEMO_PAY_PEOPLE"), "100"), recording})}});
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
         {kItems, Variant::Array({Row(Text("IDS_DEMO_PAY_LENGTH"), Text("IDS_DEMO_PAY_24_H")),
                                  Row(Text("IDS_DEMO_PAY_PEOPLE"), "1000")})}});
  }

  Account& account_ = World::Get<Account>();
};

const ModelRegistration<PayInfoModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
