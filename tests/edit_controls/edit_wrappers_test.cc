/*
 * Checks two edits that wrap an inner element, one made by a skin tag and one in code, for the
 * text, lookup and scrolling expected of a plain edit.
 */
#include <gtest/gtest.h>

#include "support/gui/driver.h"
#include "support/gui/test_window.h"
#include "uikit/control/safe_edit.h"
#include "uikit/element/custom_rich_edit.h"

namespace {

TEST(SafeEdit, IsMadeByASkinAndWorksAsAnEdit) {
  const test::TestWindow window(R"(
      <window size="300 100" padding="24">
        <safe-edit name="secret" password="true" max-length="4"/>
      </window>)");
  test::Driver user;
  user.Fill("secret", L"123456");
  // The limit of 4 cuts "123456" to "1234"; GetText gives it readable while the screen shows
  // bullets.
  EXPECT_EQ(window.Find<ISafeEdit>(L"secret")->GetText(), L"1234");
  EXPECT_EQ(user.TextOf("secret"), std::wstring(4, L'\u2022'));
}

TEST(CustomRichEdit, StandsForItsInnerElement) {
  const test::TestWindow window(R"(<window size="300 100" padding="24"/>)");
  test::Driver user;
  const auto edit = CreateElement<THVCustomRichEdit<>>(window.get());
  edit->SetName(L"chat");
  edit->SetFillParent();
  user.Fill("chat", L"1\n2\n3\n4\n5");

  EXPECT_EQ(window.Find<IHVRichEdit>(L"chat").Get(), edit.Get());
  // Line breaks typed as \n are read back as \r.
  EXPECT_EQ(edit->GetText(), L"1\r2\r3\r4\r5");
  // Five lines do not fit the 52 units that the padding leaves of 100, so typing has scrolled
  // down.
  EXPECT_GT(edit->GetScrollPos(), 0);
  edit->SetScrollPos(0);
  EXPECT_EQ(edit->GetScrollPos(), 0);
}

}  // namespace
