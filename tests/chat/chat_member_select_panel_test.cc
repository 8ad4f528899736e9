/*
 * Drives the receiver panel and its pop-up list in a real test window with clicks, typing and
 * keys. Recording models take the place of the view models: a test publishes properties as a model
 * would, lets the messages run until idle, then compares the actions the views sent back. The
 * panel has one model and each pop-up another of the same id, so what a test tells the panel does
 * not reach the pop-up by itself. Taking the recorded actions also empties the record, which is
 * why tests take and drop them before the step they check.
 */
#include "ui/inmeeting/im/private_chat/chat_member_select_panel.h"

#include <gmock/gmock.h>

#include "contract/chat_member_select.h"
#include "hv/dpi.h"
#include "support/gui/driver.h"
#include "support/gui/test_window.h"
#include "support/runtime/recording_runtime.h"

namespace {

using namespace contract::chat_member_select;
namespace row = contract::chat_member_row;
using framework::Variant;
using test::Sent;
using testing::ElementsAre;

Variant Everyone() {
  return Variant::Object({{kStatus, kStatusEveryone}, {kAllMemberDesc, "Everyone"}});
}
Variant Group() { return Variant::Object({{kStatus, kStatusGroup}, {kAllMemberDesc, "Hosts"}}); }
// The entry carries no name: the row hands the index to its own model, which answers with the name
// and role. Status 0 sets it apart from the everyone and group entries.
Variant Member(const char* id) {
  return Variant::Object({{kStatus, 0}, {kUserIndex, id}, {kUserId, id}});
}
Variant Menu(std::initializer_list<Variant> users, bool disable_search = false,
             bool hide_menu = false) {
  return Variant::Object({{kUserList, Variant::Array(users)},
                          {kDisableSearch, disable_search},
                          {kHideMenu, hide_menu}});
}

// The names that the demo's members go by; one has none and shows the id.
const std::map<std::string, std::string> kNames = {
    {"ann", "Ann Lee"}, {"bo", ""}, {"lucas", "Lucas Ferreira"}, {"long", "Maximiliano Fernández"}};
// Their roles, as the rows' remarks.
const std::map<std::string, std::string> kRoles = {
    {"ann", "Host"}, {"lucas", "联席主持人"}, {"long", "Co-host"}};

// What her row's model says of the member "ann", and what a pick of her row sends.
Variant AnnInfo() {
  return Variant::Object(
      {{row::kUserId, "ann"}, {row::kNickname, "Ann Lee"}, {row::kRemark, "Host"}});
}
// ElementsAre is strict about order: the pop-up reports its closing before the pick, and
// kMemberPicked comes last. Picks of everyone or of a group send no kMemberPicked, so they are
// spelled out where they are tested.
auto PickedAnn() {
  return ElementsAre(Sent(Action::kClosed, false), Sent(Action::kPick, AnnInfo()),
                     Sent(Action::kMemberPicked, false));
}

class ChatMemberSelectPanelTest : public testing::Test {
 protected:
  // The hook has to be set before any pop-up is opened, since the rows' models are created with
  // the rows and ask for their member at once.
  ChatMemberSelectPanelTest() {
    // Each row's model answers with the member that the row shows.
    runtime_.WhenCreated(row::kModelId, [](test::RecordingViewModel& model) {
      model.WhenAction(row::Action::kSetUserIndex, [&model](Variant& index) {
        const std::string id = index.AsStr();
        // An id in kNames with an empty name, "bo", is published with the empty name, and the row
        // itself has to fall back to the id. An id that is not in the map, such as "c", gets the
        // id as its nickname and an empty role.
        const auto name = kNames.find(id);
        model.Publish(row::Property::kUserInfo,
                      Variant::Object({{row::kUserId, id},
                                       {row::kNickname, name == kNames.end() ? id : name->second},
                                       {row::kRemark, kRoles.contains(id) ? kRoles.at(id) : ""}}));
      });
    });
    panel_->Init({}, window_.get());
    user_.RunUntilIdle();
  }
  // The body runs before the members are destroyed, so the panel is disposed of while its window
  // and the runtime are still there.
  ~ChatMemberSelectPanelTest() override { panel_->Dispose(); }

