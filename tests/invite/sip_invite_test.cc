// The SIP tab of the invite window and its room chooser, on recording models.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "contract/invite.h"
#include "contract/pages.h"
#include "hv/button.h"
#include "hv/drawing.h"
#include "hv/edit.h"
#include "hv/text.h"
#include "pages/controller_manager.h"
#include "support/gui/driver.h"
#include "support/gui/test_window.h"
#include "support/runtime/recording_runtime.h"
#include "ui/controller/route_tables.h"

namespace {

namespace page = contract::page;
namespace invite = contract::invite;
namespace sip = contract::sip_invite;
namespace chooser = contract::sip_room_choose;
using framework::Variant;
using test::Sent;
using testing::ElementsAre;
using testing::IsEmpty;

// The fixture opens the invite window on its SIP tab over recording models, and the test plays the
// model's side: it publishes properties, sends commands and enters states, then reads from actions
// what the window reported. actions.Take() hands over what was recorded and empties the record, so
// an expectation covers the time since the last Take.
class SipTab : public testing::Test {
 protected:
  SipTab() {
    // The controller manager is one instance for the whole process, so it is emptied before the
    // routes are registered here and again in the destructor; otherwise one test's routes and
    // pages would reach into the next.
    ControllerManager::GetInstance().Clear();
    RegisterMainRoutes();
    // The child page named here brings the SIP tab to the front at once, so the tests start on it
    // without a click.
    CallPage(page::kInvite, contract::command::kShow,
             Variant::Object({{contract::param::kParentFrame, static_cast<IHVFrame*>(home_.get())},
                              {invite::kChildViewPage, invite::kSipPage}}));
    user_.WaitUntilShown("sipNumberEdit");
  }
  ~SipTab() override {
    // The page is closed while its route is still registered, hence before Clear. The destructor's
    // body runs before the members go, so home_, the parent frame, and the models still exist at
    // this point.
    CallPage(page::kInvite, contract::command::kClose);
    ControllerManager::GetInstance().Clear();
  }

  bool InviteEnabled() { return user_.Find<IHVButton>("sipInviteBtn")->IsEnabled(); }
  // A list that isn't passed leaves its key out of the value altogether, which differs from
  // passing an empty list: the chooser keeps a column whose key is missing.
  Variant Lists(std::initializer_list<std::pair<const char*, Variant>> lists) {
    auto value = Variant::Object();
    for (const auto& [key, list] : lists) value.Set(key, list);
    return value;
  }
  // The label serves as the room's id and is the text the tests click in the list, while the name
  // and number are what end up in the tab's two edits.
  static Variant Room(const char* label, const char* name, const char* number) {
    return Variant::Object(
        {{chooser::kRoomId, label}, {chooser::kRoomName, name}, {chooser::kNumber, number}});
  }
  void OpenChooser() {
    // Drops what the tab reported so far, so that later counts on sip_ start from the opening. The
    // chooser's own record is left alone, which is why its first Take still begins with kShown.
    sip_->actions.Take();
    user_.Start([this] { sip_->SendCommand(sip::Property::kChooseRoom, true); });
    user_.WaitUntilShown("SipRoomChooseWnd");
  }

