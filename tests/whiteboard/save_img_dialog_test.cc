/*
 * Checks how the save dialog makes a file path out of a folder and a typed name, first through its
 * free functions and then through the whole dialog. The model, the pages and the shell are
 * recording fakes: a command sent from the toolbar's model opens the dialog, the shell supplies
 * the desktop and the picked folder, and the driver clicks and types. The outcome comes back as
 * actions recorded on the same model. A test therefore sets a folder on the shell before the step
 * that reads it.
 */
#include <gmock/gmock.h>

#include "basalt/i18n.h"
#include "contract/pages.h"
#include "contract/whiteboard.h"
#include "pages/controller_manager.h"
#include "support/gui/driver.h"
#include "support/pages/recording_pages.h"
#include "support/runtime/recording_runtime.h"
#include "support/shell/recording_shell.h"
#include "ui/controller/route_tables.h"
#include "ui/whiteboard/whiteboard_save_img_dialog.h"
#include "whiteboard_steps.h"

namespace {

namespace wb = contract::whiteboard;
namespace tb = contract::whiteboard::toolbar;
using framework::Variant;
using tb::Item;

TEST(FitFolderToPathLimit, CutsBackToAWholeFolderOnlyWhenThePathWouldBeTooLong) {
  // 250 characters: "C:\" and folders of 9 letters, each after a backslash.
  std::wstring folder = L"C:";
  while (folder.size() < 250) folder += L"\\abcdefghi";
  // The loop stops at 252 characters, 2 and 25 times 10, so this drops two letters and leaves
  // "abcdefg" as the last folder.
  folder.resize(250);
  ASSERT_EQ(folder.size(), 250u);
  // The second number is the room that the rest of the path needs: 250 and 5 make 255, which still
  // fits, while 250 and 6 make 256 and call for a cut.
  EXPECT_EQ(FitFolderToPathLimit(folder, 5), folder);
  const std::wstring cut = FitFolderToPathLimit(folder, 6);
  EXPECT_LE(cut.size(), 249u);
  EXPECT_TRUE(folder.starts_with(cut));
  // The cut ends right before a backslash, so no folder's name is left in half. The last one here
  // stands at index 242.
  EXPECT_EQ(folder[cut.size()], L'\\');

  // Without a backslash to go back to, or with one at the start only, the cut stays.
  const std::wstring flat(300, L'a');
  EXPECT_EQ(FitFolderToPathLimit(flat, 0), flat.substr(0, 255));
  // Going back to the backslash at index 0 would leave no folder at all, so this too keeps its
  // first 255 characters.
  EXPECT_EQ(FitFolderToPathLimit(L"\\" + flat, 0), (L"\\" + flat).substr(0, 255));
}

TEST(ShortenFolderForDisplay, EndsInDotsOnlyWhenCut) {
  // The dots are not counted in the width: seven narrow characters fit in 7, and of eight the
  // first seven stay, with the dots after them.
  EXPECT_EQ(ShortenFolderForDisplay(L"c:\\work", 7), L"c:\\work");
  EXPECT_EQ(ShortenFolderForDisplay(L"c:\\works", 7), L"c:\\work...");
  // Capitals and characters beyond ASCII are two wide.
  EXPECT_EQ(ShortenFolderForDisplay(L"C:\\Work", 9), L"C:\\Work");
  // C and W take two each, so the whole text is 9 wide. At 8 the last letter goes, and what stays
  // is exactly 8.
  EXPECT_EQ(ShortenFolderForDisplay(L"C:\\Work", 8), L"C:\\Wor...");
  EXPECT_EQ(ShortenFolderForDisplay(L"c:\\白板", 7), L"c:\\白板");
}

TEST(ImageFilePath, KeepsTheFileInItsFolder) {
  // Separators, the other characters that Windows forbids in a name and the tab each become one
  // underscore, while dots and spaces stay. With no separator left, two dots are only part of a
  // name and cannot climb out of the folder.
  const std::pair<std::wstring, std::wstring> cases[] = {
      {L"Plan", L"C:\\Boards\\Plan.png"},
      {L"..\\..\\Windows\\evil", L"C:\\Boards\\.._.._Windows_evil.png"},
      {L"../up", L"C:\\Boards\\.._up.png"},
      {L"D:\\x", L"C:\\Boards\\D__x.png"},
      {L"a*b?c\"d<e>f|g", L"C:\\Boards\\a_b_c_d_e_f_g.png"},
      {L"tab\there", L"C:\\Boards\\tab_here.png"},
      {L"白板 1", L"C:\\Boards\\白板 1.png"},
  };
  for (const auto& [name, path] : cases) EXPECT_EQ(ImageFilePath(L"C:\\Boards", name), path);
}

TEST(IsReservedFileName, KnowsTheDevicesWhateverTheirCaseOrExtension) {
  // What counts is the part before the first dot, without a space at its end, so COM1.tar.gz is as
  // reserved as COM1.
  for (const wchar_t* name : {L"CON", L"con", L"Nul", L"PRN", L"aux", L"COM1", L"com9", L"LPT3",
                              L"NUL.txt", L"CON ", L"con.", L"COM1.tar.gz"}) {
    EXPECT_TRUE(IsReservedFileName(name)) << name;
  }
  // A device's name must be the whole of that part: COM10 and CONSOLE are too long, COM has no
  // digit, and nothing stands before the dot of .con.
  for (const wchar_t* name : {L"", L"CONSOLE", L"COM", L"COM0", L"COM10", L"LPT", L"NULL", L"Board",
                              L"my con", L".con"}) {
    EXPECT_FALSE(IsReservedFileName(name)) << name;
  }
}

// Shows a whiteboard whose toolbar has the Save tool. The fakes are declared ahead of the model
// and the driver, since the model is taken from the runtime.
class SaveImgDialogTest : public testing::Test {
 protected:
  SaveImgDialogTest() { test::ShowWhiteboardWithTools(*toolbar_, {Item::kSave}, user_); }
  // This body runs before the members are destroyed, so the page closes while the fakes are still
  // there.
  ~SaveImgDialogTest() override {
    CallPage(contract::page::kWhiteboard, contract::command::kClose);
  }

