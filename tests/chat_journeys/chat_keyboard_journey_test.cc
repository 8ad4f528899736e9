#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "basalt/strings.h"
#include "demo/chat/chat.h"
#include "demo/core/world.h"
#include "demo/meeting/meeting_directory.h"
#include "support/client/meeting_client.h"
#include "support/files.h"
#include "support/gui/focus.h"
#include "ui/inmeeting/im/richedit/ov_richedit.h"
#include "xvisor/texture.h"

namespace {

// The chat with the keyboard alone: a private message to a member found by search, and a picture.
class ChatKeyboardJourney : public testing::Test {
 protected:
  explicit ChatKeyboardJourney(std::string_view code = demo::MeetingDirectory::kOrdinaryCode)
      : client_(code) {
    TabTo(L"chatButton");
    user_.Press(VK_SPACE);
    user_.WaitUntilShown("InMeetingWnd/ChatPanel");
    EXPECT_TRUE(test::WaitForKeyboardOn(user_, "InMeetingWnd", L"ChatInputEdit"));
  }

  std::wstring Focused() { return test::FocusedName(user_.Find("InMeetingWnd")); }

  void TabTo(const wchar_t* name, bool back = false) {
    constexpr int kLongestWay = 40;
    for (int step = 0; step < kLongestWay && Focused() != name; ++step) {
      back ? user_.Press({VK_SHIFT, VK_TAB}) : user_.Press(VK_TAB);
    }
    ASSERT_EQ(Focused(), name);
  }

  void OpenReceivers() {
    TabTo(L"memberListBtn");
    user_.Press(VK_SPACE);
    user_.WaitUntilShown("ChatMemberSelectWnd/SearchEdit");
  }

  test::MeetingClient client_;
  test::Driver& user_ = client_.user;
  demo::Chat& chat_ = demo::World::Get<demo::Chat>();
};

// The search takes the typing; Down marks the first row that it found, and Escape closes the list,
// the topmost pop-up, choosing nobody; again, Enter chooses the marked member, and the input has
// the keyboard for the message to them alone.
TEST_F(ChatKeyboardJourney, APrivateMessageToAMemberFoundBySearch) {
  const demo::Member& receiver = client_.meeting.roster.members()[2];
  const std::wstring name = basalt::ToWide(receiver.name);
  OpenReceivers();
  user_.Type(name.substr(0, 4));
  user_.Press(VK_DOWN);
  user_.Press(VK_ESCAPE);
  user_.WaitUntilGone("ChatMemberSelectWnd");
  EXPECT_TRUE(chat_.receiver->empty());
  ASSERT_TRUE(test::WaitForKeyboardOn(user_, "InMeetingWnd", L"memberListBtn"));

  user_.Press(VK_SPACE);
  user_.WaitUntilShown("ChatMemberSelectWnd/SearchEdit");
  user_.Type(name.substr(0, 4));
  user_.Press(VK_DOWN);  // Everyone, who matches no name, is not listed.
  user_.Press(VK_RETURN);
  user_.WaitUntilGone("ChatMemberSelectWnd");
  EXPECT_EQ(*chat_.receiver, receiver.id);
  ASSERT_TRUE(test::WaitForKeyboardOn(user_, "InMeetingWnd", L"ChatInputEdit"));
  user_.Type(L"Only you\n");
  ASSERT_FALSE(chat_.messages().empty());
  EXPECT_EQ(chat_.messages().back().text, "Only you");
  EXPECT_EQ(chat_.messages().back().receiver, receiver.name);
}

// Tab reaches the picture button, whose dialog's choice goes with the message that Enter sends.
TEST_F(ChatKeyboardJourney, APictureChosenFromThePictureButton) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                       ("chat-keyboard-" + std::to_string(GetCurrentProcessId()));
  std::filesystem::create_directories(folder);
  const std::filesystem::path picture = folder / L"a.png";
  const std::vector<uint8_t> png =
      xvisor::EncodePng(xvisor::Texture(40, 30, std::vector<xvisor::Pixel>(1200, 0xFF3366CC)));
  std::ofstream(picture, std::ios::binary)
      .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  client_.shell.chosen_file_sets = {{picture.wstring()}};

  TabTo(L"SendPictureBtn", /*back=*/true);
  user_.Press(VK_SPACE);
  ASSERT_TRUE(test::WaitForKeyboardOn(user_, "InMeetingWnd", L"ChatInputEdit"));
  user_.Press(VK_RETURN);
  ASSERT_FALSE(chat_.messages().empty());
  EXPECT_EQ(chat_.messages().back().pictures.size(), 1u);
  test::RemoveTree(folder);
}

// A plain member of a meeting that others run.
class MemberChatKeyboardJourney : public ChatKeyboardJourney {
 protected:
  MemberChatKeyboardJourney() : ChatKeyboardJourney(demo::MeetingDirectory::kMemberCode) {}
};

// Allowed to write to the hosts only, the member chooses the co-host from the receivers by the
// keyboard and writes to them; the host's own name comes first.
TEST_F(MemberChatKeyboardJourney, APrivateMessageToACoHostWhileOnlyTheHostsMayBeWritten) {
  const demo::Roster& roster = client_.meeting.roster;
  ASSERT_EQ(chat_.SetPermission(roster.host()->id, demo::ChatPermission::kHostsOnly),
            demo::CommandResult::kDone);
  user_.WaitUntilShown("ChatPanel/onlyAllowPrivateChatHosts");
  OpenReceivers();
  user_.Press(VK_DOWN);
  user_.Press(VK_DOWN);
  user_.Press(VK_RETURN);
  user_.WaitUntilGone("ChatMemberSelectWnd");
  ASSERT_FALSE(chat_.receiver->empty());
  const demo::Member* const receiver = roster.Find(*chat_.receiver);
  ASSERT_NE(receiver, nullptr);
  EXPECT_TRUE(receiver->can_manage());
  EXPECT_NE(receiver->id, roster.host()->id);
  ASSERT_TRUE(test::WaitForKeyboardOn(user_, "InMeetingWnd", L"ChatInputEdit"));
  user_.Type(L"A word\n");
  ASSERT_FALSE(chat_.messages().empty());
  EXPECT_EQ(chat_.messages().back().text, "A word");
  EXPECT_EQ(chat_.messages().back().receiver, receiver->name);
}

}  // namespace
