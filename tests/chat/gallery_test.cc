/*
 * Sets up scenes of the chat's rich edit controls and takes a screenshot of each. A test builds a
 * window from markup, finds its controls by name, fills them through their own methods or through
 * a ChatConversation, and ends with Shoot. There are no expectations in the code, so the picture
 * is the result. Texts come in English and Chinese, chosen by the language of the run.
 */
#include <gtest/gtest.h>

#include <string>

#include "atl/automation.h"
#include "contract/chat_panel.h"
#include "framework/variant.h"
#include "support/gui/driver.h"
#include "support/gui/screenshots.h"
#include "support/gui/test_window.h"
#include "ui/inmeeting/im/message/chat_conversation.h"
#include "ui/inmeeting/im/richedit/ov_richedit.h"
#include "ui/inmeeting/im/richedit/rich_pic_obj.h"
#include "ui/inmeeting/im/richedit/rich_status_obj.h"

namespace {

// The message list above the input box, as the chat panel has them: a message partly selected,
// and the caret after what the user is typing.
TEST(ChatRichEditGallery, TextSelectionAndCaret) {
  const test::TestWindow window(R"(
      <window size="360 300" layout="column" padding="16" gap="12" background="white">
        <chat-rich-edit name="list" height="fill" padding="4" read-only="true"/>
        <chat-rich-edit name="input" height="72" style="frame-border-focus" padding="8 6"/>
      </window>)");
  test::Driver user;
  // The plain pointers are good only as long as the window, which is declared before them and so
  // destroyed after them.
  COVRichEditCtrl* const list = FindChildChatRichEdit(window.get(), L"list");
  COVRichEditCtrl* const input = FindChildChatRichEdit(window.get(), L"input");
  const std::wstring messages = test::InRunLanguage(
      L"Ann Lee: The slides are ready, 幻灯片已经准备好了。\rBo Chen: 好的, I'll share my screen "
      L"after the demo.\rAnn Lee: Thanks!",
      L"李安：幻灯片已经准备好了, the slides are ready.\r陈博：好的，演示之后我来共享屏幕 "
      L"(share screen)。\r李安：谢谢！");
  list->ReplaceSelection(messages, false);
  // Paragraphs are parted by a lone carriage return, one character in the string as in the
  // control, so an index into the string serves as a position in the text. In English the first
  // message takes 41 characters and its end one more, which gives a selection from 42 to 56,
  // ending inside the second message.
  const auto selected = static_cast<LONG>(messages.find(L'\r') + 1);
  list->SetSelection({selected, selected + 14});

  // The click moves the focus, and with it the caret, to the input box before the typing starts.
  // The list keeps its selection and is drawn without the focus.
  user.Click(input);
  user.Type(test::InRunLanguage(L"Sounds good, 一会儿见", L"好的，see you soon"));
  user.Shoot("chat-rich-edit");
}

// Pictures and send marks in the list: a received picture, one being sent, one still coming, one
// that failed to come, a failed text with its mark, and a picture pasted into the input box.
TEST(ChatRichEditGallery, PicturesAndSendMarks) {
  const test::TestWindow window(R"(
      <window size="360 420" layout="column" padding="16" gap="12" background="white">
        <chat-rich-edit name="list" height="fill" padding="4" read-only="true"/>
        <chat-rich-edit name="input" height="96" style="frame-border-focus" padding="8 6"/>
      </window>)");
  test::Driver user;
  COVRichEditCtrl* const list = FindChildChatRichEdit(window.get(), L"list");
  COVRichEditCtrl* const input = FindChildChatRichEdit(window.get(), L"input");
  const ATL::CComBSTR logo(L"res:app\\logo.png");
  // Makes a picture object in a given state and puts it into the list. As used below, status 1 is
  // a picture being sent and 2 a received one; without a file, a download value of 1 means it is
  // still coming and 0 that it failed to come.
  const auto picture = [&](LONGLONG status, BOOL local, LONG download, bool with_file) {
    const auto object = ATL::MakeObject<COVRichPicObj>();
    object->SetMaxSizeLarge(TRUE);
    object->SetStatus(status);
    const ATL::CComBSTR none(L"");
    object->SetImagePath(with_file ? logo : none);
    object->SetDownloadState(local, download);
    // A fixed share, so that the shot does not change from run to run.
    object->SetProgress(0.42);
    list->InsertOleObject(object);
  };
  // Makes the mark that stands beside a text; pictures carry their status themselves.
  const auto mark = [&](LONGLONG status) {
    const auto object = ATL::MakeObject<COVRichStatusObj>();
    object->SetStatus(status);
    list->InsertOleObject(object);
  };

  // The list is composed piece by piece, with each text or object going in after the one before,
  // so the order of these calls is the order in the scene.
  list->ReplaceSelection(test::InRunLanguage(L"Ann Lee: the new logo\r", L"李安：新的标志\r"),
                         false);
  picture(2, FALSE, 0, true);
  list->ReplaceSelection(test::InRunLanguage(L"\rMe: and mine \r", L"\r我：还有我的 \r"), false);
  picture(1, TRUE, 0, true);
  list->ReplaceSelection(L" ", false);
  picture(2, FALSE, 1, false);
  list->ReplaceSelection(L" ", false);
  picture(2, FALSE, 0, false);
  list->ReplaceSelection(test::InRunLanguage(L"\rMe: did this arrive? ", L"\r我：收到了吗？"),
                         false);
  // The same status that marks the failed message in the conversation below.
  mark(3);

  user.Click(input);
  input->ReplaceSelection(test::InRunLanguage(L"Look at this ", L"看看这个"), false);
  // Here the control gets just a path and makes the picture itself, unlike the list, which is
  // handed finished objects.
  input->InsertPicture(L"res:app\\logo.png");
  user.Shoot("chat-objects");
}

// The conversation of a meeting: a tip line, others' messages with a link and a picture, the user's
// own, a private one and one that failed to go.
TEST(ChatMessageListGallery, AConversation) {
  namespace keys = contract::chat_panel;
  using framework::Variant;
  const test::TestWindow window(R"(
      <window size="360 480" layout="column" padding="16" background="white">
        <chat-rich-edit name="list" height="fill" padding="4" read-only="true"/>
      </window>)");
  // The view works on the list control it is given, so the window has to outlive it.
  ChatConversation view(FindChildChatRichEdit(window.get(), L"list"), nullptr, nullptr, nullptr,
                        false);
  // The contents below are narrow strings while InRunLanguage returns wide ones, so the language
  // is asked for once and kept as a flag.
  const bool english = std::wstring(test::InRunLanguage(L"en", L"zh")) == L"en";
  const auto text = [](const char* content) {
    return Variant::Object({{keys::kItemType, 0}, {keys::kItemContent, content}});
  };
  // Builds one message as the view expects it. Type 0 is an ordinary message, 1 a tip line and 2 a
  // private one; status 3 is a failed message, and the others here have 2. The body is an array of
  // items, in which kind 0 is text, 2 a link and 3 a picture.
  const auto message = [english](const char* id, int type, const char* sender, bool self,
                                 int64_t status, Variant body) {
    return Variant::Object({{keys::kMsgId, id},
                            {keys::kMsgType, type},
                            {keys::kMsgSender, sender},
                            {keys::kMsgIsSelf, self},
                            {keys::kMessageStatus, status},
                            {keys::kMsgReceiver, english ? "Bo Chen" : "陈博"},
                            {keys::kSendToLabel, english ? "to" : "发送给"},
                            {keys::kPrivateChatLabel, english ? "(privately)" : "（私聊）"},
                            {keys::kMsgContent, std::move(body)}});
  };
  Variant batch = Variant::Array();
  // A tip line has no sender, so its name is empty.
  batch.Append(
      message("t", 1, "", false, 2,
              Variant::Array({text(english ? "Bo Chen joined the meeting" : "陈博加入了会议")})));
  // Text and link are two items of one body, which makes them a single message.
  batch.Append(message(
      "a", 0, english ? "Ann Lee" : "李安", false, 2,
      Variant::Array({text(english ? "The agenda is here: " : "议程在这里："),
                      Variant::Object({{keys::kItemType, 2},
                                       {keys::kItemContent, "https://orvane.example/agenda"}})})));
  batch.Append(message("p", 0, english ? "Ann Lee" : "李安", false, 2,
                       Variant::Array({Variant::Object(
                           {{keys::kItemType, 3}, {keys::kOrigPath, "res:app\\logo.png"}})})));
  batch.Append(message("m", 0, english ? "Me" : "我", true, 2,
                       Variant::Array({text(english ? "Thanks, I'll share my screen next."
                                                    : "谢谢，我接下来共享屏幕。")})));
  // The receiver and the two labels are in each message of the batch, but this is the one whose
  // type makes it private.
  batch.Append(message(
      "q", 2, english ? "Me" : "我", true, 2,
      Variant::Array({text(english ? "Can you check the numbers?" : "你能核对一下数字吗？")})));
  batch.Append(message("f", 0, english ? "Me" : "我", true, 3,
                       Variant::Array({text(english ? "See you all tomorrow" : "明天见")})));
  view.UpdateMessage(0, &batch);
  // Comes after the update, since the end of the list is known only once the messages are in; the
  // failed message, which is the last, should be in the shot.
  view.ScrollToBottom();
  test::Driver user;
  user.Shoot("chat-message-list");
}

}  // namespace
