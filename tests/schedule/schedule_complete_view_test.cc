/*
 * Tests the schedule card against a recording model, a recording parent and recorded pages, with
 * the real skin in a test window. A test pushes data in with Publish for single properties and
 * EnterState for whole updates, then reads the controls through the driver. In the other
 * direction, clicks come out as actions on the model, events on the parent or commands to pages.
 * Take empties such a record as it returns it, so tests call it before a step to leave out what
 * earlier steps caused. The last tests compare the card's layout at the scale they find and at 150
 * %.
 */
#include "ui/schedule/cards/schedule_complete_view.h"

#include <gmock/gmock.h>

#include "contract/documents.h"
#include "contract/pages.h"
#include "contract/schedule.h"
#include "contract/schedule_search.h"
#include "hv/dpi.h"
#include "support/gui/driver.h"
#include "support/gui/test_window.h"
#include "support/pages/recording_pages.h"
#include "support/recording_parent.h"
#include "support/runtime/recording_runtime.h"
#include "ui/document/document_controller.h"
#include "uikit/control/ov_list_view.h"

namespace {

using namespace contract::schedule_complete;
namespace page = contract::page;
using framework::Variant;
using test::Sent;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// The button part of a meeting item. The flags say what is hidden, so false means that a button is
// offered. The texts are given even for hidden buttons, so a button that is missing from the card
// is missing because of its flag.
Variant Buttons(bool modify_hidden, bool phone_hidden, bool cancel_hidden) {
  return Variant::Object({{kModifyHidden, modify_hidden},
                          {kModifyText, "Modify"},
                          {kJoinByPhoneHidden, phone_hidden},
                          {kJoinByPhoneText, "Join by phone"},
                          {kCancelHidden, cancel_hidden},
                          {kCancelText, "Cancel meeting"},
                          {kJoinText, "Join"},
                          {kJoinEnabled, true},
                          {kInviteText, "Invite"},
                          {kMoreText, "More"}});
}

// A whole meeting item, built on top of the given buttons. By default all three optional buttons
// are offered. It has no location and no invitee text, which lets tests see the fallbacks, and its
// two passwords differ so that each can be told apart on the card and searched for in the log.
Variant Meeting(Variant buttons = Buttons(false, false, false)) {
  Variant item = std::move(buttons);
  item.Set(kMeetingId, int64_t{42})
      .Set(kSubject, "Quarterly planning")
      .Set(kFormattedCode, "731 540 826")
      .Set(kPassword, "2468")
      .Set(kPstnPassword, "135790")
      .Set(kStartTime, "10:00")
      .Set(kEndTime, "11:00")
      .Set(kDuration, "1 h")
      .Set(kStateText, "Not started")
      .Set(kStateTextColor, "#FF801A")
      .Set(kPstnNumbers,
           Variant::Array({Variant::Object({{kPhoneNumberDisplay, "+1 202 555 0100"}}),
                           Variant::Object({{kPhoneNumberDisplay, "+1 202 555 0101"}}),
                           Variant::Object({{kPhoneNumberDisplay, "+1 202 555 0102"}})}));
  return item;
}

// Holds one card, wired to the recorders, that is initialised but not yet shown. Fill shows it
// when needed, while a test of the showing itself sends the event on its own.
class ScheduleCompleteViewTest : public testing::Test {
 protected:
  ScheduleCompleteViewTest() {
    view_ = MakeView<ScheduleCompleteView>(runtime_.GetViewModel(framework::Id(kModelId)));
    view_->Init(window_view_, host_.get());
    // These sections depend on a property of their own besides the meeting item, so they are
    // switched on here for tests to read their texts. The hosts and the Lattix rows are left to
    // the test that needs them.
    for (const Property shown :
         {Property::kInviteesShown, Property::kDialInShown, Property::kLocationShown,
          Property::kPasswordShown, Property::kPhonePasswordShown}) {
      model()->Publish(shown, true);
    }
  }

  // Shows the card without a meeting item and drops the actions that this causes, so that a test
  // sees just those of its own steps.
  void ShowCard() {
    view_->SendViewEventTo(view_.get(), ScheduleCompleteView::Event::kShow,
                           Variant::Object({{kFromWhere, kFromHomeList}}));
    model()->actions.Take();
  }

