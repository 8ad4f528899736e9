#include "contract/pages.h"
#include "contract/short_profile.h"
#include "demo/account/account.h"
#include "demo/account/identities.h"
#include "demo/account/ruvion_link.h"
#include "demo/core/model.h"

namespace demo {
namespace {

using namespace contract::short_profile;

constexpr char kAccountPortrait[] = "platformres:demo\\portraits\\account.png";
constexpr char kTextColorValue[] = "#323650";
constexpr char kActionColor[] = "#0A6CFF";

enum class RowKind { kPlain, kAction };

Variant Row(std::string title, std::string text, RowKind kind, int cell_type = 0) {
  return Variant::Object({{kTitle, std::move(title)},
                          {kText, std::move(text)},
                          {kTextColor, kind == RowKind::kAction ? kActionColor : kTextColorValue},
                          {kCellType, cell_type},
                          {kCanClick, kind == RowKind::kAction}});
}

// The account at a glance, opened from the personal center's account row. The password row leads
// to the identity check before a new password, the Ruvion row to linking or unlinking it, and the
// button under the picture to the choice of identity.
class ShortProfileModel : public ModelOf<Contract> {
 public:
  ShortProfileModel() {
    On(Action::kShown, [this] {
      shown_ = true;
      Publish(Property::kTitle, Text("IDS_DEMO_SHORT_PROFILE_WINDOW"));
      PublishProfile();
    });
    On(Action::kPrimaryRow, [this] { OpenPage(contract::page::kProfileAuthentication); });
    On(Action::kSecondaryRow, [this] {
      OpenPage(*ruvion_.bound ? contract::page::kUnbindRuvion : contract::page::kBindRuvion);
    });
    On(Action::kSwitch, [this] {
      Close();
      OpenPage(contract::page::kSwitchLogin, DescribeIdentities(), contract::navigation_bar::kHome);
    });
    Watch(account_.changed, [this] {
      if (!account_.signed_in()) return Close();
      if (shown_) PublishProfile();
    });
    Watch(ruvion_.bound.changed, [this] {
      if (shown_) PublishProfile();
    });
  }

 private:
  // Signing out takes the page along.
  void Close() {
    if (!shown_) return;
    ClosePage(contract::page::kShortProfile);
    shown_ = false;
  }

  void PublishProfile() {
    Publish(Property::kProfile,
            Variant::Object({{kHeader, DescribeHeader()}, {kList, DescribeRows()}}));
  }

  Variant DescribeHeader() const {
    return Variant::Object(
        {{kAvatarUrl, kAccountPortrait},
         {kAppUid, account_.user_id()},
         {kButton, Variant::Object({{kShow, true}, {kTitle, Text("IDS_DEMO_SWITCH_IDENTITY")}})}});
  }

  Variant DescribeRows() const {
    const bool company = account_.identity() == Account::Identity::kCompany;
    Variant rows = Variant::Array({
        Row(Text("IDS_DEMO_SHORT_PROFILE_NAME"), account_.nickname(), RowKind::kPlain),
        Row(Text("IDS_DEMO_SHORT_PROFILE_PHONE"), Account::MaskedPhoneNumber(), RowKind::kPlain),
        Row(Text("IDS_DEMO_SHORT_PROFILE_PASSWORD"), Text("IDS_DEMO_SHORT_PROFILE_CHANGE"),
            RowKind::kAction, static_cast<int>(CellType::kPrimary)),
        Row(Text("IDS_DEMO_PROFILE_RUVION"),
            Text(*ruvion_.bound ? "IDS_DEMO_PROFILE_RUVION_BOUND" : "IDS_DEMO_SHORT_PROFILE_LINK"),
            RowKind::kAction, static_cast<int>(CellType::kSecondary)),
    });
    if (company) {
      rows.Append(
          Row(Text("IDS_DEMO_SHORT_PROFILE_COMPANY"), Account::kCompanyName, RowKind::kPlain));
    }
    return rows;
  }

  Account& account_ = World::Get<Account>();
  RuvionLink& ruvion_ = World::Get<RuvionLink>();
  bool shown_ = false;
};

const ModelRegistration<ShortProfileModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
