#include "ui/schedule/form/schedule_meeting_view.h"

#include <gmock/gmock.h>

#include "contract/channels.h"
#include "contract/pages.h"
#include "contract/router.h"
#include "contract/schedule_search.h"
#include "schedule_form/form_driving.h"
#include "schedule_form/schedule_form_fixture.h"
#include "schedule_form_core/section_stand_ins.h"
#include "support/gui/test_window.h"
#include "ui/controller/route_tables.h"
#include "uikit/helper/hv_helper_func.h"

namespace {

using namespace contract::schedule_form;
using framework::Variant;
using test::Sent;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class ScheduleMeetingViewTest : private test::SectionStandIns, public test::ScheduleFormTest {
 protected:
  explicit ScheduleMeetingViewTest(int modify_from = 1) : ScheduleFormTest(modify_from) {
    model()->actions.Take();
  }

  // The time section enables the button once the times are valid.
  void EnableScheduleButton() {
    hv::helper::SetChildEnabled(form_->form_frame(), L"ScheduleButton", true);
  }

  bool IsChecked(const char* name) { return user_.Find<IHVCheckButton>(name)->IsChecked(); }

  // The form is taller than its window: the driver clicks only what is in view.
  void ClickInForm(const char* name) {
    test::ScrollFormTo(user_, user_.Find(name));
    user_.Click(name);
  }

  // The request of the last click of the Schedule button.
  Variant Submit(Action expected = Action::kSchedule) {
    EnableScheduleButton();
    model()->actions.Take();
    user_.Click("ScheduleButton");
    return model()->actions.Last(expected);
  }

  // Who may join, as the request says it where the model offers the three-way choice.
  int32_t SentMembership() {
    model()->Publish(Property::kMembership, true);
    return Submit().GetInt32(kLoginUsersOnly, -1);
  }

  static Variant Meeting() {
    return Variant::Object({{kMeetingId, int64_t{77}},
                            {kMeetingCode, "731540826"},
                            {kMeetingUrl, "https://meet.example/j/731540826"},
                            {kNeedAuth, false},
                            {kHostUid, "host-1"},
                            {kBeginTime, int64_t{1'800'000'000}},
                            {kEndTime, int64_t{1'800'003'600}},
                            {kSubject, "Design review"},
                            {kLocation, "Room 4"},
                            {kPassword, "2468"},
                            {kMuteOnJoin, true},
                            {kWatermark, true},
                            {kUploadPermission, false},
                            {kMeetingLock, true},
                            {kInviteList, Variant::Array()}});
  }
};

TEST_F(ScheduleMeetingViewTest, ShowingDecidesBetweenANewMeetingAndAModification) {
  struct Case {
    const char* name;
    Variant params;
    std::vector<Action> sent;
    bool modify_mode;
  };
  const Variant id_only = Variant::Object({{kMeetingId, int64_t{77}}});
  const Case cases[] = {
      {"none", Variant(), {}, false},
      {"an invite list goes alone",
       Variant::Object({{kInviteListArray, Variant::Array()}, {kMeetingId, int64_t{77}}}),
       {Action::kInviteList},
       false},
      {"a meeting id", id_only, {Action::kOpenMeeting}, true},
      {"a subject without id fills the form and leaves modify mode",
       Variant::Object({{kSubject, "Design review"}}),
       {Action::kMeetingTimes},
       false},
      {"a modify scene from home is not passed on",
       Variant::Object({{kMeetingId, int64_t{77}}, {kModifyScene, 1}}),
       {Action::kOpenMeeting},
       true},
  };
  for (const Case& c : cases) {
    ShowForm(c.params);
    std::vector<Action> sent;
    for (const auto& action : model()->actions.Take())
      sent.push_back(static_cast<Action>(action.id));
    EXPECT_EQ(sent, c.sent) << c.name;
    EXPECT_EQ(form_->modify_mode(), c.modify_mode) << c.name;
  }

  // With a subject the model gets the whole item, wrapped.
  ShowForm(Meeting());
  EXPECT_EQ(model()->actions.Last(Action::kOpenMeeting),
            Variant::Object({{kMeetingItem, Meeting()}}));
  // An invite list leaves the mode as it was.
  ShowForm(Variant::Object({{kInviteListArray, Variant::Array()}}));
  EXPECT_TRUE(form_->modify_mode());
  // The window's hide leaves it.
  form_->SendViewEventTo(form_.get(), ScheduleMeetingView::Event::kHide);
  EXPECT_FALSE(form_->modify_mode());
  // A new meeting starts with its subject.
  user_.Click("LocationEdit");
  EXPECT_FALSE(user_.Find("SubjectEdit")->HasFocus());
  ShowForm();
  EXPECT_TRUE(user_.Find("SubjectEdit")->HasFocus());
}

class ScheduleMeetingViewFromCardTest : public ScheduleMeetingViewTest {
 protected:
  ScheduleMeetingViewFromCardTest() : ScheduleMeetingViewTest(/*modify_from=*/3) {}
};

TEST_F(ScheduleMeetingViewFromCardTest, AModifySceneFromACardIsPassedOn) {
  const Variant params = Variant::Object({{kMeetingId, int64_t{77}}, {kModifyScene, 1}});
  ShowForm(params);
  EXPECT_THAT(model()->actions.Take(),
              ElementsAre(Sent(Action::kModifyScene, params), Sent(Action::kOpenMeeting, params)));
}

TEST_F(ScheduleMeetingViewTest, TheUiDataGivesTheTextsAndTheOptionsFirstValues) {
  model()->Publish(Property::kUiData, Variant::Object({{kTextSubject, "Subject"},
                                                       {kTextLocation, "Location"},
                                                       {kTextPasswordSwitch, "Meeting password"},
                                                       {kSubjectHint, "Enter a subject"},
                                                       {kOpenPassword, true},
                                                       {kTextPassword, "135790"},
                                                       {kAllowWaitingRoom, true},
                                                       {kInternalMeetingVisible, false},
                                                       {kMembershipType, 2},
                                                       {kLoginUserOnlyVisible, false}}));
  EXPECT_EQ(user_.TextOf("SubjectTitleStatic"), L"Subject");
  EXPECT_EQ(user_.TextOf("LocationTitleStatic"), L"Location");
  EXPECT_EQ(user_.TextOf("PasswordButton"), L"Meeting password");
  EXPECT_TRUE(IsChecked("PasswordButton"));
  EXPECT_EQ(user_.TextOf("PasswordEdit"), L"135790");
  EXPECT_EQ(Submit().GetStr(kPassword), "135790");
  EXPECT_TRUE(IsChecked("allowAutoEnterWaitingRoomBtn"));
  EXPECT_FALSE(IsChecked("allowEnterBeforeHost"));
  EXPECT_FALSE(user_.IsShown("InternalMeetingPanel"));
  EXPECT_FALSE(user_.IsShown("loginUserOnlyBtn"));
  EXPECT_TRUE(IsChecked("EnterpriseRadioButton"));
  EXPECT_EQ(SentMembership(), 2);

  // A choice that no radio has, and a closed password, change nothing.
  model()->Publish(Property::kUiData,
                   Variant::Object({{kMembershipType, 3}, {kOpenPassword, false}}));
  EXPECT_TRUE(IsChecked("EnterpriseRadioButton"));
  EXPECT_EQ(SentMembership(), 2);
  EXPECT_TRUE(IsChecked("PasswordButton"));
  EXPECT_EQ(Submit().GetStr(kPassword), "135790");

  model()->Publish(Property::kScheduleButtonText, "Schedule");
  EXPECT_EQ(user_.TextOf("ScheduleButton"), L"Schedule");
}

TEST_F(ScheduleMeetingViewTest, TheMembershipRadiosKeepOneChoice) {
  for (const char* click : {"OnlyLoginRadioButton", "EnterpriseRadioButton",
                            "EnterpriseRadioButton", "allMemberRadioButton"}) {
    ClickInForm(click);
    int checked = 0;
    for (const char* radio :
         {"allMemberRadioButton", "OnlyLoginRadioButton", "EnterpriseRadioButton"}) {
      checked += IsChecked(radio) ? 1 : 0;
    }
    EXPECT_EQ(checked, 1) << click;
    EXPECT_TRUE(IsChecked(click));
  }

  // Where the model offers the choice, which shows two of them, the request carries the one
  // checked.
  model()->Publish(Property::kMembership, true);
  struct Case {
    const char* click;
    int type;
  };
  for (const Case& c : {Case{"EnterpriseRadioButton", 2}, Case{"allMemberRadioButton", 0}}) {
    ClickInForm(c.click);
    EXPECT_EQ(SentMembership(), c.type) << c.click;
  }
}

TEST_F(ScheduleMeetingViewTest, AModificationShowsWhoMayJoinWhereTheModelOffersTheChoice) {
  model()->Publish(Property::kMembership, true);
  ShowForm(Meeting().Set(kLoginUsersOnly, 2));
  EXPECT_TRUE(IsChecked("EnterpriseRadioButton"));
  EXPECT_FALSE(IsChecked("allMemberRadioButton"));
  EXPECT_EQ(Submit(Action::kModify).GetInt32(kLoginUsersOnly, -1), 2);
}

TEST_F(ScheduleMeetingViewTest, TheRequestCarriesTheParamsAndTheSwitchesAsTheyAreNow) {
  model()->Publish(Property::kMaxSubjectLength, int64_t{64});
  user_.Fill("SubjectEdit", L"Design review");
  model()->Publish(Property::kTimeLimits, Variant::Object({{kBeginTime, uint64_t{1'800'000'000}},
                                                           {kEndTime, uint64_t{1'800'003'600}}}));
  ClickInForm("muteBtn");
  ClickInForm("SimultaneousBtn");
  model()->Publish(Property::kCalendarRequest, Variant::Object({{"calendar_type", 2}}));
  const Variant request = Submit();

  EXPECT_EQ(request.GetStr(kSubject), "Design review");
  EXPECT_EQ(request[kBeginTime], Variant(uint64_t{1'800'000'000}));
  EXPECT_TRUE(request.GetBool(kMuteOnJoin));
  EXPECT_TRUE(request.GetBool(kSiEnable));
  EXPECT_TRUE(request.GetBool(kUploadPermission));  // Checked at activation.
  EXPECT_EQ(request[kLoginUsersOnly], Variant(0));
  EXPECT_EQ(request.GetStr(kHostAppId).size(), 10u);
  EXPECT_EQ(request.GetStr(kHostUid), "");
  EXPECT_FALSE(request.GetBool(kMeetingLock));
  EXPECT_EQ(request[kSiMemberList], Variant::Array());
  EXPECT_FALSE(request.Has(kMeetingId));
  // Outlook is not installed here: the other calendar, with what the model gave for it.
  EXPECT_EQ(model()->actions.Last(Action::kCalendarApp), Variant::Object({{"calendar_type", 2}}));

  // Each member box is told, and sends its own completion.
  for (const auto& box : runtime_.Models(contract::schedule_search::kModelId)) {
    EXPECT_EQ(box->actions.Count(contract::schedule_search::Action::kComplete), 1);
  }
}

TEST_F(ScheduleMeetingViewTest, APrefilledMeetingIsModifiedWithItsIdentityAndNoPasswordInTheLog) {
  model()->Publish(Property::kUiData, Variant::Object({{kSupportWatermarkType, true}}));
  // The opener's item, without members, fills the form but leaves the boxes waiting.
  Variant opener = Meeting();
  opener.Remove(kInviteList);
  ShowForm(opener);
  model()->Publish(Property::kMeetingInfo, Meeting());

  EXPECT_EQ(user_.TextOf("SubjectEdit"), L"Design review");
  EXPECT_EQ(user_.TextOf("LocationEdit"), L"Room 4");
  EXPECT_TRUE(IsChecked("PasswordButton"));
  EXPECT_TRUE(IsChecked("muteBtn"));
  EXPECT_FALSE(IsChecked("DocumentUpdateBtn"));
  EXPECT_TRUE(user_.IsShown("ScheduleWaterMarkBtn"));
  EXPECT_EQ(model()->actions.Last(Action::kActivated), Meeting());
  EXPECT_THAT(model()->actions.Take(),
              Contains(Sent(Action::kMeetingTimes,
                            Variant::Object({{kBeginTime, uint64_t{1'800'000'000}},
                                             {kEndTime, uint64_t{1'800'003'600}}}))));

  // The boxes hear of the meeting once, however often it comes.
  model()->Publish(Property::kMeetingInfo, Meeting());
  for (const auto& box : runtime_.Models(contract::schedule_search::kModelId)) {
    EXPECT_EQ(box->actions.Count(contract::schedule_search::Action::kModify), 1);
  }

  runtime_.TakeLog();
  const Variant request = Submit(Action::kModify);
  EXPECT_EQ(request.GetInt64(kMeetingId), 77);
  EXPECT_EQ(request.GetStr(kMeetingCode), "731540826");
  EXPECT_EQ(request.GetStr(kHostUid), "host-1");
  EXPECT_TRUE(request.GetBool(kMeetingLock));
  EXPECT_EQ(model()->actions.Count(Action::kSchedule), 0);
  const auto log = runtime_.TakeLog();
  EXPECT_THAT(log, Contains(HasSubstr("kActionModify")));
  for (const std::string& line : log) EXPECT_THAT(line, Not(HasSubstr("2468")));
}

TEST_F(ScheduleMeetingViewTest, WithoutTheMeetingsDataAModificationIsNotSent) {
  ShowForm(Variant::Object({{kMeetingId, int64_t{77}}}));
  EnableScheduleButton();
  model()->actions.Take();
  user_.Click("ScheduleButton");
  EXPECT_EQ(model()->actions.Count(Action::kCalendarApp), 1);
  EXPECT_EQ(model()->actions.Count(Action::kModify), 0);
  EXPECT_EQ(model()->actions.Count(Action::kSchedule), 0);
}

TEST_F(ScheduleMeetingViewTest, ARunningRequestBlocksInputAndARefusalKeepsIt) {
  // Until the model gives the subject's limit, every typed subject is refused.
  model()->Publish(Property::kMaxSubjectLength, int64_t{64});
  user_.Fill("SubjectEdit", L"Design review");
  EnableScheduleButton();
  model()->EnterState(State::kLoading);
  EXPECT_FALSE(user_.Find("ScheduleButton")->IsEnabled());
  EXPECT_TRUE(user_.IsShown("waitingFrame"));
  test::ScrollFormTo(user_, user_.Find("muteBtn"));
  user_.Click("muteBtn", 1);
  EXPECT_FALSE(IsChecked("muteBtn"));

  model()->EnterState(State::kFailed,
                      Variant::Object({{kErrorMessage, "The subject is too long."}}));
  user_.WaitForText("ToastContent/Content", L"The subject is too long.");
  EXPECT_TRUE(user_.Find("ScheduleButton")->IsEnabled());
  EXPECT_FALSE(user_.IsShown("waitingFrame"));
  EXPECT_EQ(user_.TextOf("SubjectEdit"), L"Design review");
  user_.Click("muteBtn");
  EXPECT_TRUE(IsChecked("muteBtn"));
}

TEST_F(ScheduleMeetingViewTest, ArrowKeysStepTheTimeEditsUnlessASuggestionListIsShown) {
  // What reaches an edit after the form has seen it.
  struct Reached {
    std::vector<UINT> keys;
  };
  std::map<std::string, Reached> reached;
  CHVMessageListenerHelper<ScheduleMeetingViewTest> listeners{this};
  for (const char* name : {"StartHourEdit", "SubjectEdit"}) {
    listeners.AddListener(user_.Find(name), [&reached, name](hv::Message& message) {
      if (message.id == hv::MessageId::kKeyDown) reached[name].keys.push_back(message.key);
    });
  }
  user_.Click("StartHourEdit");
  user_.Press(VK_UP);
  user_.Press(VK_DOWN);
  user_.Click("SubjectEdit");
  user_.Press(VK_UP);
  EXPECT_THAT(reached["StartHourEdit"].keys, ElementsAre(VK_UP, VK_DOWN));
  EXPECT_THAT(reached["SubjectEdit"].keys, IsEmpty());
}

TEST_F(ScheduleMeetingViewTest, OnlyAnOutlookCalendarShareGoesToTheWindow) {
  const auto share = [](const char* app) {
    return Variant::Object(
        {{kCalendarAppNameKey, app},
         {kShareToCalendar, Variant::Object({{kSubject, "Design review"}})},
         {kShareToEmail, Variant::Object({{kToRecipients, Variant::Array({"ada@example.com"})},
                                          {kMessage, "Join us"}})}});
  };
  model()->Publish(Property::kCalendarShare, share("Other"));
  EXPECT_THAT(window_view_->events.Take(), IsEmpty());
  model()->Publish(Property::kCalendarShare, share(kOutlook));
  EXPECT_THAT(
      window_view_->events.Take(),
      ElementsAre(Sent(ScheduleMeetingView::WindowEvent::kCalendarShare,
                       Variant::Object({{kSubject, "Design review"},
                                        {kToRecipients, Variant::Array({"ada@example.com"})},
                                        {kMessage, "Join us"}}))));

  form_->SendViewEventTo(form_.get(), ScheduleMeetingView::Event::kCalendarDone);
  EXPECT_EQ(model()->actions.Last(Action::kCalendarShared),
            Variant::Object({{kShareTarget, uint32_t{0}}}));
}

}  // namespace

namespace {

namespace page = contract::page;
namespace router = contract::router;

class ScheduleMeetingViewRoutingTest : public ScheduleMeetingViewTest {
 protected:
  ScheduleMeetingViewRoutingTest() {
    pages_.Add(page::kMain);
    pages_.Add(page::kScheduleInvite);
    pages_.AnswerQuery(page::kMain, contract::query::kWindow, Variant(home_.get()));
    RegisterMainRoutes();
  }

  void Route(std::string_view scheme, int64_t flag, Variant params) {
    runtime_.Channel(contract::Channel::kRouter)
        .Emit(router::Event::kPage, Variant::Object({{router::kContext, form_->view_context()},
                                                     {router::kScheme, scheme},
                                                     {router::kActionFlag, flag},
                                                     {router::kParam, std::move(params)}}));
  }

  test::TestWindow home_{R"(<window name="Home" size="400 300"/>)"};
};

// The form's window closes as the invite card opens, and would take a card that it owned with it.
TEST_F(ScheduleMeetingViewRoutingTest, TheInviteCardOpensUnderHomeAndTheWindowCloses) {
  pages_.Take();
  Route(page::kScheduleInvite, 0,
        Variant::Object({{kMeetingItem, Variant::Object({{kMeetingId, int64_t{77}}})},
                         {kShareTitle, "Invitation"}}));
  EXPECT_THAT(pages_.Take(),
              Contains(test::RecordingPages::Command(page::kScheduleInvite, "show")));
  const Variant params = pages_.LastParams(page::kScheduleInvite);
  EXPECT_EQ(params.GetInt64(kMeetingId), 77);
  EXPECT_EQ(params.GetStr(kShareViewTitle), "Invitation");
  EXPECT_EQ(params.GetPtr<IHVFrame>(contract::param::kParentFrame),
            static_cast<IHVFrame*>(home_.get()));
  EXPECT_THAT(window_view_->events.Take(),
              ElementsAre(Sent(ScheduleMeetingView::WindowEvent::kClose)));
}

}  // namespace
