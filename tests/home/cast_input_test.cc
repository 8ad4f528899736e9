/*
 * Checks the cast input page, which sends a typed code to its model and starts a separate sender
 * program when the model commands it. Recorders take the place of the shell and of the calls
 * between pages, so a start or a close is written down and not carried out. The last two tests go
 * below the page to the functions that find a program's window and launch the sender, and there a
 * real process is started.
 */
#include "contract/cast_input.h"

#include <gmock/gmock.h>

#include "basalt/resources.h"
#include "contract/pages.h"
#include "home/sender_entry.h"
#include "support/gui/driver.h"
#include "support/gui/test_window.h"
#include "support/pages/recording_pages.h"
#include "support/runtime/recording_runtime.h"
#include "support/shell/recording_shell.h"
#include "support/started/started_copy.h"
#include "ui/main/home/cast_input_controller.h"
#include "ui/main/home/cast_sender.h"

namespace {

using namespace contract::cast_input;
namespace command = contract::command;
namespace page = contract::page;
using framework::Variant;
using test::Sent;
using testing::ElementsAre;
using testing::IsEmpty;

class CastInputTest : public testing::Test {
 protected:
  CastInputTest() {
    // The runtime has to be in place before kShow.
    page_.set_runtime(&runtime_);
    page_.Call(command::kShow, {});
  }
  ~CastInputTest() override { page_.Call(command::kClose, {}); }

  void LaunchSender() { model_->SendCommand(Property::kLaunchSender, Variant()); }