  test::RecordingRuntime::ModelPtr model() { return runtime_.Model(kModelId); }

  // Delivers an item as the model would. The first call also shows the card and so empties the
  // recorded actions; later calls leave them alone, which is why tests take the actions again
  // before the clicks they check.
  void Fill(const Variant& item) {
    if (!user_.IsShown("scheduleCompleteView")) ShowCard();
    model()->EnterState(State::kUpdate, Variant::Object({{kAction, 1}, {kMeetingItem, item}}));
  }

  // Holds a reference to each row of the dial-in panel as it is now. An update replaces the rows,
  // so a list taken before a Fill no longer matches the card after it.
  std::vector<hv::Ref<IHVFrame>> DialInRows() {
    std::vector<hv::Ref<IHVFrame>> rows;
    for (const auto& row : user_.Find("PstnNumberPanel")->GetChildren())
      rows.emplace_back(row.Get());
    return rows;
  }

  test::RecordingAppRuntime runtime_;
  test::RecordingPages pages_{
      {page::kPstnNumbers, page::kInMeeting, page::kIdentityVerification, page::kSchedule}};
  test::TestWindow host_{R"(
      <window name="Host" size="520 640" layout="column">
        <use skin="ScheduleComplete.xml|scheduleCompleteView"/>
      </window>)"};
  // Stands in for the schedule window.
  std::shared_ptr<test::RecordingParent> window_view_ = std::make_shared<test::RecordingParent>();
  // Declared after the runtime, the host window and the parent that it is given, so it is
  // destroyed before them.
  ViewHolder<ScheduleCompleteView> view_;
  test::Driver user_;
};

TEST_F(ScheduleCompleteViewTest, ShowingHandsTheItemOverFirstAndAnUpdateFillsTheCard) {
  const Variant params = Variant::Object({{kFromWhere, kFromHomeList}, {kMeetingItem, Meeting()}});
  EXPECT_TRUE(view_->SendViewEventTo(view_.get(), ScheduleCompleteView::Event::kShow, params));
  // The model gets the item by itself first and the full parameters second, so it already knows
  // the meeting when it handles the show action.
  EXPECT_THAT(model()->actions.Take(),
              ElementsAre(Sent(Action::kMeetingItem, Meeting()), Sent(Action::kShow, params)));
  EXPECT_TRUE(user_.IsShown("scheduleCompleteView"));

  Fill(Meeting());
  EXPECT_EQ(user_.TextOf("normalMeetingInfo/Subject"), L"Quarterly planning");
  EXPECT_EQ(user_.TextOf("normalMeetingInfo/MeetingCode"), L"731 540 826");
  // The item's "#FF801A" has no alpha; the card adds a full one, which gives 0xFFFF801A.
  EXPECT_EQ(user_.Find<IHVStatic>("normalMeetingInfo/MeetingStateStatic")->GetTextColor(),
            0xFFFF801Au);
  // The item has neither a location nor invitees. Both lines say so in place of standing empty,
  // and with no list to unfold the toggle is hidden.
  EXPECT_EQ(user_.TextOf("Location"), L"None");
  EXPECT_EQ(user_.TextOf("InviteMemberStatic"), L"None");
  EXPECT_FALSE(user_.IsShown("ToggleAllMemberButton"));

  // The first number keeps the skin's margin; the others stand apart from the one above.
  const auto rows = DialInRows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0]->GetMargin().top, 0);
  EXPECT_EQ(rows[2]->GetMargin().top, hv::dpi::Scale(16));

  // A second update replaces the rows, and empty passwords have their fallbacks.
  Variant again = Meeting();
  again.Set(kPstnNumbers, Variant::Array({Variant::Object({{kPhoneNumberDisplay, "+86 10 5555"}})}))
      .Set(kPassword, "")
      .Set(kPstnPassword, "")
      .Set(kTextNone, "No password");
  Fill(again);
  // One row and not four: the three from the first update are gone. The fallbacks differ as well,
  // for the meeting password does not use the item's kTextNone and the phone password does.
  ASSERT_EQ(DialInRows().size(), 1u);
  EXPECT_EQ(user_.TextOf("MeetingPassword"), L"None");
  EXPECT_EQ(user_.TextOf("MeetingPstnPassword"), L"No password");
}

