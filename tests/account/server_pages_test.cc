#include "contract/server_config.h"
#include "contract/server_domain.h"
#include "pages/controller_manager.h"
#include "support/navigation/page_test.h"
#include "ui/main/server_config/private_main_view.h"

namespace {

namespace form = contract::account_form;
namespace page = contract::page;
using framework::Variant;
using test::Sent;
using testing::ElementsAre;
using ServerPagesTest = PageTest;

void ShowIn(std::string_view bar, std::string_view scheme) {
  CallPage(scheme, contract::command::kShow,
           Variant::Object({{contract::param::kNavigationBar, bar}}));
}

TEST_F(ServerPagesTest, TheStartPageHostsItsBarWhileItIsActive) {
  using namespace contract::server_domain;
  const ViewHolder<PrivateMainView> view = MakeView<PrivateMainView>(login_.GetViewModel(kModelId));
  const auto model = login_.Model(kModelId);
  view->Init({}, host_->root_frame());
  EXPECT_TRUE(user_.Find("StartBtn")->IsEnabled());
  model->Publish(Property::kSsoLogin, true);
  EXPECT_TRUE(user_.IsShown("LogoImage"));
  EXPECT_FALSE(user_.IsShown("EnterpriseDomainPanel"));

  view->Deactivate();
  ShowIn(contract::navigation_bar::kPrivateMain, page::kServerConfig);
  EXPECT_FALSE(user_.IsShown("ServerFields"));
  view->Reactivate();
  ShowIn(contract::navigation_bar::kPrivateMain, page::kServerConfig);
  EXPECT_TRUE(user_.IsShown("ServerFields"));

  const Sent activated(Action::kActivated, Variant::Object({{kIsStartPage, true}}));
  EXPECT_THAT(model->actions.Take(), ElementsAre(activated, activated));
  EXPECT_THAT(model->shown, ElementsAre(false));
}

TEST_F(ServerPagesTest, TheDomainPageFollowsItsModel) {
  using namespace contract::server_domain;
  Show(page::kServerConfigDomain);
  const auto model = app_.Model(kModelId);
  EXPECT_EQ(model->actions.Last(Action::kActivated)[kIsStartPage], false);
  user_.Type(std::wstring(33, L'a') + L"\n");
  EXPECT_EQ(model->actions.Last(Action::kDomainChanged), std::string(32, 'a'));
  EXPECT_EQ(model->actions.Count(Action::kStart), 0);

  model->Publish(Property::kLoading, 1);
  EXPECT_FALSE(user_.IsShown("CommitSpinner"));
  model->Publish(Property::kLoading, true);
  for (const auto& [text, margin] : {std::pair{"1234567", 120}, {"连接中", 90}}) {
    model->Publish(Property::kStartText, text);
    EXPECT_EQ(user_.Find("CommitSpinner")->GetRect().left, margin) << text;
  }

  model->actions.Take();
  for (const Variant& answer : {Variant(), CaptchaAnswer(1), CaptchaAnswer(0)}) {
    AnswerCaptcha(answer);
    model->EnterState(State::kCaptchaNeeded, Variant::Object({{form::kUrl, "https://c.example"}}));
  }
  EXPECT_THAT(model->actions.Take(),
              ElementsAre(Sent(Action::kCaptchaSolved,
                               Variant::Object({{form::kRandString, "r"}, {form::kTicket, "t"}}))));
}

TEST_F(ServerPagesTest, APageThatIsOpenedAgainHostsItsBarAgain) {
  Show(page::kServerConfigDomain);
  user_.Click("Back");
  Show(page::kServerConfigDomain);
  ShowIn(page::kServerConfigDomain, page::kServerConfig);
  EXPECT_EQ(user_.ObstacleTo("InternalServerInputEdit"), "");
}

TEST_F(ServerPagesTest, EachServerFieldIsReportedUnderItsNumber) {
  using namespace contract::server_config;
  const auto change = [](Field field, const char* text) {
    return Sent(Action::kFieldChanged,
                Variant::Object({{form::kField, field}, {form::kContent, text}}));
  };
  const auto model = app_.Model(kModelId);
  model->Publish(Property::kServers,
                 Variant::Object({{kExternalAddress, "x"}, {kExternalPort, "12345"}}));
  Show(page::kServerConfig);
  user_.Type(L" \tp8");
  user_.Click("ExternalServerInputEdit");
  user_.Type(L"\b");
  user_.Click("ExternalServerPortInputEdit");
  user_.Press(VK_END);
  user_.Type(L"6\b\n");
  model->Publish(Property::kSignInEnabled, true);
  user_.Type(L"\n");
  EXPECT_THAT(model->actions.Take(),
              ElementsAre(change(Field::kInternalAddress, " "), change(Field::kInternalPort, "8"),
                          change(Field::kExternalAddress, ""), change(Field::kExternalPort, "1234"),
                          Sent(Action::kSignIn)));
}

// A link's text starts where the fields above it start, as on the sign-in pages.
TEST_F(ServerPagesTest, TheLinkUnderAFormLinesUpWithItsFields) {
  const struct {
    std::string_view scheme;
    const char* link;
    const char* line;
  } kPages[] = {{page::kServerConfigDomain, "ManualSettingBtn", "DomainLine"},
                {page::kServerConfig, "UseDomainLoginBtn", "InternalServerLine"},
                {page::kPasswordLogin, "UseSmsLoginBtn", "PasswordLine"}};
  for (const auto& [scheme, link, line] : kPages) {
    Show(scheme);
    const auto button = user_.Find(link);
    EXPECT_EQ(button->GetScreenRect().left + button->GetPadding().left,
              user_.Find(line)->GetScreenRect().left)
        << link;
  }
}

}  // namespace
