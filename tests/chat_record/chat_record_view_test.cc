// The chat record window on a recording model, opened and closed through its page.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "contract/chat_record.h"
#include "contract/pages.h"
#include "hv/button.h"
#include "hv/text.h"
#include "hv/window.h"
#include "pages/controller_manager.h"
#include "support/gui/driver.h"
#include "support/gui/test_window.h"
#include "support/pages/recording_pages.h"
#include "support/runtime/recording_runtime.h"
#include "support/shell/recording_shell.h"
#include "ui/controller/route_tables.h"
#include "ui/inmeeting/im/message/chat_conversation.h"
#include "ui/inmeeting/im/richedit/ov_richedit.h"
#include "ui/inmeeting/im/richedit/rich_edit_ctrl.h"
#include "uikit/element/element_helpers.h"

namespace {

namespace page = contract::page;
namespace command = contract::command;
using namespace contract::chat_record;
using framework::Variant;
using test::Sent;
using testing::ElementsAre;
using testing::IsEmpty;

Variant Message(int i) {
  namespace chat = contract::chat_panel;
  return Variant::Object(
      {{chat::kMsgId, "m" + std::to_string(i)},
       {chat::kMsgType, static_cast<int>(chat::MsgType::kOrdinary)},
       {chat::kMessageStatus, 2},
       {chat::kMsgSender, "Ana Petrov"},
       {chat::kMsgFormatTime, "3/2 10:15"},
       {chat::kMsgContent,
        Variant::Array({Variant::Object(
            {{chat::kItemType, 0}, {chat::kItemContent, "Line " + std::to_string(i)}})})}});
}

Variant Batch(UpdateType type, int first, int count) {
  auto list = Variant::Array();
  for (int i = first; i < first + count; ++i) list.Append(Message(i));
  return Variant::Object({{kMsgList, std::move(list)}, {kUpdateType, static_cast<int>(type)}});
}

Variant Opening(std::string id) { return Variant::Object({{kMeetingId, std::move(id)}}); }

// Puts the real window on a recording runtime: tests publish properties by hand and read back the
// actions the window sent. The controller manager is a single shared instance, so it is cleared
// before and after each test to keep one test's pages out of the next.
class ChatRecordWindow : public testing::Test {
 protected:
  ChatRecordWindow() {
    ControllerManager::GetInstance().Clear();
    RegisterMainRoutes();
  }
  ~ChatRecordWindow() override {
    // Closing comes first, while the routes that take the command are still registered.
    CallPage(page::kChatRecord, command::kClose);
    ControllerManager::GetInstance().Clear();
  }

  void Open(Variant params = Opening("12")) {
    CallPage(page::kChatRecord, command::kShow, std::move(params));
    user_.WaitUntilShown("ChatRecordWnd");
  }
  // Drains the loop after publishing, so that callers can check the window straight away.
  void Publish(Property property, Variant value) {
    model()->Publish(property, std::move(value));
    user_.RunUntilIdle();
  }
  // Once the page has been closed and shown again, this is the newer model, which
  // KeepsOneWindowUntilItCloses relies on.
  std::shared_ptr<test::RecordingViewModel> model() { return runtime_.Model(kModelId); }
  bool Shown(const char* name) { return user_.IsShown(name); }
  // Looked up again on each call, so that no test keeps a pointer to the control after its window
  // has closed.
  COVRichEditCtrl* List() {
    const auto panel = user_.Find<IHVFrame>("ChatRecordPanel");
    return FindChildChatRichEdit(panel, L"ChatRecordRichEdit");
  }
  // Covers the control's whole text from position 0, so an index found in this string also serves
  // as a character position in messages to the control. Paragraphs are separated by "\r" alone.
  std::wstring ListText() { return List()->GetTextRange(0, List()->GetTextLength()); }

