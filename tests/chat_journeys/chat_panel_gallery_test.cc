/*
 * Puts the chat panel into one state after another and saves a named screenshot of each. The
 * scenes prepare the demo chat and dock directly through World, then use the driver to open the
 * panel, type and wait, so the model is set first and the window is pictured once it has caught
 * up. Two fixtures divide the work: one joins the ordinary meeting with a greeting already
 * received, the other joins a meeting that somebody else hosts. Each scene waits for the element
 * it is about, then moves the pointer away and shoots.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "demo/chat/chat.h"
#include "demo/meeting/dock_state.h"
#include "demo/meeting/meeting_directory.h"
#include "support/client/meeting_client.h"
#include "support/files.h"
#include "support/gui/screenshots.h"
#include "ui/inmeeting/im/chat_panel/chat_panel_view.h"
#include "ui/inmeeting/im/richedit/ov_richedit.h"
#include "util/text.h"
#include "xvisor/texture.h"

namespace {

using demo::DockState;
using demo::World;

class ChatPanelGallery : public testing::Test {
 protected:
  // The body runs after the members below are built, so the meeting client already exists when the
  // greeting arrives. Every scene of this fixture therefore has at least this one message in its
  // list.
  ChatPanelGallery() {
    World::Get<demo::Chat>().Receive(
        "Priya Raman",
        test::InRunLanguage("Hello everyone!", "\xE5\xA4\xA7\xE5\xAE\xB6\xE5\xA5\xBD"));
  }

  // Declared first because members are initialised in this order: user_ binds to a part of
  // client_, and on the way out client_ is destroyed last.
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
  // Send returns the new message's id, which Fail takes to mark that message and leave the one
  // before it alone.
  chat.Fail(chat.Send(
      test::InRunLanguage("Can everyone see my screen?",
                          "\xE5\xA4\xA7\xE5\xAE\xB6\xE8\x83\xBD\xE7\x9C\x8B\xE5\x88\xB0\xE6\x88\x91"
                          "\xE7\x9A\x84\xE5\xB1\x8F\xE5\xB9\x95\xE5\x90\x97\xEF\xBC\x9F")));
  user_.Click("chatButton");
  user_.WaitUntilShown("InMeetingWnd/ChatPanel");
  user_.Click("ChatPanel/ChatInputEdit");
  // No Return follows, so the text is still in the input when the picture is taken.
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
  // The panel is opened in the dock first and then moved out; the wait names imWnd because a
  // docked panel has the same ChatPanel name under InMeetingWnd.
  dock_.PopOut(DockState::Panel::kChat);
  user_.WaitUntilShown("imWnd/ChatPanel");
  user_.MoveAway();
  user_.Shoot("chat_panel_window");
}

// Pictures on their way and in the input, with the tip of one that was too large.
TEST_F(ChatPanelGallery, Pictures) {
  // The process id keeps test processes that run at the same time out of each other's folder.
  const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                       ("chat-gallery-" + std::to_string(GetCurrentProcessId()));
  std::filesystem::create_directories(folder);
  // Writes a single-colour PNG into the folder and returns its full path. The padding makes a file
  // heavy without making its image large.
  const auto picture = [&](const wchar_t* name, int width, int height, xvisor::Pixel color,
                           size_t padding = 0) {
    std::vector<uint8_t> png = xvisor::EncodePng(
        xvisor::Texture(width, height, std::vector<xvisor::Pixel>(width * height, color)));
    // resize appends zero bytes after the encoded image; with no padding the file is left as
    // encoded.
    png.resize(png.size() + padding);
    const std::filesystem::path path = folder / name;
    // The stream is a temporary, closed at the end of this statement, so the whole file is on disk
    // before its path is handed out.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    return path.wstring();
  };
  demo::Chat& chat = World::Get<demo::Chat>();
  const std::string sending = chat.Send(
      test::InRunLanguage("The two drafts", "\xE4\xB8\xA4\xE4\xBB\xBD\xE8\x8D\x89\xE7\xA8\xBF"),
      {{.path = util::Utf16ToUtf8(picture(L"draft1.png", 160, 100, 0xFF4A7BD0))},
       {.path = util::Utf16ToUtf8(picture(L"draft2.png", 120, 100, 0xFFE0A030))}});
  // Needs the id that Send returned, and comes before the panel opens so that the list first
  // appears with the upload under way.
  chat.SetProgress(sending, 0.4);
  user_.Click("chatButton");
  user_.WaitUntilShown("InMeetingWnd/ChatPanel");
  user_.Click("ChatPanel/ChatInputEdit");
  user_.Type(test::InRunLanguage(L"And the chart: ", L"还有图表："));
  COVRichEditCtrl* const input = FindChildChatRichEdit(user_.Find("ChatPanel"), L"ChatInputEdit");
  ASSERT_TRUE(input);
  input->InsertPicture(picture(L"chart.png", 90, 60, 0xFF3FA36B));
  // The padding alone equals the limit, so the 8 by 8 image's own encoded bytes take the file past
  // it.
  input->InsertPicture(picture(L"large.png", 8, 8, 0xFF000000, ChatPanelView::kMaxPictureBytes));
  user_.WaitUntilShown(test::Text(ZRLoadString(L"IDS_IM_IMAGE_FILESIZELIMIT_TIPS")));
  user_.MoveAway();
  user_.Shoot("chat_panel_pictures");
  // Comes last, since the message and the input refer to files in this folder until the picture is
  // taken.
  test::RemoveTree(folder);
}

// A member's chat while the host allows private chat with the hosts only, the chat's key still
// missing; and then with chat off.
class MemberChatGallery : public testing::Test {
 protected:
  void Limit(demo::ChatPermission permission) {
    // The permission is set in the host's name, as the user here is a plain member.
    chat_.SetPermission(client_.meeting.roster.host()->id, permission);
  }

  test::MeetingClient client_{demo::MeetingDirectory::kMemberCode};
  test::Driver& user_ = client_.user;
  demo::Chat& chat_ = World::Get<demo::Chat>();
};

TEST_F(MemberChatGallery, HostsOnly) {
  chat_.Receive("Mei Lin", test::InRunLanguage("The agenda is in the team folder.",
                                               "\xE8\xAE\xAE\xE7\xA8\x8B\xE5\x9C\xA8\xE5\x9B\xA2"
                                               "\xE9\x98\x9F\xE6\x96\x87\xE4\xBB\xB6\xE5\xA4\xB9"
                                               "\xE9\x87\x8C\xE3\x80\x82"));
  // Set between the messages: the first arrives while the chat is still unrestricted, and the
  // question and the host's private answer follow under the limit.
  Limit(demo::ChatPermission::kHostsOnly);
  chat_.Send(test::InRunLanguage("May I share next?",
                                 "\xE6\x88\x91\xE5\x8F\xAF\xE4\xBB\xA5\xE6\x8E\xA5\xE7\x9D\x80"
                                 "\xE5\x85\xB1\xE4\xBA\xAB\xE5\x90\x97\xEF\xBC\x9F"));
  chat_.ReceivePrivately(client_.meeting.roster.host()->name,
                         test::InRunLanguage("Yes, after Daniel.",
                                             "\xE5\x8F\xAF\xE4\xBB\xA5\xEF\xBC\x8C\xE5\x9C\xA8"
                                             "Daniel \xE4\xB9\x8B\xE5\x90\x8E\xE3\x80\x82"));
  user_.Click("chatButton");
  user_.WaitUntilShown("InMeetingWnd/ChatPanel/ChatKeyFailTipsFrame");
  user_.MoveAway();
  user_.Shoot("chat_panel_member_hosts_only");
}

TEST_F(MemberChatGallery, ChatOff) {
  // With the key marked as ready, the missing-key notice that the other scene waits for has no
  // reason to appear beside the chat-off notice.
  chat_.key_ready.Set(true);
  Limit(demo::ChatPermission::kOff);
  user_.Click("chatButton");
  user_.WaitUntilShown("InMeetingWnd/ChatPanel/disableStack");
  user_.MoveAway();
  user_.Shoot("chat_panel_member_chat_off");
}

}  // namespace