// The folding is all or nothing. With {true, false, false}, for instance, Modify is hidden, the
// other two stand on the card directly and there is no More button.
TEST_F(ScheduleCompleteViewTest, MoreHoldsModifyDialInAndCancelOnlyWhenAllThreeAreOffered) {
  struct Case {
    bool modify_hidden, phone_hidden, cancel_hidden;
    bool more_shown;
  };
  for (const Case& c : {Case{false, false, false, true}, Case{true, false, false, false},
                        Case{false, true, false, false}, Case{false, false, true, false}}) {
    // The same card goes through all four cases, so each update has to undo the layout of the one
    // before.
    Fill(Meeting(Buttons(c.modify_hidden, c.phone_hidden, c.cancel_hidden)));
    EXPECT_EQ(user_.IsShown("MoreOptButton"), c.more_shown);
    EXPECT_EQ(user_.IsShown("ModifyButton"), !c.more_shown && !c.modify_hidden);
    EXPECT_EQ(user_.IsShown("PstnJoinButton"), !c.more_shown && !c.phone_hidden);
    EXPECT_EQ(user_.IsShown("CancelButton"), !c.more_shown && !c.cancel_hidden);
  }

  Fill(Meeting());
  // Clicking More replaces it with the three buttons it held.
  user_.Click("MoreOptButton");
  EXPECT_FALSE(user_.IsShown("MoreOptButton"));
  for (const char* name : {"ModifyButton", "PstnJoinButton", "CancelButton"})
    EXPECT_TRUE(user_.IsShown(name)) << name;
  // The next update folds them again.
  Fill(Meeting());
  EXPECT_TRUE(user_.IsShown("MoreOptButton"));
  EXPECT_FALSE(user_.IsShown("ModifyButton"));
}

TEST_F(ScheduleCompleteViewTest, TheButtonsActOnTheMeetingAndItsPasswordsStayOutOfTheLog) {
  Fill(Meeting());
  model()->actions.Take();
  // Empties the log after the fill, so the lines read at the end are those of the clicks below.
  runtime_.TakeLog();
  user_.Click("JoinButton");
  // Modify, dial-in and Cancel are folded under More for this item, so More has to be clicked
  // before them.
  user_.Click("MoreOptButton");
  user_.Click("ModifyButton");
  user_.Click("PstnJoinButton");
  user_.Click("CancelButton");

  const auto actions = model()->actions.Take();
  ASSERT_EQ(actions.size(), 4u);
  // Joining sends the meeting's password along with a nickname. The item holds no nickname, so the
  // test asks only that there is one.
  EXPECT_EQ(actions[0].id, static_cast<int>(Action::kJoin));
  EXPECT_FALSE(actions[0].argument.GetStr(kNickname).empty());
  EXPECT_EQ(actions[0].argument.GetStr(kPassword), "2468");
  EXPECT_EQ(actions[1], Sent(Action::kModify));
  EXPECT_EQ(actions[2], Sent(Action::kJoinByPhone));
  // Cancelling names the meeting by its id, as a 64-bit integer; Modify and dial-in send no
  // argument.
  EXPECT_EQ(actions[3], Sent(Action::kCancel, int64_t{42}));
  const auto events = window_view_->events.Take();
  // The clicks together tell the parent window one thing, with the meeting's data as its argument.
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].id, 1);
  EXPECT_EQ(events[0].argument.GetStr(kSubject), "Quarterly planning");

  // The join action above does carry "2468", so logging an action with its whole argument would
  // fail here.
  for (const std::string& line : runtime_.TakeLog()) {
    EXPECT_THAT(line, Not(HasSubstr("2468")));
    EXPECT_THAT(line, Not(HasSubstr("135790")));
  }
}

