#include <gtest/gtest.h>

#include <string>

#include "support/gui/driver.h"
#include "support/gui/screenshots.h"
#include "support/gui/test_window.h"
#include "ui/inmeeting/im/richedit/ov_richedit.h"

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

}  // namespace
