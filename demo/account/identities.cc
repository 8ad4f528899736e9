#include "demo/account/identities.h"

#include "contract/select_identity.h"
#include "demo/account/account.h"
#include "demo/core/text.h"

namespace demo {

using namespace contract::select_identity;
using framework::Variant;

Variant DescribeIdentities() {
  const Account& account = World::Get<Account>();
  const bool as_company = account.identity() == Account::Identity::kCompany;
  const auto personal = Variant::Object({{kType, Type::kPersonal},
                                         {kTitle, Text("IDS_DEMO_IDENTITY_PERSONAL")},
                                         {kIsRecommended, !as_company}});
  const auto company = Variant::Object({{kType, Type::kCorporate},
                                        {kCorpId, Account::kCompanyId},
                                        {kTitle, Account::kCompanyName},
                                        {kDescription, account.nickname()},
                                        {kLogo, R"(platformres:app\demo\company_logo.png)"},
                                        {kEdition, Edition::kEnterprise},
                                        {kEditionName, Text("IDS_DEMO_IDENTITY_ENTERPRISE")},
                                        {kIsRecommended, as_company}});
  return Variant::Object({{kIdentities, Variant::Array({personal, company})}});
}

}  // namespace demo
