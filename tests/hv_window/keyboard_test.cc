#include <gmock/gmock.h>

#include "basalt/strings.h"
#include "hv/button.h"
#include "hv/edit.h"
#include "hv/geometry.h"
#include "hv/window.h"
#include "hv_window/spy.h"
#include "support/gui/driver.h"
#include "support/gui/test_window.h"

namespace test {
namespace {

using enum hv::MessageId;
using testing::ElementsAre;
using testing::IsEmpty;
namespace event = hv::event;

class Keyboard : public testing::Test {
 protected:
  std::wstring Focused() {
    for (const std::wstring& name : names_) {
      if (window_.Find(name)->HasFocus()) return name;
    }
    return L"";
  }

  std::vector<std::wstring> names_ = {L"first", L"off", L"unseen", L"field", L"last"};
  TestWindow window_{R"(
    <window name="win" size="300 240" layout="column" padding="24" gap="8">
      <button name="first" style="secondary-button" text="First"/>
      <frame enabled="false"><button name="off" text="Off"/></frame>
      <frame hidden="true"><button name="unseen" text="Unseen"/></frame>
      <frame name="field" height="32" focusable="true"/>
      <button name="last" style="secondary-button" text="Last"/>
    </window>)"};
  ATL::CComPtr<Spy> spy_ = ATL::MakeRef<Spy>();
  Driver user_;
};

TEST_F(Keyboard, TabGoesRoundWhatIsShownAndEnabled) {
  for (const wchar_t* expected : {L"first", L"field", L"last", L"first"}) {
    user_.Press(VK_TAB);
    EXPECT_EQ(Focused(), expected);
  }
  user_.Press({VK_SHIFT, VK_TAB});
  EXPECT_EQ(Focused(), L"last");
}

// As in a dialog: the keyboard goes on to the next stop in reading order, round to the first after
// the last, and Tab goes on from there.
TEST_F(Keyboard, AFocusedControlThatGoesAwayHandsTheKeyboardToTheNextStop) {
  spy_->WatchEvent(window_.Find(L"first"), event::kClick,
                   [&](IZRData*) { window_.Find(L"first")->SetHidden(true); });
  user_.Press(VK_TAB);
  user_.Press(VK_SPACE);
  EXPECT_EQ(Focused(), L"field");
  user_.Press(VK_TAB);
  EXPECT_EQ(Focused(), L"last");

  window_.Find(L"first")->SetHidden(false);
  window_.Find(L"last")->FinalDestroy();
  names_.pop_back();
  EXPECT_EQ(Focused(), L"first");
  window_.Find(L"first")->SetEnabled(false);
  EXPECT_EQ(Focused(), L"field");
  window_.Find(L"field")->SetHidden(true);
  EXPECT_EQ(Focused(), L"");
}

// A window without the keyboard, as a menu that is closing, takes it back for no control of its
// own: the typing goes on where it goes.
TEST_F(Keyboard, AWindowWithoutTheKeyboardThatLosesItsFocusedControlLeavesTheKeyboardWhereItIs) {
  user_.Press(VK_TAB);
  ASSERT_EQ(Focused(), L"first");
  const TestWindow other(R"(<window size="200 80" x="400" y="40"><edit name="typed"/></window>)");
  other.Find(L"typed")->SetFocus();
  user_.WaitUntil([&] { return other->HasFocus(); });

  window_.Find(L"first")->SetHidden(true);
  user_.RunUntilIdle();
  EXPECT_TRUE(other->HasFocus());
  user_.Type(L"ab");
  EXPECT_EQ(other.Find<IHVEdit>(L"typed")->GetText(), L"ab");
}

// After a press on what takes no focus, Tab and Shift+Tab go on from there in reading order, where
// a bar drawn over the content asks to come before it; the focus stays until they do.
TEST(KeyboardOrder, TabGoesOnFromThePressInReadingOrder) {
  const TestWindow window(R"(
    <window name="win" size="300 240" layout="column" padding="24" gap="8">
      <button name="first" style="secondary-button" text="First"/>
      <frame height="fill">
        <frame name="content" size="fill" background="#EEEEEE"/>
        <row name="bar" align="top-left-right" height="32" tab-first="true">
          <button name="on-bar" style="secondary-button" text="On the bar"/>
        </row>
      </frame>
      <button name="last" style="secondary-button" text="Last"/>
    </window>)");
  Driver user;
  const auto focused = [&] {
    for (const wchar_t* name : {L"first", L"on-bar", L"last"}) {
      if (window.Find(name)->HasFocus()) return std::wstring(name);
    }
    return std::wstring();
  };
  const struct {
    std::vector<UINT> keys;
    const wchar_t* reached;
  } cases[] = {
      {{VK_TAB}, L"last"},
      {{VK_SHIFT, VK_TAB}, L"on-bar"},
  };
  for (const auto& test : cases) {
    user.Click("last");
    const RECT content = window.Find(L"content")->GetScreenRect();
    user.ClickAt({content.left + 8, content.bottom - 8});
    EXPECT_EQ(focused(), L"last") << "A press on the content keeps the focus";
    test.keys.size() == 1 ? user.Press(test.keys[0]) : user.Press({test.keys[0], test.keys[1]});
    EXPECT_EQ(focused(), test.reached);
  }
  user.Click("first");
  user.Press(VK_TAB);
  EXPECT_EQ(focused(), L"on-bar") << "The bar comes before the content";
}

TEST_F(Keyboard, AHandledKeyNeitherTypesNorMovesTheFocus) {
  spy_->Watch(window_.get(), {kChar});
  user_.Type(L"a");
  user_.Click("field");
  user_.Type(L"b");
  EXPECT_THAT(spy_->Take(), ElementsAre(From("win", kChar), From("field", kChar)));

  spy_->OnWayUp(kKeyDown, MarkHandled);
  user_.Type(L"c\t");
  EXPECT_THAT(spy_->Take(), IsEmpty());
  EXPECT_EQ(Focused(), L"field");
}

TEST_F(Keyboard, SpaceAndEnterClickTheFocusedButtonAndHotKeysReachTheWindow) {
  spy_->Watch(window_.get(), {kHotKey});
  spy_->WatchEvent(window_.Find(L"first"), event::kClick);
  window_->AddHotKey(VK_F1);
  for (const UINT key : {VK_TAB, VK_SPACE, VK_RETURN, VK_F1, VK_F2}) user_.Press(key);
  EXPECT_THAT(spy_->Take(), ElementsAre(From("first", event::kClick), From("first", event::kClick),
                                        From("win", kHotKey)));
}

// What the program shows on its own after a key takes the keyboard as Tab gives it; after a click,
// it leaves the keyboard alone.
TEST_F(Keyboard, TheLastPressTellsWhetherTheKeyboardIsInUse) {
  user_.Click("first");
  EXPECT_FALSE(hv::KeyboardIsInUse());
  user_.Press(VK_TAB);
  EXPECT_TRUE(hv::KeyboardIsInUse());
  user_.RightClick("last");
  EXPECT_FALSE(hv::KeyboardIsInUse());

  user_.Click("first");
  window_.Find(L"last")->SetFocus();
  EXPECT_FALSE(window_.Find(L"last")->ShowsKeyboardFocus());
  hv::FocusByKeyboard(window_.Find(L"field"));
  EXPECT_TRUE(window_.Find(L"field")->ShowsKeyboardFocus());
}

// The program may show a window after the key that asked for it, and the system or a window
// manager activate it later still: its first control shows the ring all the same.
TEST_F(Keyboard, AWindowOpenedWhileTheKeyboardIsInUseShowsWhereItIs) {
  constexpr std::string_view kDialog = R"(
    <window name="dialog" size="200 120" padding="24">
      <button name="ok" style="primary-button" text="OK" default="true"/>
    </window>)";
  for (const bool by_keyboard : {true, false}) {
    SCOPED_TRACE(by_keyboard ? "after a key" : "after a click");
    if (by_keyboard) {
      user_.Press(VK_TAB);
    } else {
      user_.Click("first");
    }
    const TestWindow dialog(kDialog);
    ASSERT_TRUE(user_.WaitUntil([&] { return dialog.Find(L"ok")->HasFocus(); }));
    EXPECT_EQ(dialog.Find(L"ok")->ShowsKeyboardFocus(), by_keyboard);
  }
}

// A window that shows again, as home does after a meeting, keeps the control that had the keyboard;
// after a key, it shows that control's ring as well, though a click put the keyboard there. One
// that was only behind another keeps the look that its focus had.
TEST_F(Keyboard, AWindowShownAgainByAKeyShowsWhereItsKeyboardIs) {
  constexpr std::string_view kOver = R"(
    <window name="over" size="200 120" padding="24">
      <button name="ok" style="primary-button" text="OK" default="true"/>
    </window>)";
  const auto field = window_.Find(L"field");
  const struct {
    bool hidden;
    bool by_keyboard;
    bool ring;
  } kCases[] = {{true, true, true}, {true, false, false}, {false, true, false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "hidden " << c.hidden << ", by keyboard " << c.by_keyboard);
    user_.Click("field");
    ASSERT_TRUE(field->HasFocus());
    ASSERT_FALSE(field->ShowsKeyboardFocus());
    {
      const TestWindow over(kOver);
      ASSERT_TRUE(user_.WaitUntil([&] { return over.Find(L"ok")->HasFocus(); }));
      if (c.hidden) window_->Show(SW_HIDE);
      if (c.by_keyboard) {
        user_.Press(VK_TAB);
      } else {
        user_.Click("over/ok");
      }
      if (c.hidden) window_->Show(SW_SHOW);
    }
    ASSERT_TRUE(user_.WaitUntil([&] { return field->HasFocus(); }));
    EXPECT_EQ(field->ShowsKeyboardFocus(), c.ring);
  }
}

