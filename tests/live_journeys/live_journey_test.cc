#include <gtest/gtest.h>

#include "basalt/strings.h"
#include "basalt/timer.h"
#include "demo/live/live_stream.h"
#include "hv/button.h"
#include "support/client/meeting_client.h"
#include "support/gui/clipboard.h"
#include "uikit/control/ov_list_view.h"

namespace {

using demo::LiveStream;
using test::ClipboardText;
using test::Text;

class LiveJourney : public testing::Test {
 protected:
  void OpenWindow() {
    user_.Click("moreButton");
    user_.Click(Text(L"Live stream"));
    user_.WaitUntilShown("MeetingLiveWnd");
  }
  void AddTarget(std::wstring_view name, std::wstring_view address) {
    user_.Click("CustomLiveAddBtn");
    user_.WaitUntilShown("CustomConfigStatck");
    user_.Fill("CustomConfigName", name);
    user_.Fill("CustomConfigPushUrl", address);
    user_.Fill("CustomConfigPushSecret", L"live_8f2k");
    user_.Click("CustomConfigSave");
  }
  const LiveStream::State& stream() const { return *live_.state; }
  bool has_focus(const char* name) {
    const hv::Ref<IHVFrame> frame = user_.Find<IHVFrame>(name);
    return frame && frame->HasFocus();
  }
  // The window opens with the keyboard on its first control; Tab goes on to the layout's places.
  void TabToTheSecondPlace() {
    OpenWindow();
    EXPECT_TRUE(user_.WaitUntil([&] { return has_focus("AdvancedSettingBtn"); }));
    for (int stop = 0; stop < 12 && !has_focus("PreviewSubViewFrame"); ++stop) user_.Press(VK_TAB);
    ASSERT_TRUE(has_focus("PreviewSubViewFrame"));
  }

