/*
 * Tests the width rule for nicknames, first in the plain functions and then in the dialog that
 * applies it. A name may be 36 wide, where narrow characters count one and others two. The
 * functions decide whether an edit stands and, if not, how much of it is kept; the dialog shows
 * the kept text and a note beside the field. The page tests drive the dialog by keyboard and
 * window focus through a recorded model.
 */
#include <gmock/gmock.h>

#include "contract/pages.h"
#include "contract/profile.h"
#include "contract/profile_nickname.h"
#include "pages/controller_manager.h"
#include "support/gui/driver.h"
#include "support/gui/test_window.h"
#include "support/pages/recording_pages.h"
#include "support/runtime/recording_runtime.h"
#include "ui/controller/route_tables.h"
#include "ui/profile/nickname_width.h"
#include "uikit/view/refusal_note.h"

namespace {

using namespace contract::profile_nickname;
using framework::Variant;
using test::Sent;
using testing::ElementsAre;
namespace command = contract::command;
namespace page = contract::page;

TEST(NicknameWidth, NarrowCharactersCountOneAndOthersTwo) {
  // The border lies between U+00A0, which counts one, and U+00A1, which counts two. The emoji
  // takes two wchar_t units on Windows and counts four.
  const std::pair<const wchar_t*, int> kWidths[] = {
      {L"", 0}, {L"Alex", 4}, {L"\u00A0", 1}, {L"\u00A1", 2}, {L"会议", 4}, {L"\U0001F600", 4},
  };
  for (const auto& [text, width] : kWidths) EXPECT_EQ(profile::NicknameWidth(text), width);

  const std::wstring full(36, L'a');
  struct Case {
    std::wstring before, after;
    bool stands;
  };
  // The limit is 36: 35 narrow characters and one wide make 37 and are refused. A text over the
  // limit may still change if it gets narrower, as from 40 to 39. The last case has fewer
  // characters than before but the same width, 38 + 2 = 40, so it does not stand.
  const Case kEdits[] = {
      {full.substr(1), full, true},
      {full, full + L"a", false},
      {std::wstring(35, L'a'), std::wstring(35, L'a') + L"会", false},
      {L"", std::wstring(50, L'a'), false},
      {std::wstring(40, L'a'), std::wstring(39, L'a'), true},  // Too wide, but shorter.
      {std::wstring(40, L'a'), std::wstring(38, L'a') + L"会", false},
  };
  for (const Case& edit : kEdits) {
    EXPECT_EQ(profile::NicknameEditStands(edit.before, edit.after), edit.stands)
        << edit.after.size();
  }
}

TEST(NicknameWidth, AnEditTooWideKeepsWhatFitsOfIt) {
  const std::wstring a35(35, L'a');
  // What the old and new text share at both ends is kept, and the inserted part is cut to the room
  // left. For "xy" with 40 letters put between, x and y take 2, so 34 letters stay and the caret
  // is after them, at 35. In the sixth case 1 + 17 * 2 = 35, an eighteenth wide character would
  // make 37, and the "c" behind it goes too, though it would fit.
  const struct {
    std::wstring before, after, text;
    size_t caret;
  } kCases[] = {
      {L"Al", L"Alex", L"Alex", 4},                               // Stands as it is.
      {L"", std::wstring(50, L'b'), std::wstring(36, L'b'), 36},  // A long paste.
      {L"xy", L"x" + std::wstring(40, L'b') + L"y", L"x" + std::wstring(34, L'b') + L"y", 35},
      {a35, a35 + L"会", a35, 35},  // Half of it would fit.
      {a35, a35 + L"b😀", a35 + L"b", 36},
      {L"ab", L"a" + std::wstring(18, L'会') + L"c", L"a" + std::wstring(17, L'会'), 18},
      {L"abcd", L"a" + std::wstring(40, L'x') + L"d", L"a" + std::wstring(34, L'x') + L"d", 35},
  };
  for (const auto& [before, after, text, caret] : kCases) {
    const profile::FittedNickname fitted = profile::FitNicknameEdit(before, after);
    EXPECT_EQ(fitted.text, text) << after.size();
    EXPECT_EQ(fitted.caret, caret) << after.size();
    // The flag must agree with the text: set exactly when something was left out.
    EXPECT_EQ(fitted.cut, text != after) << after.size();
  }
}

class NicknamePage : public testing::Test {
 protected:
  NicknamePage() { RegisterMainRoutes(); }
  ~NicknamePage() override { CallPage(page::kProfileNickname, command::kClose); }

  // The name arrives with the texts and not with the show command, so the model must exist before
  // it can be published.
  void Open(std::string_view name, Variant params = {}) {
    CallPage(page::kProfileNickname, command::kShow, std::move(params));
    model()->Publish(
        Property::kTexts,
        Variant::Object({{kNameTitle, "Your name"}, {kPlaceholder, "Name"}, {kNickname, name}}));
  }

  test::RecordingRuntime::ModelPtr model() { return runtime_.Model(kModelId); }

