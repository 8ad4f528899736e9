#include <gtest/gtest.h>

#include "demo/chat/chat.h"
#include "hv/window.h"
#include "support/client/meeting_client.h"
#include "support/gui/screenshots.h"

namespace {

// Video costs seconds here, and none of these scenes is about it.
void TurnCamerasOff(demo::Meeting& meeting) {
  for (const demo::Member& member : std::vector(meeting.roster.members())) {
    meeting.roster.SetCamera(member.id, false);
  }
}

TEST(BulletsJourney, WithThePanelClosedBulletsFloatFadeAndAQuickReplySendsOne) {
  test::MeetingClient client;
  test::Driver& user = client.user;
  TurnCamerasOff(client.meeting);
  demo::Chat& chat = demo::World::Get<demo::Chat>();

  chat.Receive("Priya Raman", "Slides are up");
  user.WaitForText("chatButton/redPointStatic", L"1");
  user.WaitForText("EmojiPanel/textMsg", L"Slides are up");

  user.Click("QuickReplyTextBtn");
  user.Type(L"Thanks!");
  user.Press(VK_RETURN);
  ASSERT_EQ(chat.messages().size(), 2u);
  EXPECT_EQ(chat.messages()[1].text, "Thanks!");
  EXPECT_TRUE(chat.messages()[1].from_me);

  user.Advance(9000);
  user.WaitUntilGone("EmojiPanel/textMsg");
}

TEST(BulletsGallery, BulletsQuickReplyAndGreeting) {
  test::MeetingClient client;
  test::Driver& user = client.user;
  TurnCamerasOff(client.meeting);
  demo::Chat& chat = demo::World::Get<demo::Chat>();
  user.Advance(2000);
  user.WaitUntilShown("solicitudeMsgItm");
  user.Shoot("chat_greeting");

  chat.Receive("Priya Raman", test::InRunLanguage<char>("Slides are up", "幻灯片已上传"));
  chat.Receive("Wei Zhang", test::InRunLanguage<char>("Can we move the review to Friday?",
                                                      "评审可以改到周五吗？"));
  chat.Receive("Jonas Berg", "\xF0\x9F\x91\x8D");
  user.Click("QuickReplyTextBtn");
  user.Type(test::InRunLanguage<wchar_t>(L"Friday works", L"周五可以"));
  user.Shoot("chat_bullets");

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
