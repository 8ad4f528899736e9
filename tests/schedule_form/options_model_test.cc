/*
 * Runs the demo's own model of the schedule form without a window. A probe attaches to the model,
 * sends the actions a form would send, and the tests check the last value published for a
 * property. The world held by the fixture keeps the shared state, so an action can also be checked
 * in DraftMeeting. Where the account matters, the sign-in comes before the probe attaches, because
 * the first checks read what is published on attaching.
 */
#include <gmock/gmock.h>

#include "basalt/timer.h"
#include "contract/documents.h"
#include "contract/router.h"
#include "contract/schedule_form.h"
#include "demo/account/account.h"
#include "demo/core/text.h"
#include "demo/core/world.h"
#include "demo/schedule/form/schedule_form_model.h"
#include "support/demo/demo_world.h"
#include "support/demo/model_probe.h"

namespace demo {
namespace {

using namespace contract::schedule_form;
using framework::Variant;

// The probe is given the properties that the tests below read, so a test that reads another one
// needs it added here.
std::shared_ptr<test::ModelProbe> AttachForm() {
  return test::ModelProbe::Attach(
      kModelId,
      {framework::Id(Property::kPayTips), framework::Id(Property::kCapacityCardText),
       framework::Id(Property::kCapacityCardState), framework::Id(Property::kCapacityCardPopup),
       framework::Id(Property::kWatermarkTypeShown), framework::Id(Property::kMembership),
       framework::Id(Property::kOpenDocuments)});
}

class ScheduleOptionsModelTest : public testing::Test {
 protected:
  test::DemoWorld world_;
};

// A company's cards raise the limit; the text says which one was chosen, and it can be removed.
TEST_F(ScheduleOptionsModelTest, ACompanyChoosesACapacityCard) {
  World::Get<Account>().SignIn(Account::Identity::kCompany);
  const auto view = AttachForm();
  EXPECT_TRUE(view->properties.Last(Property::kMembership).AsBool());
  EXPECT_TRUE(view->properties.Last(Property::kCapacityCardState).GetBool(kClickable));

  view->SendAction(Action::kCapacityCardChange);
  EXPECT_TRUE(view->properties.Last(Property::kCapacityCardPopup).IsObject());
  // The id goes out as text, "2", and is kept in the draft as the number 2; 0 there means that no
  // card is chosen.
  view->SendAction(Action::kCapacityCard, "2");
  EXPECT_EQ(view->properties.Last(Property::kCapacityCardText),
            Text("IDS_DEMO_FORM_CARD_CHOSEN", {"1000"}));
  EXPECT_TRUE(view->properties.Last(Property::kCapacityCardState).GetBool(kCancellable));
  EXPECT_EQ(World::Get<DraftMeeting>().request.capacity_card_id, 2);

  view->SendAction(Action::kCapacityCardCancel);
  EXPECT_EQ(view->properties.Last(Property::kCapacityCardText), Text("IDS_DEMO_FORM_CARD_NONE"));
  EXPECT_EQ(World::Get<DraftMeeting>().request.capacity_card_id, 0);
}

TEST_F(ScheduleOptionsModelTest, APersonalAccountHasNoCardsAndItsPayTipsCanBeDismissed) {
  World::Get<Account>().SignIn(Account::Identity::kPersonal);
  auto view = AttachForm();
  // The default of true makes an absent key fail the test: the model has to publish an explicit
  // false.
  EXPECT_FALSE(view->properties.Last(Property::kCapacityCardState).GetBool(kClickable, true));
  view->SendAction(Action::kCapacityCardChange);
  EXPECT_EQ(view->properties.Count(Property::kCapacityCardPopup), 0);
  const Variant tips = view->properties.Last(Property::kPayTips);
  ASSERT_TRUE(tips.GetBool(kPayTipsVisibility));
  const std::string link = Text("IDS_DEMO_FORM_PAY_TIPS_LINK");
  // The start is an offset into the description itself, so the piece cut from there, as long as
  // the link, has to be the link's own text.
  EXPECT_EQ(tips.GetStr(kDesc).substr(tips.GetInt32(kDescClickRangeStart), link.size()), link);

  view->SendAction(Action::kClosePayTips, true);
  EXPECT_FALSE(view->properties.Last(Property::kPayTips).GetBool(kPayTipsVisibility));
  // The first form is gone before the second attaches, so the dismissal must be kept outside the
  // form.
  view.reset();
  EXPECT_FALSE(AttachForm()->properties.Last(Property::kPayTips).GetBool(kPayTipsVisibility));
}

TEST_F(ScheduleOptionsModelTest, TheWatermarkTypeFollowsTheSwitchAndTheDocumentsOpen) {
  const auto view = AttachForm();
  view->SendAction(Action::kWatermarkSwitch, true);
  EXPECT_TRUE(view->properties.Last(Property::kWatermarkTypeShown).AsBool());
  view->SendAction(Action::kWatermarkSwitch, false);
  EXPECT_FALSE(view->properties.Last(Property::kWatermarkTypeShown).AsBool());

  view->SendAction(Action::kDocumentSetting, Variant::Object({{kClickByIcon, false}}));
  EXPECT_FALSE(view->properties.Last(Property::kOpenDocuments)
                   .GetStr(contract::documents::kListUrl)
                   .empty());
}

}  // namespace
}  // namespace demo
