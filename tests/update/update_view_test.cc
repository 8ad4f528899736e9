/*
 * Plays the model's part towards the update page: commands offer an update, states report a
 * download, and the tests answer in the windows that open. Results are read from three places,
 * namely the actions returned to the model, what the recording shell opened, and whether the shell
 * was told to end the process. The shell's flag stays set once raised, so tests with several
 * rounds clear it as they read it. Offers are started through the driver because the notice runs a
 * modal loop until it is answered.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "basalt/resources.h"
#include "contract/pages.h"
#include "contract/update.h"
#include "hv/range.h"
#include "support/gui/driver.h"
#include "support/runtime/recording_runtime.h"
#include "support/shell/recording_shell.h"
#include "support/started/started_copy.h"
#include "ui/update/update_controller.h"
#include "util/app_settings.h"

namespace {

using namespace contract::update;
using framework::Variant;
using test::Sent;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class UpdateViewTest : public testing::Test {
 protected:
  UpdateViewTest() {
    page_.set_runtime(&runtime_);
    page_.Call(contract::command::kShow, {});
  }

  // Calling SendCommand directly would hold the test inside the notice's modal loop, with nobody
  // left to click.
  void Offer(Property kind) {
    user_.Start([this, kind] { model_->SendCommand(kind, update_); });
  }
  void ReportAQuarter() {
    // Four of these make 2 to the power 32, one more than 32 bits can hold, so the sizes must stay
    // 64 bits wide all the way to the progress bar.
    constexpr int64_t kGigabyte = int64_t{1} << 30;
    model_->EnterState(State::kDownloadProgress, Variant::Object({{kTotalSize, 4 * kGigabyte},
                                                                  {kDownloadedSize, kGigabyte}}));
  }

  // The same value serves each kind of offer, and accepting an optional one must hand it back
  // unchanged.
  const Variant update_ = Variant::Object(
      {{kDisplayVersion, "3.2.1"}, {kFeatures, "Faster"}, {kPackageUrl, "https://a.example/"}});
  test::RecordingAppRuntime runtime_;
  test::RecordingShell shell_;
  const std::shared_ptr<test::RecordingViewModel> model_ = runtime_.Model(kModelId);
  UpdateController page_;
  test::Driver user_;
};

TEST_F(UpdateViewTest, AnOptionalUpdateCanBePostponedOrAbandoned) {
  Offer(Property::kOptionalUpdate);
  EXPECT_EQ(user_.TextOf("updateInfo"), L"3.2.1\nFaster");
  user_.Click("updateLaterBtn");
  EXPECT_THAT(model_->actions.Take(), ElementsAre(Sent(Action::kOptionalOver)));

  Offer(Property::kOptionalUpdate);
  user_.Click("updateBtn");
  // Accepting gives two actions in this order, while postponing gives the second alone.
  EXPECT_THAT(model_->actions.Take(),
              ElementsAre(Sent(Action::kAccept, update_), Sent(Action::kOptionalOver)));

  ReportAQuarter();
  // One of four gigabytes, on a bar counted in thousandths, is 250.
  EXPECT_EQ(user_.Find<IHVProgressBar>("updateProgress")->GetPos(), 250);
  Offer(Property::kOptionalUpdate);
  user_.Click("UpdateProgressWnd/closebutton");
  // A report that arrives after the cancellation must not bring the window back.
  ReportAQuarter();
  // The offer made during the download leaves no action of its own, neither accepted nor over.
  EXPECT_THAT(model_->actions.Take(), ElementsAre(Sent(Action::kCancelDownload)));
  EXPECT_FALSE(user_.IsShown("UpdateProgressWnd"));
  EXPECT_FALSE(shell_.process_ended);
}

TEST_F(UpdateViewTest, TurningAwayFromAMandatoryUpdateEndsTheClient) {
  Offer(Property::kMandatoryUpdate);
  user_.WaitUntilShown("updateBtn");
  EXPECT_FALSE(user_.IsShown("updateLaterBtn"));
  user_.Click("closebutton");
  // Cleared while reading, so the next round has to raise the flag itself.
  EXPECT_TRUE(std::exchange(shell_.process_ended, false));

  Offer(Property::kMandatoryUpdate);
  user_.Click("updateBtn");
  ReportAQuarter();
  // Accepting and downloading keep the client alive; it is closing the download window that ends
  // it.
  EXPECT_FALSE(shell_.process_ended);
  user_.Click("UpdateProgressWnd/closebutton");
  ReportAQuarter();
  EXPECT_TRUE(std::exchange(shell_.process_ended, false));

  Offer(Property::kDownloadPage);
  user_.Click("updateBtn");
  ASSERT_EQ(shell_.opened.size(), 1u);
  EXPECT_EQ(shell_.opened[0].target, L"https://a.example/");
  // For this kind of offer the button opens the package address and ends the client, with no
  // download window in between.
  EXPECT_TRUE(shell_.process_ended);
}

// On quitting, the modal loop ends, or the main window takes the notice with it.
TEST_F(UpdateViewTest, ANoticeThatGoesWithTheClientIsNoAnswer) {
  for (const Property kind : {Property::kMandatoryUpdate, Property::kDownloadPage}) {
    Offer(kind);
    user_.WaitUntilShown("updateBtn");
    // This ends the modal loop without an answer. Taking that for a refusal would end the process
    // for a mandatory update.
    user_.Start([] { PostQuitMessage(0); });
    EXPECT_FALSE(shell_.process_ended) << static_cast<int>(kind);
    user_.Click("closebutton");  // Outside any modal loop now.
    user_.WaitUntilGone("UpdateNotifyWnd");

    Offer(kind);
    const HWND notice = user_.Find("UpdateNotifyWnd")->GetHwnd();
    // Here the window vanishes without being asked to close, and again neither ending the process
    // nor opening the page may follow.
    user_.Start([notice] { DestroyWindow(notice); });
    user_.WaitUntilGone("UpdateNotifyWnd");
    EXPECT_FALSE(shell_.process_ended) << static_cast<int>(kind);
    EXPECT_THAT(shell_.opened, IsEmpty());
  }
}

TEST_F(UpdateViewTest, OnlyACompleteAndSignedInstallerIsStarted) {
  // The test program's own path is used because that file surely exists.
  const std::wstring path = basalt::ModulePathOf(GetModuleHandleW(nullptr));
  const auto finish = [&](bool failed, bool is_signed) {
    // Must be set before the state is entered, since that is when the installer is examined.
    shell_.files_are_signed = is_signed;
    model_->EnterState(
        State::kDownloadFinished,
        Variant::Object({{kDownloadFailed, failed}, {kTips, "No room"}, {kInstallerPath, path}}));
  };
  ReportAQuarter();
  // A failed download is not started even though the file counts as signed; the tip takes the
  // place of the progress bar.
  finish(/*failed=*/true, /*is_signed=*/true);
  EXPECT_EQ(user_.TextOf("updateTips"), L"No room");
  EXPECT_TRUE(user_.IsShown("updateTips"));
  EXPECT_FALSE(user_.IsShown("updateProgress"));
  finish(/*failed=*/false, /*is_signed=*/false);
  EXPECT_THAT(runtime_.TakeLog(), Contains("an error occurred."));
  EXPECT_THAT(shell_.opened, IsEmpty());

  shell_.opening_succeeds = false;
  finish(/*failed=*/false, /*is_signed=*/true);
  // The client ends only once the installer has really been opened. If opening fails it keeps
  // running.
  EXPECT_FALSE(shell_.process_ended);
  shell_.opening_succeeds = true;
  finish(/*failed=*/false, /*is_signed=*/true);
  EXPECT_TRUE(shell_.process_ended);
}