// A navigation bar lays each page over the last without hiding it. Only a sibling with a
// background that covers all of an element takes it out of reach, not a card over a part of it.
TEST(KeyboardPages, TabSkipsWhatAPageCovers) {
  const TestWindow window(R"(
    <window size="300 200" padding="24">
      <frame name="bar" size="fill">
        <column name="under" size="fill"><button name="hidden_by_page" text="Under"/></column>
        <frame name="glass" size="fill"><button name="seen_through" text="Through"/></frame>
        <frame name="card" size="120 40" background="#FFFFFF"/>
        <column name="page" size="fill" background="#FFFFFF">
          <button name="on_top" text="On top"/>
        </column>
      </frame>
    </window>)");
  Driver user;
  const auto stops = [&] {
    std::vector<std::wstring> names;
    for (int i = 0; i < 4; ++i) {
      user.Press(VK_TAB);
      for (const wchar_t* name : {L"hidden_by_page", L"seen_through", L"on_top"}) {
        if (window.Find(name)->HasFocus()) names.push_back(name);
      }
    }
    return names;
  };
  EXPECT_THAT(stops(), ElementsAre(L"on_top", L"on_top", L"on_top", L"on_top"));
  // The page's button hands the keyboard on, round to the first stop.
  window.Find(L"page")->SetHidden(true);
  EXPECT_TRUE(window.Find(L"hidden_by_page")->HasFocus());
  EXPECT_THAT(stops(),
              ElementsAre(L"seen_through", L"hidden_by_page", L"seen_through", L"hidden_by_page"));
}