  // Each pop-up has a model of its own, which gives it the list.
  void Open(const Variant& menu, const Variant& receiver = Variant::Object()) {
    // Closing the last pop-up first makes the click open a fresh one, with a new model for Popup()
    // to return. The receiver is published before the list here; the opposite order is tested
    // separately.
    Close();
    user_.Click("memberListBtn");
    Popup()->Publish(Property::kReceiver, receiver);
    Popup()->Publish(Property::kMenu, menu);
    user_.RunUntilIdle();
  }
  test::RecordingRuntime::ModelPtr Popup() { return runtime_.Model(kModelId); }
  void Close() {
    // Without a pop-up the Escape would go to some other window, so nothing is pressed. The wait
    // makes sure the old pop-up is gone before the next one is looked up by the same name.
    if (!user_.IsShown("ChatMemberSelectWnd")) return;
    user_.Press(VK_ESCAPE);
    user_.WaitUntilGone("ChatMemberSelectWnd");
  }
  // Goes from the text up to its row and looks for the mark there. A row with no mark at all
  // counts as unchecked, just like one whose mark is hidden.
  bool Checked(const wchar_t* row_text) {
    const auto row = user_.Find(test::Text(row_text))->GetParent();
    return FindChildFrame(row, L"check") && !FindChildFrame(row, L"check")->IsHidden();
  }
  // Measured in device pixels and without the border band on either side, so the result can be
  // compared with the logical sizes times the DPI scale.
  SIZE PopupSize() {
    const CDPIScaleIgnoreHelper device_pixels;
    const auto popup = user_.Find<IHVWin>("ChatMemberSelectWnd");
    const SIZE size = popup->GetSize();
    const hv::Insets band = popup->GetBorderInsets();
    return {size.cx - band.Width(), size.cy - band.Height()};
  }