TEST_F(UpdateViewTest, AnInstallerIsStartedOnlyWhenItsSignatureVerifies) {
  const test::StartedCopy installer(L"setup.exe");
  // Not a program at all, so that its signature cannot even be checked.
  const std::wstring text_file = installer.path() + L".txt";
  // The stream is a temporary, so the file is written and closed by the end of this statement,
  // before its signature is looked at.
  std::ofstream(std::filesystem::path(text_file)) << "MZ, but no more";
  const auto finish = [&](const std::wstring& path) {
    // Only the path is given here; a missing failure flag counts as success.
    model_->EnterState(State::kDownloadFinished, Variant::Object({{kInstallerPath, path}}));
  };
  shell_.starts_programs = true;
  // Signatures are now really checked instead of being taken from files_are_signed. The copy of
  // the test program fails that check just as the text file does.
  shell_.checks_signatures = true;
  for (const std::wstring& path : {installer.path(), text_file}) {
    finish(path);
    EXPECT_THAT(runtime_.TakeLog(), Contains("an error occurred.")) << path;
  }
  EXPECT_THAT(shell_.opened, IsEmpty());
  EXPECT_FALSE(shell_.process_ended);

  shell_.checks_signatures = false;
  shell_.files_are_signed = true;
  finish(installer.path());
  // The installer is a process of its own, so its arguments turn up some time after the call that
  // started it.
  user_.WaitUntil([&] { return installer.Arguments().has_value(); });
  EXPECT_EQ(installer.Arguments(),
            "/UpgradeType=0 /Language=" + util::app::GetGloabalizationLanguage());
  EXPECT_TRUE(shell_.process_ended);
}

TEST_F(UpdateViewTest, CloseLeavesOnlyTheDownloadWindow) {
  ReportAQuarter();
  page_.Call(kShowAboutUsCommand, {});
  // Started through the driver, because this notice also keeps its sender waiting.
  user_.Start([this] {
    model_->SendCommand(Property::kAlreadyNewest,
                        Variant::Object({{kSilentlyUpdated, true}, {kDisplayText, "Done"}}));
  });
  EXPECT_EQ(user_.TextOf("alreadyNew"), L"Done");

  page_.Call(contract::command::kClose, Variant::Object({{kFrom, kFromAnnouncement}}));
  // A close that names the announcement as its origin leaves the window open; only the plain close
  // takes it away.
  EXPECT_TRUE(user_.IsShown("AboutUsWnd"));
  page_.Call(contract::command::kClose, {});
  user_.WaitUntilGone("UpdateAlreadyNew");
  user_.WaitUntilGone("AboutUsWnd");
  EXPECT_TRUE(user_.IsShown("UpdateProgressWnd"));
  // Two close commands were sent, but the model hears of the page closing once.
  EXPECT_THAT(model_->actions.Take(), ElementsAre(Sent(Action::kCheck), Sent(Action::kPageClosed)));
}

}  // namespace
