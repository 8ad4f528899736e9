// Views and view models apply these styles by name, to elements that their skins have sized.
#include <gtest/gtest.h>

#include <vector>

#include "support/gui/test_window.h"

namespace {

// A style that is missing or does not fit the kind is reported, which fails the test as well.
TEST(NamedStyles, ChangeTheLookAndLeaveTheSize) {
  // The explicit 120 by 40 is what the last check compares with; a style that set its own size
  // would show up there.
  const test::TestWindow window(R"(<window size="300 200"><column>
    <button name="button" size="120 40" text="Join"/>
    <edit name="edit" size="120 40"/>
    <frame name="frame" size="120 40"/>
  </column></window>)");
  // These go on all three kinds of element, while the longer list below is for buttons alone.
  const std::vector<const wchar_t*> borders = {L"frame-border-normal", L"frame-border-focus",
                                               L"frame-border-danger", L"frame-border-disable"};
  const std::vector<const wchar_t*> buttons = {L"button_main_opt",
                                               L"button_secondary_opt",
                                               L"button-primary-normal",
                                               L"button-secondary-normal",
                                               L"button-danger-opt",
                                               L"button-danger-normal",
                                               L"app-textButton",
                                               L"app-textButton-green",
                                               L"app-textButton-red",
                                               L"left_button_switch_tab_checked_opt",
                                               L"right_button_switch_tab_checked_opt",
                                               L"member_button_switch_tab_unchecked_opt",
                                               L"show_password_opt",
                                               L"hidden_password_opt",
                                               L"eye-opened-button",
                                               L"eye-blind-button"};

  // "button" appears twice because a pair carries one list, which makes 16 + 4 + 4 + 4 = 28
  // applications. The pairs decay the names to pointers, so names of different lengths still give
  // the one type that the braced list needs.
  for (const auto& [name, styles] : {std::pair(L"button", buttons), std::pair(L"button", borders),
                                     std::pair(L"edit", borders), std::pair(L"frame", borders)}) {
    for (const wchar_t* style : styles) {
      const auto element = window.Find(name);
      // The element is not rebuilt between styles, so each is applied after the ones before it, as
      // happens when a view switches the look of a living control. A style that changed the size
      // would therefore make later ones fail too.
      element->SetStyle(style);
      // Printing makes the element draw itself with the new style, and the style's name in the
      // message tells which of the list failed.
      EXPECT_NE(Util::HV::PrintFrame(element), nullptr) << style;
      EXPECT_EQ(element->GetSize(), (SIZE{120, 40})) << style;
    }
  }
}

}  // namespace
