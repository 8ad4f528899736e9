// The recording tab of the settings window, on recording models and a recording shell.

#include "contract/setting_record.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "contract/setting.h"
#include "hv/button.h"
#include "hv/edit.h"
#include "hv/range.h"
#include "setting_tab_fixture.h"
#include "support/shell/recording_shell.h"
#include "ui/setting/record/setting_record_view.h"
#include "util/text.h"

namespace {

namespace window = contract::setting;
using namespace contract::setting_record;
using framework::Variant;
using test::Sent;
using testing::ElementsAre;
using testing::IsEmpty;

// Builds the folder row as the model would publish it, with the folder's path travelling in the
// row's description. The audio switch is off while the other two are on, so a switch wired to the
// wrong key shows up in the first test.
Variant FolderRow(std::string_view path) {
  return Variant::Object({{kId, kFolderRow},
                          {kName, "Local recording"},
                          {kDesc, path},
                          {kChecked, true},
                          {kRecordAudioChecked, false},
                          {kKeepFileChecked, true},
                          {kSmallVideoText, "Record the speaker beside a shared screen"},
                          {kAudioText, "Also save the audio as a file"},
                          {kKeepFilesText, "Keep the temporary files"},
                          {kKeepFilesTips, "Recordings can be converted again from these."}});
}

// Builds the cloud row. The flag decides whether the usage bar shows, and percent may carry a
// fraction, because the bar is finer than whole percents.
Variant CloudRow(bool visible, double percent) {
  return Variant::Object({{kId, kCloudRow},
                          {kName, "Cloud recording"},
                          {kDesc, "3.8 GB of 10.0 GB used"},
                          {kTips, "6.2 GB left."},
                          {kManageText, "Manage recordings"},
                          {kUsedPercentVisible, visible},
                          {kUsedPercentValue, percent}});
}

// Opens the recording tab on a recorded model. Publishing a property plays the model's part, user_
// plays the user's, and the log behind Tab()->actions holds what the view sent back. shell_ stands
// in for the folder dialog and for opening folders.
class SettingRecordTab : public test::SettingTabTest {
 protected:
  // Takes the rows by value so that they can be moved into the array. The lambda captures copies,
  // because the fixture runs it later, when the model is created, and that is before the tab is
  // built.
  void Open(std::vector<Variant> rows, bool changeable = true) {
    auto items = Variant::Array();
    for (Variant& row : rows) items.Append(std::move(row));
    OpenTab(window::Tab::kRecord, kModelId, "TabFrameRecord",
            [items, changeable](test::RecordingViewModel& model) {
              model.Publish(Property::kFolderChangeable, changeable);
              model.Publish(Property::kRows, items);
            });
  }
  test::RecordingRuntime::ModelPtr Tab() { return runtime_.Model(kModelId); }
  // Reads what the path box displays rather than the folder that is set. The two differ once a
  // path is too long and is cut to an ellipsis, so an exact comparison suits short paths.
  std::wstring ShownPath() { return user_.Find<IHVEdit>("DirPathEdit")->GetText(); }

