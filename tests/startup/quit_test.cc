#include <gmock/gmock.h>

#include <string_view>

#include "atl/ref_counted.h"
#include "contract/pages.h"
#include "demo/account/account.h"
#include "demo/application/client.h"
#include "hv/events.h"
#include "hv/listeners.h"
#include "pages/controller_manager.h"
#include "support/client/client.h"
#include "support/gui/test_window.h"

namespace {

using demo::World;
namespace command = contract::command;
namespace page = contract::page;

class SignedInClient : public testing::Test {
 protected:
  SignedInClient() {
    World::Get<demo::Account>().SignIn(demo::Account::Identity::kPersonal);
    client_.Start();
  }

  // As the tray's Quit does: the back end finishes the main window.
  int Quit() {
    client_.user.Start([] { World::Get<demo::Client>().Quit(); });
    return client_.WaitForExit();
  }

  test::Client client_;
  test::Driver& user_ = client_.user;
};

// Pages that run modally do so inside the main loop, which ends when the back end finishes the
// main window or a page closes it, as the meeting does when it closes the application.
TEST_F(SignedInClient, TheEndOfTheMainLoopEndsThePagesThatRunModally) {
  struct Case {
    std::string_view scheme;
    const char* command;
    const char* window;
  };
  static constexpr Case kCases[] = {
      {page::kSetting, command::kDoModal, "SettingMainWnd"},
      {page::kQualityChart, command::kShow, "QualityChartWindow"},
      {page::kInvite, command::kDoModal, "InviteWnd"},
  };
  for (const bool closed_by_a_page : {false, true}) {
    for (const Case& page : kCases) {
      SCOPED_TRACE(std::string(page.window) + (closed_by_a_page ? ", closed by a page" : ""));
      if (!client_.running()) client_.Restart();
      user_.Start([&] { CallPage(page.scheme, page.command); });
      user_.WaitUntilShown(page.window);
      ASSERT_TRUE(user_.IsInModalLoop());
      if (closed_by_a_page) {
        user_.Start([] { CallPage(page::kLoading, command::kClose); });
        EXPECT_EQ(client_.WaitForExit(), 0);
      } else {
        EXPECT_EQ(Quit(), 0);
      }
      EXPECT_FALSE(user_.IsShown(page.window));
    }
  }
}

// Runs a dialog modally while the window that it watches is being destroyed.
class DialogOnDestroying : public ATL::RefCounted<IHVEventListener> {
 public:
  HRESULT OnHVEvent(int id, IHVFrame* /*sender*/, IZRData* /*data*/) override {
    if (id != hv::event::kDestroying || ran_) return S_OK;
    ran_ = true;
    const test::TestWindow dialog(R"(<window name="ClosingDialog" size="200 100"/>)", SW_HIDE);
    dialog->RunModal(nullptr);
    return S_OK;
  }
  HRESULT OnHVNameEvent(std::string_view, IHVFrame*, IZRData*) override { return S_OK; }

  bool ran() const { return ran_; }

 private:
  bool ran_ = false;
};

// A dialog that a window opens as the client ends, when the quit is on its way, ends at once.
TEST_F(SignedInClient, ADialogOpenedWhileTheMainWindowGoesEndsAtOnce) {
  const ATL::CComPtr<IHVFrame> main_window = user_.WaitUntilShown("LoadingWnd");
  const auto listener = ATL::MakeRef<DialogOnDestroying>();
  ATL::QueryAs<IHVEventSupporter>(main_window)->AddListener(hv::event::kDestroying, listener);
  EXPECT_EQ(Quit(), 0);
  EXPECT_TRUE(listener->ran());
}

}  // namespace