// A held key repeats its key-down messages; the press is the first one's alone.
TEST_F(Keyboard, AHeldKeyPressesOnce) {
  spy_->WatchEvent(window_.Find(L"first"), event::kClick);
  user_.Press(VK_TAB);
  for (const UINT key : {VK_SPACE, VK_RETURN}) {
    for (int i = 0; i < 3; ++i) user_.KeyDown(key);
    user_.KeyUp(key);
  }
  EXPECT_THAT(spy_->Take(),
              ElementsAre(From("first", event::kClick), From("first", event::kClick)));
}

TEST_F(Keyboard, TheEnterThatMovedTheFocusToAButtonDoesNotPressIt) {
  spy_->WatchEvent(window_.Find(L"last"), event::kClick);
  spy_->Watch(window_.get(), {});
  spy_->OnWayUp(kKeyDown, [&](hv::Message& message) {
    if (message.key == VK_RETURN) window_.Find(L"last")->SetFocus();
  });
  user_.Click("field");
  user_.Press(VK_RETURN);
  EXPECT_EQ(Focused(), L"last");
  EXPECT_THAT(spy_->Take(), IsEmpty());
  user_.Press(VK_RETURN);
  EXPECT_THAT(spy_->Take(), ElementsAre(From("last", event::kClick)));
}