  test::RecordingShell shell_;
};

TEST_F(SettingRecordTab, ShowsTheRowsAndSendsTheUsersSwitches) {
  // A row of another kind is not shown.
  Open({FolderRow("D:\\Rec\\"), Variant::Object({{kId, 5}, {kName, "Other"}}),
        CloudRow(/*visible=*/true, 37.5)});
  EXPECT_EQ(ShownPath(), L"D:\\Rec\\");
  EXPECT_TRUE(user_.Find<IHVCheckButton>("RecordOnSideButtonSwitch")->IsChecked());
  EXPECT_FALSE(user_.Find<IHVCheckButton>("SameTimeRecordAudioFileSwitch")->IsChecked());
  EXPECT_TRUE(user_.Find<IHVCheckButton>("RecordKeepTempRecordFilesSwitch")->IsChecked());
  // The bar counts in hundredths of a percent: 37.5 becomes 3750, and a full 100 becomes 10000
  // further down.
  EXPECT_EQ(user_.Find<IHVProgressBar>("ProgressBar")->GetPos(), 3750);
  EXPECT_FALSE(user_.IsShown(test::Text(L"Other")));
  // Filling the controls from the model must not look like the user's clicks, so nothing has been
  // sent yet.
  EXPECT_THAT(Tab()->actions.Take(), IsEmpty());

  user_.Click("RecordOnSideButtonSwitch");
  user_.Click("SameTimeRecordAudioFileSwitch");
  user_.Click("RecordKeepTempRecordFilesSwitch");
  user_.Click("OpenButton");
  user_.Click("LinkPrivacy");
  // A click is reported without the switch's new state. The order of the list is the order of the
  // clicks above.
  EXPECT_THAT(Tab()->actions.Take(),
              ElementsAre(Sent(Action::kSmallVideoClicked), Sent(Action::kRecordAudioClicked),
                          Sent(Action::kKeepFilesClicked), Sent(Action::kOpenFolder),
                          Sent(Action::kManageCloud)));

  // The whole space used; then no figure at all, which leaves the bar's place to the text.
  Tab()->Publish(Property::kRows, Variant::Array({FolderRow("D:\\Rec\\"), CloudRow(true, 100)}));
  // Lets the window work through the new rows before its controls are read again.
  user_.RunUntilIdle();
  EXPECT_EQ(user_.Find<IHVProgressBar>("ProgressBar")->GetPos(), 10000);
  Tab()->Publish(Property::kRows, Variant::Array({FolderRow("D:\\Rec\\"), CloudRow(false, 0)}));
  user_.RunUntilIdle();
  EXPECT_FALSE(user_.IsShown("ProgressBar"));
  EXPECT_TRUE(user_.IsShown("cloudinfo"));
}

// The folder comes back from the dialog as the system writes it, and keeps its form.
TEST_F(SettingRecordTab, ChosenFolderKeepsItsForm) {
  struct Case {
    std::wstring chosen;
    std::wstring shown;
  };
  // Each folder must end in exactly one backslash. The drive root already has its own and must not
  // get a second, the network shares keep their two leading ones, and names outside Latin script
  // must survive the way to the box and to the model.
  const Case cases[] = {
      {L"C:\\", L"C:\\"},
      {L"C:\\Users\\me\\Videos", L"C:\\Users\\me\\Videos\\"},
      {L"\\\\server\\share", L"\\\\server\\share\\"},
      {L"\\\\server\\share\\会议录像", L"\\\\server\\share\\会议录像\\"},
      {L"D:\\Запись", L"D:\\Запись\\"},
  };
  Open({FolderRow("D:\\Rec\\")});
  for (const Case& item : cases) {
    // Each case replaces the folder set by the one before it in the same open tab, so the cases
    // also show that a choice overwrites the last one.
    shell_.picked_folder = item.chosen;
    user_.Click("DirPathArrowImg");
    // The box shows the path in UTF-16, and the model is sent the same path, with its backslash,
    // in UTF-8.
    EXPECT_EQ(ShownPath(), item.shown);
    // The arrow opens the dialog without the path's notice.
    EXPECT_THAT(Tab()->actions.Take(),
                ElementsAre(Sent(Action::kFolderChosen, util::Utf16ToUtf8(item.shown))));
  }
  // Cancelled: nothing changes and nothing is sent.
  shell_.picked_folder.reset();
  // A click on the path itself tells the model about the click before the dialog opens, so that
  // notice is sent even when the dialog is cancelled.
  user_.Click("DirPathEdit");
  EXPECT_EQ(ShownPath(), cases[std::size(cases) - 1].shown);
  EXPECT_THAT(Tab()->actions.Take(), ElementsAre(Sent(Action::kPathClicked)));
  // Five cases and the cancelled dialog make six, so no click opened the dialog twice.
  EXPECT_EQ(shell_.folder_picks, static_cast<int>(std::size(cases)) + 1);
  // The dialog says what the folder is for.
  EXPECT_EQ(shell_.folder_title, L"Choose the folder for your local recordings");
}

TEST_F(SettingRecordTab, TheKeepFilesButtonShowsItsTipsOnHover) {
  Open({FolderRow("D:\\Rec\\")});
  user_.Hover("ButtonKeepTipsInfo");
  user_.WaitForText("TipsBubble/Content", L"Recordings can be converted again from these.");
  user_.Hover("OpenButton");
  // The bubble has to be gone before the second half, whose check that none is shown would
  // otherwise meet the old one.
  user_.WaitUntilGone("TipsBubble");

  // Without a text, nothing shows.
  Variant row = FolderRow("D:\\Rec\\");
  row.Set(kKeepFilesTips, "");
  Tab()->Publish(Property::kRows, Variant::Array({row}));
  // The pointer was left on the other button, so this is a fresh entry and would open a bubble if
  // there were a text.
  user_.Hover("ButtonKeepTipsInfo");
  user_.RunUntilIdle();
  EXPECT_FALSE(user_.IsShown("TipsBubble"));
}

// The folder row with the keyboard alone: a key, whom it leaves with the keyboard, what it sent.
TEST_F(SettingRecordTab, TheKeyboardReachesTheFolderArrowAndTheSwitches) {
  Open({FolderRow("D:\\Rec\\")});
  // Given without its last backslash, which the step that picks it expects to be added.
  shell_.picked_folder = L"E:\\Meetings";
  // The steps form one chain: each starts from the control where the one before left the keyboard,
  // so inserting or moving a step changes what the later ones mean.
  const struct {
    std::vector<UINT> keys;
    const char* focused;
    std::vector<Sent> sent;
  } kSteps[] = {
      {{VK_SHIFT, VK_TAB}, "DirPathArrowImg", {}},
      {{VK_SPACE}, "DirPathArrowImg", {Sent(Action::kFolderChosen, "E:\\Meetings\\")}},
      {{VK_TAB}, "OpenButton", {}},
      {{VK_RETURN}, "OpenButton", {Sent(Action::kOpenFolder)}},
      {{VK_TAB}, "RecordOnSideButtonSwitch", {}},
      {{VK_SPACE}, "RecordOnSideButtonSwitch", {Sent(Action::kSmallVideoClicked)}},
  };
  // Starts on the button after the arrow, so that the first step has to walk backwards to reach
  // it.
  user_.Find("OpenButton")->SetFocus();
  for (size_t i = 0; i < std::size(kSteps); ++i) {
    SCOPED_TRACE("step " + std::to_string(i));
    // A braced list has its length fixed where it is written, so the vector is unpacked by hand.
    // Two keys are pressed as a chord; with any other count just the first would be pressed.
    if (kSteps[i].keys.size() == 2) {
      user_.Press({kSteps[i].keys[0], kSteps[i].keys[1]});
    } else {
      user_.Press(kSteps[i].keys[0]);
    }
    // Asks whether the focus is displayed, which matters to someone without a mouse, and not
    // merely whether the control has it.
    EXPECT_TRUE(user_.Find(kSteps[i].focused)->ShowsKeyboardFocus()) << kSteps[i].focused;
    // Taking the log at every step ties each action to its own key. Moving with Tab must send
    // nothing.
    EXPECT_EQ(Tab()->actions.Take(), kSteps[i].sent);
  }
}

TEST_F(SettingRecordTab, AFixedFolderCannotBeChosen) {
  Open({FolderRow("D:\\Rec\\")}, /*changeable=*/false);
  EXPECT_FALSE(user_.IsShown("DirPathArrowImg"));
  // With the folder fixed, the path does not even send its notice of the click, unlike in the test
  // of the chosen folder.
  user_.Click("DirPathEdit");
  EXPECT_THAT(Tab()->actions.Take(), IsEmpty());
  EXPECT_EQ(shell_.folder_picks, 0);

  // The arrow follows the property while the tab is open, without the rows being published again.
  Tab()->Publish(Property::kFolderChangeable, true);
  EXPECT_TRUE(user_.IsShown("DirPathArrowImg"));
}

TEST_F(SettingRecordTab, ALongPathEndsInAnEllipsis) {
  Open({FolderRow("D:\\Rec\\")});
  const std::wstring long_path =
      L"D:\\recordings\\of\\the\\weekly\\meetings\\of\\the\\harbour\\team\\in\\the\\year\\2026\\";
  // This property changes the folder alone, without a new list of rows.
  Tab()->Publish(Property::kFolder, util::Utf16ToUtf8(long_path));
  const std::wstring shown = ShownPath();
  // Stops the test here on failure, because the subtraction below would wrap around for a text
  // shorter than three characters.
  ASSERT_TRUE(shown.ends_with(L"..."));
  // Without its three dots the text must be the beginning of the path, so the cut is at the end
  // and not in the middle.
  EXPECT_TRUE(long_path.starts_with(shown.substr(0, shown.size() - 3)));
  EXPECT_LT(shown.size(), long_path.size());
}

// The picker opens at the folder now set while it exists, and else where the system opens it.
TEST_F(SettingRecordTab, ThePickerOpensAtTheFolderNowSet) {
  const std::filesystem::path root = std::filesystem::temp_directory_path() / L"orvane_pick_test";
  // Clears what an interrupted earlier run may have left behind.
  std::filesystem::remove_all(root);
  const std::filesystem::path set = root / L"会议录像";
  // The folder has to exist on disk, because the picker starts in the set folder only if it is
  // there.
  std::filesystem::create_directories(set);
  Open({FolderRow(util::Utf16ToUtf8(set.wstring() + L"\\"))});
  user_.Click("DirPathArrowImg");
  EXPECT_EQ(shell_.folder_start, set.wstring() + L"\\");

  // The folder chosen there is where the next pick starts.
  shell_.picked_folder = root.wstring();
  // The dialog is given its starting folder before its answer is known, so this pick still starts
  // in the old folder, and the new one appears with the next pick.
  user_.Click("DirPathEdit");
  EXPECT_EQ(shell_.folder_start, set.wstring() + L"\\");
  shell_.picked_folder.reset();
  user_.Click("DirPathArrowImg");
  EXPECT_EQ(shell_.folder_start, root.wstring() + L"\\");

  // This folder was never created, so the picker gets an empty start.
  Tab()->Publish(Property::kFolder, util::Utf16ToUtf8((root / L"gone").wstring()));
  user_.Click("DirPathArrowImg");
  EXPECT_EQ(shell_.folder_start, L"") << "A folder that is no more";
  EXPECT_EQ(shell_.folder_picks, 4);
  std::filesystem::remove_all(root);
}

TEST_F(SettingRecordTab, OpeningMakesTheMissingFoldersInUtf16) {
  const std::filesystem::path root =
      std::filesystem::temp_directory_path() / L"orvane_record_test" / L"Запись";
  // Removes the whole test folder, one level above root, so that three nested levels are missing
  // when the view is asked to open the last.
  std::filesystem::remove_all(root.parent_path());
  const std::wstring folder = (root / L"会议" / L"周会").wstring() + L"\\";
  Open({FolderRow(util::Utf16ToUtf8(folder))});

  // This is the model's request. The button merely sends an action of the same name, and the
  // folder is opened when the property is published.
  Tab()->Publish(Property::kOpenFolder, true);
  EXPECT_TRUE(std::filesystem::is_directory(root / L"会议" / L"周会"));
  // Guards the indexing below, and shows that the folder was opened once.
  ASSERT_EQ(shell_.opened.size(), 1u);
  EXPECT_EQ(shell_.opened[0].directory, folder);
  EXPECT_EQ(shell_.opened[0].target, L"");
  std::filesystem::remove_all(root.parent_path());
}

TEST(SettingRecordFolder, EnsureDirectoryAnswersWhetherItIsAFolder) {
  const std::filesystem::path root = std::filesystem::temp_directory_path() / L"orvane_ensure";
  std::filesystem::remove_all(root);
  // Two missing levels are made by one call, and the closing backslash does no harm.
  EXPECT_TRUE(SettingRecordView::EnsureDirectory((root / L"a" / L"b").wstring() + L"\\"));
  // A folder that already exists is a success as well.
  EXPECT_TRUE(SettingRecordView::EnsureDirectory((root / L"a").wstring()));
  {
    // The inner scope closes the stream, so the file is on disk and no longer held when it is
    // checked.
    std::ofstream file(root / L"file");
  }
  // The name is taken by a file, so there is something at the path but no folder.
  EXPECT_FALSE(SettingRecordView::EnsureDirectory((root / L"file").wstring()));
  std::filesystem::remove_all(root);
}

// Past the longest path that the system takes, no level of it is made.
TEST(SettingRecordFolder, EnsureDirectoryRefusesAPathPastTheSystemsLimit) {
  const std::filesystem::path root = std::filesystem::temp_directory_path() / L"orvane_too_long";
  std::filesystem::remove_all(root);
  std::filesystem::create_directories(root);
  // Windows takes paths of up to about 32,767 characters. Each turn adds 100, a backslash and 99
  // letters, so the single names stay well within the limit for one name and it is the total
  // length that is refused.
  std::wstring folder = root.wstring();
  while (folder.size() < 33000) folder += L"\\" + std::wstring(99, L'r');
  EXPECT_FALSE(SettingRecordView::EnsureDirectory(folder));
  // An empty root shows that the length was judged before the first level was created.
  EXPECT_TRUE(std::filesystem::is_empty(root));
  // With an error code the clean-up reports a failure here instead of throwing.
  std::error_code ignored;
  std::filesystem::remove_all(root, ignored);
}

}  // namespace
