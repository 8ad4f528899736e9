/*
 * Drives a dialog that offers two numbers and checks which view event its host gets from keys,
 * clicks and closing. The tests open the dialog through Open, act on it with the fixture's driver,
 * wait until its window is gone and then take the events that the host recorded. Host and driver
 * belong to the base fixture, so one test can open several dialogs in turn on the same form.
 */
#include <gmock/gmock.h>

#include "phone/popup_host.h"
#include "ui/inmeeting/pstn/pstn_member_search_item_dialog.h"

namespace {

using framework::Variant;
using test::Sent;
using testing::ElementsAre;
using testing::IsEmpty;
using Number = PstnMemberSearchItemDialog::Number;

constexpr char kDialog[] = "PstnMemberSearchListItemSelectDialog";

class NumberChoiceDialogTest : public PopupHostTest {
 protected:
  ViewHolder<PstnMemberSearchItemDialog> Open(
      const Variant& numbers = Variant::Array({"8021", "+86 139 1234 5678"})) {
    const auto dialog = std::make_shared<PstnMemberSearchItemDialog>();
    dialog->Init(host_.shared(), host_->root_frame(), numbers);
    dialog->Show();
    user_.WaitUntilShown(kDialog);
    return dialog;
  }

  // The argument is the enumerator's integer and not the number's text, so the expectation holds
  // whatever strings the dialog was given.
  static Sent Chose(Number number) {
    return Sent(framework::Id(PstnMemberSearchItemDialog::Event::kNumberChosen),
                static_cast<int>(number));
  }
};

TEST_F(NumberChoiceDialogTest, TheArrowsAndEnterChooseAndTheDialogCloses) {
  const struct {
    std::vector<UINT> keys;
    Number chosen;
  } cases[] = {
      {{VK_RETURN}, Number::kShort},
      {{VK_DOWN, VK_RETURN}, Number::kPhone},
      {{VK_DOWN, VK_UP, VK_RETURN}, Number::kShort},
      {{VK_RIGHT, VK_RETURN}, Number::kPhone},
      {{VK_RIGHT, VK_LEFT, VK_RETURN}, Number::kShort},
  };
  // Each pass opens a new dialog on the same host. Matching exactly one event also shows that
  // nothing is left over from the pass before.
  for (const auto& keys_and_choice : cases) {
    const auto dialog = Open();
    for (const UINT key : keys_and_choice.keys) user_.Press(key);
    user_.WaitUntilGone(kDialog);
    EXPECT_THAT(host_->events.Take(), ElementsAre(Chose(keys_and_choice.chosen)));
  }
}

TEST_F(NumberChoiceDialogTest, AClickChoosesWhateverTheKeysSaid) {
  auto dialog = Open();
  EXPECT_EQ(user_.TextOf("ShortNumber"), L"8021");
  // Down alone moves the choice to the phone number, so the click has something to overrule.
  user_.Press(VK_DOWN);
  user_.Click("ShortNumber");
  user_.WaitUntilGone(kDialog);
  dialog = Open(Variant::Array({"1", "2", "3"}));  // The skin's texts; still 0 and 1.
  user_.Click("PhoneNumber");
  user_.WaitUntilGone(kDialog);
  EXPECT_THAT(host_->events.Take(), ElementsAre(Chose(Number::kShort), Chose(Number::kPhone)));
}

TEST_F(NumberChoiceDialogTest, ClosingChoosesNothing) {
  const auto dialog = Open();
  user_.Press(VK_ESCAPE);
  user_.WaitUntilGone(kDialog);
  EXPECT_THAT(host_->events.Take(), IsEmpty());
}

using NumberChoiceDialogGallery = NumberChoiceDialogTest;

TEST_F(NumberChoiceDialogGallery, TwoNumbers) {
  const auto dialog = Open();
  user_.Press(VK_DOWN);
  user_.Shoot("pstn_number_choice");
}

}  // namespace