// An update is handled by its kAction: some answers open a page or inform the window, while others
// refresh the card. The steps build on each other, as the dial-in page opened first is the one
// that the later update closes.
TEST_F(ScheduleCompleteViewTest, TheModelsAnswersOpenPagesCloseTheWindowOrToast) {
  Fill(Meeting());
  pages_.Take();

  model()->EnterState(State::kUpdate, Variant::Object({{kAction, Answer::kJoinByPhone}}));
  // This link is not that of a page recorded below: the expected commands go straight from the
  // dial-in numbers to the meeting page.
  model()->EnterState(State::kUpdate, Variant::Object({{kAction, Answer::kJoin},
                                                       {kSchemeUrl, "orvane://page/join"}}));
  model()->EnterState(State::kUpdate, Variant::Object({{kAction, Answer::kJoin},
                                                       {kSchemeUrl, page::kInMeeting},
                                                       {kJoinFrom, int64_t{7}}}));
  using Command = test::RecordingPages::Command;
  EXPECT_THAT(pages_.Take(),
              ElementsAre(Command(page::kPstnNumbers, "show"), Command(page::kInMeeting, "show")));
  // The card adds where the call came from and the subject, which it keeps from its last fill, as
  // the answer holds neither. The kJoinFrom value is passed on unchanged.
  const Variant joined = pages_.LastParams(page::kInMeeting);
  EXPECT_EQ(joined.GetStr(kFromWhere), page::kSchedule);
  EXPECT_EQ(joined.GetInt64(kJoinFrom), 7);
  EXPECT_EQ(joined.GetStr(kSubject), "Quarterly planning");

  // Any other update closes the dial-in numbers and refreshes the card.
  Variant renamed = Meeting();
  renamed.Set(kSubject, "Renamed");
  Fill(renamed);
  EXPECT_THAT(pages_.Take(), ElementsAre(Command(page::kPstnNumbers, "close")));
  EXPECT_EQ(user_.TextOf("normalMeetingInfo/Subject"), L"Renamed");

  model()->EnterState(State::kUpdate, Variant::Object({{kAction, Answer::kCancelled}}));
  model()->EnterState(State::kClose, Variant::Object());
  const auto events = window_view_->events.Take();
  // The cancelled answer and the close state both send event 3, the first with the meeting and the
  // second without an argument. The subject is "Renamed" though the answer has no item, so the
  // card uses the latest item it was filled with.
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].id, 3);
  EXPECT_EQ(events[0].argument.GetStr(kSubject), "Renamed");
  EXPECT_EQ(events[1], Sent(framework::Id(3)));

  // An error without a message gets the card's own text; one with a message shows that message
  // instead. The waits are needed because a toast may appear after EnterState returns.
  model()->EnterState(State::kError, Variant::Object({{kAction, Answer::kCancelled}}));
  user_.WaitForText("ToastContentExt/ContentExt", L"Check your network and try again.");
  model()->EnterState(
      State::kError, Variant::Object({{kAction, Answer::kCancelled}, {kErrorMessage, "Too late"}}));
  user_.WaitForText("ToastContentExt/ContentExt", L"Too late");
}

