/*
 * Drives an EditInputView in a test window with simulated clicks and keys, and checks its text,
 * its style and what it reports. The fixture is the view's delegate, so each reported text passes
 * through OnEditInputChanged into changes_. A view needs Init with a host frame before use and is
 * given Dispose while that frame still exists. The gallery puts four views in different states for
 * one screenshot.
 */
#include "uikit/control/edit_input_view.h"

#include <gmock/gmock.h>

#include "support/gui/driver.h"
#include "support/gui/screenshots.h"
#include "support/gui/test_window.h"

namespace {

using testing::ElementsAre;

class EditInputViewTest : public testing::Test, public IEditInputViewDelegate {
 protected:
  EditInputViewTest() { view_->Init({}, window_.Find(L"host")); }
  // This body runs before the members are destroyed, so the view is disposed while its window and
  // changes_ are still there.
  ~EditInputViewTest() override { view_->Dispose(); }

  void OnEditInputChanged(EditInputView*, const std::string& text) override {
    changes_.push_back(text);
  }

  // Searches by name at each call, so the edit exists only once Init has built the view.
  hv::Ref<IHVEdit> edit() { return window_.Find<IHVEdit>(L"Edit"); }

  test::TestWindow window_{R"(
      <window size="360 240" layout="column" padding="24">
        <frame name="host"/>
        <edit name="other"/>
      </window>)"};
  test::Driver user_;
  std::vector<std::string> changes_;
  const std::shared_ptr<EditInputView> view_ = std::make_shared<EditInputView>(this);
};

TEST_F(EditInputViewTest, FiltersEmojiAndKeepsTheCaret) {
  // The window's 360 less a padding of 24 on both sides: the edit fills its host.
  EXPECT_EQ(edit()->GetWidth(), 312);
  view_->SetDefaultText("a\U0001F600b");
  view_->SetText("ab");
  // One report for the two calls above, and none that holds the emoji.
  EXPECT_THAT(changes_, ElementsAre("ab"));

  user_.Click("Edit");
  // Puts the caret between a and b. The emoji is dropped and the é lands at the caret; had
  // filtering moved the caret to the end, the text would be "abé".
  user_.Press(VK_LEFT);
  user_.Type(L"\U0001F600\u00E9");
  EXPECT_EQ(edit()->GetText(), L"a\u00E9b");
  EXPECT_EQ(changes_.back(), "a\u00E9b");
}

TEST_F(EditInputViewTest, OffersToClearWhileThereIsATextInFocus) {
  user_.Fill("Edit", L"Ann");
  user_.Click("other");
  EXPECT_FALSE(user_.IsShown("Clear"));

  user_.Click("Edit");
  user_.Click("Clear");
  EXPECT_EQ(changes_.back(), "");
  EXPECT_FALSE(user_.IsShown("Clear"));

  // Typed without another click, so clearing must have left the focus in the edit.
  user_.Type(L"Bo");
  EXPECT_TRUE(user_.IsShown("Clear"));
  view_->SetEditEnabled(false);
  EXPECT_FALSE(user_.IsShown("Clear"));
  EXPECT_EQ(edit()->GetStyle(), L"frame-border-disable");
}

TEST_F(EditInputViewTest, ShowsAPromptOverTheFocus) {
  user_.Click("Edit");
  EXPECT_EQ(edit()->GetStyle(), L"frame-border-focus");
  view_->ShowPrompt("Too short");
  user_.Click("other");
  EXPECT_EQ(user_.TextOf("Prompt"), L"Too short");
  // The prompt's style outranks that of the focus and stays when the focus moves on.
  EXPECT_EQ(edit()->GetStyle(), L"frame-border-danger");

  view_->ClearPrompt();
  EXPECT_EQ(user_.TextOf("Prompt"), L"");
  // Falls back to normal and not to focus, since "other" was clicked last.
  EXPECT_EQ(edit()->GetStyle(), L"frame-border-normal");
}

TEST(EditInputGallery, States) {
  const test::TestWindow window(
      R"(<window size="360 420"><column name="host" size="fill" margin="24"/></window>)");
  test::Driver user;
  std::vector<std::shared_ptr<EditInputView>> views;
  for (const char* title :
       {test::InRunLanguage("Your name", "您的名称"),
        test::InRunLanguage("Proxy address", "代理地址"), test::InRunLanguage("Password", "密码"),
        test::InRunLanguage("Domain", "域名")}) {
    // These views have no delegate, so the changes below must work without one.
    views.push_back(std::make_shared<EditInputView>(nullptr));
    views.back()->Init({}, window.Find(L"host"));
    views.back()->SetTitle(title);
  }
  user.Fill("Edit", L"Ann Lee");
  views[1]->SetPlaceholder("proxy.example.com");
  views[2]->SetPasswordStyle();
  views[2]->SetText("horse");
  views[2]->ShowPrompt(test::InRunLanguage("Use at least 8 characters.", "请至少输入 8 个字符。"));
  views[3]->SetText("office");
  views[3]->SetEditEnabled(false);
  user.Shoot("edit-input");
  for (const auto& view : views) view->Dispose();
}

}  // namespace
