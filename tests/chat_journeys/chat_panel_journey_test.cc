#include <gtest/gtest.h>

#include "basalt/i18n.h"
#include "demo/chat/chat.h"
#include "demo/meeting/dock_state.h"
#include "hv/window.h"
#include "support/client/meeting_client.h"
#include "ui/inmeeting/im/richedit/ov_richedit.h"

namespace {

using demo::DockState;
using demo::World;
using Panel = DockState::Panel;

class ChatPanelJourney : public testing::Test {
 protected:
  void OpenChat() {
    user_.Click("chatButton");
    user_.WaitUntilShown("InMeetingWnd/ChatPanel");
  }

  test::MeetingClient client_;
  test::Driver& user_ = client_.user;
  demo::Chat& chat_ = World::Get<demo::Chat>();
  DockState& dock_ = World::Get<DockState>();
};

// The chat button opens the panel in the dock and closes it again; what came while it was closed
// is read as it opens, and what comes while it is open is not counted.
TEST_F(ChatPanelJourney, TheChatButtonOpensAndClosesTheChat) {
  chat_.Receive("Priya Raman", "Hello");
  EXPECT_EQ(*chat_.unread, 1);
  OpenChat();
  EXPECT_TRUE(dock_.is_docked(Panel::kChat));
  EXPECT_EQ(*chat_.unread, 0);
  chat_.Receive("Priya Raman", "Are you there?");
  EXPECT_EQ(*chat_.unread, 0);

  user_.Click("chatButton");
  user_.WaitUntilGone("ChatPanel");
  EXPECT_FALSE(dock_.is_open(Panel::kChat));
  chat_.Receive("Priya Raman", "Later then");
  EXPECT_EQ(*chat_.unread, 1);
}

TEST_F(ChatPanelJourney, WhatIsSentJoinsTheChat) {
  OpenChat();
  user_.Click("ChatPanel/ChatInputEdit");
  user_.Type(L"Good morning, 早上好");
  user_.Press(VK_RETURN);
  ASSERT_FALSE(chat_.messages().empty());
  const demo::ChatMessage& sent = chat_.messages().back();
  EXPECT_EQ(sent.text, "Good morning, \xE6\x97\xA9\xE4\xB8\x8A\xE5\xA5\xBD");
  EXPECT_TRUE(sent.from_me);
  EXPECT_EQ(sent.status, demo::ChatMessage::Status::kSent);
  const auto input = dynamic_cast<COVRichEditCtrl*>(
      FindChildRichEditCtrl(user_.Find("ChatPanel"), L"ChatInputEdit").Get());
  ASSERT_NE(input, nullptr);
  EXPECT_EQ(input->GetTextLength(), 0) << "the input is empty again";

  user_.Type(L"Once more");
  user_.Click("ChatPanel/SendMsgBtn");
  EXPECT_EQ(chat_.messages().back().text, "Once more");
  EXPECT_EQ(input->GetTextLength(), 0);
}

// The chat pops out into a window of its own by its menu, and merges back by the window's button.
TEST_F(ChatPanelJourney, PopsOutAndMergesBack) {
  OpenChat();
  user_.Click("ChatPanel/WndCtrlMenuBtn");
  user_.Click(test::Text(ZRLoadString(L"IDS_IM_POPUP_WND")));
  user_.WaitUntilShown("imWnd/ChatPanel");
  EXPECT_FALSE(user_.IsShown("InMeetingWnd/ChatPanel"));
  EXPECT_FALSE(user_.IsShown("imWnd/ChatPanel/WndCtrlMenuBtn"));

  user_.Click("imWnd/ChatPanel/WndControlBtn");
  user_.WaitUntilShown("InMeetingWnd/ChatPanel");
  user_.WaitUntilGone("imWnd");
  EXPECT_TRUE(dock_.is_docked(Panel::kChat));
}

TEST_F(ChatPanelJourney, TheWindowsCloseClosesTheChat) {
  dock_.Open(Panel::kChat);
  dock_.PopOut(Panel::kChat);
  user_.WaitUntilShown("imWnd/ChatPanel");
  user_.Click("imWnd/ChatPanel/sysButton/closebutton");
  user_.WaitUntilGone("imWnd");
  EXPECT_FALSE(dock_.is_open(Panel::kChat));
}

}  // namespace