  test::RecordingAppRuntime runtime_;
  test::Driver user_;
};

TEST_F(ChatRecordWindow, HandsItsModelThePageParamsAndShowsItsTexts) {
  Open();
  EXPECT_THAT(model()->actions.Take(), ElementsAre(Sent(Action::kOpened, Opening("12"))));
  EXPECT_THAT(model()->shown, ElementsAre(true));
  EXPECT_FALSE(Shown("LoadingFrame"));

  // Properties carry UTF-8 and the controls hold wide text: the bytes E8 81 8A have to come out as
  // the single character 聊.
  Publish(Property::kTexts, Variant::Object({{kRecordTitle, "Chat record \xE8\x81\x8A\xE5\xA4\xA9"},
                                             {kRecordClearAll, "Clear all"}}));
  EXPECT_EQ(user_.Find<IHVStatic>("RecordTitle")->GetText(), L"Chat record 聊天");
  EXPECT_EQ(user_.Find<IHVWin>("ChatRecordWnd")->GetTitle(), L"Chat record 聊天");
  EXPECT_EQ(user_.Find<IHVButton>("RecordClearAll")->GetText(), L"Clear all");
  // A text that is left out is empty.
  Publish(Property::kTexts, Variant::Object({{kRecordTitle, "Chat record"}}));
  EXPECT_EQ(user_.Find<IHVButton>("RecordClearAll")->GetText(), L"");

  // The button still works with an empty caption. The earlier Take removed the opening action, so
  // the click's action stands alone here.
  user_.Click("RecordClearAll");
  EXPECT_THAT(model()->actions.Take(), ElementsAre(Sent(Action::kClearAll)));
}

TEST_F(ChatRecordWindow, WithoutParamsTheModelHearsNothingAsItOpens) {
  // Calls the page directly, because Open always passes parameters. The window and its model are
  // still made; only the opening action is left out.
  CallPage(page::kChatRecord, command::kShow);
  user_.WaitUntilShown("ChatRecordWnd");
  EXPECT_THAT(model()->actions.Take(), IsEmpty());
}

// The page keeps one window: a second "show" raises it with the first meeting's record, "hide"
// before any "show" makes none, and "close" lets the next "show" start afresh.
TEST_F(ChatRecordWindow, KeepsOneWindowUntilItCloses) {
  CallPage(page::kChatRecord, command::kHide);
  CallPage(page::kChatRecord, command::kBringToTop);
  user_.RunUntilIdle();
  EXPECT_FALSE(Shown("ChatRecordWnd"));
  EXPECT_THAT(runtime_.Models(kModelId), IsEmpty());

  Open(Opening("12"));
  Open(Opening("99"));
  // The second "show" makes no new model, and its id 99 is dropped: the one model has heard only
  // of 12.
  ASSERT_EQ(runtime_.Models(kModelId).size(), 1u);
  EXPECT_THAT(model()->actions.Take(), ElementsAre(Sent(Action::kOpened, Opening("12"))));

  CallPage(page::kChatRecord, command::kHide);
  user_.RunUntilIdle();
  EXPECT_FALSE(Shown("ChatRecordWnd"));
  // Both calls of "show" tell the model that it is shown, even though the window was already up
  // for the second. Hiding reports false and keeps the model.
  EXPECT_THAT(model()->shown, ElementsAre(true, true, false));

  CallPage(page::kChatRecord, command::kClose);
  user_.WaitUntilGone("ChatRecordWnd");
  // The runtime still lists a released model, so the count below reaches 2 after the page is shown
  // again.
  EXPECT_TRUE(runtime_.Models(kModelId).back()->released());
  Open(Opening("99"));
  ASSERT_EQ(runtime_.Models(kModelId).size(), 2u);
  EXPECT_THAT(model()->actions.Take(), ElementsAre(Sent(Action::kOpened, Opening("99"))));
}

TEST_F(ChatRecordWindow, ItsCloseButtonClosesThePage) {
  Open();
  user_.Click("sysButton/closebutton");
  user_.WaitUntilGone("ChatRecordWnd");
  EXPECT_TRUE(model()->released());
}

// Run modally, the window is in the middle of the screen until its close button ends the run.
TEST_F(ChatRecordWindow, AModalRunLastsUntilTheWindowCloses) {
  bool over = false;
  // The modal call doesn't return until the window closes, so it is made through Start, which lets
  // the test go on driving the window meanwhile. `over` turns true only when the call has
  // returned.
  user_.Start([&over] {
    CallPage(page::kChatRecord, command::kDoModal, Opening("12"));
    over = true;
  });
  user_.WaitUntilShown("ChatRecordWnd");
  EXPECT_TRUE(user_.IsInModalLoop());
  const RECT window = user_.Find("ChatRecordWnd")->GetScreenRect();
  RECT screen{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &screen, 0);
  // Left plus right is twice the centre, so a tolerance of 2 allows the centres to be one pixel
  // apart. A window from 500 to 1420 on a screen from 0 to 1920 gives 1920 on both sides.
  EXPECT_NEAR(window.left + window.right, screen.left + screen.right, 2);
  EXPECT_FALSE(over);
  user_.Click("sysButton/closebutton");
  user_.WaitUntilGone("ChatRecordWnd");
  // The window can be gone before the modal call has finished unwinding, so its return is waited
  // for separately.
  EXPECT_TRUE(user_.WaitUntil([&over] { return over; }));
}

// Run modally while the main window shows, the window is in the middle of it, wherever it lies.
TEST_F(ChatRecordWindow, AModalRunIsCentredOverTheMainWindow) {
  RECT screen{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &screen, 0);
  const int width = 900;
  const int height = screen.bottom - screen.top - 80;
  // Puts the main window near each side in turn. On a work area 1920 wide the left edges are 20
  // and 1000, which puts the centres at 470 and 1450, both far from the screen's own 960, so
  // centring on the screen would fail here.
  for (const int left : {screen.left + 20, screen.right - 20 - width}) {
    const std::string skin = "<window size=\"" + std::to_string(width) + " " +
                             std::to_string(height) + "\" x=\"" + std::to_string(left) + "\" y=\"" +
                             std::to_string(screen.top + 40) + "\"/>";
    test::TestWindow main(skin);
    // The constructor has already registered routes, so the manager is emptied, the recording main
    // page is set up, and the routes are registered again.
    ControllerManager::GetInstance().Clear();
    test::RecordingPages pages({page::kMain});
    RegisterMainRoutes();
    // This answer is how the chat record page learns which window to centre over.
    pages.AnswerQuery(page::kMain, contract::query::kWindow, main.get());
    bool over = false;
    user_.Start([&over] {
      CallPage(page::kChatRecord, command::kDoModal, Opening("12"));
      over = true;
    });
    user_.WaitUntilShown("ChatRecordWnd");
    const RECT window = user_.Find("ChatRecordWnd")->GetScreenRect();
    const RECT owner = main.get()->GetScreenRect();
    EXPECT_NEAR(window.left + window.right, owner.left + owner.right, 2) << left;
    EXPECT_NEAR(window.top + window.bottom, owner.top + owner.bottom, 2) << left;
    user_.Click("sysButton/closebutton");
    user_.WaitUntilGone("ChatRecordWnd");
    // Waits for the call to return before `over`, which it writes through a reference, and `main`
    // go out of scope at the end of the round.
    EXPECT_TRUE(user_.WaitUntil([&over] { return over; }));
  }
}

TEST_F(ChatRecordWindow, ClosesAtTheModelsRequest) {
  Open();
  Publish(Property::kMessages, Batch(UpdateType::kNew, 0, 3));
  ASSERT_THAT(ListText(), testing::HasSubstr(L"Line 2"));
  // Sent as a command, since a close request carries no value. The window has to take the whole
  // page down with it, which the released model shows.
  model()->SendCommand(framework::Id(Property::kClose));
  user_.WaitUntilGone("ChatRecordWnd");
  EXPECT_TRUE(model()->released());
}

// At the top the list asks once for older messages and shows that it is loading; the next batch,
// even an empty one, ends the wait, and a message update without a list changes nothing.
TEST_F(ChatRecordWindow, ReachingTheTopAsksOnceForOlderMessages) {
  Open();
  // Forty messages are more than the window can show at once, so the list has somewhere to scroll.
  Publish(Property::kMessages, Batch(UpdateType::kNew, 40, 40));
  model()->actions.Take();
  // This tick lets the list note that it is away from the top. It asks only on arriving there from
  // below, so without the tick the wheel would not count as an arrival.
  user_.Advance(ChatConversation::kTickMs);
  EXPECT_FALSE(Shown("LoadingFrame"));

  user_.Wheel("ChatRecordRichEdit", 60);
  user_.Advance(ChatConversation::kTickMs);
  EXPECT_TRUE(Shown("LoadingFrame"));
  // Three more ticks at the top, with the first request still unanswered, must not send a second
  // one.
  user_.Advance(ChatConversation::kTickMs * 3);
  EXPECT_THAT(model()->actions.Take(), ElementsAre(Sent(Action::kLoadOlder)));

  // There is no list in this update, so it doesn't count as the awaited reply and the loading
  // frame stays.
  Publish(Property::kMessages, Variant::Object({{kUpdateType, 2}}));
  EXPECT_TRUE(Shown("LoadingFrame"));
  Publish(Property::kMessages, Batch(UpdateType::kHistory, 20, 20));
  EXPECT_FALSE(Shown("LoadingFrame"));
  EXPECT_THAT(ListText(), testing::HasSubstr(L"Line 20"));
  // The older page went above without moving what the user reads to the top.
  user_.Advance(ChatConversation::kTickMs * 2);
  // Had the older page left the view at the top, the ticks above could have sent another request
  // with no scrolling by the user.
  EXPECT_THAT(model()->actions.Take(), IsEmpty());

  // Away from the top and back: another page.
  user_.Wheel("ChatRecordRichEdit", 60);
  user_.Advance(ChatConversation::kTickMs);
  EXPECT_THAT(model()->actions.Take(), ElementsAre(Sent(Action::kLoadOlder)));
  EXPECT_TRUE(Shown("LoadingFrame"));
  // An empty list is still a reply, meaning that nothing older is left, so the loading frame must
  // go.
  Publish(Property::kMessages, Batch(UpdateType::kHistory, 0, 0));
  EXPECT_FALSE(Shown("LoadingFrame"));
}

// Each message of the record stands apart from the one above it, and its lines keep the list's
// spacing, older pages as much as new ones.
TEST_F(ChatRecordWindow, SetsItsMessagesApart) {
  Open();
  Publish(Property::kMessages, Batch(UpdateType::kNew, 40, 2));
  // The older message goes in above the two already shown, so the checks below cover both ways
  // into the list.
  Publish(Property::kMessages, Batch(UpdateType::kHistory, 20, 1));
  // Returns the format of the paragraph where `text` first occurs. EM_GETPARAFORMAT reports on the
  // selection, so the caret is put there first, and `cbSize` must be set because it tells the
  // control which version of the structure it is filling.
  const auto paragraph_at = [this](const std::wstring& text) {
    const LONG at = static_cast<LONG>(ListText().find(text));
    EXPECT_GE(at, 0) << testing::PrintToString(text);
    List()->SetSelection({at, at});
    PARAFORMAT2 format = {};
    format.cbSize = sizeof format;
    List()->Send(EM_GETPARAFORMAT, 0, reinterpret_cast<LPARAM>(&format));
    return format;
  };
  for (const wchar_t* body : {L"Line 20", L"Line 40", L"Line 41"}) {
    const PARAFORMAT2 header =
        paragraph_at(std::wstring(L"Ana Petrov 3/2 10:15\rLine ") + (body + 5));
    const PARAFORMAT2 text = paragraph_at(body);
    // The gap belongs to the header, so it falls between messages and not between a header and its
    // own text.
    EXPECT_GT(header.dySpaceBefore, 0) << body;
    EXPECT_EQ(text.dySpaceBefore, 0) << body;
    EXPECT_EQ(header.dyLineSpacing, COVRichEditCtrl::kLineSpacingTwips) << body;
    EXPECT_EQ(text.dyLineSpacing, COVRichEditCtrl::kLineSpacingTwips) << body;
  }
}

// The record's links are the client's links too: the hand over one, and a click opens it.
TEST_F(ChatRecordWindow, OpensALinkOfTheRecordOnAClick) {
  namespace chat = contract::chat_panel;
  // While this is in place, what the client asks the shell to open is recorded in `opened`.
  test::RecordingShell shell;
  Open();
  const Variant body = Variant::Array(
      {Variant::Object({{chat::kItemType, 0}, {chat::kItemContent, "slides at "}}),
       Variant::Object({{chat::kItemType, 2}, {chat::kItemContent, "https://docs.example/deck"}})});
  Variant message = Message(1);
  message.Set(chat::kMsgContent, body);
  Publish(Property::kMessages,
          Variant::Object({{kMsgList, Variant::Array({std::move(message)})},
                           {kUpdateType, static_cast<int>(UpdateType::kNew)}}));
  // Gives a screen point inside the first character of `text`: halfway between its left edge and
  // the next character's, and 8 pixels below its top. A rich edit control reports these positions
  // in client coordinates, hence the conversion.
  const auto point_on = [this](const wchar_t* text) {
    const LONG at = static_cast<LONG>(ListText().find(text));
    POINTL left = {};
    POINTL right = {};
    List()->Send(EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&left), at);
    List()->Send(EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&right), at + 1);
    POINT point = {(left.x + right.x) / 2, left.y + 8};
    ClientToScreen(List()->GetHwnd(), &point);
    return point;
  };
  // The plain words of the same message serve as the counterexample: no hand over them, and no
  // opening on a click.
  user_.MoveTo(point_on(L"slides"));
  EXPECT_NE(GetCursor(), LoadCursorW(nullptr, IDC_HAND));
  user_.MoveTo(point_on(L"docs"));
  // Handles can be compared directly, because LoadCursorW returns the same shared handle each time
  // for a system cursor.
  EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_HAND));
  user_.ClickAt(point_on(L"slides"));
  EXPECT_TRUE(shell.opened.empty());
  user_.ClickAt(point_on(L"docs"));
  ASSERT_EQ(shell.opened.size(), 1u);
  EXPECT_EQ(shell.opened[0].target, L"https://docs.example/deck");
}

}  // namespace