  // Members are initialised in the order of their declaration: the runtime must exist before a
  // model is asked of it, and the window before the panel is put into it.
  test::RecordingAppRuntime runtime_;
  // The panel's; the pop-ups' come after it.
  const test::RecordingRuntime::ModelPtr panel_model_ = runtime_.Model(kModelId);
  test::TestWindow window_{R"(
      <window size="360 80" padding="12"><use skin="chat_panel.xml|chatReceiverRow"/></window>)"};
  const std::shared_ptr<ChatMemberSelectPanel> panel_ =
      MakeView<ChatMemberSelectPanel>(orvane::GetAppViewModel(kModelId));
  test::Driver user_;
};

TEST_F(ChatMemberSelectPanelTest, PicksEveryoneAGroupOrAMemberFoundBySearch) {
  Open(Menu({Everyone(), Group(), Member("ann"), Member("bo")}));
  EXPECT_TRUE(Checked(L"Everyone")) << "An empty receiver is everyone";
  EXPECT_FALSE(Checked(L"Hosts"));
  EXPECT_FALSE(Checked(L"Ann Lee"));
  EXPECT_TRUE(user_.IsShown(test::Text(L"bo"))) << "A member without a name shows the id";
  EXPECT_EQ(user_.TextOf(test::Text(L"Host")), L"Host");

  user_.Click("SearchEdit");
  EXPECT_EQ(user_.Find("SearchFrame")->GetStyle(), L"frame-border-focus");
  // Each character sends a search with the whole text so far, first "a" and then "an", and the
  // clear button sends one more with an empty text.
  user_.Type(L"an");
  EXPECT_TRUE(user_.IsShown("ClearBtn"));
  user_.Click("ClearBtn");
  EXPECT_FALSE(user_.IsShown("ClearBtn"));
  EXPECT_THAT(Popup()->actions.Take(),
              ElementsAre(Sent(Action::kSearchFocused),
                          Sent(Action::kSearch, Variant::Object({{kSearchText, "a"}})),
                          Sent(Action::kSearch, Variant::Object({{kSearchText, "an"}})),
                          Sent(Action::kSearch, Variant::Object({{kSearchText, ""}}))));

  user_.Click(test::Text(L"Ann Lee"));
  user_.WaitUntilGone("ChatMemberSelectWnd");
  EXPECT_THAT(Popup()->actions.Take(), PickedAnn());

  // The model makes her the receiver: the private mark shows, and her row alone is checked.
  const Variant to_ann = Variant::Object({{kUserId, "ann"}});
  // These go to the panel's model, for the button and the private mark. The pop-up learns the
  // receiver from its own model, so Open() is given it too.
  panel_model_->Publish(Property::kReceiver, to_ann);
  panel_model_->Publish(Property::kButtonText, "Ann Lee");
  Open(Menu({Everyone(), Group(), Member("ann"), Member("bo")}), to_ann);
  EXPECT_EQ(user_.TextOf("memberListBtn"), L"Ann Lee");
  EXPECT_TRUE(user_.IsShown("privateLabel"));
  EXPECT_TRUE(Checked(L"Ann Lee"));
  EXPECT_FALSE(Checked(L"Everyone"));
  // The demo's model gives the list before the receiver.
  Close();
  // Opened by hand, as Open() would publish the receiver first. A row that already exists has to
  // take its check when the receiver comes after it.
  user_.Click("memberListBtn");
  Popup()->Publish(Property::kMenu, Menu({Everyone(), Group(), Member("ann"), Member("bo")}));
  Popup()->Publish(Property::kReceiver, to_ann);
  user_.RunUntilIdle();
  EXPECT_TRUE(Checked(L"Ann Lee"));
  EXPECT_FALSE(Checked(L"Everyone"));
  Popup()->actions.Take();

  user_.Click(test::Text(L"Hosts"));
  user_.WaitUntilGone("ChatMemberSelectWnd");
  // A group's pick carries its status but not its description; the pick of everyone, further down,
  // carries an empty Variant.
  EXPECT_THAT(Popup()->actions.Take(),
              ElementsAre(Sent(Action::kClosed, false),
                          Sent(Action::kPick, Variant::Object({{kStatus, kStatusGroup}}))));
  Open(Menu({Everyone(), Member("ann")}));
  Popup()->actions.Take();
  user_.Click(test::Text(L"Everyone"));
  EXPECT_THAT(Popup()->actions.Take(),
              ElementsAre(Sent(Action::kClosed, false), Sent(Action::kPick, Variant())));

  // Back to everyone while a pop-up is there: the model hears it, and the mark goes.
  panel_model_->actions.Take();
  // An empty object means everyone. The receiver was "ann" until now, and it is this change that
  // sends kEveryoneAgain.
  panel_model_->Publish(Property::kReceiver, Variant::Object());
  user_.RunUntilIdle();
  EXPECT_THAT(panel_model_->actions.Take(),
              ElementsAre(Sent(Action::kEveryoneAgain, Variant::Object())));
  EXPECT_FALSE(user_.IsShown("privateLabel"));
}

// As in the member rows, the name keeps the room it wants and the role gives way.
TEST_F(ChatMemberSelectPanelTest, TheNameKeepsItsRoomAndTheRoleGivesWay) {
  struct Case {
    const char* id;
    const wchar_t* name;
    const wchar_t* role;
    bool role_whole;
  } cases[] = {
      {"ann", L"Ann Lee", L"Host", true},
      {"lucas", L"Lucas Ferreira", L"联席主持人", false},
      {"long", L"Maximiliano Fernández", L"Co-host", false},
  };
  Open(Menu({Everyone(), Member("ann"), Member("lucas"), Member("long")}));
  for (const Case& test : cases) {
    SCOPED_TRACE(test.id);
    const auto name = user_.Find<IHVStatic>(test::Text(test.name));
    EXPECT_GE(hv::Width(name->GetRect()), name->GetTextSize().cx) << "The name is cut";
    const auto role = ATL::QueryAs<IHVStatic>(FindChildFrame(name->GetParent(), L"remarkStatic"));
    // A hidden role and one narrower than its text both count as not whole. GetText() still gives
    // the full string when the drawing is cut, so the width has to tell.
    const bool whole = !role->IsHidden() && hv::Width(role->GetRect()) >= role->GetTextSize().cx;
    EXPECT_EQ(role->GetText(), test.role);
    EXPECT_EQ(whole, test.role_whole);
  }
}

// At the foot of the monitor the list opens upwards, whole, and stays so as its rows arrive.
TEST_F(ChatMemberSelectPanelTest, OpensUpwardsWhereThereIsNoRoomBelow) {
  RECT work_area{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work_area, 0);
  {
    const CDPIScaleIgnoreHelper device_pixels;
    // Leaves 8 pixels under the window: with a work area that ends at 1040 and a window 80 high,
    // the top is put at 952 and the bottom lies at 1032. No list fits into that.
    window_->SetPosition({work_area.left + 40, work_area.bottom - window_->GetSize().cy - 8});
  }
  Open(Menu({Everyone(), Group(), Member("ann"), Member("bo"), Member("c"), Member("d")}));
  const auto popup = user_.Find<IHVWin>("ChatMemberSelectWnd");
  const RECT body = hv::Deflate(popup->GetScreenRect(), popup->GetBorderInsets());
  const RECT label = user_.Find("sendTo")->GetScreenRect();
  // The pop-up's body may reach down to the foot of the label but not past it, which holds only if
  // it opened upwards.
  EXPECT_LE(body.bottom, label.bottom);
  EXPECT_GE(body.top, work_area.top);
  EXPECT_EQ(body.bottom - body.top, PopupSize().cy);
}

TEST_F(ChatMemberSelectPanelTest, SizesThePopupToItsRowsSearchAndHint) {
  const float scale = hv::dpi::GetDPIScale();
  // The cast cuts the fraction off: at a scale of 1.25 a logical 190 is 237.5 and gives 237.
  const auto device = [scale](int logical) { return static_cast<int>(logical * scale); };
  struct Case {
    std::vector<Variant> users;
    bool disable_search;
    bool hint_hidden;
    // A row takes 26 and the search 36, so two rows with the search make 12 + 52 + 36 = 100, and
    // 112 with the 12 around it.
    int height;  // Logical, without the 12 around it.
  } cases[] = {
      {{}, true, true, 12},
      {{Everyone(), Member("ann")}, false, true, 12 + 52 + 36},
      {{Everyone(), Member("ann"), Member("bo"), Member("c"), Member("d"), Member("e"),
        Member("f")},
       false,
       false,
       178},  // 12 + 130 + 36 + 28 would be 206; five rows show, the rest scroll.
  };
  for (const Case& test : cases) {
    // Menu() takes an initializer list, which a vector cannot be turned into, so the list is built
    // entry by entry.
    auto users = Variant::Array();
    for (const Variant& entry : test.users) users.Append(entry);
    Open(Variant::Object({{kUserList, users}, {kDisableSearch, test.disable_search}}));
    Popup()->Publish(Property::kAuthorityHint,
                     Variant::Object({{kHidden, test.hint_hidden}, {kText, "Hosts only"}}));
    user_.RunUntilIdle();
    EXPECT_EQ(PopupSize().cx, device(212));
    EXPECT_EQ(PopupSize().cy, device(test.height + 12)) << test.height;
    EXPECT_EQ(user_.IsShown("SearchFrame"), !test.disable_search);
    EXPECT_EQ(user_.IsShown("AuthorityHintStatic"), !test.hint_hidden);
  }
  // While "not found" shows, the pop-up keeps its size.
  const SIZE before = PopupSize();
  Popup()->Publish(Property::kMenu, Variant::Object({{kUserList, Variant::Array()},
                                                     {kNotFoundDesc, "No member found"}}));
  user_.RunUntilIdle();
  EXPECT_EQ(user_.TextOf("NotFoundStatic"), L"No member found");
  EXPECT_EQ(PopupSize().cy, before.cy);
  // Found again: the notice goes and the pop-up follows its rows once more.
  Popup()->Publish(Property::kMenu, Menu({Everyone(), Member("ann")}));
  user_.RunUntilIdle();
  EXPECT_FALSE(user_.IsShown("NotFoundStatic"));
  EXPECT_EQ(PopupSize().cy, device(12 + 52 + 36 + 28 + 12));

  // The flag closes the pop-up although the list still has an entry.
  Popup()->Publish(Property::kMenu, Menu({Everyone()}, false, /*hide_menu=*/true));
  user_.WaitUntilGone("ChatMemberSelectWnd");
}

// What is typed as the pop-up shows goes to its search, also once a window manager has taken the
// activation away while it mapped the pop-up and given it back.
TEST_F(ChatMemberSelectPanelTest, TypingGoesToTheSearchAsItShowsAndAfterTheActivationReturns) {
  Open(Menu({Everyone(), Member("ann")}));
  user_.Type(L"a");
  EXPECT_EQ(user_.TextOf("SearchEdit"), L"a");
  EXPECT_EQ(user_.Find("SearchFrame")->GetStyle(), L"frame-border-focus");

  const HWND popup = user_.Find<IHVWin>("ChatMemberSelectWnd")->GetHwnd();
  // The message tells the pop-up that it lost the activation, and the next call moves it to the
  // main window. The test does not hand it back itself; it waits until the pop-up is active again.
  SendMessageW(popup, WM_ACTIVATE, WA_INACTIVE, 0);
  SetActiveWindow(window_->GetHwnd());
  ASSERT_TRUE(user_.WaitUntil([&] { return GetActiveWindow() == popup; }));
  user_.Type(L"n");
  EXPECT_EQ(user_.TextOf("SearchEdit"), L"an");
  // The second kSearchFocused shows that the search took the focus anew when the activation came
  // back, and "an" that the text typed before was kept.
  EXPECT_THAT(Popup()->actions.Take(),
              ElementsAre(Sent(Action::kSearchFocused),
                          Sent(Action::kSearch, Variant::Object({{kSearchText, "a"}})),
                          Sent(Action::kSearchFocused),
                          Sent(Action::kSearch, Variant::Object({{kSearchText, "an"}}))));
}

TEST_F(ChatMemberSelectPanelTest, UpAndDownInTheSearchMarkARowAndEnterPicksIt) {
  Open(Menu({Everyone(), Group(), Member("ann"), Member("bo")}));
  user_.Press(VK_RETURN);
  EXPECT_TRUE(user_.IsShown("ChatMemberSelectWnd")) << "Enter without a marked row picks nothing";
  // There are four rows. The first four presses of Down mark them in turn, the fifth stays on the
  // last, "bo", and Up goes back to "ann". If Down wrapped round to the top, Up would not end on
  // her.
  for (const UINT key : {VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_UP}) {
    user_.Press(key);
  }
  Popup()->actions.Take();
  user_.Press(VK_RETURN);
  user_.WaitUntilGone("ChatMemberSelectWnd");
  EXPECT_THAT(Popup()->actions.Take(), PickedAnn());

  Open(Menu({Everyone(), Member("ann")}));
  user_.Press(VK_UP);
  Popup()->actions.Take();
  user_.Press(VK_RETURN);
  // The close and kMemberPicked are sent as well, so this looks for the pick among them.
  EXPECT_THAT(Popup()->actions.Take(), testing::Contains(Sent(Action::kPick, AnnInfo())))
      << "Up from no mark goes to the last row";
}

TEST_F(ChatMemberSelectPanelTest, ClosesByItselfAndHidesWhileChatIsOff) {
  Open(Menu({Everyone(), Member("ann")}));
  Popup()->actions.Take();
  Close();
  // Escape reports the close and nothing else: no pick goes with it.
  EXPECT_THAT(Popup()->actions.Take(), ElementsAre(Sent(Action::kClosed, false)));

  // With a private receiver the private mark is on show, so the test can see it go with the button
  // and the label and come back with them.
  panel_model_->Publish(Property::kReceiver, Variant::Object({{kUserId, "ann"}}));
  user_.RunUntilIdle();
  const Variant off = Variant::Object({{kDisableChat, true}});
  panel_->OnChatAuthorityChanged(&off);
  for (const char* name : {"memberListBtn", "sendTo", "privateLabel"}) {
    EXPECT_FALSE(user_.IsShown(name)) << name;
  }
  const Variant on = Variant::Object({{kDisableChat, false}});
  panel_->OnChatAuthorityChanged(&on);
  for (const char* name : {"memberListBtn", "sendTo", "privateLabel"}) {
    EXPECT_TRUE(user_.IsShown(name)) << name;
  }
}

}  // namespace
