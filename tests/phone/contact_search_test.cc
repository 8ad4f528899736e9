/*
 * Tests the search for a contact's number: two text helpers, the search window against a recording
 * model, and the demo's model without a window. The edit's text goes to the model as a search key,
 * results come back as rows, and Enter or a click confirms a row by its index. The model then
 * answers with a finished choice, which the view hands to its host as it closes, or with several
 * numbers for a dialog. Opening the window already sends searches, so tests that compare actions
 * take those away first or count them in.
 */
#include <gmock/gmock.h>

#include "phone/popup_host.h"
#include "support/demo/demo_world.h"
#include "support/demo/model_probe.h"
#include "ui/inmeeting/pstn/pstn_member_search_item.h"
#include "ui/inmeeting/pstn/pstn_member_search_item_dialog.h"
#include "ui/inmeeting/pstn/pstn_member_search_view.h"

namespace {

using namespace contract::contact_search;
using framework::Variant;
using test::Sent;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kEdit[] = "MemberSearchEdit";
constexpr char kWindow[] = "PstnMemberSearchWnd";

TEST(ContactSearchTextTest, DepartmentsAndTips) {
  // 36 units are the longest text kept whole. With 37 the first 17 and the last 17 stay around
  // four dots, which makes 38.
  const std::wstring thirty_six(36, L'd');
  const std::wstring thirty_seven =
      L"abcdefghijklmnopq" + std::wstring(3, L'-') + L"rstuvwxyz01234567";
  EXPECT_EQ(ShortenDepartment(thirty_six), thirty_six);
  EXPECT_EQ(ShortenDepartment(thirty_seven), L"abcdefghijklmnopq....rstuvwxyz01234567");
  // A character of two units at either cut is left out whole rather than halved.
  const std::wstring pair = L"\U0001F600";
  // The first cut falls after 17 units, in the middle of the pair, so the head ends at p with 16.
  // The tail of 17, nine letters, the pair and six digits, starts on a whole character and stays
  // complete.
  EXPECT_EQ(ShortenDepartment(L"abcdefghijklmnop" + pair + std::wstring(10, L'-') + L"rstuvwxyz" +
                              pair + L"234567"),
            L"abcdefghijklmnop....rstuvwxyz" + pair + L"234567");
  // Here the tail is hit: 17 units from the end is the second half of the pair, so the tail begins
  // at t with 16.
  EXPECT_EQ(ShortenDepartment(L"abcdefghijklmnopq" + std::wstring(10, L'-') + L"r" + pair +
                              L"tuvwxyz012345678"),
            L"abcdefghijklmnopq....tuvwxyz012345678");
  // What was typed goes between the quotes; a text without them gets it in front, with no space
  // added.
  EXPECT_EQ(NoMatchTip(L"No contact matches \"\"", L"ada"), L"No contact matches \"ada\"");
  EXPECT_EQ(NoMatchTip(L"nothing for", L"ada"), L"adanothing for");
}

Variant Contacts(std::initializer_list<const char*> names) {
  auto rows = Variant::Array();
  for (const char* name : names)
    rows.Append(Variant::Object({{kNickname, name}, {kDepartment, "Design"}}));
  return rows;
}

class ContactSearchTest : public PopupHostTest {
 protected:
  void Open() {
    view_ = MakeView<PstnMemberSearchView>(model_);
    view_->Init(host_.shared(), host_->root_frame());
    view_->Show();
    user_.WaitUntilShown(kWindow);
  }

  // Takes the whole record and returns the search keys alone, so a bare call also serves to
  // discard what came before.
  std::vector<Variant> Keys() {
    std::vector<Variant> keys;
    for (const Sent& sent : model_->actions.Take()) {
      if (sent.id == static_cast<int>(Action::kSearch)) keys.push_back(sent.argument[kQueryKey]);
    }
    return keys;
  }

  std::wstring PictureShown() {
    const auto picture = FindChild<IHVImage>(view_->root_frame(), L"SearchBackground");
    return picture->IsVisible() ? picture->GetImagePath() : L"";
  }