TEST_F(Keyboard, OnlyTheKeyboardShowsTheFocusRing) {
  const auto last = window_.Find(L"last");
  const auto edge = [&] { return Util::HV::PrintFrame(last)->PixelAt(20, 1); };
  user_.Hover("first");
  const xvisor::Pixel plain = edge();

  user_.Click("last");
  user_.Hover("first");
  EXPECT_EQ(edge(), plain);
  user_.Press({VK_SHIFT, VK_TAB});
  user_.Press(VK_TAB);
  EXPECT_NE(edge(), plain);
}

// As the arrows do in a list or a menu: the focus that a key moves is shown. A key that leaves it
// where the pointer put it shows nothing, unless it is one of those that move the keyboard: Tab
// and the arrows show it from the first press, whatever the pointer did before, and a click hides
// it again.
TEST_F(Keyboard, AKeyThatMovesTheFocusShowsIt) {
  const auto last = window_.Find(L"last");
  const auto edge = [&] { return Util::HV::PrintFrame(last)->PixelAt(20, 1); };
  spy_->Watch(window_.get(), {});
  spy_->OnWayUp(kKeyDown, [&](hv::Message& message) {
    if (message.key != VK_DOWN) return;
    last->SetFocus();
    message.handled = true;
  });
  user_.Hover("first");
  const xvisor::Pixel plain = edge();

  user_.Click("last");
  user_.Hover("first");
  user_.Press('A');
  EXPECT_EQ(edge(), plain);
  user_.Press(VK_LEFT);
  EXPECT_EQ(Focused(), L"last");
  const xvisor::Pixel ringed = edge();
  EXPECT_NE(ringed, plain) << "An arrow that moved nothing";
  user_.Click("last");
  user_.Hover("first");
  EXPECT_EQ(edge(), plain) << "After a click";

  user_.Click("first");
  user_.Press(VK_DOWN);
  EXPECT_EQ(Focused(), L"last");
  EXPECT_EQ(edge(), ringed);
}

TEST_F(Keyboard, TheFocusLeavesAndComesBackWithTheWindow) {
  user_.Click("field");
  std::vector<bool> gains;
  spy_->WatchEvent(window_.Find(L"field"), event::kFocusChanged,
                   [&](IZRData* data) { gains.push_back(data->GetBool(L"bFocus")); });

  const TestWindow other(R"(<window size="100 100" x="40" y="40"/>)");
  user_.WaitUntil([&] { return other->HasFocus(); });
  window_->BringToTop();
  user_.WaitUntil([&] { return window_->HasFocus(); });
  EXPECT_THAT(gains, ElementsAre(false, true));
}

// As a dialog of Windows: whenever the window comes to have the keyboard, the control that the
// program asked for meanwhile has it, else the first of its controls, not a button of its title
// bar. A push button gives way to the default button, since Enter would press it unasked. A window
// manager activates a window some time after it is shown, or hands the activation to another
// window first, so the window is shown here without it, behind another, and activated by a click
// on its empty body.
class FirstControl : public testing::Test {
 protected:
  FirstControl() {
    for (const wchar_t* name : {L"other", L"ok", L"closebutton"}) {
      spy_->WatchEvent(dialog_.Find(name), event::kClick);
    }
  }

  void ShowLate() {
    dialog_->Show(SW_SHOWNOACTIVATE);
    user_.WaitUntil([&] { return other_->HasFocus(); });
    const RECT window = dialog_->GetScreenRect();
    user_.ClickAt({window.right - 8, window.bottom - 8});
    user_.WaitUntil([&] { return dialog_->HasFocus(); });
    EXPECT_THAT(spy_->Take(), IsEmpty());
  }