// Follows what is folded through clicks, an update of the same meeting and a change to another
// one. The labels come from two places: the interpreters' button takes its titles from the item,
// the invitees' toggle takes them from the kLabels property.
TEST_F(ScheduleCompleteViewTest, InterpretersAndFullListsUnfoldOnRequest) {
  model()->Publish(Property::kLabels,
                   Variant::Object({{kLabelFold, "Fold"}, {kLabelUnfold, "Unfold"}}));
  model()->Publish(Property::kInviteesShown, true);
  Variant item = Meeting();
  item.Set(kInviteListText, "Priya Raman; Daniel Okafor")
      .Set(kSiEnable, true)
      .Set(kIsCreator, true)
      .Set(kSiExpandTitle, "Show interpreters")
      .Set(kSiCollapseTitle, "Hide interpreters")
      .Set(kSiMemberList,
           Variant::Array({Variant::Object(
               {{kPhoneArea, "1"},
                {kPhoneNo, "2025550140"},
                {kLanguageList, Variant::Array({Variant::Object({{kName, "English"}})})}})}));
  Fill(item);
  // The section itself is there, but its list starts folded.
  EXPECT_TRUE(user_.IsShown("SimFrame"));
  EXPECT_FALSE(user_.IsShown("SimListPanel"));
  EXPECT_EQ(user_.TextOf("ExpandBtn"), L"Show interpreters");

  user_.Click("ExpandBtn");
  EXPECT_TRUE(user_.IsShown("SimListPanel"));
  EXPECT_EQ(user_.TextOf("ExpandBtn"), L"Hide interpreters");
  // The number is put together from its parts, as a plus sign, the area "1", a space and the
  // number. With a single language the left field is filled and the right one stays empty.
  EXPECT_EQ(user_.TextOf("SiPhoneStatic"), L"+1 2025550140");
  EXPECT_EQ(user_.TextOf("LeftLangStatic"), L"English");
  EXPECT_EQ(user_.TextOf("RightLangStatic"), L"");
  // The button keeps its text over an update.
  Fill(item);
  EXPECT_EQ(user_.TextOf("ExpandBtn"), L"Hide interpreters");
  EXPECT_TRUE(user_.IsShown("SimListPanel"));
  // Another meeting's card opens folded.
  Fill(Variant(item).Set(kMeetingId, int64_t{43}));
  EXPECT_EQ(user_.TextOf("ExpandBtn"), L"Show interpreters");
  EXPECT_FALSE(user_.IsShown("SimListPanel"));

  user_.Click("ToggleAllMemberButton");
  EXPECT_TRUE(user_.IsShown("InviteFullMemberFrame"));
  EXPECT_EQ(user_.TextOf("ToggleAllMemberButton"), L"Fold");
  EXPECT_EQ(user_.TextOf("InviteFullMemberList"), L"Priya Raman; Daniel Okafor");
  user_.Click("ToggleAllMemberButton");
  EXPECT_FALSE(user_.IsShown("InviteFullMemberFrame"));
  EXPECT_EQ(user_.TextOf("ToggleAllMemberButton"), L"Unfold");
}

// Each of the three frames follows its own property. A property with its visibility flag set fills
// and shows the frame, and one with the flag false hides it even when it has no other field.
TEST_F(ScheduleCompleteViewTest, PayTipsMemberLimitAndVoteShowWhatTheModelOffers) {
  Fill(Meeting());
  model()->Publish(Property::kPayTips,
                   Variant::Object({{kVisibility, true},
                                    {kDesc, "Meetings end after 40 minutes"},
                                    {kChangePlanText, "Upgrade"},
                                    {kDescMore, "Pro meetings last 24 hours"}}));
  model()->Publish(Property::kMemberLimit, Variant::Object({{kVisibility, true},
                                                            {kMemberLimitDesc, "Up to 100"},
                                                            {kCapacityCardDesc, "Use a card"}}));
  model()->Publish(Property::kVote, Variant::Object({{kShowVoteEntry, true},
                                                     {kVoteMessage, "2 votes"},
                                                     {kVoteLimitFreeIcon, true},
                                                     {kLimitFreeTips, "Free now"}}));
  EXPECT_EQ(user_.TextOf("PayTipsStatic"), L"Meetings end after 40 minutes");
  EXPECT_EQ(user_.TextOf("MemberLimitCard"), L"Use a card");
  EXPECT_EQ(user_.TextOf("ReviewVoteInfo"), L"2 votes");
  EXPECT_EQ(user_.TextOf("VoteFrame/limitText"), L"Free now");

  model()->actions.Take();
  user_.Click("PayTipsButton");
  user_.Hover("PayTipsIcon");
  user_.WaitForText("TipsBubbleUp/Content", L"Pro meetings last 24 hours");
  // The tip is a window that appears over the card. It must leave the host in the foreground, or a
  // mere hover would take the keyboard from the user.
  EXPECT_EQ(GetForegroundWindow(), host_.get()->GetHwnd()) << "The tip took the activation";
  // Both steps are reported to the model in order, the click with its origin and then the hover.
  EXPECT_THAT(model()->actions.Take(),
              ElementsAre(Sent(Action::kPayTips, Variant::Object({{kFrom, 1}})),
                          Sent(Action::kPayTipsHovered)));
  // The bubble has to be gone before the frames are hidden below, since its icon is in one of
  // them.
  user_.MoveAway();
  user_.WaitUntilGone("TipsBubbleUp");

  model()->Publish(Property::kPayTips, Variant::Object({{kVisibility, false}}));
  model()->Publish(Property::kMemberLimit, Variant::Object({{kVisibility, false}}));
  model()->Publish(Property::kVote, Variant::Object({{kShowVoteEntry, false}}));
  for (const char* name : {"PayTipsFrame", "MemberLimitFrame", "VoteFrame"})
    EXPECT_FALSE(user_.IsShown(name)) << name;
}

