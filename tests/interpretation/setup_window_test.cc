/*
 * Drives the interpretation setup window from the page command that opens it to the entries it
 * sends. The setup model supplies the rows, the errors and the closing state and records start,
 * update and stop. The member search models are answered from the fixture's roster, and the
 * language list models get three languages as they are created. Tests act through the driver, find
 * fields by name inside a row, and compare what the models recorded. Reading the member checks
 * also clears them, so several tests first discard those caused by focus moving about.
 */
#include <gmock/gmock.h>

#include "contract/avatar_preview.h"
#include "contract/pages.h"
#include "contract/theme.h"
#include "hv/dpi.h"
#include "hv/drawing.h"
#include "hv/theme.h"
#include "interpretation/language.h"
#include "pages/controller_manager.h"
#include "support/gui/driver.h"
#include "support/gui/test_window.h"
#include "support/pages/recording_pages.h"
#include "support/runtime/recording_runtime.h"
#include "ui/controller/route_tables.h"
#include "ui/inmeeting/simultaneous/simultaneous_view.h"
#include "uikit/control/ov_list_view.h"
#include "uikit/helper/hv_helper_func.h"

namespace {

using namespace contract::interpretation;
using framework::Variant;
using test::Language;
using test::Sent;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kWindow[] = "SimultaneousWnd";

// Roster members, the user info of entries and the user info of checks share this shape, so they
// can be compared as whole values.
Variant Member(std::string_view name, std::string_view id) {
  return Variant::Object({{kNickname, name}, {kAppUid, id}});
}

// The order of the two languages matters: the first fills the From field and the second the To
// field. A non-empty last argument marks somebody who is not in the meeting, who alone is not
// enough to enable the start button.
Variant Entry(std::string_view name, std::string_view id, std::string_view not_in_meeting = "") {
  return Variant::Object(
      {{kType, kTypeMember},
       {kUserInfo, Member(name, id)},
       {kEnable, true},
       {kNotInMeetingTitle, not_in_meeting},
       {kLanguageList, Variant::Array({Language(1, "English"), Language(2, "Chinese")})}});
}

Variant ManageData(Status status, Variant entries = Variant::Array()) {
  return Variant::Object({{kStatus, status}, {kMemberList, std::move(entries)}});
}

class SetupWindowTest : public testing::Test {
 protected:
  SetupWindowTest() {
    // Open reaches the window by its page, so the routes have to be registered before the first
    // test calls it. The handlers below must likewise be in place before the window makes its
    // pop-ups, because they run when a model is created.
    RegisterMainRoutes();
    // Each pop-up that the window makes has a model of its own.
    runtime_.WhenCreated(kLanguageListModelId, [](test::RecordingViewModel& model) {
      model.Publish(
          LanguageListProperty::kLanguageList,
          Variant::Array({Language(1, "English"), Language(2, "Chinese"), Language(3, "French")}));
    });
    runtime_.WhenCreated(kMemberQueryModelId, [this](test::RecordingViewModel& model) {
      model.WhenAction(MemberQueryAction::kInput, [this, &model](Variant& query) {
        auto found = Variant::Array();
        const std::string words = query.GetStr(kWords);
        for (const Variant& member : roster_.AsArray()) {
          // Matches a part of the name, with case. "Mei" finds Mei Lin and Mei Ling, and so does
          // "Mei Lin", which is why an exact lookup needs a test of its own. Empty words find
          // nobody, where find alone would match everybody.
          if (!words.empty() && member.GetStr(kNickname).find(words) != std::string::npos)
            found.Append(member);
        }
        model.Publish(MemberQueryProperty::kMembers, found);
      });
    });
  }

  // What the window's member searches asked to check, oldest first.
  std::vector<Variant> Checks() {
    std::vector<Variant> checks;
    for (const auto& model : runtime_.Models(kMemberQueryModelId)) {
      // Take removes everything a model has recorded, typed input included, although just the
      // checks are returned. A second call gives only what was sent since.
      for (const Sent& sent : model->actions.Take()) {
        if (sent.id == static_cast<int>(MemberQueryAction::kCheckSupport))
          checks.push_back(sent.argument);
      }
    }
    return checks;
  }

