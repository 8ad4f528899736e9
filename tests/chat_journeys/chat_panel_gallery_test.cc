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

TEST_F(ChatPanelGallery, Docked) {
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
