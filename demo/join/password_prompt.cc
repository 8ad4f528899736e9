/*
 * Turns a prompt state into the property values of the password dialog; the texts are the same in
 * each state, and only visibility, the positive button and the error vary.
 */
#include "demo/join/password_prompt.h"

#include "contract/password_dialog.h"
#include "demo/core/text.h"

namespace demo {

framework::Variant Describe(PasswordPrompt prompt) {
  using namespace contract::password_dialog;
  // kWrong keeps the positive button off until something is typed.
  return framework::Variant::Object({
      {kVisible, prompt != PasswordPrompt::kClosed},
      {kTitle, Text("IDS_DEMO_JOIN_PASSWORD_TITLE")},
      {kHint, Text("IDS_JOIN_INPUT_PASSWORD")},
      {kPattern, "[^0-9]"},
      {kNegativeText, Text("IDS_DEMO_CANCEL")},
      {kNegativeEnabled, true},
      {kPositiveText, Text("IDS_JOIN_BUTTON_TEXT")},
      {kPositiveEnabled, prompt == PasswordPrompt::kTyped},
      {kError, Text("IDS_DEMO_JOIN_WRONG_PASSWORD")},
      {kErrorVisible, prompt == PasswordPrompt::kWrong},
  });
}

}  // namespace demo
