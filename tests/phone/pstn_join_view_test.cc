/*
 * Checks the window that lists dial-in numbers, each row with its own copy button. The tests
 * publish texts and numbers to a recorded model, some before the window opens and some after, then
 * compare the rows, the clipboard and the copy actions that the model received. The clipboard is
 * the real one, shared by the whole desktop session, so another program or test that uses it at
 * the same moment can disturb the results.
 */
#include "ui/inmeeting/pstn/pstn_join_view.h"

#include <gmock/gmock.h>

#include <future>
#include <thread>

#include "framework/app_sdk.h"
#include "support/demo/demo_world.h"
#include "support/gui/clipboard.h"
#include "support/gui/driver.h"
#include "support/runtime/recording_runtime.h"
#include "uikit/helper/hv_helper_func.h"

namespace {

using namespace contract::pstn_numbers;
using framework::Variant;
using test::ClipboardText;
using test::Sent;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kWindow[] = "PstnJoinWnd";

// One entry of the published list: the text that the row shows and the text that its button
// copies.
Variant Number(std::string_view shown, std::string_view switchboard) {
  return Variant::Object({{kDisplayNumber, shown}, {kSwitchboard, switchboard}});
}

// ASSERT_TRUE needs a function that returns void, and a failure leaves this helper only, not the
// test that called it.
void PutOnClipboard(const wchar_t* text) { ASSERT_TRUE(hv::helper::CopyTextToClipboard(text)); }

class PstnJoinViewTest : public testing::Test {
 protected:
  // Kept out of the constructor so that a test can publish properties before the view exists.
  void Open() {
    view_ = MakeView<PstnJoinView>(model_);
    view_->Init({}, nullptr);
    view_->Show();
    user_.WaitUntilShown(kWindow);
  }

  test::RecordingAppRuntime runtime_;
  const std::shared_ptr<test::RecordingViewModel> model_ = runtime_.Model(kModelId);
  ViewHolder<PstnJoinView> view_;
  test::Driver user_;
};

TEST_F(PstnJoinViewTest, EachRowCopiesItsOwnSwitchboardAndTheModelHearsOfEachCopy) {
  model_->Publish(Property::kTexts, Variant::Object({{TextKey::kTitle, "Dial in"},
                                                     {TextKey::kDescription, "Call a number"},
                                                     {TextKey::kCopy, "Copy"}}));
  model_->Publish(Property::kNumbers,
                  Variant::Array({Number("+1 646 555 0134", "+16465550134"),
                                  Number("+44 20 7946 0321", "+442079460321")}));
  Open();
  EXPECT_EQ(user_.TextOf("PstnPhoneNumberTitleStatic"), L"Dial in");
  const auto rows = user_.Find("PstnNumberPanel")->GetChildren();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(FindChild<IHVStatic>(rows[1], L"PstnPhoneNumber")->GetText(), L"+44 20 7946 0321");

  // The second row goes first, so a view that copied the first number for every row would fail
  // here.
  user_.Click(FindChildFrame(rows[1], L"CopyStatic"));
  EXPECT_EQ(ClipboardText(), L"+442079460321");
  user_.Click(FindChildFrame(rows[0], L"CopyStatic"));
  EXPECT_EQ(ClipboardText(), L"+16465550134");
  EXPECT_THAT(model_->actions.Take(), ElementsAre(Sent(Action::kCopied), Sent(Action::kCopied)));
}

TEST_F(PstnJoinViewTest, ANewListReplacesTheRowsAndLateTextsLabelThem) {
  model_->Publish(Property::kNumbers, Variant::Array({Number("1", "1"), Number("2", "2")}));
  Open();
  model_->Publish(Property::kNumbers, Variant::Array({Number("3", "3")}));
  const auto rows = user_.Find("PstnNumberPanel")->GetChildren();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(FindChild<IHVStatic>(rows[0], L"PstnPhoneNumber")->GetText(), L"3");
  // The row was built without a label and its frame was fetched before this, so the text has to
  // reach a row that already exists.
  model_->Publish(Property::kTexts, Variant::Object({{TextKey::kCopy, "Copy"}}));
  EXPECT_EQ(FindChildButton(rows[0], L"CopyStatic")->GetText(), L"Copy");
}

TEST_F(PstnJoinViewTest, ACopyThatTheClipboardRefusedIsNotReported) {
  model_->Publish(Property::kTexts, Variant::Object({{TextKey::kCopy, "Copy"}}));
  model_->Publish(Property::kNumbers, Variant::Array({Number("1", "+1")}));
  Open();
  PutOnClipboard(L"before");
  // The promises order the two threads: one tells the test that the clipboard is held, the other
  // tells the holder to let go.
  std::promise<void> opened;
  std::promise<void> done;
  // Another program has the clipboard open.
  std::thread holder([&] {
    // While this window has the clipboard open, OpenClipboard fails for other windows. The window
    // is created and destroyed on the same thread, because DestroyWindow does not work from
    // another one.
    const HWND owner =
        CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    EXPECT_TRUE(OpenClipboard(owner));
    opened.set_value();
    done.get_future().wait();
    CloseClipboard();
    DestroyWindow(owner);
  });
  opened.get_future().wait();
  user_.Click("CopyStatic");
  // The holder must have closed the clipboard before the text is read below, or the reading would
  // be refused as well.
  done.set_value();
  holder.join();
  EXPECT_EQ(ClipboardText(), L"before");
  EXPECT_THAT(model_->actions.Take(), IsEmpty());
}

class PstnJoinViewGallery : public testing::Test {
 protected:
  test::DemoWorld world_;
  test::Driver user_;
};

TEST_F(PstnJoinViewGallery, TheDemoNumbers) {
  const ViewHolder<PstnJoinView> view = MakeView<PstnJoinView>(orvane::GetAppViewModel(kModelId));
  view->Init({}, nullptr);
  view->Show();
  user_.WaitUntilShown(kWindow);
  user_.Shoot("pstn_dial_in_numbers");
  user_.Click("CopyStatic");
  // Only the first character is compared, so the test does not depend on which demo number comes
  // first.
  EXPECT_EQ(ClipboardText().substr(0, 1), L"+");
}

}  // namespace
