// The proxy tab on the demo, from home: a port that is no port is refused where it is typed, and
// an applied proxy restarts the client, which then goes through it.

#include <gtest/gtest.h>

#include "basalt/timer.h"
#include "contract/launcher.h"
#include "contract/pages.h"
#include "contract/setting.h"
#include "demo/account/account.h"
#include "demo/core/model.h"
#include "pages/controller_manager.h"
#include "support/client/client.h"

namespace {

using test::Text;

void OpenTab(test::Client& client, contract::setting::Tab tab) {
  CallPage(contract::page::kSetting, contract::command::kShow,
           framework::Variant::Object({{contract::setting::kSelectedTabId, tab}}));
}

TEST(ProxyJourney, AWrongPortIsRefusedAndAnAppliedProxyIsTheOneInForceAfterTheRestart) {
  test::Client client;
  test::Driver& user = client.user;
  demo::World::Get<demo::Account>().SignIn(demo::Account::Identity::kPersonal);
  client.Start();
  user.Click("front_view/MainSettingButton");
  user.Click("TabButtonProxy");
  user.Click("ProxyType");
  user.Press(VK_DOWN);
  user.Press(VK_RETURN);
  user.Fill("ServerEdit/Edit", L"proxy.harborline.example");
  user.Fill("PortEdit/Edit", L"70000");
  user.WaitForText("Information", L"The port is a number from 1 to 65535.");
  EXPECT_FALSE(user.Find("MainButton")->IsEnabled());
  // What was typed stays, to be mended.
  EXPECT_EQ(user.TextOf("PortEdit/Edit"), L"70000");

  user.Fill("PortEdit/Edit", L"3128");
  EXPECT_FALSE(user.IsShown("Information"));
  {
    const basalt::ManualClock clock;
    user.Click("MainButton");
    user.Advance(2 * demo::kServerDelayMs);
  }
  EXPECT_EQ(client.WaitForExit(), contract::launcher::kRestartExitCode);

  client.Restart();
  OpenTab(client, contract::setting::Tab::kQuality);
  user.WaitUntilShown(Text(L"HTTP proxy.harborline.example:3128"));
  user.Click("TabButtonProxy");
  user.WaitForText("ServerEdit/Edit", L"proxy.harborline.example");
  EXPECT_EQ(user.TextOf("PortEdit/Edit"), L"3128");
}

}  // namespace