  test::RecordingAppRuntime runtime_;
  test::RecordingPages pages_;  // Forgets the page's controller after the test.
  test::Driver user_;
};

TEST_F(NicknamePage, TooWideATypingIsRefusedBesideTheFieldAndTheNameIsSentAsTyped) {
  Open(std::string(35, 'a'));
  EXPECT_THAT(model()->actions.Take(), ElementsAre(Sent(Action::kShown)));
  EXPECT_EQ(user_.TextOf("NameTitleStatic"), L"Your name");
  // 35 + 1 = 36 just fits, so no note appears. The "c" would make 37 and is dropped.
  user_.Type(L"b");
  EXPECT_FALSE(user_.IsShown("NicknameNoteStatic"));
  user_.Type(L"c");
  EXPECT_EQ(user_.TextOf("AccountChangeEdit"), std::wstring(35, L'a') + L"b");
  EXPECT_EQ(user_.TextOf("NicknameNoteStatic"),
            L"That is as long as it can be: the rest was left out");
  // The text is short enough again, but the note stays until its least time has passed, so that it
  // can be read. Once the time has moved on, the next edit takes it away.
  user_.Press(VK_BACK);
  EXPECT_TRUE(user_.IsShown("NicknameNoteStatic"));
  user_.Advance(uikit::RefusalNote::kShownAtLeastMs);
  user_.Press(VK_BACK);
  EXPECT_FALSE(user_.IsShown("NicknameNoteStatic"));

  user_.Click("ClearBtn");
  EXPECT_FALSE(user_.Find("OkBtn")->IsEnabled());
  EXPECT_FALSE(user_.IsShown("ClearBtn"));
  // Goes into the field without a click, so clearing has to leave the keyboard there.
  user_.Type(L" Mina ");
  EXPECT_TRUE(user_.IsShown("ClearBtn"));
  user_.Click("OkBtn");
  // Nothing else was sent since the last Take: typing, clearing and refusals stay within the view.
  // The spaces around the name are kept.
  EXPECT_THAT(model()->actions.Take(),
              ElementsAre(Sent(Action::kSave, Variant::Object({{kNickname, " Mina "}}))));

  model()->EnterState(State::kClosed);
  user_.WaitUntilGone("ProfileNicknameView");
}

TEST_F(NicknamePage, ANameThatCameTooWideCanBeShortened) {
  // A published name is not cut to the limit. At 39 it is still too wide, but the edit stands
  // because it made the name narrower.
  Open(std::string(40, 'a'));
  user_.Press(VK_END);
  user_.Press(VK_BACK);
  EXPECT_EQ(user_.TextOf("AccountChangeEdit"), std::wstring(39, L'a'));
}

// A dialog: it closes, but is not minimised on its own.
TEST_F(NicknamePage, ItOffersNoMinimising) {
  Open("Alex");
  EXPECT_TRUE(user_.IsShown("ProfileNicknameView/closebutton"));
  EXPECT_FALSE(user_.IsShown("ProfileNicknameView/minimizebutton"));
  // The style is checked apart from the drawn button, because Windows itself goes by
  // WS_MINIMIZEBOX.
  const HWND window = user_.Find("ProfileNicknameView")->GetHwnd();
  EXPECT_EQ(GetWindowLongW(window, GWL_STYLE) & WS_MINIMIZEBOX, 0);
}

TEST_F(NicknamePage, ItLiesOverItsOpenerAndHidesWhenTheUserTurnsAway) {
  test::TestWindow opener(R"(<window name="Opener" size="300 200"/>)");
  EXPECT_TRUE(QueryPage(page::kProfileNickname, contract::profile::kWindowHandleQuery).IsNull());
  // The opener is passed as a raw interface pointer, so it must outlive the page's use of it; here
  // it lives to the end of the test.
  Open("Alex", Variant::Object({{contract::param::kFrame, static_cast<IHVFrame*>(opener.get())}}));
  const RECT below = opener->GetScreenRect();
  const RECT page_rect = user_.Find("ProfileNicknameView")->GetScreenRect();
  // The place is measured from the opener's top left corner: 100 to the left and 100 down.
  EXPECT_EQ(page_rect.left, below.left - 100);
  EXPECT_EQ(page_rect.top, below.top + 100);
  EXPECT_EQ(QueryPage(page::kProfileNickname, contract::profile::kWindowHandleQuery).AsPtr<HWND>(),
            user_.Find("ProfileNicknameView")->GetHwnd());

  SetForegroundWindow(opener->GetHwnd());
  user_.WaitUntilGone("ProfileNicknameView");
  CallPage(page::kProfileNickname, command::kShow);
  // No texts are published the second time, so the name can only come from the dialog that was
  // hidden. Turning away hides it; after Cancel the handle query answers null.
  EXPECT_EQ(user_.TextOf("AccountChangeEdit"), L"Alex");
  user_.Click("CancelBtn");
  user_.WaitUntilGone("ProfileNicknameView");
  EXPECT_TRUE(QueryPage(page::kProfileNickname, contract::profile::kWindowHandleQuery).IsNull());
}

}  // namespace