  test::RecordingAppRuntime runtime_;
  const std::shared_ptr<test::RecordingViewModel> model_ = runtime_.Model(kModelId);
  ViewHolder<PstnMemberSearchView> view_;
};

TEST_F(ContactSearchTest, EveryChangeSearchesAndSoDoesEnteringTheEmptyEdit) {
  Open();
  user_.Type(L"ab");
  user_.Press(VK_BACK);
  user_.Press(VK_BACK);
  // Opening searches, and so does the focus that the edit then takes.
  EXPECT_THAT(Keys(), ElementsAre("", "", "a", "ab", "a", ""));

  const auto leave_and_come_back = [this] {
    user_.Find("closebutton")->SetFocus();
    user_.Click(kEdit);
  };
  leave_and_come_back();
  EXPECT_THAT(Keys(), ElementsAre(""));
  user_.Type(L"x");
  // Drops the search for x. Coming back to an edit that holds text then searches nothing, unlike
  // the return to the empty one above.
  Keys();
  leave_and_come_back();
  EXPECT_THAT(Keys(), IsEmpty());
}

TEST_F(ContactSearchTest, NothingFoundShowsAPictureAndSaysWhatWasTyped) {
  model_->Publish(Property::kSearchTip, "Your contacts have no numbers");
  Open();
  // Nothing is typed yet, so the model's own tip is shown; after "zed" a different picture comes
  // with a tip built around that text.
  model_->Publish(Property::kResults, Variant::Array());
  EXPECT_THAT(PictureShown(), testing::EndsWith(L"image_errorcase_nocontact.png"));
  EXPECT_EQ(user_.TextOf("SearchTip"), L"Your contacts have no numbers");

  user_.Type(L"zed");
  model_->Publish(Property::kResults, Variant::Array());
  EXPECT_THAT(PictureShown(), testing::EndsWith(L"image_errorcase_none.png"));
  EXPECT_EQ(user_.TextOf("SearchTip"), L"No contact matches \"zed\"");

  model_->Publish(Property::kResults, Contacts({"Ada"}));
  EXPECT_EQ(PictureShown(), L"");
  model_->Publish(Property::kResults, Variant("no list"));
  EXPECT_TRUE(user_.IsShown(test::Text(L"Ada")));
}

TEST_F(ContactSearchTest, TheKeysMoveTheHighlightWithinTheRowsAndEnterConfirmsIt) {
  Open();
  model_->Publish(Property::kResults, Contacts({"Ada", "Grace", "Edsger"}));
  model_->actions.Take();
  const auto chose = [](int index) { return Sent(Action::kChoose, index); };
  user_.Press(VK_RETURN);
  // Up from the first row stays there, so Enter sends 0. Three times Down then goes 1, 2, 2 and
  // stops at the last row. The Enter before any highlight sent -1.
  for (const UINT key : {VK_DOWN, VK_UP, VK_RETURN}) user_.Press(key);
  for (const UINT key : {VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN}) user_.Press(key);
  EXPECT_THAT(model_->actions.Take(), ElementsAre(chose(-1), chose(0), chose(2)));

  // A new list has no highlight.
  model_->Publish(Property::kResults, Contacts({"Ada", "Grace"}));
  user_.Press(VK_RETURN);
  EXPECT_THAT(model_->actions.Take(), ElementsAre(chose(-1)));
  EXPECT_EQ(user_.TextOf(kEdit), L"");
}

TEST_F(ContactSearchTest, ThePointerHighlightsTheRowThatItEntersAndAClickConfirmsIt) {
  Open();
  model_->Publish(Property::kResults, Contacts({"Ada", "Grace", "Edsger"}));
  model_->actions.Take();
  user_.Hover(test::Text(L"Ada"));
  user_.Hover(test::Text(L"Grace"));
  // The keyboard confirms the highlight that the pointer left on Grace, row 1; the hovering itself
  // sends nothing.
  user_.Press(VK_RETURN);
  user_.Click(test::Text(L"Edsger"));
  EXPECT_THAT(model_->actions.Take(),
              ElementsAre(Sent(Action::kChoose, 1), Sent(Action::kChoose, 2)));
}

TEST_F(ContactSearchTest, TwoNumbersAreChosenInADialogAndTheChoiceEndsTheSearch) {
  Open();
  model_->SendCommand(Property::kNumberChoice, Variant::Array({"8021", "+1 2025550147"}));
  user_.WaitUntilShown("PstnMemberSearchListItemSelectDialog");
  user_.Click("PhoneNumber");
  EXPECT_EQ(model_->actions.Last(Action::kChooseNumber), 1);

  const auto record = Variant::Object({{kShowName, "Ada"}, {kPhoneNumber, "2025550147"}});
  model_->SendCommand(Property::kChosen, record);
  EXPECT_THAT(
      host_->events.Take(),
      ElementsAre(Sent(framework::Id(PstnMemberSearchView::Event::kNumberSelected), record)));
  user_.WaitUntilGone(kWindow);
  EXPECT_FALSE(view_.HasFrame());
}

TEST_F(ContactSearchTest, AViewThatIsGoneBeforeItsCloseComesIsLeftAlone) {
  Open();
  model_->SendCommand(Property::kChosen, Variant::Object({{kShowName, "Ada"}}));
  // The choice has asked for a close that is still to come when the view goes. Running the queue
  // must then not touch the view; there is no expectation because a crash is what would fail the
  // test.
  view_.Reset();
  user_.RunUntilIdle();
}

// The demo's contacts: a row past those found, or none, chooses nobody; the last row found is a
// contact like the others.
TEST(ContactSearchModel, OnlyARowThatWasFoundChoosesAContact) {
  const test::DemoWorld world;
  const auto search = test::ModelProbe::Attach(
      kModelId, {Property::kResults, Property::kChosen, Property::kNumberChoice});
  // A chosen contact is answered either at once or with a choice of numbers, so the sum counts
  // both.
  const auto answers = [&] {
    return search->properties.Count(Property::kChosen) +
           search->properties.Count(Property::kNumberChoice);
  };
  search->SendAction(Action::kSearch, Variant::Object({{kQueryKey, "a"}}));
  const int found = static_cast<int>(search->properties.Last(Property::kResults).size());
  ASSERT_GT(found, 1);
  // With 5 found, the rows 5, 6 and -1 choose nobody, and row 4 is the last that does. The window
  // sends -1 when no row is highlighted.
  for (const int row : {found, found + 1, -1}) search->SendAction(Action::kChoose, row);
  EXPECT_EQ(answers(), 0);
  search->SendAction(Action::kChoose, found - 1);
  EXPECT_EQ(answers(), 1);
}

class ContactSearchGallery : public PopupHostTest {
 protected:
  test::DemoWorld world_;
};

TEST_F(ContactSearchGallery, TheDemoContacts) {
  const ViewHolder<PstnMemberSearchView> view =
      MakeView<PstnMemberSearchView>(orvane::GetAppViewModel(kModelId));
  view->Init(host_.shared(), host_->root_frame());
  view->Show();
  user_.WaitUntilShown(kWindow);
  // Gives the picture a highlighted row, since a new list starts without one.
  user_.Press(VK_DOWN);
  user_.Shoot("pstn_contact_search");
  user_.Type(L"zed");
  user_.Shoot("pstn_contact_search_none");
}

}  // namespace
