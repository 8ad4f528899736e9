#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "basalt/i18n.h"
#include "demo/chat/chat.h"
#include "demo/meeting/dock_state.h"
#include "demo/meeting/meeting_life.h"
#include "hv/window.h"
#include "support/client/meeting_client.h"
#include "support/files.h"
#include "ui/inmeeting/im/richedit/ov_richedit.h"
#include "xvisor/texture.h"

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

// Two pictures picked in the dialog go with the text around them, upload and arrive; the user then
// recalls that message and deletes another from the list by the message menu.
TEST_F(ChatPanelJourney, PicturesGoUpAndTheMenuRecallsAndDeletes) {
  World::Get<demo::MeetingLife>().SetEnabled(true);
  const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                       ("chat-journey-" + std::to_string(GetCurrentProcessId()));
  std::filesystem::create_directories(folder);
  std::vector<std::wstring> pictures;
  for (const wchar_t* name : {L"a.png", L"b.png"}) {
    const std::vector<uint8_t> png =
        xvisor::EncodePng(xvisor::Texture(40, 30, std::vector<xvisor::Pixel>(1200, 0xFF3366CC)));
    std::ofstream((folder / name), std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    pictures.push_back((folder / name).wstring());
  }
  chat_.Receive("Priya Raman", "Send the drafts?");
  OpenChat();
  user_.Click("ChatPanel/ChatInputEdit");
  user_.Type(L"Here:");
  client_.shell.chosen_file_sets = {pictures};
  user_.Click("ChatPanel/SendPictureBtn");
  user_.Press(VK_RETURN);
  const std::string id = chat_.messages().back().id;
  ASSERT_EQ(chat_.Find(id)->pictures.size(), 2u);
  EXPECT_EQ(chat_.Find(id)->text, "Here:");
  EXPECT_EQ(chat_.Find(id)->status, demo::ChatMessage::Status::kSending);
  EXPECT_TRUE(user_.WaitUntil([&] {
    return chat_.Find(id)->status == demo::ChatMessage::Status::kSent;
  })) << "uploaded";

  const auto list = dynamic_cast<COVRichEditCtrl*>(
      FindChildRichEditCtrl(user_.Find("ChatPanel"), L"AIORichEdit").Get());
  ASSERT_NE(list, nullptr);
  // A right click on a word of the message opens its menu.
  const auto point_of = [&](std::wstring_view text) {
    const std::wstring all = list->GetTextRange(0, -1);
    const size_t at = all.find(text);
    POINTL point = {};
    list->Send(EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&point), static_cast<LPARAM>(at));
    const RECT screen = list->GetScreenRect();
    const RECT in_window = list->GetRectInWindow();
    return POINT{screen.left - in_window.left + point.x + 4,
                 screen.top - in_window.top + point.y + 8};
  };
  user_.ClickAt(point_of(L"Here:"), 1, test::MouseButton::kRight);
  user_.Click(test::Text(ZRLoadString(L"IDS_IM_REVERT_MSG")));
  EXPECT_TRUE(user_.WaitUntil([&] { return chat_.Find(id)->recalled; }));
  user_.ClickAt(point_of(L"Send the drafts?"), 1, test::MouseButton::kRight);
  user_.Click(test::Text(ZRLoadString(L"IDS_DELETE")));
  EXPECT_TRUE(user_.WaitUntil(
      [&] { return list->GetTextRange(0, -1).find(L"Send the drafts?") == std::wstring::npos; }));
  test::RemoveTree(folder);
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

// Minimising the meeting hides the popped-out chat with it; coming back by the floating strip's
// return button brings the chat back as it was.
TEST_F(ChatPanelJourney, APoppedOutChatComesBackWithTheMeetingWindow) {
  dock_.Open(Panel::kChat);
  dock_.PopOut(Panel::kChat);
  user_.WaitUntilShown("imWnd/ChatPanel");
  const HWND chat_window = user_.Find("imWnd")->GetWindow()->GetHwnd();

  user_.Click("InMeetingWnd/minimizebutton");
  user_.WaitUntilShown("FloatSpeakingWnd");
  user_.WaitUntil([&] { return !IsWindowVisible(chat_window); });
  user_.Click("ReturnButton");
  user_.WaitUntilGone("FloatSpeakingWnd");
  user_.WaitUntilShown("imWnd/ChatPanel");
  EXPECT_FALSE(dock_.is_docked(Panel::kChat));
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