  test::RecordingAppRuntime runtime_;
  test::RecordingPages pages_{page::kCastInput};
  test::RecordingShell shell_;
  const std::shared_ptr<test::RecordingViewModel> model_ = runtime_.Model(kModelId);
  // Declared after runtime_, to which it is given a pointer, so it is destroyed before it.
  CastInputController page_;
  test::Driver user_;
};

TEST_F(CastInputTest, TheSenderClosesThePageOnlyWhenItStarted) {
  const test::SenderEntry entry(L"C:\\Sender\\qel_sender.exe,0");
  LaunchSender();
  EXPECT_THAT(model_->actions.Take(), ElementsAre(Sent(Action::kSenderLaunched, true)));
  ASSERT_EQ(shell_.opened.size(), 1u);
  // The entry holds an icon location, a path with ",0" after it. The index is cut off and the bare
  // path is opened.
  EXPECT_EQ(shell_.opened[0].target, L"C:\\Sender\\qel_sender.exe");
  // The page asks for its own close through the recorder, which only notes it. The window
  // therefore stays up for the second half of the test.
  EXPECT_THAT(pages_.Take(),
              ElementsAre(test::RecordingPages::Command(page::kCastInput, command::kClose)));

  // The entry is still valid, so the failure comes from the start alone: the model hears false and
  // no close is asked for.
  shell_.opening_succeeds = false;
  LaunchSender();
  EXPECT_THAT(model_->actions.Take(), ElementsAre(Sent(Action::kSenderLaunched, false)));
  EXPECT_THAT(pages_.Take(), IsEmpty());
  EXPECT_TRUE(user_.IsShown("CastInputWnd"));
}

TEST_F(CastInputTest, AnEntryThatNamesAnotherProgramStartsNothing) {
  // An empty value, another file name, and one that differs from the accepted entry in its
  // capitals and its missing ",0".
  for (const wchar_t* icon : {L"", L"C:\\Sender\\other.exe,0", L"C:\\Sender\\QEL_SENDER.EXE"}) {
    const test::SenderEntry entry(icon);
    LaunchSender();
    EXPECT_THAT(model_->actions.Take(), ElementsAre(Sent(Action::kSenderLaunched, false)));
  }
  // Removes the key itself, so that the lookup has no entry to read at all.
  RegDeleteKeyW(HKEY_CURRENT_USER, kCastSenderUninstallKey);
  LaunchSender();
  EXPECT_THAT(model_->actions.Take(), ElementsAre(Sent(Action::kSenderLaunched, false)));
  // The record was never emptied, so this covers all four launches above.
  EXPECT_THAT(shell_.opened, IsEmpty());
  EXPECT_THAT(pages_.Take(), IsEmpty());
}

TEST_F(CastInputTest, TheCodeIsGroupedAndEnterCastsOnlyOnceTheModelAllowsIt) {
  const auto code = [](const char* text) { return Variant::Object().Set(Key::kEditedCode, text); };
  // Letters become capitals, the dash and the blank are dropped, and what is left is shown in
  // threes with two blanks between them. The model gets the nine characters without blanks.
  user_.Fill("RoomsCodeEdit", L"abc-123 xyz");
  EXPECT_EQ(user_.TextOf("RoomsCodeEdit"), L"ABC  123  XYZ");
  EXPECT_EQ(model_->actions.Last(Action::kCodeChanged), code("ABC123XYZ"));
  // Clears the changes made by filling the box, so that the next check is about Enter alone.
  model_->actions.Take();
  user_.Press(VK_RETURN);
  EXPECT_THAT(model_->actions.Take(), IsEmpty());

  model_->Publish(Property::kCastEnabled, Variant::Object().Set(Key::kIsEnabled, true));
  user_.Press(VK_RETURN);
  EXPECT_THAT(model_->actions.Take(),
              ElementsAre(Sent(Action::kCast, Variant::Object().Set(Key::kCastCode, "ABC123XYZ"))));

  user_.Click("ClearRoomsCodeBtn");
  EXPECT_EQ(user_.TextOf("RoomsCodeEdit"), L"");
  EXPECT_FALSE(user_.IsShown("ClearRoomsCodeBtn"));
  EXPECT_THAT(model_->actions.Take(), ElementsAre(Sent(Action::kCodeChanged, code(""))));
}

TEST_F(CastInputTest, TheLoadingDialogCoversTheWindowWhileTheModelWorks) {
  model_->SendCommand(Property::kLoading, Variant::Object().Set(Key::kIsLoading, true));
  user_.WaitUntilShown("LoadingDialog");
  EXPECT_FALSE(user_.ObstacleTo("CastInputWnd/NegativeButton").empty());
  // A command without kIsLoading is no false: the dialog stays until the model says so outright.
  model_->SendCommand(Property::kLoading, Variant());
  EXPECT_TRUE(user_.IsShown("LoadingDialog"));
  model_->SendCommand(Property::kLoading, Variant::Object().Set(Key::kIsLoading, false));
  user_.WaitUntilGone("LoadingDialog");
  user_.Click("CastInputWnd/NegativeButton");
  user_.WaitUntilGone("CastInputWnd");
}

TEST(CastSender, FindsTheFrontWindowOfAProgramByItsFileName) {
  // Gives this process a window to be found by the name of its own program.
  const test::TestWindow front(R"(<window size="200 100"/>)");
  const std::wstring own = basalt::ModulePathOf(GetModuleHandleW(nullptr));
  const HWND found = FindProcessTopWindow(own.substr(own.find_last_of(L'\\') + 1).c_str());
  DWORD process = 0;
  GetWindowThreadProcessId(found, &process);
  // Compares processes, not windows, as any window of this process will do. Had none been found,
  // process would stay 0, which is never this process's id.
  EXPECT_EQ(process, GetCurrentProcessId());
  EXPECT_EQ(FindProcessTopWindow(L"no_such_program.exe"), nullptr);
}

TEST(CastSender, StartsTheProgramThatItsUninstallEntryNames) {
  const test::StartedCopy sender(L"qel_sender.exe");
  test::Driver user;
  {
    // In a block of its own, so that this entry is gone before the next one is made.
    const test::SenderEntry entry(sender.path() + L",0");
    EXPECT_TRUE(LaunchCastSender());
    // The program runs on its own time, so its arguments may come late. If they never do, the
    // comparison below fails, since an empty optional is not equal to "".
    user.WaitUntil([&] { return sender.Arguments().has_value(); });
    EXPECT_EQ(sender.Arguments(), "");
  }
  // The file name is the expected one but the path leads nowhere, so it is the start that fails
  // and not the check of the name.
  const test::SenderEntry gone(sender.path() + L".gone\\qel_sender.exe");
  EXPECT_FALSE(LaunchCastSender());
}

}  // namespace
