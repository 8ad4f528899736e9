#include <gtest/gtest.h>

#include <algorithm>
#include <cwctype>
#include <filesystem>
#include <fstream>
#include <vector>

#include "basalt/i18n.h"
#include "basalt/strings.h"
#include "demo/chat/chat.h"
#include "demo/core/text.h"
#include "demo/meeting/dock_state.h"
#include "demo/meeting/meeting_life.h"
#include "hv/geometry.h"
#include "hv/window.h"
#include "support/client/meeting_client.h"
#include "support/files.h"
#include "support/gui/focus.h"
#include "ui/inmeeting/im/message/chat_conversation.h"
#include "ui/inmeeting/im/richedit/ov_richedit.h"
#include "xvisor/texture.h"

namespace {

using demo::DockState;
using demo::World;
using Panel = DockState::Panel;

std::wstring DemoText(std::string_view id) { return basalt::ToWide(demo::Text(id)); }

class ChatPanelJourney : public testing::Test {
 protected:
  void OpenChat() {
    user_.Click("chatButton");
    user_.WaitUntilShown("InMeetingWnd/ChatPanel");
  }

  // A rich edit of the panel, or null.
  COVRichEditCtrl* PanelEdit(const wchar_t* name) {
    return FindChildChatRichEdit(user_.Find("ChatPanel"), name);
  }
  COVRichEditCtrl* Input() { return PanelEdit(L"ChatInputEdit"); }
  COVRichEditCtrl* List() { return PanelEdit(L"AIORichEdit"); }
  std::wstring InputText() {
    COVRichEditCtrl* const input = Input();
    return input ? input->GetTextRange(0, -1) : std::wstring();
  }
  std::wstring ListText() {
    COVRichEditCtrl* const list = List();
    return list ? list->GetTextRange(0, -1) : std::wstring();
  }

  explicit ChatPanelJourney(std::string_view code = demo::MeetingDirectory::kOrdinaryCode)
      : client_(code) {}

  test::MeetingClient client_;
  test::Driver& user_ = client_.user;
  demo::Chat& chat_ = World::Get<demo::Chat>();
  DockState& dock_ = World::Get<DockState>();
};

// In the meeting that somebody else hosts, the user is a member like any other.
class MemberChatJourney : public ChatPanelJourney {
 protected:
  MemberChatJourney() : ChatPanelJourney(demo::MeetingDirectory::kMemberCode) {}

  void Limit(demo::ChatPermission permission) {
    ASSERT_EQ(chat_.SetPermission(client_.meeting.roster.host()->id, permission),
              demo::CommandResult::kDone);
  }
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
  COVRichEditCtrl* const input = Input();
  ASSERT_NE(input, nullptr);
  EXPECT_EQ(input->GetTextLength(), 0) << "the input is empty again";
  EXPECT_TRUE(user_.WaitUntil([&] {
    return ListText().find(L"Good morning, 早上好") != std::wstring::npos;
  })) << "the list shows what was sent";

  user_.Type(L"Once more");
  user_.Click("ChatPanel/SendMsgBtn");
  EXPECT_EQ(chat_.messages().back().text, "Once more");
  EXPECT_EQ(input->GetTextLength(), 0);
  EXPECT_TRUE(user_.WaitUntil([&] {
    const std::wstring list = ListText();
    const size_t second = list.find(L"Once more");
    return second != std::wstring::npos && second > list.find(L"Good morning");
  })) << "below the first";
}

// The panel opens on the last page; scrolled to the top, the page before comes above it, and the
// message that was at the top stays where the user was reading it.
TEST_F(ChatPanelJourney, OlderMessagesComeAboveWhereTheUserReads) {
  for (int i = 0; i < 45; ++i) chat_.Receive("Priya Raman", "Note " + std::to_string(i));
  OpenChat();
  COVRichEditCtrl* const list = List();
  ASSERT_NE(list, nullptr);
  // Where a note's text starts in the list's, as a whole number: "Note 4" is not "Note 40".
  const auto place_of = [&](int note) {
    const std::wstring text = ListText();
    const std::wstring wanted = L"Note " + std::to_wstring(note);
    for (size_t at = text.find(wanted); at != std::wstring::npos; at = text.find(wanted, at + 1)) {
      if (!iswdigit(text[at + wanted.size()])) return at;
    }
    return std::wstring::npos;
  };
  EXPECT_NE(place_of(25), std::wstring::npos);
  EXPECT_EQ(place_of(24), std::wstring::npos);
  // Where a note lies in the list, in its window.
  const auto top_of = [&](int note) {
    POINTL at = {};
    list->Send(EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&at), static_cast<LPARAM>(place_of(note)));
    return at.y;
  };

