// Checks the worked example of "Adding a screen" in docs/architecture.md: its contract, view and
// route are the files beside this one, with a recording model in place of the demo's.
#include "notes_view.h"

#include <gmock/gmock.h>

#include "hv/factory.h"
#include "pages/controller_manager.h"
#include "support/gui/driver.h"
#include "support/gui/test_window.h"
#include "support/pages/recording_pages.h"
#include "support/runtime/recording_runtime.h"
#include "ui/controller/route_tables.h"

namespace {

using namespace contract::notes;
using framework::Variant;

// As resources/skins/notes/NotesDialog.xml would have it, with the texts written out in place of
// the ids of resources/strings/notes.xml.
constexpr char kSkin[] = R"(<skin>
  <window name="NotesDialog" style="dialog" size="400 240" layout="column">
    <row style="title-bar">
      <text style="window-title" text="Notes"/>
      <system-buttons/>
    </row>
    <column style="page" gap="16">
      <edit name="noteEdit" width="fill" height="fill" multi-line="true"/>
      <row style="dialog-buttons">
        <button name="cancelButton" style="secondary-button dialog-button" text="Cancel" cancel="true"/>
        <button name="saveButton" style="primary-button dialog-button" text="Save" default="true"/>
      </row>
    </column>
  </window>
</skin>)";

class NotesDialogTest : public testing::Test {
 protected:
  NotesDialogTest() {
    hv::AddSkinSource(L"platformxtml:NotesDialog.xml", kSkin);
    RegisterMainRoutes();
    model_->Publish(Property::kText, "Agenda");
  }

  // As the owner's view would ask for the dialog.
  void OpenOverOwner() {
    user_.Start([this] {
      CallPage(contract::page::kNotes, contract::command::kShow,
               Variant::Object({{contract::param::kParentFrame, owner_.get()}}));
    });
    user_.WaitUntilShown("NotesDialog");
  }

  HWND Dialog() {
    return QueryPage(contract::page::kNotes, contract::query::kWindow).AsPtr<IHVWin>()->GetHwnd();
  }

  test::RecordingPages pages_;  // Stops the routing when the test ends.
  test::RecordingAppRuntime runtime_;
  const std::shared_ptr<test::RecordingViewModel> model_ = runtime_.Model(kModelId);
  test::TestWindow owner_{R"(<window name="Owner" size="600 400"/>)"};
  test::Driver user_;
};

TEST_F(NotesDialogTest, IsModalOverItsOwnerAndSavesWhatTheUserWrote) {
  OpenOverOwner();
  EXPECT_EQ(user_.TextOf("noteEdit"), L"Agenda");
  EXPECT_EQ(GetWindow(Dialog(), GW_OWNER), owner_->GetHwnd());
  EXPECT_TRUE(user_.IsInModalLoop());
  EXPECT_FALSE(IsWindowEnabled(owner_->GetHwnd()));

  user_.Fill("noteEdit", L"Agenda, then questions");
  user_.Click("saveButton");
  user_.WaitUntilGone("NotesDialog");
  EXPECT_EQ(model_->actions.Last(Action::kSave),
            Variant::Object({{kText, "Agenda, then questions"}}));
  EXPECT_TRUE(IsWindowEnabled(owner_->GetHwnd()));
  EXPECT_FALSE(user_.IsInModalLoop());
  // The route has let go of the dialog, and the dialog of its model.
  EXPECT_TRUE(QueryPage(contract::page::kNotes, contract::query::kWindow).IsNull());
  EXPECT_TRUE(model_->released());
}

TEST_F(NotesDialogTest, CancelEscapeAndTheCloseButtonTellTheModelNothing) {
  OpenOverOwner();
  user_.Click("cancelButton");
  user_.WaitUntilGone("NotesDialog");

  OpenOverOwner();
  user_.Press(VK_ESCAPE);
  user_.WaitUntilGone("NotesDialog");

  OpenOverOwner();
  user_.Click("closebutton");
  user_.WaitUntilGone("NotesDialog");
  EXPECT_EQ(model_->actions.Count(Action::kSave), 0);
  EXPECT_TRUE(IsWindowEnabled(owner_->GetHwnd()));
}

}  // namespace