  TestWindow other_{R"(<window name="other" size="200 100" x="400" y="40"/>)"};
  TestWindow dialog_{R"(
    <window name="dialog" size="300 200" x="40" y="40" layout="column">
      <row style="title-bar"><frame width="fill"/><system-buttons/></row>
      <column name="body" size="fill" padding="24" gap="8">
        <frame enabled="false"><button name="off" text="Off"/></frame>
        <edit name="name" width="160"/>
        <row gap="8">
          <button name="other" style="secondary-button" text="Other"/>
          <button name="ok" style="primary-button" default="true" text="OK"/>
        </row>
      </column>
    </window>)",
                     SW_HIDE};
  ATL::CComPtr<Spy> spy_ = ATL::MakeRef<Spy>();
  Driver user_;
};

TEST_F(FirstControl, TakesTheFocusWhenTheWindowIsActivatedLate) {
  ShowLate();
  user_.Type(L"ab");
  EXPECT_EQ(dialog_.Find<IHVEdit>(L"name")->GetText(), L"ab");
}

TEST_F(FirstControl, GivesWayToTheControlThatTheProgramAskedForBeforeTheActivation) {
  dialog_.Find(L"other")->SetFocus();
  ShowLate();
  user_.Press(VK_SPACE);
  EXPECT_THAT(spy_->Take(), ElementsAre(From("other", event::kClick)));
}

// As a page that loads after its window has opened.
TEST_F(FirstControl, TheDefaultButtonThatComesTakesTheFocusOfAWindowThatHadNoControl) {
  const auto body = dialog_.Find(L"body");
  body->SetHidden(true);
  ShowLate();
  body->SetHidden(false);
  user_.Press(VK_SPACE);
  EXPECT_THAT(spy_->Take(), ElementsAre(From("ok", event::kClick)));
}

TEST_F(FirstControl, APushButtonGivesWayToTheDefaultButtonAndNeverTakesTheFocusUnasked) {
  dialog_.Find(L"name")->SetHidden(true);
  ShowLate();
  user_.Press(VK_SPACE);
  EXPECT_THAT(spy_->Take(), ElementsAre(From("ok", event::kClick)));

  // Once hidden it keeps its focus; lost with its control, the next activation looks again.
  dialog_.Find(L"ok")->SetHidden(true);
  dialog_->Show(SW_HIDE);
  ShowLate();
  user_.Press(VK_SPACE);
  user_.Press(VK_RETURN);
  EXPECT_THAT(spy_->Take(), IsEmpty());
}

// Enter and Escape as in a dialog of Windows: the push button with the focus, else the default
// button; the pop-up shown last, else the cancel button.
class DialogKeys : public testing::Test {
 protected:
  DialogKeys() {
    for (const wchar_t* name : {L"ok", L"cancel", L"other", L"toggle", L"remember"}) {
      spy_->WatchEvent(window_.Find(name), event::kClick);
    }
  }

  TestWindow window_{R"(
    <window name="win" size="360 320" layout="column" padding="24" gap="8">
      <edit name="edit" width="fill"/>
      <edit name="notes" width="fill" height="40" multi-line="true"/>
      <row gap="8">
        <check name="remember" text="Remember me"/>
        <button name="toggle" style="secondary-button" toggle="true" text="Toggle"/>
        <button name="other" style="secondary-button" text="Other"/>
      </row>
      <frame width="fill">
        <row gap="8">
          <button name="ok" style="primary-button" default="true" text="OK"/>
          <button name="cancel" style="secondary-button" cancel="true" text="Cancel"/>
        </row>
        <frame name="page" size="fill" background="#FFFFFF" hidden="true"/>
      </frame>
    </window>)"};
  ATL::CComPtr<Spy> spy_ = ATL::MakeRef<Spy>();
  Driver user_;
};

TEST_F(DialogKeys, EnterPressesTheFocusedPushButtonElseTheDefaultOne) {
  const auto remember = window_.Find<IHVCheckButton>(L"remember");
  const auto toggle = window_.Find<IHVButton>(L"toggle");
  struct Case {
    const char* focus;
    UINT key;
    const char* pressed;
  };
  for (const Case& c : {Case{"edit", VK_RETURN, "ok"}, Case{"remember", VK_RETURN, "ok"},
                        Case{"toggle", VK_RETURN, "ok"}, Case{"other", VK_RETURN, "other"},
                        Case{"cancel", VK_RETURN, "cancel"}, Case{"remember", VK_SPACE, "remember"},
                        Case{"toggle", VK_SPACE, "toggle"}, Case{"edit", VK_ESCAPE, "cancel"},
                        Case{"remember", VK_ESCAPE, "cancel"}}) {
    SCOPED_TRACE(std::string(c.focus) + " " + std::to_string(c.key));
    window_.Find(basalt::ToWide(c.focus))->SetFocus();
    user_.Press(c.key);
    EXPECT_THAT(spy_->Take(), ElementsAre(From(c.pressed, event::kClick)));
  }
  EXPECT_TRUE(remember->IsChecked());
  EXPECT_TRUE(toggle->IsToggled());
}

