/*
 * Runs the panel in a real test window and checks both sides of it: what the user sees, and which
 * actions reach the recorded model. A test first feeds the panel an authority value, which decides
 * whether its button shows. It then sets what the model will publish, clicks the button, and reads
 * the recorded actions back. The values to publish have to be registered before the click, as
 * opening the menu is what uses them. The scale tests repeat the opening at several DPI scales and
 * compare device pixels.
 */
#include "ui/inmeeting/im/private_chat/chat_authority_set_panel.h"

#include <gmock/gmock.h>

#include "contract/chat_authority.h"
#include "hv/dpi.h"
#include "support/gui/driver.h"
#include "support/gui/test_window.h"
#include "support/runtime/recording_runtime.h"
#include "uikit/helper/monitors.h"

namespace {

using namespace contract::chat_authority;
using framework::Variant;
using test::Sent;
using testing::ElementsAre;

Variant Option(const char* wording, bool checked, int rule) {
  return Variant::Object({{kWording, wording}, {kChecked, checked}, {"rule", rule}});
}

class ChatAuthoritySetPanelTest : public testing::Test {
 protected:
  ChatAuthoritySetPanelTest() {
    panel_->Init({}, window_.get());
    Allow(true);
  }
  // The body of a destructor runs before the members are destroyed, so the panel is disposed of
  // while its window and the runtime still exist.
  ~ChatAuthoritySetPanelTest() override { panel_->Dispose(); }

  void Allow(bool allowed) {
    const Variant authority = Variant::Object({{kAllowChatSelectEnable, allowed}});
    panel_->OnChatAuthorityChanged(&authority);
    user_.RunUntilIdle();
  }
  // The callback builds an array of its own, because the elements of an initializer_list do not
  // outlive the call.
  void Open(std::initializer_list<Variant> options) {
    // Each menu is new, and its model gives it the options.
    runtime_.WhenCreated(kModelId, [options = Variant::Array(options)](auto& model) {
      model.Publish(Property::kOptions, options);
    });
    user_.Click("ChatAuthorityBtn");
    user_.RunUntilIdle();
  }
  // The menu's body, without its shadow band, in device pixels.
  RECT MenuBody() {
    // Stays in force until the return value is computed, so that the rectangle and the padding are
    // read in the same unit.
    const CDPIScaleIgnoreHelper device_pixels;
    const auto menu = user_.Find<IHVWin>("OVScrollMenuWnd");
    return hv::Deflate(menu->GetScreenRect(), menu->GetPadding());
  }