  test::MeetingClient client_;
  basalt::ManualClock clock_;
  test::Driver& user_ = client_.user;
  LiveStream& live_ = demo::World::Get<LiveStream>();
};

TEST_F(LiveJourney, TheHostStreamsToTheMeetingsPageAndHisOwnServer) {
  OpenWindow();
  user_.WaitForText("MeetingLiveTitle", L"Weekly product sync");

  // A member takes the second place of the layout.
  const std::string colleague = client_.meeting.roster.members()[4].id;
  user_.Click("PreviewSubViewFrame");
  user_.WaitUntilShown("PreviewSubViewFrame/SeleMemberTipsFrame");
  user_.Click(user_.Find<IOVListView>("MemberListView")->GetVisibleItem(4));
  user_.WaitUntil([&] { return stream().layout[1] == colleague; });
  user_.WaitForText("PreviewSubViewFrame/PreviewTips",
                    basalt::ToWide(client_.meeting.roster.members()[4].name));
  EXPECT_FALSE(user_.IsShown("PreviewSubViewFrame/SeleMemberTipsFrame"));

  // A bad address is marked until it is mended.
  AddTarget(L"Company channel", L"http://push.example/live");
  user_.WaitForText("CustomConfigPushUrlErr",
                    L"Enter an address that starts with rtmp:// or rtmps://");
  EXPECT_EQ(user_.Find("CustomConfigPushUrl")->GetStyle(), L"frame-border-danger");
  user_.Fill("CustomConfigPushUrl", L"rtmp://push.example/live");
  user_.Click("CustomConfigSave");
  user_.WaitUntilShown("LiveStatck");
  user_.WaitForText("CustomLiveName", L"Company channel");

  // The terms come first.
  user_.Click("StartLiveBlue");
  user_.Click("PositiveButton");
  user_.Advance(LiveStream::kStartMs);
  user_.WaitForText("StartLiveRed", L"End live");
  user_.WaitUntilShown(Text(L"Live"));
  EXPECT_TRUE(live_.on_air());

  // On the air, a change of the layout waits for Confirm.
  EXPECT_FALSE(user_.Find("ConfirmButton")->IsEnabled());
  const std::string another = client_.meeting.roster.members()[5].id;
  user_.Click("PreviewSubViewFrame1");
  user_.WaitUntilShown("PreviewSubViewFrame1/SeleMemberTipsFrame");
  user_.Click(user_.Find<IOVListView>("MemberListView")->GetVisibleItem(5));
  user_.WaitUntil([&] { return stream().layout[2] == another; });
  EXPECT_NE(stream().streamed_layout[2], another);
  EXPECT_TRUE(user_.Find("ConfirmButton")->IsEnabled());
  EXPECT_FALSE(user_.IsShown("ConfirmButton/WaitingFrame"));
  user_.Click("ConfirmButton");
  EXPECT_EQ(stream().streamed_layout[2], another);
  EXPECT_FALSE(user_.Find("ConfirmButton")->IsEnabled());

  // The new server fails its first push, and takes the next.
  user_.Advance(LiveStream::kPushMs);
  user_.Click("CustomLiveRetry");
  user_.Advance(LiveStream::kPushMs);
  user_.WaitForText("CustomLiveStatus", L"Live");
  EXPECT_EQ(stream().targets.front().push, LiveStream::Push::kLive);

  user_.Click("MeetingLiveUrlCopyBtn");
  EXPECT_EQ(ClipboardText(), L"https://live.orvane.example/w/" +
                                 framework::Variant(client_.meeting.info().code).AsWStr());

  // Ending it is asked with a red button, as ending a meeting is.
  user_.Click("StartLiveRed");
  user_.WaitForText("PositiveButton", L"End live");
  EXPECT_EQ(user_.Find("PositiveButton")->GetStyle(), L"danger");
  user_.Click("PositiveButton");
  user_.Advance(LiveStream::kStartMs);
  user_.WaitForText("StartLiveBlue", L"Go live");
  EXPECT_FALSE(live_.on_air());

  user_.Click("CustomLiveSettingBtn");
  user_.Click("CustomConfigDel");
  user_.WaitUntilShown("LiveStatck");
  EXPECT_TRUE(stream().targets.empty());
}

// The window opens with the keyboard on its first control, and the layout's places are stops of
// Tab like the rest of it: Space on one asks for its member, as a click does.
TEST_F(LiveJourney, TabReachesThePlacesOfTheLayout) {
  TabToTheSecondPlace();
  user_.Press(VK_SPACE);
  user_.WaitUntilShown("PreviewSubViewFrame/SeleMemberTipsFrame");
}

// With the keyboard alone: Space on a place asks for its member, Tab goes on to the members, whose
// list takes the arrows, and Enter chooses; Go live and the terms' Agree by Enter.
TEST_F(LiveJourney, TheKeyboardChoosesAMemberAndGoesLive) {
  TabToTheSecondPlace();
  user_.Press(VK_SPACE);
  user_.WaitUntilShown("PreviewSubViewFrame/SeleMemberTipsFrame");
  for (int stop = 0; stop < 6 && !has_focus("MemberListView/proxy_content_view"); ++stop)
    user_.Press(VK_TAB);
  ASSERT_TRUE(has_focus("MemberListView/proxy_content_view"));
  const int chosen = 4;
  for (int step = 0; step < chosen; ++step) user_.Press(VK_DOWN);
  user_.Press(VK_RETURN);
  const std::string colleague = client_.meeting.roster.members()[chosen].id;
  user_.WaitUntil([&] { return stream().layout[1] == colleague; });
  EXPECT_FALSE(user_.IsShown("PreviewSubViewFrame/SeleMemberTipsFrame"));

  for (int stop = 0; stop < 20 && !has_focus("StartLiveBlue"); ++stop) user_.Press(VK_TAB);
  ASSERT_TRUE(has_focus("StartLiveBlue"));
  user_.Press(VK_RETURN);
  user_.WaitUntilShown("TitleContentButtonsDialog/PositiveButton");
  user_.Press(VK_RETURN);
  user_.Advance(LiveStream::kStartMs);
  user_.WaitForText("StartLiveRed", L"End live");
  EXPECT_TRUE(live_.on_air());
}

TEST_F(LiveJourney, AStreamEndsWithItsMeeting) {
  OpenWindow();
  live_.state.Set(&LiveStream::State::agreed, true);
  user_.Click("StartLiveBlue");
  user_.Advance(LiveStream::kStartMs);
  user_.WaitForText("StartLiveRed", L"End live");
  client_.meeting.Leave();
  user_.WaitUntilGone("InMeetingWnd");
  EXPECT_FALSE(live_.on_air());
}

}  // namespace
