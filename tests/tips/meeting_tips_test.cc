/*
 * Exercises the bubbles and notices of a meeting against a real host window, with the shared model
 * as their source of data. Values are mostly published before a view is made, so that it is built
 * from them, and later ones test how it updates. Positions are compared in screen coordinates, and
 * animations are passed by advancing the time. Several tests let go of a view or its host midway
 * and use weak pointers to see when it is really destroyed.
 */
#include "contract/meeting_info.h"
#include "contract/network_details.h"
#include "contract/waiting_room_notice.h"
#include "host_view.h"
#include "ui/inmeeting/tips/alert_notice.h"
#include "ui/inmeeting/tips/meeting_info_tips.h"
#include "ui/inmeeting/tips/network_quality_tips.h"
#include "ui/inmeeting/tips/waiting_room_notify_view.h"

namespace {

namespace details = contract::network_details;
namespace info = contract::meeting_info;
namespace waiting = contract::waiting_room_notice;
using test::Sent;
using testing::ElementsAre;

// A little beyond the duration, so that an advance ends after the animation and not on its last
// step.
constexpr int kAnimationMs = hv::kAnimationDurationMs + 20;

class MeetingTipsTest : public HostTest {
 protected:
  // As a member of the derived fixture it is made after the host and the driver, and destroyed
  // before them.
  basalt::ManualClock clock_;
};

TEST_F(MeetingTipsTest, TheInfoShowsOnlyRowsThatHaveAValueAndGrowsOnlyForALongLink) {
  auto meeting = Variant::Object({{info::kSubject, std::string(300, 'w')},
                                  {info::kHost, std::string(100, 'w')},
                                  {info::kPassword, "2468"},
                                  {info::kInternalNotice, "Staff only"}});
  model_->Publish(info::Property::kInfo, meeting);
  const auto bubble = Make<MeetingInfoTips>();
  bubble->SetPosition({100, 200});
  bubble->Show(/*topmost=*/false);
  EXPECT_EQ(hv::OriginOf(RectOf("innerframe")), (POINT{100, 205}));
  EXPECT_EQ(hv::Width(RectOf("innerframe")), 421);
  EXPECT_EQ(user_.TextOf("Password"), L"2468");
  // The notice has a text here, but without kIsInternal its row stays away like those that have no
  // value.
  for (const char* absent :
       {"PstnPasswordFrame", "UrlFrame", "limitFrame", "InternalMeetingTips"}) {
    EXPECT_FALSE(user_.IsShown(absent)) << absent;
  }

  // Changes only what it names: the long subject and host stay, and an empty password counts as
  // none.
  model_->Publish(info::Property::kInfo, meeting.Set(info::kPassword, "")
                                             .Set(info::kLink, std::string(60, 'x'))
                                             .Set(info::kCodeType, info::CodeType::kSpecial)
                                             .Set(info::kIsInternal, true));
  EXPECT_FALSE(user_.IsShown("PasswordFrame"));
  EXPECT_TRUE(user_.IsShown("limitFrame"));
  EXPECT_EQ(user_.TextOf("InternalMeetingTips"), L"Staff only");
  // The 300 letters of the subject left the width at 421; the 60 of the link do not.
  EXPECT_GT(hv::Width(RectOf("innerframe")), 421);
  EXPECT_EQ(hv::OriginOf(RectOf("innerframe")), (POINT{100, 205}));
}

TEST_F(MeetingTipsTest, ACopyThatFailedIsNotReported) {
  model_->Publish(info::Property::kInfo, Variant::Object({{info::kCodeToCopy, "100200300"}}));
  const auto bubble = Make<MeetingInfoTips>();
  bubble->ShowAt(anchor());

  // Windows lets one window at a time open the clipboard, so the copy fails while the host holds
  // it.
  ASSERT_TRUE(OpenClipboard(host_->window()->GetHwnd()));
  user_.Click("CodeCopy");
  CloseClipboard();
  EXPECT_EQ(model_->actions.Count(info::Action::kCodeCopied), 0);

  // The clipboard is free again, so the same click now succeeds and is the only one reported.
  user_.Click("CodeCopy");
  EXPECT_EQ(model_->actions.Count(info::Action::kCodeCopied), 1);
  EXPECT_EQ(GetActiveWindow(), host_->window()->GetHwnd());
}

TEST_F(MeetingTipsTest, TheNetworkBubbleFinishesItsFadeAfterItsOwnerHasLetGo) {
  int checks = 0;
  int closings = 0;
  ViewHolder<NetworkQualityTips> bubble = Make<NetworkQualityTips>();
  bubble->SetNetworkCheckCallback([&] { ++checks; });
  bubble->SetCloseCallback([&] { ++closings; });
  bubble->SetTitleTexts(Variant::Object({{details::kCheckTitle, "Test"}}));
  bubble->SetQualityValues(Variant::Object({{details::kState, "Good"}, {details::kRtt, "9 ms"}}));
  bubble->SetPosition({100, 200});
  bubble->Show(/*topmost=*/false);
  EXPECT_EQ(hv::OriginOf(RectOf("innerframe")), (POINT{100, 203}));
  EXPECT_EQ(hv::Width(RectOf("innerframe")), 166);
  // A click on a value is not a request for a check; only the one on the title is counted.
  user_.Click("networkQualityRtt");
  user_.Click(test::Text(L"Test"));
  EXPECT_EQ(checks, 1);

  // Does not keep the bubble alive, so it expires as soon as the last owner lets go.
  const std::weak_ptr<NetworkQualityTips> watch = bubble.shared();
  bubble.Reset();
  // The holder is empty by now, yet the bubble has to stay until its fade is over.
  EXPECT_TRUE(user_.IsShown("innerframe"));
  user_.Advance(kAnimationMs);
  EXPECT_TRUE(watch.expired());
  EXPECT_EQ(closings, 1);
}

TEST_F(MeetingTipsTest, AFadingBubbleGoesWithItsHost) {
  ViewHolder<MeetingInfoTips> bubble = Make<MeetingInfoTips>();
  bubble->ShowAt(anchor());
  const std::weak_ptr<MeetingInfoTips> watch = bubble.shared();
  bubble.Reset();
  // No time has passed since the bubble was let go, so its fade is cut short here and must not
  // keep it alive.
  host_.Reset();
  EXPECT_TRUE(watch.expired());
}

TEST_F(MeetingTipsTest, AnAlertSlidesInAndOnlyConfirmingCallsBack) {
  int confirmations = 0;
  const auto alert = std::make_shared<AlertNotice>();
  alert->Create(host_->root_frame());
  alert->SetConfirmCallback([&] { ++confirmations; });
  alert->SetConfirmText("OK");
  alert->SetAnchor(host_->root_frame());

  const RECT host = host_->root_frame()->GetScreenRect();
  // The confirming button comes last, so the check at the top of each turn proves that the two
  // before it did not call back.
  for (const char* button : {"CancelBtn", "CloseNotifyButton", "ConfirmBtn"}) {
    EXPECT_EQ(confirmations, 0);
    alert->ShowNotify(/*on_monitor=*/false);
    // During the slide something still keeps the user from the button.
    EXPECT_NE(user_.ObstacleTo(button), "");
    user_.Advance(kAnimationMs);
    const auto card = user_.Find("alertNotifyFrame");
    // Without its padding the card is 270 by 90. Its left edge is 300 from the host's right one,
    // which leaves a gap of 30.
    EXPECT_EQ(hv::Deflate(card->GetScreenRect(), card->GetPadding()),
              hv::MakeRect({host.right - 300, host.top + 35}, {270, 90}));
    user_.Click(button);
    EXPECT_FALSE(user_.IsShown("alertNotifyFrame"));
  }
  EXPECT_EQ(confirmations, 1);
}

TEST_F(MeetingTipsTest, TheWaitingNoticeStaysUntilItsModelTakesItOut) {
  ViewHolder<WaitingRoomNotifyView> notice =
      MakeView<WaitingRoomNotifyView>(model_, host_->root_frame());
  model_->Publish(waiting::Property::kText, "2 are waiting");
  model_->Publish(waiting::Property::kOnMonitor, false);
  model_->Publish(waiting::Property::kVisibility, Variant::Object({{waiting::kVisible, true}}));
  notice->Init(host_.shared(), WaitingRoomNotifyView::CreateHostWindow(host_->root_frame()));
  user_.Advance(kAnimationMs);
  EXPECT_EQ(user_.TextOf("NotifyInfo"), L"2 are waiting");
  // Without the count there is nothing to tell.
  model_->Publish(waiting::Property::kText, "Somebody is waiting");
  EXPECT_EQ(user_.TextOf("NotifyInfo"), L"");

  // Each click needs the notice to be there still, so none of the buttons may hide it by itself.
  for (const char* button : {"NeverNotifyBtn", "ShowWaitingRoomBtn", "CloseNotifyButton"}) {
    user_.Click(button);
  }
  EXPECT_THAT(model_->actions.Take(),
              ElementsAre(Sent(waiting::Action::kNeverNotify),
                          Sent(waiting::Action::kOpenWaitingRoom), Sent(waiting::Action::kClose)));
  model_->Publish(waiting::Property::kVisibility, Variant::Object({{waiting::kVisible, false}}));
  EXPECT_FALSE(user_.IsShown("NotifyInfo"));
}

// Whether the dialog was opened before the first arrival or after it, the notice comes, and comes
// again, between the meeting window and the dialog.
TEST_F(MeetingTipsTest, TheNoticeSlidesInUnderADialogOfItsWindow) {
  // Both turns share one model, so each must leave it as it found it.
  for (const bool dialog_first : {true, false}) {
    SCOPED_TRACE(dialog_first ? "dialog first" : "notice first");
    ViewHolder<WaitingRoomNotifyView> notice =
        MakeView<WaitingRoomNotifyView>(model_, host_->root_frame());
    model_->Publish(waiting::Property::kText, "1 is waiting");
    model_->Publish(waiting::Property::kOnMonitor, false);
    notice->Init(host_.shared(), WaitingRoomNotifyView::CreateHostWindow(host_->root_frame()));
    const auto slide_in = [this] {
      model_->Publish(waiting::Property::kVisibility, Variant::Object({{waiting::kVisible, true}}));
      user_.Advance(kAnimationMs);
    };
    const auto open_dialog = [this] {
      // The host owns this popup, and Windows keeps an owned window above its owner.
      return CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 0, 0, 200, 200,
                             host_->window()->GetHwnd(), nullptr, nullptr, nullptr);
    };
    if (!dialog_first) slide_in();
    const HWND dialog = open_dialog();
    ASSERT_NE(dialog, nullptr);
    if (dialog_first) slide_in();
    const HWND notice_window = notice->window()->GetHwnd();
    // The windows beneath the dialog, from the top.
    const auto order_below_dialog = [&] {
      // Walks down from the dialog and skips foreign windows. A notice above the dialog would be
      // missing from the list, so that mistake fails the comparison too.
      std::vector<HWND> order;
      for (HWND window = GetWindow(dialog, GW_HWNDNEXT); window;
           window = GetWindow(window, GW_HWNDNEXT)) {
        if (window == notice_window || window == host_->window()->GetHwnd()) {
          order.push_back(window);
        }
      }
      return order;
    };
    EXPECT_THAT(order_below_dialog(), ElementsAre(notice_window, host_->window()->GetHwnd()));
    EXPECT_TRUE(IsWindowVisible(notice_window));

    // The second arrival finds the notice on screen already, and it must not rise above the
    // dialog.
    model_->Publish(waiting::Property::kText, "2 are waiting");
    slide_in();
    EXPECT_THAT(order_below_dialog(), ElementsAre(notice_window, host_->window()->GetHwnd()));
    EXPECT_EQ(user_.TextOf("NotifyInfo"), L"2 are waiting");
    DestroyWindow(dialog);
    // A published value is there for views built later, so the next turn's notice would otherwise
    // start out visible.
    model_->Publish(waiting::Property::kVisibility, Variant::Object({{waiting::kVisible, false}}));
  }
}

TEST(WaitingCount, IsTheFirstNumberOfTheText) {
  EXPECT_EQ(SplitAtFirstNumber(L"3 wait"), (CountedText{L"", L"3", L" wait"}));
  // Only the first number is split off: 12 stands alone and 40 stays in the rest.
  EXPECT_EQ(SplitAtFirstNumber(L"Now 12 of 40"), (CountedText{L"Now ", L"12", L" of 40"}));
  EXPECT_EQ(SplitAtFirstNumber(L"Waiting: 7"), (CountedText{L"Waiting: ", L"7", L""}));
  // Without a number the whole text is the first part and the other two are empty.
  EXPECT_EQ(SplitAtFirstNumber(L"Nobody"), (CountedText{L"Nobody", L"", L""}));
}

}  // namespace