  // Declared first because the three model pointers below are initialized from it, in order of
  // declaration; it is also destroyed last.
  test::RecordingAppRuntime runtime_;
  test::TestWindow home_{R"(<window size="900 640" x="20" y="20"/>)"};
  const test::RecordingRuntime::ModelPtr window_ = runtime_.Model(invite::kModelId);
  const test::RecordingRuntime::ModelPtr sip_ = runtime_.Model(sip::kModelId);
  const test::RecordingRuntime::ModelPtr chooser_ = runtime_.Model(chooser::kModelId);
  test::Driver user_;
};

TEST_F(SipTab, TheNumberIsReportedAsTypedAndItsErrorHoldsTheButton) {
  // The SIP tab is already in front, so the test leaves it and comes back to make a real change of
  // tab, which gives the single kTabPushed below.
  user_.Click("copyTabBtn");
  user_.Click("sipTabBtn");
  user_.Click("sipNumberEdit");
  user_.Type(L"41");
  EXPECT_TRUE(InviteEnabled());
  EXPECT_THAT(
      sip_->actions.Take(),
      ElementsAre(Sent(sip::Action::kTabPushed),
                  Sent(sip::Action::kNumberChanged, Variant::Object({{sip::kPhoneNumber, "4"}})),
                  Sent(sip::Action::kNumberChanged, Variant::Object({{sip::kPhoneNumber, "41"}}))));

  // The error comes from the model, but the next key typed takes it away without a further
  // publish: at "410" the text is hidden and the button is enabled.
  sip_->Publish(sip::Property::kNumberError, Variant::Object({{sip::kErrorTips, "Bad number"}}));
  EXPECT_EQ(user_.TextOf("sipNumberErrorStatic"), L"Bad number");
  user_.Type(L"0");
  EXPECT_FALSE(user_.IsShown("sipNumberErrorStatic"));
  EXPECT_TRUE(InviteEnabled());
  // Selecting everything and deleting it leaves the edit empty, and an empty number disables the
  // button with no error involved.
  user_.Press({VK_CONTROL, 'A'});
  user_.Press(VK_BACK);
  EXPECT_FALSE(InviteEnabled());
}

TEST_F(SipTab, TheNumbersHelpIconShowsItsTipAndLeavesTheKeysWithTheWindow) {
  sip_->Publish(sip::Property::kTexts, Variant::Object({{sip::kNumberTips, "Dial the room"}}));
  sip_->actions.Take();
  const HWND invite = user_.Find("InviteWnd")->GetHwnd();
  // Asserted before hovering, since the same check with the tip on screen proves nothing unless
  // the invite window had the foreground to begin with.
  ASSERT_EQ(GetForegroundWindow(), invite);
  user_.Hover("sipNumberTipsIcon");
  user_.WaitUntilShown(test::Text(L"Dial the room"));
  EXPECT_EQ(GetForegroundWindow(), invite);
  EXPECT_EQ(sip_->actions.Count(sip::Action::kTipsHovered), 1);
  user_.MoveAway();
  user_.WaitUntilGone(test::Text(L"Dial the room"));
}

TEST_F(SipTab, TextsNameTheTabAndTheStatesHoldThePage) {
  sip_->Publish(sip::Property::kTexts,
                Variant::Object({{sip::kNumberTitle, "Number"}, {sip::kTabTitle, "Room device"}}));
  EXPECT_EQ(user_.TextOf("sipTabBtn"), L"Room device");
  EXPECT_EQ(user_.TextOf("sipNumberStatic"), L"Number");
  sip_->Publish(sip::Property::kTexts, Variant::Object({{sip::kTabTitle, "SIP"}}));
  EXPECT_EQ(user_.TextOf("sipNumberStatic"), L"Number");  // Kept without its key.
  EXPECT_EQ(user_.Find<IHVButton>("sipInviteBtn")->GetText(), L"");

  user_.Fill("sipNumberEdit", L"4101");
  user_.Fill("sipRoomNameEdit", L"Pier");
  // Filling the edits is reported as well, so those actions are dropped to leave the click's
  // kInvite alone in the next Take.
  sip_->actions.Take();
  user_.Click("sipInviteBtn");
  EXPECT_THAT(sip_->actions.Take(),
              ElementsAre(Sent(sip::Action::kInvite, Variant::Object({{sip::kPhoneNumber, "4101"},
                                                                      {sip::kNickname, "Pier"}}))));
  // The click by itself shows no waiting; the page is disabled and the waiting frame appears when
  // the model enters kInviting.
  EXPECT_FALSE(user_.IsShown("sipInviteBtn/WaitingFrame"));
  sip_->EnterState(sip::State::kInviting);
  EXPECT_FALSE(user_.Find("SipTabPage")->IsEnabled());
  EXPECT_TRUE(user_.IsShown("sipInviteBtn/WaitingFrame"));
  // kInvited gives the page back and empties both edits, ready for another room. The emptied name
  // is reported once as kRoomNameCleared.
  sip_->EnterState(sip::State::kInvited);
  EXPECT_TRUE(user_.Find("SipTabPage")->IsEnabled());
  EXPECT_FALSE(user_.IsShown("sipInviteBtn/WaitingFrame"));
  EXPECT_EQ(user_.TextOf("sipNumberEdit"), L"");
  EXPECT_EQ(user_.TextOf("sipRoomNameEdit"), L"");
  EXPECT_EQ(sip_->actions.Count(sip::Action::kRoomNameCleared), 1);
}

TEST_F(SipTab, AChosenRoomFillsBothEditsWithoutAskingTheModel) {
  OpenChooser();
  EXPECT_THAT(chooser_->actions.Take(), ElementsAre(Sent(chooser::Action::kShown)));
  chooser_->SendCommand(chooser::Property::kLists,
                        Lists({{chooser::kCityList, Variant::Array({"Seattle", "Berlin"})}}));
  user_.Click(test::Text(L"Berlin"));
  EXPECT_THAT(chooser_->actions.Take(),
              ElementsAre(Sent(chooser::Action::kCitySelected,
                               Variant::Object({{chooser::kCity, "Berlin"}}))));
  chooser_->SendCommand(
      chooser::Property::kLists,
      Lists({{chooser::kBuildingList, Variant::Array({"Spree Haus", "Tor"})},
             {chooser::kRoomList, Variant::Array({Room("1F Linden", "Linden", "7101@sip")})}}));
  EXPECT_FALSE(user_.Find<IHVButton>("confirmButton")->IsEnabled());

  // A room before any building takes the first building, without asking for its rooms.
  user_.Click(test::Text(L"1F Linden"));
  EXPECT_THAT(chooser_->actions.Take(), IsEmpty());
  user_.Click("confirmButton");
  user_.WaitUntilGone("SipRoomChooseWnd");
  // The closing action carries no room. The number and name reach the tab's edits from the chooser
  // directly, with the model told just that a room was taken.
  EXPECT_THAT(chooser_->actions.Take(), ElementsAre(Sent(chooser::Action::kClosedWithRoom)));
  EXPECT_EQ(user_.TextOf("sipNumberEdit"), L"7101@sip");
  EXPECT_EQ(user_.TextOf("sipRoomNameEdit"), L"Linden");
  // Counted since OpenChooser emptied the record: a number filled in by the chooser isn't reported
  // as a typed one is.
  EXPECT_EQ(sip_->actions.Count(sip::Action::kNumberChanged), 0);
}

// A room was chosen, and another building's rooms replace the list: the choice went with it, and
// OK waits for a room of the new list.
TEST_F(SipTab, NewRoomsUndoTheChoiceOfARoomThatWasInTheOldList) {
  OpenChooser();
  chooser_->SendCommand(
      chooser::Property::kLists,
      Lists({{chooser::kCityList, Variant::Array({"Seattle"})},
             {chooser::kBuildingList, Variant::Array({"Harbor", "Union"})},
             {chooser::kRoomList, Variant::Array({Room("1F Pine", "Pine", "5101")})}}));
  user_.Click(test::Text(L"1F Pine"));
  EXPECT_TRUE(user_.Find<IHVButton>("confirmButton")->IsEnabled());
  // Picking the other building is followed by its rooms alone, as a model would answer; "1F Pine"
  // is no longer in the list, so its number 5101 must not be confirmed.
  user_.Click(test::Text(L"Union"));
  chooser_->SendCommand(
      chooser::Property::kLists,
      Lists({{chooser::kRoomList, Variant::Array({Room("2F Cedar", "Cedar", "5201")})}}));
  EXPECT_FALSE(user_.Find<IHVButton>("confirmButton")->IsEnabled());

  user_.Click(test::Text(L"2F Cedar"));
  user_.Click("confirmButton");
  user_.WaitUntilGone("SipRoomChooseWnd");
  EXPECT_EQ(user_.TextOf("sipNumberEdit"), L"5201");
  EXPECT_EQ(user_.TextOf("sipRoomNameEdit"), L"Cedar");
}

// Each column marks the row chosen last: in the accent while its column is in use, in grey once
// the user has gone on to the next; the row chosen before it is plain again.
TEST_F(SipTab, EachColumnMarksOnlyTheRowChosenLast) {
  OpenChooser();
  chooser_->SendCommand(chooser::Property::kLists,
                        Lists({{chooser::kCityList, Variant::Array({"Seattle"})},
                               {chooser::kBuildingList, Variant::Array({"Harbor", "Union"})}}));
  // What a row looks like, reduced to two colours so that one comparison covers both.
  struct Look {
    hv::Color fill;  // 0 without one.
    hv::Color text;
    bool operator==(const Look&) const = default;
  };
  const auto look = [this](const wchar_t* row) {
    // The text is found by its label and the fill is read from its parent, the row. A background
    // that is missing or isn't a plain colour gives a null fill, which is recorded as 0.
    const auto title = user_.Find<IHVStatic>(test::Text(row));
    const auto fill = ATL::QueryAs<IHVColorDrawing>(title->GetParent()->GetBackground());
    return Look{fill ? fill->GetColor() : hv::Color{0}, title->GetTextColor()};
  };
  // kPlain and kLeft share their text colour and differ in the fill alone, so a check of the text
  // wouldn't tell a row left behind from one never chosen.
  constexpr Look kPlain{0, 0xFF323650}, kInUse{0xFF006FFF, 0xFFFFFFFF},
      kLeft{0xFFE5E5E5, 0xFF323650};
  user_.Click(test::Text(L"Harbor"));
  EXPECT_EQ(look(L"Harbor"), kInUse);
  user_.Click(test::Text(L"Union"));
  EXPECT_EQ(look(L"Union"), kInUse);
  EXPECT_EQ(look(L"Harbor"), kPlain);
  // Sent without the buildings, so that column isn't refilled and Union stays its chosen row, to
  // turn grey once a room is clicked.
  chooser_->SendCommand(
      chooser::Property::kLists,
      Lists({{chooser::kRoomList, Variant::Array({Room("2F Cedar", "Cedar", "5201")})}}));
  user_.Click(test::Text(L"2F Cedar"));
  EXPECT_EQ(look(L"2F Cedar"), kInUse);
  EXPECT_EQ(look(L"Union"), kLeft);
  EXPECT_EQ(look(L"Harbor"), kPlain);
}

TEST_F(SipTab, ABuildingAsksForItsRoomsAndCancelChangesNothing) {
  // A number is already in the edit before the chooser opens, so that cancelling has something it
  // could wrongly overwrite.
  user_.Fill("sipNumberEdit", L"99");
  OpenChooser();
  chooser_->SendCommand(chooser::Property::kLists,
                        Lists({{chooser::kCityList, Variant::Array({"Seattle"})},
                               {chooser::kBuildingList, Variant::Array({"Harbor", "Union"})}}));
  user_.Click(test::Text(L"Seattle"));
  user_.Click(test::Text(L"Union"));
  // Rooms alone keep the buildings and their selection.
  chooser_->SendCommand(
      chooser::Property::kLists,
      Lists({{chooser::kRoomList, Variant::Array({Room("2F Cedar", "Cedar", "5201")})}}));
  EXPECT_TRUE(user_.IsShown(test::Text(L"Union")));
  // The building's action names its city too, so the model can look up the rooms from that one
  // action. The exact list also shows that the arrival of the rooms reports nothing by itself.
  EXPECT_THAT(
      chooser_->actions.Take(),
      ElementsAre(
          Sent(chooser::Action::kShown),
          Sent(chooser::Action::kCitySelected, Variant::Object({{chooser::kCity, "Seattle"}})),
          Sent(chooser::Action::kBuildingSelected,
               Variant::Object({{chooser::kCity, "Seattle"}, {chooser::kBuilding, "Union"}}))));
  EXPECT_FALSE(user_.Find<IHVButton>("confirmButton")->IsEnabled());  // No room yet.

  user_.Click("cancelButton");
  user_.WaitUntilGone("SipRoomChooseWnd");
  EXPECT_THAT(chooser_->actions.Take(), ElementsAre(Sent(chooser::Action::kClosedWithoutRoom)));
  EXPECT_EQ(user_.TextOf("sipNumberEdit"), L"99");
}

}  // namespace