TEST_F(DialogKeys, EnterTypesALineBreakInAnEditOfSeveralLines) {
  user_.Click("notes");
  user_.Type(L"a\nb");
  EXPECT_EQ(window_.Find<IHVEdit>(L"notes")->GetText(), L"a\rb");
  EXPECT_THAT(spy_->Take(), IsEmpty());
}

// A page laid over the buttons, as a navigation bar lays the next page over the last, has them
// out of reach: its own default button counts, and none is pressed while it has none.
TEST_F(DialogKeys, ButtonsOutOfReachAreNotPressed) {
  const auto page = window_.Find(L"page");
  page->SetHidden(false);
  window_.Find(L"edit")->SetFocus();
  user_.Press(VK_RETURN);
  user_.Press(VK_ESCAPE);
  EXPECT_THAT(spy_->Take(), IsEmpty());

  page->SetHidden(true);
  window_.Find(L"ok")->SetEnabled(false);
  window_.Find(L"cancel")->SetHidden(true);
  user_.Press(VK_RETURN);
  user_.Press(VK_ESCAPE);
  EXPECT_THAT(spy_->Take(), IsEmpty());
}

TEST_F(DialogKeys, EscapeHidesThePopUpShownLastBeforeItCancels) {
  const TestWindow list(R"(
    <popup name="list" x="40" y="40" size="80 60" activate="false" auto-hide="true"/>)",
                        SW_HIDE);
  const TestWindow tip(R"(
    <popup name="tip" x="60" y="60" size="80 40" activate="false" auto-hide="true"/>)",
                       SW_HIDE);
  const TestWindow stranger(R"(
    <popup name="stranger" x="80" y="80" size="40" activate="false" auto-hide="true"/>)",
                            SW_HIDE);
  list->Create(window_.Find(L"edit"), nullptr);
  tip->Create(window_.Find(L"notes"), nullptr);
  for (const TestWindow* popup : {&list, &tip, &stranger}) (*popup)->Show(SW_SHOWNOACTIVATE);
  spy_->WatchEvent(list.get(), event::kPopupAutoHidden);
  spy_->WatchEvent(tip.get(), event::kPopupAutoHidden);

  window_.Find(L"edit")->SetFocus();
  for (int i = 0; i < 3; ++i) user_.Press(VK_ESCAPE);
  EXPECT_THAT(spy_->Take(),
              ElementsAre(From("tip", event::kPopupAutoHidden),
                          From("list", event::kPopupAutoHidden), From("cancel", event::kClick)));
  EXPECT_TRUE(list->IsHidden());
  EXPECT_FALSE(stranger->IsHidden());
}

// A list that lies in the window, over the rest, goes before the window is cancelled; a pop-up
// window that Escape hides goes itself.
TEST_F(DialogKeys, EscapeHidesTheListInTheWindowAndAWindowThatAsksForIt) {
  const TestWindow form(R"(
    <window name="form" size="240 200" layout="column" padding="24">
      <button name="close" cancel="true" text="Close"/>
      <frame name="drop" float="true" z="10" escape-hides="true" size="120 80"
             background="#FFFFFF"/>
    </window>)");
  spy_->WatchEvent(form.Find(L"close"), event::kClick);
  spy_->WatchEvent(form.Find(L"drop"), event::kPopupAutoHidden);
  form.Find(L"close")->SetFocus();
  user_.Press(VK_ESCAPE);
  user_.Press(VK_ESCAPE);
  EXPECT_THAT(spy_->Take(),
              ElementsAre(From("drop", event::kPopupAutoHidden), From("close", event::kClick)));

  const TestWindow card(R"(
    <popup name="card" size="160 120" activate="true" escape-hides="true">
      <button name="row" text="Row"/>
    </popup>)");
  spy_->WatchEvent(card.get(), event::kPopupAutoHidden);
  card.Find(L"row")->SetFocus();
  user_.Press(VK_ESCAPE);
  EXPECT_TRUE(card->IsHidden());
  EXPECT_THAT(spy_->Take(), ElementsAre(From("card", event::kPopupAutoHidden)));
}

