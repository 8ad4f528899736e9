#include "contract/sso_login.h"
#include "support/navigation/page_test.h"

namespace {

using contract::sso_login::Action;
using test::Sent;
using testing::ElementsAre;
using SsoTest = PageTest;

TEST_F(SsoTest, TheDomainPageReportsAllAndEnterObeysTheButton) {
  using namespace contract::sso_domain;
  constexpr char kPageParam[] = "hint";  // Any: the page hands its params to the model.
  const auto model = login_.Model(kModelId);
  model->Publish(Property::kUseMailText, "Mail");
  model->Publish(Property::kLearnMoreText, "More");
  Show(contract::page::kSsoInputDomain, Variant::Object({{kPageParam, 1}}));
  EXPECT_EQ(model->actions.Last(Action::kActivated)[kPageParam], 1);
  EXPECT_TRUE(model->shown.empty());
  model->actions.Take();

  user_.Type(L" \b\n");
  model->Publish(Property::kSignInEnabled, true);
  user_.Type(L"\n");
  user_.Click("UseMailLoginBtn");
  user_.Click("KnowMoreAboutSSOLink");
  EXPECT_THAT(
      model->actions.Take(),
      ElementsAre(Sent(Action::kInputChanged, " "), Sent(Action::kInputChanged, ""),
                  Sent(Action::kSignIn), Sent(Action::kUseOtherPage), Sent(Action::kLearnMore)));

  model->Publish(Property::kSuffix, ".a.rather.long.example");
  EXPECT_EQ(user_.Find("DomainInputEdit")->GetRect().right,
            user_.Find("DomainSuffixStatic")->GetRect().left);
}

TEST_F(SsoTest, TheMailPagesSpinnerFollowsLoadingAndStaysBesideTheText) {
  using namespace contract::sso_mail;
  const auto model = login_.Model(kModelId);
  model->Publish(Property::kUseDomainText, "Domain");
  Show(contract::page::kSsoInputEmail);
  model->Publish(Property::kLoading, true);
  const auto button = user_.Find<IHVButton>("LoginBtn");
  EXPECT_FALSE(button->IsEnabled());

  for (const char* text : {"Continue", "Continue", "Looking up your organization", "Go"}) {
    model->Publish(Property::kSignInText, text);
    const int text_left = (button->GetWidth() - button->GetTextSize().cx) / 2;
    EXPECT_NEAR(user_.Find("WaitingFrame")->GetRect().right, text_left - 12, 2) << text;
  }

  model->Publish(Property::kSignInEnabled, false);
  EXPECT_TRUE(user_.IsShown("WaitingFrame"));
  model->Publish(Property::kSignInEnabled, true);
  EXPECT_FALSE(user_.IsShown("WaitingFrame"));
  model->Publish(Property::kLoading, true);
  user_.Click("UseDomainLoginBtn");
  EXPECT_FALSE(user_.IsShown("WaitingFrame"));
}

}  // namespace
