#include <gtest/gtest.h>

#include "demo/chat/chat.h"
#include "demo/meeting/dock_state.h"
#include "support/client/meeting_client.h"
#include "support/gui/screenshots.h"

namespace {

using demo::DockState;
using demo::World;

class ChatPanelGallery : public testing::Test {
 protected:
  ChatPanelGallery() {
    World::Get<demo::Chat>().Receive(
        "Priya Raman",
        test::InRunLanguage("Hello everyone!", "\xE5\xA4\xA7\xE5\xAE\xB6\xE5\xA5\xBD"));
  }

  test::MeetingClient client_;
  test::Driver& user_ = client_.user;
  DockState& dock_ = World::Get<DockState>();
};

// A conversation with a send that failed, and a message being typed.
TEST_F(ChatPanelGallery, Docked) {
  demo::Chat& chat = World::Get<demo::Chat>();
  chat.Send(
      test::InRunLanguage("Morning! The slides are in the folder.",
                          "\xE6\x97\xA9\xEF\xBC\x81\xE5\xB9\xBB\xE7\x81\xAF\xE7\x89\x87\xE5\x9C\xA8"
                          "\xE6\x96\x87\xE4\xBB\xB6\xE5\xA4\xB9\xE9\x87\x8C\xE3\x80\x82"));
  chat.Fail(chat.Send(
      test::InRunLanguage("Can everyone see my screen?",
                          "\xE5\xA4\xA7\xE5\xAE\xB6\xE8\x83\xBD\xE7\x9C\x8B\xE5\x88\xB0\xE6\x88\x91"
                          "\xE7\x9A\x84\xE5\xB1\x8F\xE5\xB9\x95\xE5\x90\x97\xEF\xBC\x9F")));
  user_.Click("chatButton");
  user_.WaitUntilShown("InMeetingWnd/ChatPanel");
  user_.Click("ChatPanel/ChatInputEdit");
  user_.Type(test::InRunLanguage(L"See you at ten", L"十点见"));
  user_.MoveAway();
  user_.Shoot("chat_panel_docked");
}

TEST_F(ChatPanelGallery, BesideTheMembers) {
  dock_.Open(DockState::Panel::kMembers);
  dock_.Open(DockState::Panel::kChat);
  user_.WaitUntilShown("InMeetingWnd/ChatPanel");
  user_.MoveAway();
  user_.Shoot("chat_panel_with_members");
}

TEST_F(ChatPanelGallery, InItsOwnWindow) {
  dock_.Open(DockState::Panel::kChat);
  dock_.PopOut(DockState::Panel::kChat);
  user_.WaitUntilShown("imWnd/ChatPanel");
  user_.MoveAway();
  user_.Shoot("chat_panel_window");
}

}  // namespace