  // Members are built in this order and destroyed in reverse: the runtime has to be there before
  // panel_ asks for its model.
  test::RecordingAppRuntime runtime_;
  test::TestWindow window_{R"(
      <window size="360 80" padding="12"><use skin="chat_panel.xml|chatReceiverRow"/></window>)"};
  const std::shared_ptr<ChatAuthoritySetPanel> panel_ =
      MakeView<ChatAuthoritySetPanel>(orvane::GetAppViewModel(kModelId));
  test::Driver user_;
};

TEST_F(ChatAuthoritySetPanelTest, ReportsThePickedOptionWholeAndCloses) {
  Open({Option("Everyone can chat", true, 0), Option("Hosts only", false, 1),
        Variant::Object({{"rule", 2}})});
  EXPECT_FALSE(FindChildFrame(user_.Find(test::Text(L"Everyone can chat"))->GetParent(), L"check")
                   ->IsHidden());
  EXPECT_TRUE(
      FindChildFrame(user_.Find(test::Text(L"Hosts only"))->GetParent(), L"check")->IsHidden());
  EXPECT_TRUE(user_.IsShown(test::Text(L"Who can chat"))) << "Without a wording, the skin's text";

  user_.Click(test::Text(L"Hosts only"));
  user_.WaitUntilGone("OVScrollMenuWnd");
  // ElementsAre also demands that nothing else was sent. The option comes back as published, with
  // its checked value still false.
  EXPECT_THAT(runtime_.Model(kModelId)->actions.Take(),
              ElementsAre(Sent(Action::kPick, Option("Hosts only", false, 1))));

  Open({Variant::Object({{"rule", 2}})});
  user_.Click(test::Text(L"Who can chat"));
  EXPECT_THAT(runtime_.Model(kModelId)->actions.Take(), ElementsAre(Sent(Action::kPick)))
      << "An option without a wording has no data";
}

// The menu has the keyboard as it opens: the arrows go along the entries, and Enter picks one.
TEST_F(ChatAuthoritySetPanelTest, TheKeyboardPicksAnOption) {
  Open({Option("Everyone can chat", true, 0), Option("Hosts only", false, 1),
        Option("Chat off", false, 2)});
  // Three entries and four presses down: the selection stops at index 2, and one press up leads to
  // index 1, "Hosts only". A selection that wrapped round would end elsewhere.
  user_.Press(VK_DOWN);
  user_.Press(VK_DOWN);
  user_.Press(VK_DOWN);
  user_.Press(VK_DOWN);  // It stays on the last.
  user_.Press(VK_UP);
  user_.Press(VK_RETURN);
  user_.WaitUntilGone("OVScrollMenuWnd");
  EXPECT_THAT(runtime_.Model(kModelId)->actions.Take(),
              ElementsAre(Sent(Action::kPick, Option("Hosts only", false, 1))));
}

TEST_F(ChatAuthoritySetPanelTest, ShowsTheButtonOnlyWhileTheUserMayChoose) {
  EXPECT_TRUE(user_.IsShown("ChatAuthorityBtn"));
  const Variant empty = Variant::Object();
  panel_->OnChatAuthorityChanged(&empty);
  EXPECT_TRUE(user_.IsShown("ChatAuthorityBtn")) << "An empty value changes nothing";
  // The unrelated key makes the value non-empty, so it is taken, and the missing permission then
  // counts as a refusal.
  const Variant without = Variant::Object({{"disable_chat", false}});
  panel_->OnChatAuthorityChanged(&without);
  user_.RunUntilIdle();
  EXPECT_FALSE(user_.IsShown("ChatAuthorityBtn"));
}

TEST_F(ChatAuthoritySetPanelTest, EchoesItsModelsValue) {
  // No options are published here: the echo comes from opening alone, without a pick.
  runtime_.WhenCreated(kModelId, [](auto& model) {
    model.Publish(Property::kEchoed, Variant::Object({{"token", 7}}));
  });
  user_.Click("ChatAuthorityBtn");
  user_.RunUntilIdle();
  EXPECT_THAT(runtime_.Model(kModelId)->actions.Take(),
              ElementsAre(Sent(Action::kEcho, Variant::Object({{"token", 7}}))));
}

// Eight options show six rows and scroll; near the work area's right edge the menu moves left by
// its own width on this screen, so that it stays whole at any scale.
class ChatAuthorityMenuScaleTest : public ChatAuthoritySetPanelTest,
                                   public testing::WithParamInterface<float> {
 protected:
  ~ChatAuthorityMenuScaleTest() override { hv::dpi::SetDPIScale(original_); }

  // Read while the fixture is built, before the test body changes the scale, which is global and
  // would otherwise carry over to later tests.
  const float original_ = hv::dpi::GetDPIScale();
};

TEST_P(ChatAuthorityMenuScaleTest, StaysInsideTheWorkArea) {
  const float scale = GetParam();
  hv::dpi::SetDPIScale(scale);
  RECT button{};
  {
    const CDPIScaleIgnoreHelper device_pixels;
    button = user_.Find("ChatAuthorityBtn")->GetScreenRect();
  }
  MONITORINFO monitor{.cbSize = sizeof(MONITORINFO)};
  // Leaves 100 pixels from the button's left edge, less than the menu's 204 even at scale 1, while
  // the height has ample room.
  monitor.rcMonitor = monitor.rcWork = {0, 0, button.left + 100, 2000};
  const hv::helper::ScopedMonitors monitors({monitor});
  Open({Option("1", false, 1), Option("2", false, 2), Option("3", false, 3), Option("4", false, 4),
        Option("5", false, 5), Option("6", false, 6), Option("7", false, 7), Option("8", true, 8)});
  const RECT body = MenuBody();
  EXPECT_EQ(body.right, monitor.rcWork.right);
  EXPECT_EQ(body.right - body.left, static_cast<int>(204 * scale));
  // Each part is cut to whole pixels before the rows are added up: at 1.5 that is 36 + 45 * 6 =
  // 306.
  EXPECT_EQ(body.bottom - body.top,
            static_cast<int>(24 * scale) + static_cast<int>(30 * scale) * 6);
  EXPECT_EQ(body.top, button.bottom);
}

INSTANTIATE_TEST_SUITE_P(Scales, ChatAuthorityMenuScaleTest, testing::Values(1.0f, 1.5f, 2.0f));

}  // namespace