  // The data is published before the page is shown, so the window finds its rows when it opens.
  // The default is an empty member list.
  void Open(const Variant& data = ManageData(Status::kNotStarted)) {
    model_->Publish(SetupProperty::kManageData, data);
    CallPage(contract::page::kSimultaneous, contract::command::kShow,
             Variant::Object({{contract::param::kParentFrame, owner_.get()}}));
    user_.WaitUntilShown(kWindow);
  }

  // A snapshot of the row frames from top to bottom. After rows are added, deleted or replaced it
  // has to be taken again.
  std::vector<hv::Ref<IHVFrame>> Rows() {
    std::vector<hv::Ref<IHVFrame>> rows;
    for (const auto& row : user_.Find("List")->GetChildren()) rows.push_back(row.Get());
    return rows;
  }
  // The name may belong to a label or to an edit field. The label is looked for with the optional
  // search, as a miss there is expected.
  std::wstring TextIn(IHVFrame* row, const wchar_t* name) {
    return FindOptionalChild<IHVStatic>(row, name) ? FindChild<IHVStatic>(row, name)->GetText()
                                                   : FindChild<IHVEdit>(row, name)->GetText();
  }
  test::Target In(IHVFrame* row, const wchar_t* name) { return FindChildFrame(row, name); }
  bool Enabled(const char* name) { return user_.Find(name)->IsEnabled(); }
  // Types into the first row's name until the names found show; that row.
  hv::Ref<IHVFrame> SearchInFirstRow(const wchar_t* typed) {
    Open();
    const hv::Ref<IHVFrame> row = Rows()[0];
    user_.Click(In(row, L"SimultaneousEdit"));
    user_.Type(typed);
    user_.WaitUntilShown("SelectTranslatorMenuWnd");
    return row;
  }
  // The entries of the latest start. Reading them does not use them up, so a test can call this
  // several times after one click.
  Variant Started() { return model_->actions.Last(SetupAction::kStart); }