TEST_F(ScheduleCompleteViewTest, AnOutlookEntryGoesToTheWindowWithItsRecipients) {
  Fill(Meeting());
  // Builds the same entry for any calendar type, so the two publications below differ in nothing
  // but the type.
  const auto share = [](CalendarType type) {
    return Variant::Object(
        {{kCalendarType, static_cast<uint32_t>(type)},
         {kShareToCalendar, Variant::Object({{kSubject, "Quarterly planning"}})},
         {kShareToEmail,
          Variant::Object({{kToRecipients, Variant::Array({"mei@harborline.example"})},
                           {kMessage, "Join us"}})}});
  };
  model()->Publish(Property::kShareToCalendar, share(CalendarType::kOther));
  // Another calendar type sends the window nothing. It is published first, so the single event
  // found later can come only from the Outlook one.
  EXPECT_TRUE(window_view_->events.Take().empty());
  model()->Publish(Property::kShareToCalendar, share(CalendarType::kOutlook));
  const auto events = window_view_->events.Take();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].id, 5);
  // The event merges two objects of the property: the subject comes from the calendar part, the
  // message and the recipients from the e-mail part.
  EXPECT_EQ(events[0].argument.GetStr(kSubject), "Quarterly planning");
  EXPECT_EQ(events[0].argument.GetStr(kMessage), "Join us");
  EXPECT_EQ(events[0].argument[kToRecipients].AsArray().size(), 1u);

  model()->actions.Take();
  // The way back: once the window reports that the appointment is made, the card passes this on to
  // the model.
  view_->SendViewEventTo(view_.get(), ScheduleCompleteView::Event::kAppointmentMade);
  EXPECT_THAT(model()->actions.Take(), ElementsAre(Sent(Action::kAppointmentMade)));
}

TEST_F(ScheduleCompleteViewTest, ACancelledCalendarDialogGoesAtOnceAndAnUpdateClosesIt) {
  Fill(Meeting());
  model()->actions.Take();
  model()->Publish(Property::kShowCalendarDialog, Variant::Object());
  user_.WaitUntilShown("SelectCalendarTypeAlertDialog");
  user_.Click("NegativeButton");
  user_.WaitUntilGone("SelectCalendarTypeAlertDialog");
  // Cancelling closes the dialog without choosing, so the model must not hear of a calendar.
  EXPECT_EQ(model()->actions.Count(framework::Id(Action::kCalendarChosen)), 0);

  model()->Publish(Property::kShowCalendarDialog, Variant::Object());
  user_.WaitUntilShown("SelectCalendarTypeAlertDialog");
  // Here nobody clicks; the update alone has to close the open dialog.
  Fill(Meeting());
  user_.WaitUntilGone("SelectCalendarTypeAlertDialog");
}