// A question that destroys something gives up the default for that answer.
TEST_F(DialogKeys, AButtonThatGivesUpEnterIsPressedOnlyWithTheFocus) {
  window_.Find(L"ok")->SetPressedByEnter(false);
  window_.Find(L"edit")->SetFocus();
  user_.Press(VK_RETURN);
  EXPECT_THAT(spy_->Take(), IsEmpty());
  window_.Find(L"other")->SetPressedByEnter(true);
  user_.Press(VK_RETURN);
  EXPECT_THAT(spy_->Take(), ElementsAre(From("other", event::kClick)));
}

// A window manager that thinks another window had the keyboard hands the activation on, as if a
// window of its choice had been clicked, when that one goes away. It never sees the keys go to a
// window that takes no activation, and the offer must not carry them off while the user types.
TEST(TypingWithoutActivation, KeepsTheKeysWhenTheSystemOffersThemToAnotherWindow) {
  const TestWindow main(
      R"(<window name="main" size="300 200"><frame name="body" size="fill"/></window>)");
  const TestWindow board(R"(
    <popup name="board" x="20" y="20" size="240 80" activate="false">
      <edit name="box" width="fill"/>
    </popup>)",
                         SW_HIDE);
  board->Show(SW_SHOWNA);
  Driver user;
  const HWND other = main->GetHwnd();
  const auto offer = [&] {
    return SendMessageW(other, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(other),
                        MAKELPARAM(HTCAPTION, WM_LBUTTONDOWN));
  };
  const auto activates = [&] {
    return (GetWindowLongW(board->GetHwnd(), GWL_EXSTYLE) & WS_EX_NOACTIVATE) == 0;
  };
  user.MoveTo(hv::CenterOf(board.Find(L"box")->GetScreenRect()));
  EXPECT_EQ(offer(), MA_ACTIVATE);

  // Typing, the board takes the activation that it would otherwise refuse, so that the system may
  // hand it the keys; a click on it still leaves the activation where it is.
  user.Click("box");
  EXPECT_TRUE(activates());
  EXPECT_EQ(offer(), MA_NOACTIVATE);
  EXPECT_EQ(SendMessageW(board->GetHwnd(), WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(other),
                         MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN)),
            MA_NOACTIVATE);
  user.Type(L"ab");
  EXPECT_EQ(board.Find<IHVEdit>(L"box")->GetText(), L"ab");

  // A click on the other window takes the keys as ever.
  user.Click("body");
  EXPECT_EQ(GetActiveWindow(), other);

  // The box goes, as a text box does once written, and the board refuses the activation again.
  user.MoveTo(hv::CenterOf(board.Find(L"box")->GetScreenRect()));
  board.Find(L"box")->SetHidden(true);
  EXPECT_FALSE(activates());
  EXPECT_EQ(offer(), MA_ACTIVATE);
}

// As when the window that had the activation has gone, and no window is in front.
TEST(TypingWithoutActivation, BringsTheWindowForwardWhenNoneIsInFront) {
  const TestWindow board(R"(
    <popup name="board" x="20" y="20" size="240 80" activate="false">
      <edit name="box" width="fill"/>
    </popup>)",
                         SW_HIDE);
  board->Show(SW_SHOWNA);
  SetForegroundWindow(GetDesktopWindow());
  const HWND front = GetForegroundWindow();
  ASSERT_TRUE(!front || front == GetDesktopWindow());

  Driver user;
  user.Click("box");
  EXPECT_EQ(GetForegroundWindow(), board->GetHwnd());
  user.Type(L"ab");
  EXPECT_EQ(board.Find<IHVEdit>(L"box")->GetText(), L"ab");
}

}  // namespace
}  // namespace test
