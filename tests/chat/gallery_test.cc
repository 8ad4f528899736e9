#include <gtest/gtest.h>

#include <string>

#include "atl/automation.h"
#include "support/gui/driver.h"
#include "support/gui/screenshots.h"
#include "support/gui/test_window.h"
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
  const auto list = FindChildRichEditCtrl(window.get(), L"list");
  const auto input = FindChildRichEditCtrl(window.get(), L"input");
  auto* list_text = dynamic_cast<COVRichEditCtrl*>(list.Get());
  const std::wstring messages = test::InRunLanguage(
      L"Ann Lee: The slides are ready, 幻灯片已经准备好了。\rBo Chen: 好的, I'll share my screen "
      L"after the demo.\rAnn Lee: Thanks!",
      L"李安：幻灯片已经准备好了, the slides are ready.\r陈博：好的，演示之后我来共享屏幕 "
      L"(share screen)。\r李安：谢谢！");
  list_text->ReplaceSelection(messages, false);
  const auto selected = static_cast<LONG>(messages.find(L'\r') + 1);
  list_text->SetSelection({selected, selected + 14});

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
  auto* list = dynamic_cast<COVRichEditCtrl*>(FindChildRichEditCtrl(window.get(), L"list").Get());
  auto* input = dynamic_cast<COVRichEditCtrl*>(FindChildRichEditCtrl(window.get(), L"input").Get());
  const ATL::CComBSTR logo(L"res:app\\logo.png");
  const auto picture = [&](LONGLONG status, BOOL local, LONG download, bool with_file) {
    const auto object = ATL::MakeObject<COVRichPicObj>();
    object->SetMaxSizeLarge(TRUE);
    object->SetStatus(status);
    const ATL::CComBSTR none(L"");
    object->SetImagePath(with_file ? logo : none);
    object->SetDownloadState(local, download);
    object->SetProgress(0.42);
    list->InsertOleObject(object);
  };
  const auto mark = [&](LONGLONG status) {
    const auto object = ATL::MakeObject<COVRichStatusObj>();
    object->SetStatus(status);
    list->InsertOleObject(object);
  };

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
  mark(3);

  user.Click(FindChildRichEditCtrl(window.get(), L"input"));
  input->ReplaceSelection(test::InRunLanguage(L"Look at this ", L"看看这个"), false);
  input->InsertPicture(L"res:app\\logo.png");
  user.Shoot("chat-objects");
}

}  // namespace