  user_.Advance(ChatConversation::kTickMs + 100);  // The list notes where it is scrolled.
  user_.Wheel("ChatPanel/AIORichEdit", 100);
  const LONG at_top = top_of(25);
  user_.Advance(ChatConversation::kTickMs + 100);
  EXPECT_NE(place_of(5), std::wstring::npos) << "the page before";
  EXPECT_EQ(place_of(4), std::wstring::npos);
  EXPECT_NEAR(top_of(25), at_top, 1);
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

  COVRichEditCtrl* const list = List();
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

// Merged back beside the docked member panel, the chat draws its messages, those that came before
// and one sent then, and they stay drawn as the user scrolls.
TEST_F(ChatPanelJourney, MergedBesideTheMemberPanelTheChatShowsItsMessages) {
  chat_.Receive("Priya Raman", "Note 1");
  user_.Click("memberButton");
  user_.WaitUntilShown("InMeetingWnd/memberViewFrame");
  OpenChat();
  user_.Click("ChatPanel/WndCtrlMenuBtn");
  user_.Click(test::Text(ZRLoadString(L"IDS_IM_POPUP_WND")));
  user_.WaitUntilShown("imWnd/ChatPanel");
  user_.Click("imWnd/ChatPanel/WndControlBtn");
  user_.WaitUntilShown("InMeetingWnd/ChatPanel");
  user_.WaitUntilGone("imWnd");
  // The darkest pixel of the list's rectangle, as drawn in the meeting window: letters are dark.
  const auto darkest = [&] {
    user_.RunUntilIdle();
    const xvisor::TexturePtr pixels = user_.Capture("InMeetingWnd/ChatPanel/AIORichEdit");
    int least = 256;
    for (int y = 0; y < pixels->height(); ++y) {
      for (int x = 0; x < pixels->width(); ++x) {
        least = std::min(least, static_cast<int>((pixels->PixelAt(x, y) >> 8) & 0xFF));
      }
    }
    return least;
  };
  EXPECT_LT(darkest(), 0x60) << "the messages that came before";

  user_.Click("InMeetingWnd/ChatPanel/ChatInputEdit");
  user_.Type(L"Seen after merging");
  user_.Press(VK_RETURN);
  EXPECT_TRUE(user_.WaitUntil(
      [&] { return ListText().find(L"Seen after merging") != std::wstring::npos; }));
  EXPECT_LT(darkest(), 0x60) << "after a message sent";
  user_.Wheel("InMeetingWnd/ChatPanel/AIORichEdit", 5);
  EXPECT_LT(darkest(), 0x60) << "scrolled up";
  const RECT list = user_.Find("InMeetingWnd/ChatPanel/AIORichEdit")->GetScreenRect();
  const RECT panel = user_.Find("InMeetingWnd/ChatPanel")->GetScreenRect();
  EXPECT_GT(hv::Height(list), 100) << "the list keeps its room in the panel";
  EXPECT_LE(list.bottom, panel.bottom);
}

// Merge docks the chat and widens the meeting window under the pointer, which then rests on none of
// the window's buttons: a second click where Merge was minimises nothing.
TEST_F(ChatPanelJourney, MergeLeavesNoButtonOfTheMeetingWindowUnderThePointer) {
  const hv::Ref<IHVWin> meeting = user_.Find<IHVWin>("InMeetingWnd");
  {
    const CDPIScaleIgnoreHelper device_pixels;
    meeting->SetPosition({100, 200});
  }
  OpenChat();
  user_.Click("ChatPanel/WndCtrlMenuBtn");
  user_.Click(test::Text(ZRLoadString(L"IDS_IM_POPUP_WND")));
  user_.WaitUntilShown("imWnd/ChatPanel");
  ASSERT_GE(user_.Find<IHVWin>("imWnd")->GetScreenRect().left, meeting->GetScreenRect().right)
      << "the chat opens on the meeting window's right";
  user_.Click("imWnd/ChatPanel/WndControlBtn");
  user_.WaitUntilShown("InMeetingWnd/ChatPanel");
  user_.WaitUntilGone("imWnd");
  const POINT pointer = hv::CursorPosition();
  for (const char* button : {"minimizebutton", "maximizebutton", "closebutton"}) {
    const RECT rect = user_.Find(std::string("InMeetingWnd/sysButton/") + button)->GetScreenRect();
    EXPECT_FALSE(PtInRect(&rect, pointer)) << button << " lies under the pointer";
  }
  const RECT dock = user_.Find("InMeetingWnd/dockView")->GetScreenRect();
  EXPECT_TRUE(PtInRect(&dock, pointer)) << "the pointer rests on the dock";
  user_.ClickAt(pointer);
  user_.RunUntilIdle();
  EXPECT_EQ(meeting->GetWindowState(), hv::WindowState::kRestored);
  EXPECT_TRUE(user_.IsShown("InMeetingWnd/ChatPanel"));
}

// Emoji typed into the input are drawn, as the schedule form's subject field draws them, and not as
// the box of a character that no font has.
TEST_F(ChatPanelJourney, TheInputDrawsTheEmojiThatAreTyped) {
  OpenChat();
  user_.Click("ChatPanel/ChatInputEdit");
  const auto drawn = [&](std::wstring_view text) {
    user_.Press({VK_CONTROL, 'A'});
    user_.Press(VK_DELETE);
    user_.Type(text);
    EXPECT_EQ(InputText(), text);
    return user_.Capture("InMeetingWnd/ChatPanel/ChatInputEdit");
  };
  // Unassigned: no font has them.
  const xvisor::TexturePtr nothing = drawn(L"\U0002FFFD\U0002FFFD");
  for (const std::wstring_view emoji : {L"\U0001F600\U0001F44D", L"\U0001F389\U0001F680"}) {
    const xvisor::TexturePtr typed = drawn(emoji);
    ASSERT_EQ(typed->width(), nothing->width());
    ASSERT_EQ(typed->height(), nothing->height());
    int differ = 0;
    for (int y = 0; y < typed->height(); ++y) {
      for (int x = 0; x < typed->width(); ++x) {
        if (typed->PixelAt(x, y) != nothing->PixelAt(x, y)) ++differ;
      }
    }
    EXPECT_GT(differ, 40) << "drawn as the boxes of missing characters";
  }
  // What follows an emoji is in the input's own face again.
  drawn(L"\U0001F600ok");
  CHARFORMATW format = {.cbSize = sizeof format};
  Input()->Send(EM_SETSEL, 2, 4);
  Input()->Send(EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
  EXPECT_STREQ(format.szFaceName, L"Microsoft YaHei");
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

// The user finds a member by search and by the keyboard alone, writes to them at once, and the list
// marks what went to them alone, and their answer.
TEST_F(ChatPanelJourney, APrivateMessageGoesToTheMemberFoundBySearch) {
  World::Get<demo::MeetingLife>().SetEnabled(true);
  OpenChat();
  const demo::Member& receiver = client_.meeting.roster.members()[1];
  const std::wstring name = basalt::ToWide(receiver.name);
  user_.Click("ChatPanel/memberListBtn");
  user_.WaitUntilShown("ChatMemberSelectWnd/SearchEdit");
  user_.Type(name.substr(0, 3));
  user_.Press(VK_DOWN);
  user_.Press(VK_DOWN);  // Past everyone, to the member found.
  user_.Press(VK_RETURN);
  user_.WaitUntilGone("ChatMemberSelectWnd");
  EXPECT_EQ(*chat_.receiver, receiver.id);
  EXPECT_EQ(user_.TextOf("ChatPanel/memberListBtn"), name);
  EXPECT_TRUE(user_.IsShown("ChatPanel/privateLabel"));

  user_.Type(L"Just for you\n");  // The input has the keyboard again.
  ASSERT_FALSE(chat_.messages().empty());
  ASSERT_EQ(chat_.messages().back().text, "Just for you");
  EXPECT_EQ(chat_.messages().back().receiver, receiver.name);
  const std::wstring mark = DemoText("IDS_DEMO_CHAT_PRIVATE_LABEL");
  EXPECT_NE(ListText().find(DemoText("IDS_DEMO_CHAT_SEND_TO") + L" " + name + L" " + mark),
            std::wstring::npos)
      << "the user's own: to whom, and that it was private";
  EXPECT_TRUE(user_.WaitUntil([&] { return !chat_.messages().back().from_me; }));
  EXPECT_NE(ListText().rfind(name + L" " + mark), std::wstring::npos) << "the answer";
}

// The input takes the keyboard a moment after the panel opens; a list of receivers that the user
// opened in that moment keeps it, and the search goes on.
TEST_F(ChatPanelJourney, TheReceiversOpenedAsThePanelOpensKeepTheKeyboard) {
  const basalt::ManualClock clock;
  OpenChat();
  user_.Click("ChatPanel/memberListBtn");
  user_.WaitUntilShown("ChatMemberSelectWnd/SearchEdit");
  user_.Type(L"Pri");
  user_.Advance(1000);
  user_.Type(L"ya");
  EXPECT_TRUE(user_.IsShown("ChatMemberSelectWnd"));
  EXPECT_EQ(user_.TextOf("ChatMemberSelectWnd/SearchEdit"), L"Priya");
  EXPECT_EQ(InputText(), L"");
}

// So does the permissions' menu, which has no owner among the panel's windows.
TEST_F(ChatPanelJourney, ThePermissionsOpenedAsThePanelOpensStayOpen) {
  const basalt::ManualClock clock;
  OpenChat();
  user_.Click("ChatPanel/ChatAuthorityBtn");
  user_.WaitUntilShown("OVScrollMenuWnd");
  user_.Advance(1000);
  EXPECT_TRUE(user_.IsShown("OVScrollMenuWnd"));
  user_.Click(test::Text(DemoText("IDS_DEMO_CHAT_PERMISSION_OFF")));
  user_.WaitUntilGone("OVScrollMenuWnd");
  EXPECT_EQ(*chat_.permission, demo::ChatPermission::kOff);
}

// The host turns chat off while the user is writing: the input empties and is closed, with the
// host's notice; with chat allowed again, what the user had written comes back.
TEST_F(MemberChatJourney, WhileTheHostHasTurnedChatOffTheInputIsClosed) {
  OpenChat();
  user_.Click("ChatPanel/ChatInputEdit");
  user_.Type(L"half a thought");
  Limit(demo::ChatPermission::kOff);
  user_.WaitUntilShown("ChatPanel/disableStack");
  EXPECT_EQ(user_.TextOf("ChatPanel/disableChatStatic"), DemoText("IDS_DEMO_CHAT_OFF"));
  EXPECT_FALSE(user_.Find("ChatPanel/ChatInputEdit")->IsEnabled());
  EXPECT_FALSE(user_.IsShown("ChatPanel/SendMsgBtn"));
  EXPECT_FALSE(user_.IsShown("ChatPanel/memberListBtn"));
  EXPECT_EQ(InputText(), L"");

  // To the hosts only: the user writes on, to the host.
  Limit(demo::ChatPermission::kHostsOnly);
  user_.WaitUntilGone("ChatPanel/disableStack");
  EXPECT_TRUE(user_.Find("ChatPanel/ChatInputEdit")->IsEnabled());
  EXPECT_EQ(InputText(), L"half a thought");
  EXPECT_EQ(user_.TextOf("ChatPanel/onlyAllowPrivateChatHosts"),
            DemoText("IDS_DEMO_CHAT_HOSTS_ONLY"));
  user_.Click("ChatPanel/ChatInputEdit");
  user_.Type(L", finished\n");
  ASSERT_EQ(chat_.messages().back().text, "half a thought, finished");
  EXPECT_EQ(chat_.messages().back().receiver, client_.meeting.roster.host()->name);

  Limit(demo::ChatPermission::kFree);
  user_.WaitUntilGone("ChatPanel/onlyAllowPrivateChatHosts");
}

// The chat's key has not come: the notice says so until the user asks again, by the mouse or by
// the keyboard; closing it hides it until the chat opens again.
TEST_F(MemberChatJourney, TheChatKeyNoticeRetriesAndCloses) {
  OpenChat();
  user_.WaitUntilShown("ChatPanel/ChatKeyFailTipsFrame");
  user_.Click("ChatPanel/CloseChatKeyTipsBtn");
  user_.WaitUntilGone("ChatPanel/ChatKeyFailTipsFrame");
  EXPECT_FALSE(*chat_.key_ready);

  user_.Click("chatButton");
  user_.WaitUntilGone("ChatPanel");
  OpenChat();
  user_.WaitUntilShown("ChatPanel/ChatKeyFailTipsFrame");
  user_.Click("ChatPanel/RetryGetChatKeyBtn");
  user_.WaitUntilGone("ChatPanel/ChatKeyFailTipsFrame");
  EXPECT_TRUE(*chat_.key_ready);
  user_.Type(L"saved now");
  EXPECT_EQ(InputText(), L"saved now") << "the keyboard goes back to the input";
}

// The host turns chat off for members by the menu, with the mouse and with the keyboard, and the
// members no longer answer; allowed to write to the hosts only, they answer the host alone.
TEST_F(ChatPanelJourney, TheHostChoosesWhoMayChatAndTheMembersFollow) {
  // The meeting's life goes on only as the test advances it, so that no visitor knocks while the
  // menu is open.
  const basalt::ManualClock clock;
  World::Get<demo::MeetingLife>().SetEnabled(true);
  OpenChat();
  const auto choose = [&](const char* wording) {
    user_.Click("ChatPanel/ChatAuthorityBtn");
    user_.Click(test::Text(DemoText(wording)));
    user_.WaitUntilGone("OVScrollMenuWnd");
  };
  choose("IDS_DEMO_CHAT_PERMISSION_OFF");
  EXPECT_EQ(*chat_.permission, demo::ChatPermission::kOff);
  user_.Type(L"Anyone there?\n");  // The input has the keyboard again.
  ASSERT_EQ(chat_.messages().back().text, "Anyone there?") << "the host still writes";
  client_.user.Advance(3'000);
  EXPECT_TRUE(chat_.messages().back().from_me) << "nobody answers";

  // By the keyboard: the second choice.
  user_.Click("ChatPanel/ChatAuthorityBtn");
  user_.WaitUntilShown("OVScrollMenuWnd");
  user_.Press(VK_DOWN);
  user_.Press(VK_DOWN);
  user_.Press(VK_RETURN);
  user_.WaitUntilGone("OVScrollMenuWnd");
  EXPECT_EQ(*chat_.permission, demo::ChatPermission::kHostsOnly);
  user_.Type(L"And now?\n");
  client_.user.Advance(3'000);
  EXPECT_FALSE(chat_.messages().back().from_me) << "a member answers";
  EXPECT_EQ(chat_.messages().back().receiver, client_.meeting.roster.me().name)
      << "a member answers the host privately";
}

}  // namespace

// With the keyboard alone: Tab reaches the chat button and Space opens the chat with the input
// ready; Enter sends; the send key's menu switches to Ctrl+Enter; Escape closes a pop-up and
// leaves the keyboard on the button that opened it.
TEST_F(ChatPanelJourney, TheKeyboardAloneOpensSendsAndSwitchesTheSendKey) {
  const auto focused = [&] { return test::FocusedName(user_.Find("InMeetingWnd")); };
  const auto tab_to = [&](const wchar_t* name, bool back = false) {
    constexpr int kLongestWay = 40;
    for (int step = 0; step < kLongestWay && focused() != name; ++step) {
      back ? user_.Press({VK_SHIFT, VK_TAB}) : user_.Press(VK_TAB);
    }
    ASSERT_EQ(focused(), name);
  };
  tab_to(L"chatButton");
  user_.Press(VK_SPACE);
  user_.WaitUntilShown("InMeetingWnd/ChatPanel");
  user_.WaitUntil([&] { return focused() == L"ChatInputEdit"; });
  user_.Type(L"By keys");
  user_.Press(VK_RETURN);
  ASSERT_FALSE(chat_.messages().empty());
  EXPECT_EQ(chat_.messages().back().text, "By keys");

  tab_to(L"SendConfigBtn", /*back=*/true);
  user_.Press(VK_SPACE);  // On the first entry, Enter sends.
  user_.Press(VK_DOWN);   // Ctrl+Enter sends.
  user_.Press(VK_RETURN);
  tab_to(L"ChatInputEdit");
  user_.Type(L"two");
  user_.Press(VK_RETURN);
  user_.Type(L"lines");
  EXPECT_EQ(chat_.messages().back().text, "By keys") << "Enter makes a new line";
  user_.Press({VK_CONTROL, VK_RETURN});
  EXPECT_EQ(chat_.messages().back().text, "two\rlines");

  tab_to(L"memberListBtn");
  user_.Press(VK_SPACE);
  user_.WaitUntilShown("ChatMemberSelectWnd");
  user_.Press(VK_ESCAPE);
  user_.WaitUntilGone("ChatMemberSelectWnd");
  user_.WaitUntil([&] { return focused() == L"memberListBtn"; });
}
