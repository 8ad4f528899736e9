#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "basalt/timer.h"
#include "contract/pages.h"
#include "contract/theme.h"
#include "demo/live/live_stream.h"
#include "demo/meeting/member.h"
#include "hv/theme.h"
#include "pages/controller_manager.h"
#include "support/client/meeting_client.h"
#include "support/gui/ring_pixels.h"
#include "xvisor/texture.h"

namespace {

using demo::LiveStream;
using testing::IsEmpty;

// The live window as the demo fills it, for the host of the ordinary meeting.
class LiveGallery : public testing::Test {
 protected:
  LiveGallery() {
    live_.SaveTarget({.id = "company",
                      .title = "Company channel",
                      .push_url = "rtmp://push.example/live",
                      .push_secret = "live_8f2k",
                      .play_url = "https://watch.example/company"});
    user_.WaitUntilShown("moreButton");
    // As the More menu's row does, whose text differs by language.
    CallPage(contract::page::kLive, contract::command::kShow);
    user_.WaitUntilShown("MeetingLiveWnd");
  }

  test::MeetingClient client_;
  basalt::ManualClock clock_;
  test::Driver& user_ = client_.user;
  LiveStream& live_ = demo::World::Get<LiveStream>();
};

TEST_F(LiveGallery, SetUpAndOnTheAir) {
  user_.Click("PreviewSubViewFrame2");
  user_.WaitUntilShown("PreviewSubViewFrame2/SeleMemberTipsFrame");
  user_.Shoot("live_setup");

  live_.state.Set(&LiveStream::State::agreed, true);
  user_.Click("StartLiveBlue");
  user_.Advance(LiveStream::kStartMs + LiveStream::kPushMs);
  user_.WaitUntilShown("CustomLiveRetry");
  user_.Shoot("live_on_air");

  // The card with a badge is the live one, whose badge reads LIVE: its text must not repeat it.
  std::vector<std::wstring> badge_texts;
  for (const auto& card : user_.Find("statusPanel")->GetChildren()) {
    if (IHVFrame* icon = card->FindChild(L"icon"); icon && !icon->IsHidden()) {
      badge_texts.push_back(user_.TextOf(card->FindChild(L"title")));
    }
  }
  ASSERT_EQ(badge_texts.size(), 1u);
  EXPECT_NE(badge_texts[0], L"Live");
  user_.Click("MeetingLiveWnd/sysButton/closebutton");
  user_.WaitUntilGone("MeetingLiveWnd");
  user_.Shoot("live_on_air_bar");
}

// The keyboard on the members: the marked row wears the ring.
TEST_F(LiveGallery, MembersByKeyboard) {
  user_.Click("PreviewSubViewFrame2");
  user_.WaitUntilShown("PreviewSubViewFrame2/SeleMemberTipsFrame");
  const hv::Ref<IHVFrame> rows = user_.Find<IHVFrame>("MemberListView/proxy_content_view");
  for (int stop = 0; stop < 6 && !rows->HasFocus(); ++stop) user_.Press(VK_TAB);
  ASSERT_TRUE(rows->HasFocus());
  user_.Press(VK_DOWN);
  user_.Press(VK_DOWN);
  user_.Shoot("live_members_by_keyboard");
}

// More members than the list has room for: Down past the last row in view scrolls to the ringed
// one.
TEST_F(LiveGallery, ALongListByKeyboard) {
  for (int index = 0; index < 14; ++index) {
    const demo::Member colleague = demo::MakeColleague(40 + index);
    client_.meeting.Arrive(colleague);
    client_.meeting.Admit(colleague.id);
  }
  user_.Click("PreviewSubViewFrame2");
  user_.WaitUntilShown("PreviewSubViewFrame2/SeleMemberTipsFrame");
  const hv::Ref<IHVFrame> rows = user_.Find<IHVFrame>("MemberListView/proxy_content_view");
  for (int stop = 0; stop < 6 && !rows->HasFocus(); ++stop) user_.Press(VK_TAB);
  ASSERT_TRUE(rows->HasFocus());
  for (int step = 0; step < 16; ++step) user_.Press(VK_DOWN);
  user_.Shoot("live_long_member_list_by_keyboard");
}

// The keyboard on the window's close button: its ring follows the window's round corner, which
// would otherwise cut its own corner off.
TEST_F(LiveGallery, TheCloseButtonByKeyboard) {
  const hv::Ref<IHVFrame> close = user_.Find<IHVFrame>("MeetingLiveWnd/sysButton/closebutton");
  ASSERT_TRUE(close);
  for (int stop = 0; stop < 30 && !close->HasFocus(); ++stop) user_.Press(VK_TAB);
  ASSERT_TRUE(close->HasFocus());
  // Whole, in the focus colour: a square ring would lose its corner to the window's.
  const xvisor::TexturePtr shot = user_.Capture("MeetingLiveWnd/sysButton/closebutton");
  EXPECT_THAT(test::FindRingGaps(*shot, hv::theme::GetColor(contract::theme::kAccent)), IsEmpty());
  user_.Shoot("live_close_by_keyboard");
}

TEST_F(LiveGallery, TheTermsAskedBeforeTheFirstStream) {
  user_.Click("StartLiveBlue");
  user_.WaitUntilShown("TitleContentButtonsDialog");
  user_.Shoot("live_terms");
  user_.Click("TitleContentButtonsDialog/PositiveButton");
  user_.WaitUntilGone("TitleContentButtonsDialog");
  EXPECT_TRUE(live_.state->agreed);
}

TEST_F(LiveGallery, PushTargetForm) {
  user_.Click("CustomLiveAddBtn");
  user_.Fill("CustomConfigName", L"Town hall");
  user_.Fill("CustomConfigPushUrl", L"push.example/live");
  user_.Click("CustomConfigSave");
  user_.WaitUntilShown("CustomConfigPushUrlErr");
  user_.Shoot("live_push_target_form");
}

}  // namespace