  test::RecordingPages pages_;
  // Declared before model_, which is made from it, since members are initialised in the order of
  // their declaration.
  test::RecordingAppRuntime runtime_;
  const std::shared_ptr<test::RecordingViewModel> model_ = runtime_.Model(kSetupModelId);
  // "Mei Lin" is both a full name and the beginning of another, which tells an exact lookup from a
  // search by part.
  Variant roster_ = Variant::Array(
      {Member("Daniel Okafor", "m2"), Member("Mei Lin", "m3"), Member("Mei Ling", "m4")});
  test::TestWindow owner_{R"(<window name="Owner" size="900 700"/>)"};
  test::Driver user_;
};

TEST_F(SetupWindowTest, AnEmptyListGivesOneRowWithTheFirstLanguageAndTheRowsStopAtSixty) {
  Open(ManageData(Status(3)));
  EXPECT_TRUE(user_.IsShown("StartSim"));
  ASSERT_EQ(Rows().size(), 1u);
  EXPECT_EQ(TextIn(Rows()[0], L"FromLangStatic"), L"English");
  EXPECT_EQ(TextIn(Rows()[0], L"TranslatorTitle"), L"Interpreter 1");

  // The window begins with one row, so 59 clicks make sixty.
  for (int i = 1; i < 60; ++i) user_.Click("AddSimultaneousBtn");
  EXPECT_EQ(Rows().size(), 60u);
  EXPECT_FALSE(Enabled("AddSimultaneousBtn"));
  EXPECT_TRUE(user_.IsShown("MaxTips"));

  // Deleting the sixtieth row brings the button back and hides the notice; the row at index 58 is
  // then the last, Interpreter 59.
  user_.Click(In(Rows()[59], L"DelTranslatorBtn"));
  EXPECT_TRUE(Enabled("AddSimultaneousBtn"));
  EXPECT_FALSE(user_.IsShown("MaxTips"));
  EXPECT_EQ(TextIn(Rows()[58], L"TranslatorTitle"), L"Interpreter 59");
}

TEST_F(SetupWindowTest, EachColumnsHeadingStartsWhereTheFieldsOfItsColumnStart) {
  Open(ManageData(Status::kNotStarted, Variant::Array({Entry("Ada", "a", "Not here")})));
  const hv::Ref<IHVFrame> window = user_.Find<IHVFrame>(kWindow);
  // The headings lie outside the row, so both edges are measured by the same helper against the
  // same window before they are compared.
  const auto left = [&window](IHVFrame* frame) {
    return hv::helper::GetFrameScreenRect(frame, window).left;
  };
  IHVFrame* const row = Rows()[0];
  EXPECT_EQ(left(user_.Find<IHVFrame>("InterpreterColumn")),
            left(FindChildFrame(row, L"SimultaneousEdit")));
  EXPECT_EQ(left(user_.Find<IHVFrame>("FromColumn")), left(FindChildFrame(row, L"FromLangBtn")));
  EXPECT_EQ(left(user_.Find<IHVFrame>("ToColumn")), left(FindChildFrame(row, L"ToLangBtn")));
  const auto right = [&window](IHVFrame* frame) {
    return hv::helper::GetFrameScreenRect(frame, window).right;
  };
  // The last heading also covers the delete button, so its right edge is compared with that button
  // and not with the language field.
  EXPECT_EQ(right(user_.Find<IHVFrame>("ToColumn")),
            right(FindChildFrame(row, L"DelTranslatorBtn")));
}

TEST_F(SetupWindowTest, DeletingARowRenumbersTheRestAndTheirEntriesGoWithThem) {
  Open(ManageData(Status::kStarted,
                  Variant::Array({Entry("Ada", "a"), Entry("Grace", "g"), Entry("Edsger", "e")})));
  EXPECT_TRUE(user_.IsShown("StopSim"));
  // Grace goes, and Edsger moves from index 2 to 1. His title becomes Interpreter 2, and the entry
  // sent at index 1 must be his and not the one that stood there before.
  user_.Click(In(Rows()[1], L"DelTranslatorBtn"));
  ASSERT_EQ(Rows().size(), 2u);
  EXPECT_EQ(TextIn(Rows()[1], L"TranslatorTitle"), L"Interpreter 2");
  user_.Click("UpdateSim");
  const Variant sent = model_->actions.Last(SetupAction::kUpdate);
  ASSERT_EQ(sent.AsArray().size(), 2u);
  EXPECT_EQ(sent[1][kUserInfo].GetStr(kNickname), "Edsger");
  // Languages are sent with their code and identifier alone. The whole value is compared, so a
  // name left in it would fail.
  EXPECT_EQ(sent[1][kLanguageList],
            Variant::Array({Variant::Object({{kLanguage, "l1"}, {kIdentifier, 1}}),
                            Variant::Object({{kLanguage, "l2"}, {kIdentifier, 2}})}));
  user_.Click("StopSim");
  EXPECT_EQ(model_->actions.Last(SetupAction::kStop), Variant());
}

TEST_F(SetupWindowTest, AMemberIsPickedBySearchAndTheOtherLanguageIsLeftOut) {
  const auto row = SearchInFirstRow(L"Mei");
  EXPECT_TRUE(FindChildFrame(row, L"SimultaneousEdit")->HasFocus());
  user_.Click(test::Text(L"Mei Ling"));
  user_.WaitUntilGone("SelectTranslatorMenuWnd");
  EXPECT_EQ(TextIn(row, L"SimultaneousEdit"), L"Mei Ling");
  // Typing and picking together may ask for just one check, and it carries the member's id as well
  // as the name.
  const std::vector<Variant> checks = Checks();
  ASSERT_EQ(checks.size(), 1u);
  EXPECT_EQ(checks[0][kUserInfo], Member("Mei Ling", "m4"));

  user_.Click(In(row, L"ToLangBtn"));
  user_.WaitUntilShown("SimAreaCodeSelectListWnd");
  EXPECT_TRUE(user_.IsShown(test::Text(L"Chinese")));
  user_.Click(test::Text(L"French"));
  user_.Click("StartSim");
  const Variant entry = Started()[0];
  EXPECT_EQ(entry[kUserInfo], Member("Mei Ling", "m4"));
  EXPECT_TRUE(entry.GetBool(kEnable)) << "a row the host filled in stays the host's to change";
  // Index 1 is the To language, and 3 is the identifier of French.
  EXPECT_EQ(entry[kLanguageList][1].GetInt64(kIdentifier), 3);
}

// The picture of a member found grows under the pointer, as elsewhere in the meeting.
TEST_F(SetupWindowTest, AFoundMembersPictureShowsLargerUnderThePointer) {
  SearchInFirstRow(L"Mei");
  user_.Hover("SelectTranslatorMenuWnd/avatarView");
  // The request need not be out when the pointer arrives, and the preview's model may not exist
  // yet, so the models are listed anew at each try.
  EXPECT_TRUE(user_.WaitUntil([this] {
    for (const auto& model : runtime_.Models(contract::avatar_preview::kModelId)) {
      if (model->actions.Count(contract::avatar_preview::Action::kRequest) > 0) return true;
    }
    return false;
  })) << "the larger picture is asked for";
}

// Down and Up go through the names found while the keyboard stays in the field; Enter chooses.
TEST_F(SetupWindowTest, TheKeysChooseAMemberThatTheSearchFound) {
  const auto row = SearchInFirstRow(L"Mei");
  // The first Down marks Mei Lin, the second Mei Ling, and Up returns to Mei Lin, whom Enter then
  // chooses. The same Enter must not close the setup window.
  user_.Press(VK_DOWN);
  user_.Press(VK_DOWN);
  user_.Press(VK_UP);
  EXPECT_TRUE(FindChildFrame(row, L"SimultaneousEdit")->HasFocus());
  user_.Press(VK_RETURN);
  user_.WaitUntilGone("SelectTranslatorMenuWnd");
  EXPECT_EQ(TextIn(row, L"SimultaneousEdit"), L"Mei Lin");
  ASSERT_EQ(Checks().size(), 1u);
  EXPECT_TRUE(user_.IsShown(kWindow));
}

// Enter before a name is marked leaves the names offered; the mark shows and stops at the last
// name, which Enter then chooses.
TEST_F(SetupWindowTest, TheMarkShowsAndStopsAtTheLastNameFound) {
  const auto row = SearchInFirstRow(L"Mei");
  user_.Press(VK_RETURN);
  EXPECT_TRUE(user_.IsShown("SelectTranslatorMenuWnd"));
  EXPECT_EQ(TextIn(row, L"SimultaneousEdit"), L"Mei");

  const auto list = user_.Find<IOVListView>("SimMemberQueryListView");
  // Gives 0 for a row whose background is not a plain colour or is missing, so 0 stands for a row
  // without the mark.
  const auto fill = [&](int index) {
    const auto drawing =
        ATL::QueryAs<IHVColorDrawing>(list->GetVisibleItem(index)->GetBackground());
    return drawing ? drawing->GetColor() : hv::Color{0};
  };
  user_.Press(VK_DOWN);
  EXPECT_EQ(fill(0), hv::theme::GetColor(contract::theme::kRowHover));
  EXPECT_EQ(fill(1), 0u);
  // "Mei" finds two names. The second Down marks index 1 and the third has nowhere to go, so the
  // mark neither wraps to the top nor disappears.
  user_.Press(VK_DOWN);
  user_.Press(VK_DOWN);
  EXPECT_EQ(fill(1), hv::theme::GetColor(contract::theme::kRowHover));
  user_.Press(VK_RETURN);
  user_.WaitUntilGone("SelectTranslatorMenuWnd");
  EXPECT_EQ(TextIn(row, L"SimultaneousEdit"), L"Mei Ling");
}

// At the foot of the monitor the names found and the languages drop upwards, whole.
TEST_F(SetupWindowTest, TheListsOpenUpwardsWhereThereIsNoRoomBelow) {
  Open();
  RECT area{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
  const auto window = user_.Find<IHVWin>(kWindow);
  const auto row = Rows()[0];
  {
    // Both rectangles are read and the window is moved within the scope of this helper, so the
    // distance and the new position are in the same units.
    const CDPIScaleIgnoreHelper device_pixels;
    const RECT edit = FindChildFrame(row, L"SimultaneousEdit")->GetScreenRect();
    const RECT placed = window->GetScreenRect();
    // Puts the field's lower edge 40 above the end of the work area. If the area ends at 1040 and
    // the field at 500, the window moves down by 500 and the field ends at 1000.
    window->SetPosition({placed.left, placed.top + (area.bottom - 40 - edit.bottom)});
  }
  const auto opens_above = [&](const char* popup, const wchar_t* field) {
    const auto list = user_.Find<IHVWin>(popup);
    // The border is taken off, so it is the visible list that must end at or above the field and
    // begin inside the work area.
    const RECT body = hv::Deflate(list->GetScreenRect(), list->GetBorderInsets());
    return body.bottom <= FindChildFrame(row, field)->GetScreenRect().top && body.top >= area.top;
  };
  user_.Click(In(row, L"SimultaneousEdit"));
  user_.Type(L"Mei");
  user_.WaitUntilShown("SelectTranslatorMenuWnd");
  EXPECT_TRUE(opens_above("SelectTranslatorMenuWnd", L"SimultaneousEdit"));
  user_.Click(In(row, L"ToLangBtn"));
  user_.WaitUntilShown("SimAreaCodeSelectListWnd");
  EXPECT_TRUE(opens_above("SimAreaCodeSelectListWnd", L"ToLangBtn"));
}

TEST_F(SetupWindowTest, ATypedNameIsLookedUpExactlyWhenTheFieldIsLeftAndAtStart) {
  Open();
  user_.Click("AddSimultaneousBtn");
  const auto rows = Rows();
  user_.Click(In(rows[0], L"SimultaneousEdit"));
  // The focus changes so far are let finish and their checks thrown away, so the first check
  // gathered below belongs to the typed name.
  user_.RunUntilIdle();
  Checks();  // Of the empty rows that the focus left.
  user_.Type(L"Mei Lin");
  user_.Press(VK_ESCAPE);  // The search lies over the next row.
  // Moving the focus to the other row is what sets off the lookup of the name typed in the first.
  user_.Click(In(rows[1], L"SimultaneousEdit"));
  std::vector<Variant> checks;
  user_.WaitUntil([&] {
    // Each call empties the record, so the results are gathered outside the loop; otherwise a
    // check found in the last try would be lost.
    for (Variant& check : Checks()) checks.push_back(std::move(check));
    return !checks.empty();
  });
  // Nothing was picked from the list, yet the check has the id m3: the full name decided, although
  // Mei Ling contains it too.
  EXPECT_EQ(checks.at(0)[kUserInfo], Member("Mei Lin", "m3"));

  // Typing in another row searches for that row.
  user_.Type(L"Dan");
  user_.WaitUntilShown(test::Text(L"Daniel Okafor"));
  user_.Click(test::Text(L"Daniel Okafor"));
  EXPECT_EQ(TextIn(rows[1], L"SimultaneousEdit"), L"Daniel Okafor");
  EXPECT_EQ(TextIn(rows[0], L"SimultaneousEdit"), L"Mei Lin");

  user_.Click(In(rows[0], L"SimultaneousEdit"));
  user_.Type(L"x");
  user_.Click("StartSim");
  // The added letter makes a name that nobody has, so the entry holds the bare name and the id
  // found earlier is gone.
  EXPECT_EQ(Started()[0][kUserInfo], Variant::Object({{kNickname, "Mei Linx"}}));
  EXPECT_EQ(Started()[1][kUserInfo], Member("Daniel Okafor", "m2"));
}

TEST_F(SetupWindowTest, ErrorsMarkTheRowsThatExistAndTypingMendsThem) {
  Open(ManageData(Status::kNotStarted, Variant::Array({Entry("Ada", "a"), Entry("Grace", "g")})));
  // Three entries for two rows: the third has no row to mark and must neither add one nor upset
  // the others.
  auto failed = Variant::Array({Entry("Ada", "a"), Entry("Grace", "g"), Entry("Extra", "x")});
  failed.MutableArray()[0].Set(kError,
                               Variant::Object({{kErrorCode, 1}, {kErrorMessage, "Ada left"}}));
  // Error codes can combine several fields. Code 1 marks the name, while 6 marks both language
  // buttons and leaves the name as it was. This one comes without a message.
  failed.MutableArray()[1].Set(kError, Variant::Object({{kErrorCode, 6}}));
  failed.MutableArray()[2].Set(kError, Variant::Object({{kErrorCode, 1}, {kErrorMessage, "None"}}));
  model_->SendCommand(SetupProperty::kManageError, Variant::Object({{kMemberList, failed}}));
  const auto rows = Rows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_TRUE(user_.IsShown(test::Text(L"Ada left")));
  EXPECT_THAT(FindChildFrame(rows[0], L"SimultaneousEdit")->GetStyle(),
              testing::HasSubstr(L"danger"));
  EXPECT_THAT(FindChildFrame(rows[1], L"SimultaneousEdit")->GetStyle(),
              testing::Not(testing::HasSubstr(L"danger")));
  EXPECT_THAT(FindChildFrame(rows[1], L"FromLangBtn")->GetStyle(), testing::HasSubstr(L"danger"));
  EXPECT_THAT(FindChildFrame(rows[1], L"ToLangBtn")->GetStyle(), testing::HasSubstr(L"danger"));

  user_.Click("StartSim");
  ASSERT_EQ(Started().AsArray().size(), 2u);
  // An error does not stop the start, and a row that nobody has changed is sent with its error
  // still in it. Typing in the first row removes the message at once and the error from the next
  // start.
  EXPECT_TRUE(Started()[1].Has(kError));
  user_.Click(In(rows[0], L"SimultaneousEdit"));
  user_.Type(L"a");
  EXPECT_FALSE(user_.IsShown(test::Text(L"Ada left")));
  user_.Click("StartSim");
  EXPECT_FALSE(Started()[0].Has(kError));

  // A member check marks only its own row.
  model_->SendCommand(
      SetupProperty::kMemberCheckError,
      Variant::Object({{kRequestId, "no such row"}, {kErrorCode, 1}, {kErrorMessage, "X"}}));
  // The answer is matched to a row by its request id, and this id belongs to none.
  EXPECT_FALSE(user_.IsShown(test::Text(L"X")));
}

// The back end answers every check, and the answer of one that passes has error code 0.
TEST_F(SetupWindowTest, AMemberCheckThatPassesLeavesTheRowUnmarkedAndStartFreeOfErrors) {
  Open();
  user_.Click("AddSimultaneousBtn");
  user_.Click(In(Rows()[0], L"SimultaneousEdit"));
  user_.Type(L"Dan");
  user_.Click(test::Text(L"Daniel Okafor"));
  std::vector<Variant> checks;
  user_.WaitUntil([&] {
    for (Variant& check : Checks()) checks.push_back(std::move(check));
    return !checks.empty();
  });
  // The last check is taken because the empty row that lost the focus may have been checked before
  // it. Its request id is what ties the answer to the row.
  const std::string request = checks.back().GetStr(kRequestId);
  ASSERT_FALSE(request.empty());
  model_->SendCommand(
      SetupProperty::kMemberCheckError,
      Variant::Object({{kRequestId, request}, {kErrorCode, 0}, {kErrorMessage, ""}}));
  // An answer arrives for a check that passed as well, so the code and not the mere arrival has to
  // decide whether the row is marked.
  EXPECT_THAT(FindChildFrame(Rows()[0], L"SimultaneousEdit")->GetStyle(),
              testing::Not(testing::HasSubstr(L"danger")));
  EXPECT_FALSE(user_.IsShown("NicknameErrorStatic"));
  user_.Click("StartSim");
  ASSERT_FALSE(Started().AsArray().empty());
  EXPECT_FALSE(Started()[0].Has(kError));
  EXPECT_EQ(Started()[0][kUserInfo], Member("Daniel Okafor", "m2"));
}

TEST_F(SetupWindowTest, ANewListReplacesTheRowsAndStartNeedsSomebodyInTheMeeting) {
  Open(ManageData(Status::kNotStarted, Variant::Array({Entry("Ada", "a", "Not here")})));
  // The one row is filled in, but its member is not in the meeting, so there is nobody to start
  // with.
  EXPECT_FALSE(Enabled("StartSim"));
  model_->Publish(SetupProperty::kManageData,
                  ManageData(Status::kStarted, Variant::Array({Entry("Grace", "g", "Not here"),
                                                               Entry("Edsger", "e")})));
  ASSERT_EQ(Rows().size(), 2u);
  EXPECT_EQ(TextIn(Rows()[0], L"SimultaneousEdit"), L"Grace");
  // One member in the meeting is enough: Edsger enables the button, and Grace, who is absent, is
  // still sent with him.
  EXPECT_TRUE(Enabled("UpdateSim"));
  user_.Click("UpdateSim");
  EXPECT_EQ(model_->actions.Last(SetupAction::kUpdate).AsArray().size(), 2u);
}

TEST_F(SetupWindowTest, TheModelClosesTheWindowAndAReadOnlyPhoneRowIsGrey) {
  // An entry of the phone type that the host may not change, with one language instead of a pair.
  auto phone = Variant::Object({{kType, kTypePhone},
                                {kPhoneNumber, "2025550147"},
                                {kPhoneArea, "1"},
                                {kEnable, false},
                                {kLanguageList, Variant::Array({Language(1, "English")})}});
  Open(ManageData(Status::kStarted, Variant::Array({phone})));
  const auto row = Rows()[0];
  EXPECT_EQ(TextIn(row, L"PhoneEdit"), L"2025550147");
  // A pair whose other language is not chosen yet shows the one that is.
  EXPECT_EQ(TextIn(row, L"FromLangStatic"), L"English");
  EXPECT_TRUE(user_.IsShown(In(row, L"PhoneEnableFrame")));
  EXPECT_EQ(FindChildFrame(row, L"LeftHistoryBtn")->GetOpacity(), 90);
  // Written as dialled, "+1 2025550147".
  const RECT plus = FindChildFrame(row, L"AreaCodePlus")->GetScreenRect();
  const RECT area = FindChildFrame(row, L"AreaEdit")->GetScreenRect();
  // The plus sign touches the area code, while the number must begin strictly to the right of it.
  EXPECT_EQ(plus.right, area.left);
  EXPECT_GT(FindChildFrame(row, L"PhoneEdit")->GetScreenRect().left, area.right);
  model_->EnterState(SetupState::kClose);
  user_.WaitUntilGone(kWindow);
}

TEST_F(SetupWindowTest, AFieldThatTheClosingWindowTookTheFocusFromChecksNothing) {
  Open();
  user_.Click(In(Rows()[0], L"SimultaneousEdit"));
  // Checks that opening the window and clicking the field may have caused are finished and dropped
  // first, so whatever is found at the end comes from closing.
  user_.RunUntilIdle();
  Checks();
  model_->EnterState(SetupState::kClose);
  user_.WaitUntilGone(kWindow);
  // Work queued by the loss of focus could still run after the window is gone, so it gets its
  // chance before the result is read.
  user_.RunUntilIdle();
  EXPECT_THAT(Checks(), IsEmpty());
}

using SetupWindowGallery = SetupWindowTest;

TEST_F(SetupWindowGallery, TwoInterpretersAndAnError) {
  Open();
  user_.Shoot("interpretation_setup_empty");  // The name field's hint is shown whole.
  user_.Click(In(Rows()[0], L"SimultaneousEdit"));
  user_.Type(L"Mei");
  user_.WaitUntilShown("SelectTranslatorMenuWnd");
  user_.Shoot("interpretation_member_query");
  user_.Click(test::Text(L"Mei Lin"));
  user_.Click(In(Rows()[0], L"ToLangBtn"));
  user_.Click(test::Text(L"Chinese"));
  user_.Click("AddSimultaneousBtn");
  // No click is needed before typing, because the name field of a new row takes the focus.
  user_.Type(L"Nobody");
  user_.Click("StartSim");
  // The entries just sent are used as the failure's list, so the error at index 1 falls on the row
  // of the same index.
  auto failed = Started();
  // The two codes are joined bit by bit, so one error marks both the name and the To language
  // under a single message.
  failed.MutableArray()[1].Set(
      kError, Variant::Object({{kErrorCode, kMemberError | kToLanguageError},
                               {kErrorMessage, "Choose a member of the meeting"}}));
  model_->SendCommand(SetupProperty::kManageError, Variant::Object({{kMemberList, failed}}));
  user_.Shoot("interpretation_setup");
}

}  // namespace
