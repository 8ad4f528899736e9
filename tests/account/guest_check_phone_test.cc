#include "contract/guest_check_phone.h"

#include "contract/channels.h"
#include "contract/sms_code_input.h"
#include "support/navigation/page_test.h"

namespace {

using namespace contract::guest_check_phone;
namespace page = contract::page;
namespace router = contract::router;
namespace sms = contract::sms_code_input;
using contract::account_form::Field;
using contract::account_form::kPhone;
using router::NavigationFlag;
using test::Sent;
using testing::ElementsAre;

class GuestCheckPhoneTest : public PageTest {
 protected:
  void ShowFrom(std::string_view scheme) {
    Show(page::kGuestCheckPhone, Variant::Object({{kFromScheme, scheme}, {kPhone, "555"}}));
  }

  void Navigate(NavigationFlag flag, std::string_view bar = kBar) {
    app_.Channel(contract::Channel::kRouter)
        .Emit(router::Event::kNavigation,
              Variant::Object({{router::kContext, model()->context()[contract::kViewContext]},
                               {router::kNavigationBar, bar},
                               {router::kNavigationFlag, flag}}));
  }

  Variant RequestCode() {
    app_.Model(sms::kModelId)->Publish(sms::Property::kRequestText, "Send");
    user_.Click("GetSMSCodeBtn");
    return app_.Model(sms::kModelId)->actions.Last(sms::Action::kRequestSms);
  }

  test::RecordingRuntime::ModelPtr model() { return login_.Model(kModelId); }
};

TEST_F(GuestCheckPhoneTest, TheCheckCarriesTheCountryCodeOnShow) {
  ShowFrom(page::kJoin);
  EXPECT_THAT(
      model()->actions.Take(),
      ElementsAre(Sent(Action::kFieldChanged,
                       Variant::Object({{Key::kContent, "555"}, {Key::kField, Field::kPhone}}))));
  EXPECT_EQ(RequestCode()[sms::kBusinessId], sms::Business::kGuestJoin);
  model()->Publish(Property::kCheckEnabled, true);
  user_.Type(L"9");
  app_.Model(contract::phone_input::kModelId)
      ->Publish(contract::phone_input::Property::kArea, "44");
  model()->actions.Take();

  user_.Click("CheckBtn");
  const auto request = Variant::Object({{kFromScheme, page::kJoin},
                                        {kPhone, "555"},
                                        {contract::param::kNavigationBar, kBar},
                                        {Key::kArea, "44"},
                                        {Key::kPhone, "555"},
                                        {Key::kSmsCode, "9"}});
  EXPECT_THAT(model()->actions.Take(),
              ElementsAre(Sent(Action::kCheck, request), Sent(Action::kAfterCheck, request)));
}

// The page has no button that Return would press, and Tab still pairs the two edits.
TEST_F(GuestCheckPhoneTest, ReturnInEitherEditDoesNothing) {
  ShowFrom(page::kJoin);
  model()->Publish(Property::kCheckEnabled, true);
  user_.Click("PhoneNumberInputEdit");
  model()->actions.Take();

  user_.Type(L"\n\t\n");
  EXPECT_TRUE(user_.Find("SmsInputEdit")->HasFocus());
  EXPECT_THAT(model()->actions.Take(), testing::IsEmpty());
  EXPECT_TRUE(user_.IsShown("GuestCheckPhoneFrame"));
}

TEST_F(GuestCheckPhoneTest, NavigationEventsLeaveThePage) {
  for (const NavigationFlag flag : {NavigationFlag::kPop, NavigationFlag::kPopAll}) {
    ShowFrom(page::kJoin);
    ShowFrom(page::kJoin);
    Navigate(NavigationFlag::kPopAllAndClose);
    EXPECT_TRUE(user_.IsShown("GuestCheckPhoneFrame"));
    Navigate(flag);
    EXPECT_FALSE(user_.IsShown("Back"));
  }
}

TEST_F(GuestCheckPhoneTest, ForTheMeetingItIsAnEmptyWindowOfItsOwn) {
  ShowFrom(page::kInMeeting);
  model()->Publish(Property::kWindowTitle, "Who is there?");
  const auto window = user_.Find<IHVWin>("GuestCheckWnd");
  EXPECT_EQ(window->GetTitle(), L"Who is there?");
  EXPECT_EQ(user_.Find<IHVEdit>("PhoneNumberInputEdit")->GetText(), L"");
  EXPECT_EQ(RequestCode()[sms::kBusinessId], sms::Business::kSignIn);

  Navigate(NavigationFlag::kPopAllAndClose);
  EXPECT_TRUE(window->IsHidden());
  EXPECT_FALSE(window->IsDestroyed());
  host_->Call(page::kGuestCheckPhone, contract::command::kClose,
              Variant::Object({{kFromScheme, page::kInMeeting}}));
  EXPECT_TRUE(window->IsDestroyed());
}

TEST_F(GuestCheckPhoneTest, EscapeClosesTheMeetingsWindowAsItsCloseButtonDoes) {
  for (const bool by_key : {false, true}) {
    ShowFrom(page::kInMeeting);
    const auto window = user_.Find<IHVWin>("GuestCheckWnd");
    user_.Click("PhoneNumberInputEdit");
    by_key ? user_.Press(VK_ESCAPE) : user_.Click("closebutton");
    user_.WaitUntilGone("GuestCheckWnd");
    EXPECT_TRUE(window->IsDestroyed()) << by_key;
  }
}

}  // namespace
