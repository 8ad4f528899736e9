#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "basalt/timer.h"
#include "demo/chat/chat.h"
#include "demo/meeting/member.h"
#include "demo/meeting/toolbar_visibility.h"
#include "hv/geometry.h"
#include "hv/window.h"
#include "support/client/meeting_client.h"
#include "support/gui/screenshots.h"
#include "util/text.h"

namespace {

// The scenes hold a clock of their own, as the quick-reply bar steps aside after the pointer has
// rested for a while, which a loaded machine spends before the bar is clicked.

// Video costs seconds here, and none of these scenes is about it.
void TurnCamerasOff(demo::Meeting& meeting) {
  for (const demo::Member& member : std::vector(meeting.roster.members())) {
    meeting.roster.SetCamera(member.id, false);
  }
}

TEST(BulletsJourney, WithThePanelClosedBulletsFloatFadeAndAQuickReplySendsOne) {
  test::MeetingClient client;
  test::Driver& user = client.user;
  const basalt::ManualClock clock;
  TurnCamerasOff(client.meeting);
  demo::Chat& chat = demo::World::Get<demo::Chat>();

  chat.Receive("Priya Raman", "Slides are up");
  user.WaitForText("chatButton/redPointStatic", L"1");
  user.WaitForText("BulletMsgWnd/EmojiPanel/textMsg", L"Slides are up");
  chat.Receive("Wei Zhang", "Me too");
  user.WaitForText("chatButton/redPointStatic", L"2");

  user.Click("QuickReplyTextBtn");
  user.Type(L"Thanks!");
  user.Press(VK_RETURN);
  ASSERT_EQ(chat.messages().size(), 3u);
  EXPECT_EQ(chat.messages()[2].text, "Thanks!");
  EXPECT_TRUE(chat.messages()[2].from_me);

  user.Advance(9000);
  user.WaitUntilGone("EmojiPanel/textMsg");
}

TEST(BulletsJourney, AQuickReplyGoesToTheReceiverPickedByItsButton) {
  test::MeetingClient client;
  test::Driver& user = client.user;
  const basalt::ManualClock clock;
  TurnCamerasOff(client.meeting);
  demo::Chat& chat = demo::World::Get<demo::Chat>();
  const std::string receiver = client.meeting.roster.members().at(1).name;

  user.Click("QuickReplyTextBtn");
  user.Click("memberListBtn");
  user.WaitUntilShown("ChatMemberSelectWnd");
  user.Click(test::Text(util::Utf8ToUtf16(receiver)));
  user.WaitUntilGone("ChatMemberSelectWnd");
  user.WaitForText("memberListBtn", util::Utf8ToUtf16(receiver));
  user.Click("QuickReplyTextEdit");
  user.Type(L"Just you");
  user.Press(VK_RETURN);
  ASSERT_FALSE(chat.messages().empty());
  EXPECT_EQ(chat.messages().back().receiver, receiver);
  user.WaitForText("EmojiPanel/PrivateChatObject", util::Utf8ToUtf16(receiver));
}

// The greeting has a window of its own over the video, there only while it shows.
TEST(BulletsJourney, TheGreetingFadesInAndOut) {
  test::MeetingClient client;
  test::Driver& user = client.user;
  TurnCamerasOff(client.meeting);
  user.Advance(2000);
  user.WaitUntilShown("SolicitudeWnd/solicitudeMsgItm");
  const hv::Ref<IHVWin> meeting = user.Find<IHVWin>("InMeetingWnd");
  EXPECT_EQ(GetWindow(user.Find<IHVWin>("SolicitudeWnd")->GetHwnd(), GW_OWNER), meeting->GetHwnd());
  user.Advance(5000 + 3100 + 200);
  user.WaitUntilGone("SolicitudeWnd");
}

// What floats over the video keeps its place over it, and goes with the meeting window.
TEST(BulletsJourney, TheBulletsFollowTheMeetingWindow) {
  test::MeetingClient client;
  test::Driver& user = client.user;
  const basalt::ManualClock clock;
  TurnCamerasOff(client.meeting);
  const hv::Ref<IHVWin> meeting = user.Find<IHVWin>("InMeetingWnd");
  const hv::Ref<IHVWin> bullets = user.Find<IHVWin>("BulletMsgWnd");
  const auto offset = [&] {
    const RECT window = meeting->GetScreenRect();
    const RECT placed = bullets->GetScreenRect();
    return std::pair{placed.left - window.left, window.bottom - placed.bottom};
  };
  const auto start = offset();
  RECT moved = meeting->GetScreenRect();
  OffsetRect(&moved, 60, 40);
  meeting->SetRect(moved);
  user.RunUntilIdle();
  EXPECT_EQ(offset(), start);

  meeting->Minimize();
  user.WaitUntil([&] { return bullets->IsHidden(); });
  meeting->Restore();
  user.WaitUntilShown("BulletMsgWnd/QuickReplyTextBtn");
  EXPECT_EQ(offset(), start);

  // Opening the chat hides them: it shows the messages itself.
  user.Click("chatButton");
  user.WaitUntilShown("InMeetingWnd/ChatPanel");
  EXPECT_TRUE(bullets->IsHidden());
  user.Click("chatButton");
  user.WaitUntilShown("BulletMsgWnd/QuickReplyTextBtn");
}

// The quick-reply bar lies over the tiles, so it shows only while the pointer moves over the
// meeting or rests on the bar, as the toolbars do in full screen; the bullets float regardless.
TEST(BulletsJourney, TheQuickReplyBarStepsAsideWhileThePointerRests) {
  test::MeetingClient client;
  test::Driver& user = client.user;
  const basalt::ManualClock clock;
  TurnCamerasOff(client.meeting);
  demo::Chat& chat = demo::World::Get<demo::Chat>();
  const POINT middle = hv::CenterOf(user.Find<IHVWin>("InMeetingWnd")->GetScreenRect());
  const int rest = demo::ToolbarVisibility::kRestMs;

  user.MoveTo(middle);
  user.WaitUntilShown("BulletMsgWnd/QuickReplyTextBtn");
  user.Advance(rest + 100);
  user.WaitUntilGone("BulletMsgWnd/QuickReplyTextBtn");
  EXPECT_FALSE(user.IsShown("BulletMsgWnd/HideBullteMsgPanel"));
  chat.Receive("Priya Raman", "Slides are up");
  user.WaitForText("BulletMsgWnd/EmojiPanel/textMsg", L"Slides are up");

  user.MoveTo({middle.x + 40, middle.y + 20});
  user.WaitUntilShown("BulletMsgWnd/QuickReplyTextBtn");
  user.Hover("QuickReplyEmojiBtn");
  user.Advance(rest + 100);
  EXPECT_TRUE(user.IsShown("BulletMsgWnd/QuickReplyTextBtn"));
  user.Click("QuickReplyTextBtn");
  user.WaitUntilShown("QuickReplyTextEdit");
}

// The sharer sees the chat's bullets at the monitor's bottom left, and answers there.
TEST(BulletsGallery, WhileSharingBulletsFloatOverTheSharedScreen) {
  test::MeetingClient client;
  test::Driver& user = client.user;
  TurnCamerasOff(client.meeting);
  demo::Chat& chat = demo::World::Get<demo::Chat>();
  // While the user shares, the toolbar steps aside into its strip after three seconds without the
  // pointer on it, which a loaded machine spends before the stop button is clicked. The scene's
  // time moves only where it says so.
  const basalt::ManualClock clock;
  client.meeting.share.Set({.member_id = client.meeting.roster.me().id});
  user.WaitUntilShown("ShareScreenToolBarWnd");

  chat.Receive("Priya Raman",
               test::InRunLanguage<char>("Can you zoom in on the chart?", "能把图表放大一点吗？"));
  user.WaitUntilShown("OVEmojiFloatWnd/EmojiPanel/textMsg");
  user.Advance(500);
  user.Click("OVEmojiFloatWnd/QuickReplyTextBtn");
  user.Type(test::InRunLanguage<wchar_t>(L"Sure", L"好的"));
  user.Shoot("chat_bullets_while_sharing");
  user.Press(VK_RETURN);
  ASSERT_FALSE(chat.messages().empty());
  EXPECT_TRUE(chat.messages().back().from_me);

  user.Click("stopScreenShareButton");
  user.WaitUntilGone("ShareScreenToolBarWnd");
  EXPECT_FALSE(user.IsShown("OVEmojiFloatWnd"));
  user.WaitUntilShown("BulletMsgWnd/QuickReplyTextBtn");
}

void CollectShown(IHVFrame* frame, std::wstring_view name, std::vector<RECT>& rects) {
  for (const auto& child : frame->GetChildren()) {
    if (!child->IsVisible()) continue;
    if (child->GetName() == name) rects.push_back(child->GetScreenRect());
    CollectShown(child, name, rects);
  }
}

// The quick-reply bar and the newest bullet leave the tiles' name plates to be read, in each of
// the grid's layouts: a full one, a last row that is centred, and tiles that reach the toolbar.
TEST(BulletsGallery, BulletsLeaveTheTilesNamePlatesClear) {
  test::MeetingClient client;
  test::Driver& user = client.user;
  const basalt::ManualClock clock;
  demo::Chat& chat = demo::World::Get<demo::Chat>();
  for (const size_t members : {6u, 5u, 4u}) {
    SCOPED_TRACE(members);
    while (client.meeting.roster.members().size() > members) {
      client.meeting.roster.Remove(client.meeting.roster.members().back().id);
    }
    user.RunUntilIdle();
    chat.Receive("Priya Raman", test::InRunLanguage<char>("The agenda is in the team folder",
                                                          "我已经把议程放到团队文件夹了。"));
    user.WaitUntilShown("BulletMsgWnd/EmojiPanel/textMsg");
    user.Advance(500);

    std::vector<RECT> plates;
    CollectShown(user.Find<IHVWin>("InMeetingWnd"), L"infoFrame", plates);
    ASSERT_EQ(plates.size(), members);
    const RECT bar = user.Find<IHVFrame>("BulletMsgWnd/QuickReplyPanel")->GetScreenRect();
    const RECT bullet = user.Find<IHVFrame>("BulletMsgWnd/EmojiPanel/TextMsgItm")->GetScreenRect();
    for (const RECT& plate : plates) {
      RECT overlap = {};
      EXPECT_FALSE(IntersectRect(&overlap, &plate, &bar));
      EXPECT_FALSE(IntersectRect(&overlap, &plate, &bullet));
    }
    user.Shoot("chat_bullets_over_tiles_" + std::to_string(members));
    // The bullet fades and goes.
    user.Advance(9000);
    user.WaitUntilGone("BulletMsgWnd/EmojiPanel/textMsg");
    // The pointer moves over the meeting, and the quick-reply bar comes back.
    const POINT middle = hv::CenterOf(user.Find<IHVWin>("InMeetingWnd")->GetScreenRect());
    user.MoveTo({middle.x + static_cast<int>(members) * 10, middle.y});
  }
}

// The quick-reply bar and the badge of raised hands lie on no tile, so that they cover no name
// plate with its microphone, nor a button that a tile shows under the pointer, whatever the count
// of tiles and the window's size.
TEST(BulletsJourney, TheFloatingButtonsCoverNoTilesNameOrButtons) {
  test::MeetingClient client;
  test::Driver& user = client.user;
  const basalt::ManualClock clock;
  for (const demo::Member& member : std::vector(client.meeting.roster.members())) {
    client.meeting.roster.SetCamera(member.id, true);
  }
  client.meeting.roster.SetHandRaised(client.meeting.roster.members().at(1).id, true);
  const hv::Ref<IHVWin> meeting = user.Find<IHVWin>("InMeetingWnd");
  int added = 0;
  const struct {
    size_t tiles;
    SIZE window;
  } cases[] = {{9, {1080, 700}}, {9, {960, 640}},   {9, {1500, 1000}},  {6, {960, 640}},
               {8, {1080, 700}}, {12, {1080, 700}}, {16, {960, 640}},   {16, {1500, 1000}},
               {25, {960, 640}}, {25, {1080, 700}}, {25, {1500, 1000}}, {20, {1080, 700}},
               {4, {1500, 700}}, {2, {960, 640}}};
  for (const auto& [tiles, window] : cases) {
    SCOPED_TRACE(testing::Message() << tiles << " tiles in " << window.cx << "x" << window.cy);
    while (client.meeting.roster.members().size() < tiles) {
      demo::Member member = demo::MakeColleague(40 + added++);
      member.id = "extra-" + std::to_string(added);
      member.camera_on = true;
      client.meeting.roster.Add(member);
    }
    while (client.meeting.roster.members().size() > tiles) {
      client.meeting.roster.Remove(client.meeting.roster.members().back().id);
    }
    meeting->SetSize(window);
    user.RunUntilIdle();
    const POINT middle = hv::CenterOf(meeting->GetScreenRect());
    user.MoveTo({middle.x + static_cast<int>(tiles) * 3, middle.y + window.cx % 7});
    user.WaitUntilShown("BulletMsgWnd/QuickReplyTextBtn");
    user.WaitUntilShown("handsupButton");
    user.Advance(300);

    std::vector<RECT> tiles_shown;
    CollectShown(meeting, L"contentFrame", tiles_shown);
    ASSERT_FALSE(tiles_shown.empty());
    const RECT bar = user.Find<IHVFrame>("BulletMsgWnd/QuickReplyPanel")->GetScreenRect();
    const RECT badge = user.Find("handsupButton")->GetScreenRect();
    for (const RECT& rect : tiles_shown) {
      RECT overlap = {};
      EXPECT_FALSE(IntersectRect(&overlap, &rect, &bar)) << "the quick-reply bar";
      EXPECT_FALSE(IntersectRect(&overlap, &rect, &badge)) << "the badge";
    }
  }
}

TEST(BulletsGallery, BulletsQuickReplyAndGreeting) {
  test::MeetingClient client;
  test::Driver& user = client.user;
  const basalt::ManualClock clock;
  TurnCamerasOff(client.meeting);
  demo::Chat& chat = demo::World::Get<demo::Chat>();
  user.Advance(2000);
  user.WaitUntilShown("solicitudeMsgItm");
  user.Shoot("chat_greeting");

  chat.Receive("Priya Raman", test::InRunLanguage<char>("Slides are up", "幻灯片已上传"));
  chat.Receive("Wei Zhang", test::InRunLanguage<char>("Can we move the review to Friday?",
                                                      "评审可以改到周五吗？"));
  chat.Receive("Jonas Berg", "\xF0\x9F\x91\x8D");
  user.MoveTo(hv::CenterOf(user.Find<IHVWin>("InMeetingWnd")->GetScreenRect()));
  user.Click("QuickReplyTextBtn");
  user.Type(test::InRunLanguage<wchar_t>(L"Friday works", L"周五可以"));
  user.Shoot("chat_bullets");
  user.Click("memberListBtn");
  user.WaitUntilShown("ChatMemberSelectWnd");
  user.Shoot("chat_bullet_receivers");
  user.Press(VK_ESCAPE);
  user.WaitUntilGone("ChatMemberSelectWnd");
  user.Click("QuickReplyTextEdit");

  user.Press(VK_RETURN);
  user.Click("QuickReplyEmojiBtn");
  user.WaitUntilShown("OVBulletEmojiSelectWnd");
  user.Shoot("chat_bullet_emoji");
  user.Press(VK_ESCAPE);

  user.Click("HideBullteMsgPanel");
  user.MoveAway();
  user.Advance(3000);
  user.Shoot("chat_bullets_folded");
}

}  // namespace