  // Opens the dialog as the model does, by a command with the suggested name and the title, and
  // returns once it is shown.
  void AskToSave() {
    toolbar_->SendCommand(tb::Property::kSaveImage, Variant::Object({{tb::kDefaultName, "Board"},
                                                                     {tb::kTitle, "Save board"}}));
    user_.WaitUntilShown("WhiteboardSaveImageDialog");
  }

  // The value of a save action: the whole path, folder and extension included, under the file
  // name's key.
  Variant Saved(const char* path) const { return Variant::Object({{wb::kFileName, path}}); }

  test::RecordingShell shell_;
  test::RecordingPages pages_{{contract::page::kWhiteboardText}};
  test::RecordingAppRuntime runtime_;
  const std::shared_ptr<test::RecordingViewModel> toolbar_ = runtime_.Model(wb::kToolbarModelId);
  test::Driver user_;
};

TEST_F(SaveImgDialogTest, SavesTheNamedFileInThePickedFolder) {
  shell_.desktop_folder = L"C:\\Desktop";
  AskToSave();
  EXPECT_EQ(user_.TextOf("Title"), L"Save board");
  EXPECT_EQ(user_.TextOf("FileNameEdit"), L"Board");
  EXPECT_EQ(user_.TextOf("DirPathEdit"), L"C:\\Desktop");

  // Picking twice: the second folder counts.
  shell_.picked_folder = L"C:\\Boards";
  user_.Click("DirPathArrowImg");
  shell_.picked_folder = L"D:\\Team boards";
  user_.Click("DirPathArrowImg");
  EXPECT_EQ(user_.TextOf("DirPathEdit"), L"D:\\Team boards");
  user_.Fill("FileNameEdit", L"Plan");
  user_.Click("PositiveButton");
  user_.WaitUntilGone("WhiteboardSaveImageDialog");
  // The list must match in full, so the picks themselves reported nothing to the model.
  EXPECT_THAT(
      toolbar_->actions.Take(),
      testing::ElementsAre(test::Sent(tb::Action::kSave, Saved("D:\\Team boards\\Plan.png"))));
}

// The folder field fits a width unit of the path into each 8 pixels of its width, whatever room
// its padding keeps for the picker's button.
TEST_F(SaveImgDialogTest, TheFolderFieldShowsAsMuchOfTheFolderAsItsWidthAllows) {
  AskToSave();
  // 72 pixels make 9 units, and "c:\work\b" is 9 narrow characters; the dots come on top.
  user_.Find("DirPathEdit")->SetSize({72, hv::kUnchanged});
  shell_.picked_folder = L"c:\\work\\boards\\plans";
  user_.Click("DirPathArrowImg");
  EXPECT_EQ(user_.TextOf("DirPathEdit"), L"c:\\work\\b...");
}

// The whiteboard's model answers inside its action: a picture that it could not write keeps the
// dialog, which says so, until a folder where it can.
TEST_F(SaveImgDialogTest, APictureThatTheModelCouldNotWriteKeepsTheDialog) {
  shell_.desktop_folder = L"C:\\Gone";
  // Plays a model that can write to drive D only, and sends its result before the action returns
  // to the dialog.
  toolbar_->WhenAction(tb::Action::kSave, [this](Variant& save) {
    const bool saved = save.GetStr(wb::kFileName).starts_with("D:");
    toolbar_->SendCommand(
        tb::Property::kSaveResult,
        Variant::Object({{wb::kFileName, save.GetStr(wb::kFileName)}, {tb::kSaved, saved}}));
  });
  AskToSave();
  user_.Click("PositiveButton");
  user_.WaitUntilShown("WhiteboardSaveImageDialog");
  user_.WaitUntilShown("SaveErrorText");
  EXPECT_EQ(user_.TextOf("SaveErrorText"), ZRLoadString(L"IDS_WHITEBOARD_SAVE_FAILED"));
  EXPECT_EQ(user_.TextOf("FileNameEdit"), L"Board");

  shell_.picked_folder = L"D:\\Boards";
  user_.Click("DirPathArrowImg");
  // Picking another folder takes the message away before the next try.
  EXPECT_FALSE(user_.IsShown("SaveErrorText"));
  user_.Click("PositiveButton");
  user_.WaitUntilGone("WhiteboardSaveImageDialog");
  EXPECT_EQ(toolbar_->actions.Count(tb::Action::kSave), 2);
}

TEST_F(SaveImgDialogTest, ACancelledOrPathlessPickKeepsTheFolderAndCancelSavesNothing) {
  shell_.desktop_folder = L"C:\\Desktop";
  AskToSave();
  shell_.picked_folder.reset();  // Cancelled, or a folder that is no place in the file system.
  user_.Click("DirPathArrowImg");
  // The picker did open, so the folder stayed because of its empty answer and not because the
  // click was lost.
  EXPECT_EQ(shell_.folder_picks, 1);
  EXPECT_EQ(user_.TextOf("DirPathEdit"), L"C:\\Desktop");
  user_.Click("NegativeButton");
  user_.WaitUntilGone("WhiteboardSaveImageDialog");
  EXPECT_EQ(toolbar_->actions.Count(tb::Action::kSave), 0);
}

TEST_F(SaveImgDialogTest, WithoutADesktopTheUserPicksAFolderBeforeSaving) {
  shell_.desktop_folder.clear();
  AskToSave();
  EXPECT_EQ(user_.TextOf("DirPathEdit"), L"");
  // The picker is cancelled: nothing is saved, and the dialog stays.
  user_.Click("PositiveButton");
  // With no folder to save in, the save button itself opened the picker.
  EXPECT_EQ(shell_.folder_picks, 1);
  EXPECT_TRUE(user_.IsShown("WhiteboardSaveImageDialog"));
  EXPECT_EQ(toolbar_->actions.Count(tb::Action::kSave), 0);

  shell_.picked_folder = L"E:\\Pictures";
  // One click does both here: it opens the picker, gets a folder and goes on to save in it.
  user_.Click("PositiveButton");
  user_.WaitUntilGone("WhiteboardSaveImageDialog");
  EXPECT_EQ(toolbar_->actions.Last(tb::Action::kSave), Saved("E:\\Pictures\\Board.png"));
}

TEST_F(SaveImgDialogTest, ASecondRequestWhileItIsShownIsIgnoredAndTheNameIsLimited) {
  AskToSave();
  const auto first = user_.Find("WhiteboardSaveImageDialog");
  user_.Fill("FileNameEdit", std::wstring(60, L'x'));
  EXPECT_EQ(user_.TextOf("FileNameEdit").size(), 55u);
  toolbar_->SendCommand(tb::Property::kSaveImage,
                        Variant::Object({{tb::kDefaultName, "Other"}, {tb::kTitle, "Again"}}));
  // The same object means that the dialog was neither replaced nor rebuilt.
  EXPECT_EQ(user_.Find("WhiteboardSaveImageDialog").Get(), first.Get());
  // The typed name is still there: "Other" would have left 5 characters.
  EXPECT_EQ(user_.TextOf("FileNameEdit").size(), 55u);

  user_.Click("NegativeButton");
  user_.WaitUntilGone("WhiteboardSaveImageDialog");
  // The toolbar still answers, and a new dialog starts afresh.
  user_.Click("saveButton");
  EXPECT_EQ(toolbar_->actions.Last(tb::Action::kItem),
            Variant::Object({{tb::kId, static_cast<int>(Item::kSave)}}));
  AskToSave();
  EXPECT_EQ(user_.TextOf("FileNameEdit"), L"Board");
}

// From the keyboard: the dialog opens with the keyboard in its first field, Enter saves what was
// typed, and Escape closes without saving.
TEST_F(SaveImgDialogTest, OpensInItsFirstFieldAndTakesEnterAndEscape) {
  shell_.desktop_folder = L"C:\\Desktop";
  AskToSave();
  EXPECT_TRUE(user_.WaitUntil([this] { return user_.Find<IHVFrame>("FileNameEdit")->HasFocus(); }));
  // Selects the suggested name, so that the typing replaces it instead of adding to it.
  user_.Press({VK_CONTROL, 'A'});
  user_.Type(L"Plan\n");
  user_.WaitUntilGone("WhiteboardSaveImageDialog");
  EXPECT_EQ(toolbar_->actions.Last(tb::Action::kSave), Saved("C:\\Desktop\\Plan.png"));

  AskToSave();
  user_.Press(VK_ESCAPE);
  user_.WaitUntilGone("WhiteboardSaveImageDialog");
  // The one save is that of Enter before; Escape added none.
  EXPECT_EQ(toolbar_->actions.Count(tb::Action::kSave), 1);
}

}  // namespace
