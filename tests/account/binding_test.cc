#include "contract/bind_phone.h"
#include "contract/ruvion_binding_confirm.h"
#include "contract/sms_code_input.h"
#include "support/navigation/page_test.h"

namespace {

namespace form = contract::account_form;
namespace sms = contract::sms_code_input;
using BindingTest = PageTest;

TEST_F(BindingTest, TheOpenerChoosesTheFlow) {
  using namespace contract::bind_phone;
  const struct {
    const char* from_page;
    sms::Business business;
    Action request;
    bool has_subtitle;
  } kFlows[] = {
      {kGoogleRegister, sms::Business::kGoogleRegister, Action::kBindForGoogle, true},
      {kLattixRegister, sms::Business::kLattixRegister, Action::kBindForLattix, false},
      {"LATTIX_REGISTER", sms::Business::kBindPhone, Action::kBind, true},
  };
  for (const auto& flow : kFlows) {
    SCOPED_TRACE(flow.from_page);
    Show(contract::page::kBindPhone,
         Variant::Object({{kFromPage, flow.from_page}, {form::kArea, "852"}}));
    const auto model = app_.Model(kModelId);
    EXPECT_EQ(model->actions.Last(Action::kFieldChanged), Change(form::Field::kArea, "852"));
    model->Publish(Property::kSubtitle, "Why");
    model->Publish(Property::kBindEnabled, true);
    EXPECT_EQ(user_.IsShown("BindMobilePhoneSubTitleStatic"), flow.has_subtitle);

    app_.Model(sms::kModelId)->Publish(sms::Property::kRequestText, "Send");
    user_.Fill("PhoneNumberInputEdit", L"55");
    user_.Click("GetSMSCodeBtn");
    EXPECT_EQ(app_.Model(sms::kModelId)->actions.Last(sms::Action::kRequestSms),
              Variant::Object(
                  {{form::kPhone, "55"}, {form::kArea, "852"}, {sms::kBusinessId, flow.business}}));

    user_.Type(L"7");
    user_.Click("BingMobilePhoneBtn");
    const Variant request = model->actions.Last(flow.request);
    EXPECT_EQ(request[form::kPhone], "55");
    EXPECT_EQ(request[form::kSmsCode], "7");
    EXPECT_EQ(request[kFromPage], flow.from_page);
    user_.Click("Back");
  }
}

TEST_F(BindingTest, KeysDoNotReachThePageThatTheConfirmationCovers) {
  using namespace contract::ruvion_binding_confirm;
  constexpr char kPageParam[] = "token";  // Any: the page hands its params to the model.
  Show(contract::page::kBindPhone);
  user_.Fill("PhoneNumberInputEdit", L"55");
  Show(contract::page::kConfirmRuvionBinding, Variant::Object({{kPageParam, "t"}}));
  user_.Type(L"6\t\n");
  EXPECT_EQ(user_.TextOf("PhoneNumberInputEdit"), L"55");

  const auto params = Variant::Object({{kPageParam, "t"}, {contract::param::kNavigationBar, kBar}});
  EXPECT_THAT(app_.Model(kModelId)->actions.Take(),
              testing::ElementsAre(test::Sent(Action::kActivated, params),
                                   test::Sent(Action::kConfirm, params)));
}

}  // namespace
