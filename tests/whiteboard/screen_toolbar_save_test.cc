/*
 * Saves from a toolbar whose picture is copied from the screen, so the toolbar writes the file
 * itself and then tells the model how it went, with one action for success and another for
 * failure. The fixture joins a real toolbar, a coloured window that stands for the shared screen,
 * and a temporary folder given out as the desktop, which is where the dialog starts. Each saving
 * test sets the area to copy before it presses the save button.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "basalt/i18n.h"
#include "contract/whiteboard.h"
#include "hv/window.h"
#include "support/files.h"
#include "support/gui/driver.h"
#include "support/gui/test_window.h"
#include "support/runtime/recording_runtime.h"
#include "support/shell/recording_shell.h"
#include "ui/whiteboard/whiteboard_toolbar_base_view.h"
#include "util/text.h"

namespace {

namespace wb = contract::whiteboard;
namespace tb = contract::whiteboard::toolbar;
using framework::Variant;

// The toolbar of a board over the screen, whose picture is a copy of the screen.
class ScreenToolbar : public WhiteboardToolbarBaseView {
 public:
  ScreenToolbar() : WhiteboardToolbarBaseView(Kind::kAnnotation) {}

 private:
  // Without a window from the skin there is nothing to build on, and the caller gets the empty
  // reference.
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant&) override {
    const auto window =
        LoadSkin<IHVWin>(L"platformxtml:WhiteboardWnd.xml|whiteboardToolbarWnd", host);
    if (window) BuildToolbar(window);
    return window;
  }
};

// The toolbar is declared last and so is released first, ahead of the host window and the runtime
// that it was made with.
class ScreenToolbarSaveTest : public testing::Test {
 protected:
  ScreenToolbarSaveTest() {
    std::filesystem::create_directories(folder_);
    shell_.desktop_folder = folder_.wstring();
    // The same model id as for model_, so a command sent there reaches this toolbar and its
    // answers are recorded there.
    toolbar_ = MakeView<ScreenToolbar>(runtime_.GetViewModel(wb::kToolbarModelId));
    toolbar_->Init({}, host_.get());
    toolbar_->window()->Show(SW_SHOWNOACTIVATE);
  }
  ~ScreenToolbarSaveTest() override {
    // Disposed by hand while the host, the model and the shell still exist; the folder goes after
    // it.
    toolbar_->Dispose();
    test::RemoveTree(folder_);
  }

  // Returns right after the press, without waiting for the dialog to close, because a refused or
  // failed save keeps it open.
  void AskToSaveAs(const wchar_t* name) {
    model_->SendCommand(
        tb::Property::kSaveImage,
        Variant::Object({{tb::kDefaultName, util::Utf16ToUtf8(name)}, {tb::kTitle, "Save"}}));
    user_.Click("PositiveButton");
  }
  // For saves that must work: the wait fails to end if the dialog stays.
  void SaveAs(const wchar_t* name) {
    AskToSaveAs(name);
    user_.WaitUntilGone("WhiteboardSaveImageDialog");
  }

  const std::filesystem::path folder_ = std::filesystem::temp_directory_path() /
                                        ("screen-save-" + std::to_string(GetCurrentProcessId()));
  test::RecordingShell shell_;
  test::RecordingAppRuntime runtime_;
  const std::shared_ptr<test::RecordingViewModel> model_ = runtime_.Model(wb::kToolbarModelId);
  test::TestWindow host_{R"(<window name="SharedScreen" size="400 300" background="#1DB954"/>)"};
  test::Driver user_;
  std::shared_ptr<ScreenToolbar> toolbar_;
};

TEST_F(ScreenToolbarSaveTest, TheCopiedScreenIsWrittenAndReported) {
  toolbar_->SetCaptureRect(user_.Find("SharedScreen")->GetScreenRect());
  SaveAs(L"shared");
  const std::string path = util::Utf16ToUtf8((folder_ / "shared.png").wstring());
  // The model is told the full path, in UTF-8.
  EXPECT_EQ(model_->actions.Last(tb::Action::kSaved), Variant::Object({{wb::kFileName, path}}));
  EXPECT_TRUE(std::filesystem::exists(folder_ / "shared.png"));
}

// The dialog stays, saying why, for the user to try again or to cancel.
TEST_F(ScreenToolbarSaveTest, AFailedCopyWritesNothingAndTheDialogSaysSo) {
  toolbar_->SetCaptureRect({});  // Nothing to copy.
  AskToSaveAs(L"nothing");
  user_.WaitUntilShown("SaveErrorText");
  EXPECT_EQ(user_.TextOf("SaveErrorText"), ZRLoadString(L"IDS_WHITEBOARD_SAVE_FAILED"));
  EXPECT_EQ(model_->actions.Count(tb::Action::kSaved), 0);
  // The failure is reported by an action of its own, so the model hears of it although no file was
  // written.
  EXPECT_EQ(model_->actions.Last(tb::Action::kSaveFailed), Variant(false));
  EXPECT_FALSE(std::filesystem::exists(folder_ / "nothing.png"));

  // Another try that works closes it.
  toolbar_->SetCaptureRect(user_.Find("SharedScreen")->GetScreenRect());
  // Changing the name is enough to take the old message away.
  user_.Fill("FileNameEdit", L"second");
  EXPECT_FALSE(user_.IsShown("SaveErrorText"));
  user_.Click("PositiveButton");
  user_.WaitUntilGone("WhiteboardSaveImageDialog");
  EXPECT_TRUE(std::filesystem::exists(folder_ / "second.png"));
}

// The dialog does not hold the user's other tools: a toolbar hidden meanwhile stays hidden once the
// dialog closes, and one left shown is shown again above it.
TEST_F(ScreenToolbarSaveTest, TheDialogsClosingLeavesTheToolbarAsItWas) {
  for (const bool hidden : {true, false}) {
    SCOPED_TRACE(hidden ? "hidden meanwhile" : "left shown");
    model_->SendCommand(tb::Property::kSaveImage,
                        Variant::Object({{tb::kDefaultName, "board"}, {tb::kTitle, "Save"}}));
    user_.WaitUntilShown("WhiteboardSaveImageDialog");
    // Changed while the dialog is up; its closing must not undo this.
    toolbar_->window()->SetHidden(hidden);
    user_.Click("NegativeButton");
    user_.WaitUntilGone("WhiteboardSaveImageDialog");
    // Lets work still queued by the closing finish, since a late showing of the toolbar would
    // otherwise be missed.
    user_.RunUntilIdle();
    EXPECT_EQ(toolbar_->window()->IsVisible(), !hidden);
    // The first round left the toolbar hidden, and the second has to start with it shown.
    toolbar_->window()->Show(SW_SHOWNOACTIVATE);
  }
}

// Windows would write a file of such a name to a device.
TEST_F(ScreenToolbarSaveTest, ANameThatWindowsKeepsForADeviceIsRefused) {
  // A good area, so that only the name can be the reason for the refusal.
  toolbar_->SetCaptureRect(user_.Find("SharedScreen")->GetScreenRect());
  AskToSaveAs(L"con");
  user_.WaitUntilShown("SaveErrorText");
  EXPECT_EQ(user_.TextOf("SaveErrorText"), ZRLoadString(L"IDS_WHITEBOARD_SAVE_RESERVED"));
  EXPECT_EQ(model_->actions.Count(tb::Action::kSaved), 0);
  // Neither action was sent: the name is refused before any copy is tried, and the dialog stays
  // open with a message of its own.
  EXPECT_EQ(model_->actions.Count(tb::Action::kSaveFailed), 0);
  user_.Click("NegativeButton");
  user_.WaitUntilGone("WhiteboardSaveImageDialog");
}

}  // namespace