TEST_F(ScheduleCompleteViewTest, TheDocumentsPageCoversTheScheduleWindow) {
  Fill(Meeting());
  model()->Publish(Property::kDocumentsShown, true);
  // The text has a property of its own, separate from the one that shows the button. The join
  // action checked below also carries it.
  model()->Publish(Property::kDocumentsText, "3 documents");
  EXPECT_EQ(user_.TextOf("ReviewDocumentBtn"), L"3 documents");
  model()->actions.Take();
  user_.Click("ReviewDocumentBtn");
  user_.Click("JoinButton");
  const auto actions = model()->actions.Take();
  ASSERT_EQ(actions.size(), 2u);
  EXPECT_EQ(actions[0], Sent(Action::kReviewDocuments));
  EXPECT_EQ(actions[1].argument.GetStr(kDocText), "3 documents");

  // Drops the page commands made so far, so that just the one caused by opening the documents is
  // compared.
  pages_.Take();
  model()->Publish(Property::kOpenDocuments,
                   Variant::Object({{contract::documents::kListUrl, "about:blank"}}));
  using Command = test::RecordingPages::Command;
  // The schedule window is made modal with true while the list is open, and the list itself comes
  // from the document controller, not from a recorded page.
  EXPECT_THAT(pages_.Take(), ElementsAre(Command(page::kSchedule, contract::schedule::kDoModal)));
  EXPECT_EQ(pages_.LastParams(page::kSchedule), true);
  // The card's list is for reading: it offers no choice of editable documents.
  const auto list = DocumentController::GetInstance().FindView(contract::documents::kListWindow);
  ASSERT_NE(list, nullptr);
  const hv::Ref<IHVFrame> select = FindChildFrame(list->root_frame(), L"selectEditableBtn");
  // The button must exist and be hidden. Without this check a renamed control would end in a null
  // dereference on the next line.
  ASSERT_TRUE(select);
  EXPECT_TRUE(select->IsHidden());
  // The controller is a single instance that outlives the test, so the list is closed here and
  // does not stay open for later tests.
  DocumentController::GetInstance().CloseAllViews();
}

// The people picked in Lattix: four avatars at most, the text for the rest from the fifth on, and
// the buttons that ask for the whole list.
TEST_F(ScheduleCompleteViewTest, LattixAvatarRowsAndTheirButtons) {
  Fill(Meeting());
  model()->Publish(Property::kHostsShown, true);
  model()->Publish(Property::kLattixInviteesShown, true);
  model()->Publish(Property::kLattixHostsShown, true);
  model()->Publish(Property::kLattixInviteesMore, "+2");
  const auto people = [](int count) {
    auto list = Variant::Array();
    for (int index = 0; index < count; ++index) {
      list.Append(
          Variant::Object({{contract::schedule_search::kNickname, "P" + std::to_string(index)}}));
    }
    return list;
  };
  // Counts the avatars that the list inside the frame really shows. A frame without children has
  // no list and counts as 0. Looking at eight places, more than the six people used below, would
  // also find a row that shows too many.
  const auto shown_avatars = [this](const wchar_t* list_frame) {
    int shown = 0;
    const auto children = user_.Find(list_frame)->GetChildren();
    const hv::Ref<IOVListView> view =
        children.empty() ? nullptr : ATL::QueryAs<IOVListView>(children[0].Get());
    for (int index = 0; view && index < 8; ++index) shown += view->GetVisibleItem(index) != nullptr;
    return shown;
  };
  struct Case {
    int count;
    bool more_shown;
    int shown;
  };
  // Four is the edge: four people fill the row with no mark, and with six the row stays at four
  // and the mark appears. Invitees and hosts get the same lists and must behave alike.
  for (const Case c : {Case{2, false, 2}, Case{4, false, 4}, Case{6, true, 4}}) {
    model()->Publish(Property::kLattixInvitees,
                     Variant::Object({{kInviteListArray, people(c.count)}}));
    model()->Publish(Property::kLattixHosts,
                     Variant::Object({{kAppointedHostList, people(c.count)}}));
    // The rows are built in pending work, so they are counted only once that is done.
    user_.RunUntilIdle();
    EXPECT_EQ(user_.IsShown("HasMore"), c.more_shown) << c.count;
    EXPECT_EQ(user_.IsShown("HostHasMore"), c.more_shown) << c.count;
    EXPECT_EQ(shown_avatars(L"ExternalUserListFrame"), c.shown) << c.count;
    EXPECT_EQ(shown_avatars(L"HostExternalUserListFrame"), c.shown) << c.count;
  }
  // The text is the model's, published once before the loop; the card shows it as it is and does
  // not work out 6 - 4 itself.
  EXPECT_EQ(user_.TextOf("HasMore"), L"+2");

  model()->actions.Take();
  user_.Click("editInviteExternalUserButton");
  user_.Click("HosteditInviteExternalUserButton");
  // Both buttons send the same action, and kUserType tells the lists apart: 2 for the invitees and
  // 1 for the hosts.
  EXPECT_THAT(model()->actions.Take(),
              ElementsAre(Sent(Action::kEditInvitees, Variant::Object({{kUserType, 2}})),
                          Sent(Action::kEditInvitees, Variant::Object({{kUserType, 1}}))));
}

}  // namespace

namespace {

// The details scroll in what the card leaves above its buttons, with 32 device pixels to spare
// at any scale, whatever the card holds: five invitees show four avatars and a more mark, and the
// buttons may stand apart.
void ExpectTheDetailsScrollAboveTheButtons(test::RecordingViewModel& model, test::Driver& user,
                                           const std::function<void(const Variant&)>& fill) {
  Variant five = Variant::Array();
  for (const char* name : {"Ada", "Grace", "Alan", "Edsger", "Barbara"}) {
    five.Append(Variant::Object({{kNickname, name}}));
  }
  // The rows cover a card without invitees, one with five and the More button, and one with five
  // where Modify is hidden, so that the other two buttons stand on their own.
  const struct {
    const char* invitees;
    Variant buttons;
  } kCases[] = {
      {"", Buttons(false, false, false)},
      {"Ada, Grace, Alan, Edsger, Barbara", Buttons(false, false, false)},
      {"Ada, Grace, Alan, Edsger, Barbara", Buttons(true, false, false)},
  };
  for (const auto& [invitees, buttons] : kCases) {
    // An empty string has the terminator as its first character, so *invitees is false for it and
    // the avatar list is published empty as well. Text and avatars thus agree in every row.
    model.Publish(Property::kLattixInvitees,
                  Variant::Object({{kInviteListArray, *invitees ? five : Variant::Array()}}));
    fill(Meeting(buttons).Set(kInviteListText, invitees));
    user.RunUntilIdle();
    // Lives to the end of the loop's body, so all the sizes read below are in device pixels. The
    // 32 in the sum is not scaled, so mixing in scaled sizes would break the comparison at 150 %.
    const CDPIScaleIgnoreHelper device_pixels;
    const RECT card = user.Find("scheduleCompleteView")->GetRect();
    const hv::Ref<IHVFrame> panel = user.Find("ButtonPanel");
    const hv::Insets margin = panel->GetMargin();
    const RECT panel_box = panel->GetRect();
    const RECT scroll = user.Find("ScheduleCompleteScroll")->GetRect();
    // The scroll area gets what the buttons and their margins leave, less the 32. A card 640 high
    // with a panel of 60 and margins of 10 above and below would give 640 - 10 - 10 - 60 - 32 =
    // 528.
    EXPECT_EQ(hv::Height(scroll),
              hv::Height(card) - margin.top - margin.bottom - hv::Height(panel_box) - 32)
        << "at " << hv::dpi::GetDPIScale() << " with invitees \"" << invitees << "\"";
  }
}

TEST_F(ScheduleCompleteViewTest, TheDetailsScrollInTheCardAboveItsButtonsWithRoomToSpare) {
  // Fill is a member of the fixture, which the free function cannot reach, so it is passed in as a
  // callback.
  ExpectTheDetailsScrollAboveTheButtons(*model(), user_,
                                        [this](const Variant& item) { Fill(item); });
}

// The card of a screen at 150 %.
class ScaleOf150 {
 protected:
  // The scale is global, so the destructor puts the former one back for the tests that follow.
  ScaleOf150() { hv::dpi::SetDPIScale(1.5); }
  ~ScaleOf150() { hv::dpi::SetDPIScale(original_); }

 private:
  // Initialised before the constructor's body runs, so it holds the scale from before the change
  // to 1.5.
  const float original_ = hv::dpi::GetDPIScale();
};

// The order of the bases matters. ScaleOf150 is built first, so the window and the view are
// created at 150 %, and it is destroyed last, after both are gone.
class ScaledScheduleCompleteViewTest : private ScaleOf150, public ScheduleCompleteViewTest {};

TEST_F(ScaledScheduleCompleteViewTest, TheDetailsScrollInTheCardAboveItsButtonsWithRoomToSpare) {
  ExpectTheDetailsScrollAboveTheButtons(*model(), user_,
                                        [this](const Variant& item) { Fill(item); });
}

}  // namespace
