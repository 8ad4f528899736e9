/*
 * Tests the profile card from its first data to its hiding: place, header, rows, the actions they
 * send, and the handle queries. The show command creates the model and asks for a refresh, but the
 * card appears only when the profile data are published. The helpers at the top build those data,
 * and the fixture reads the list back by titles and clicks rows by them. A manual clock moves the
 * timer that watches the focus, so no test waits for real time.
 */
#include "ui/profile/profile_view.h"

#include <gmock/gmock.h>

#include "basalt/strings.h"
#include "basalt/timer.h"
#include "contract/pages.h"
#include "contract/profile.h"
#include "contract/update.h"
#include "hv/dpi.h"
#include "hv/image.h"
#include "pages/controller_manager.h"
#include "support/gui/driver.h"
#include "support/gui/test_window.h"
#include "support/pages/recording_pages.h"
#include "support/runtime/recording_runtime.h"
#include "ui/controller/route_tables.h"
#include "uikit/helper/monitors.h"

namespace {

using namespace contract::profile;
using framework::Variant;
using test::RecordingPages;
using test::Sent;
using testing::Contains;
using testing::ElementsAre;
namespace command = contract::command;
namespace page = contract::page;

// A row without a title is named after the number of its type, so kPersonalInfo, which is 1,
// becomes "Row 1" and can be found by that text. A title given in extra is kept.
Variant Row(CellType type, Variant extra = Variant::Object()) {
  extra.Set(kCellType, type);
  if (!extra.Has(kTitle)) extra.Set(kTitle, "Row " + std::to_string(static_cast<int>(type)));
  return extra;
}

Variant Clickable(CellType type, Variant extra = Variant::Object()) {
  extra.Set(kClickable, true);
  return Row(type, std::move(extra));
}

// A full set of data, with the parts a test may vary as parameters: the rows, and whether the row
// for switching identity is shown.
Variant Info(Variant rows, bool switch_shown = true) {
  return Variant::Object({{kHeader, Variant::Object({{kNickname, "Alex Morgan"},
                                                     {kNicknameColor, "#323650"},
                                                     {kCanRename, true},
                                                     {kPayTagShown, true},
                                                     {kPayTag, PayTag::kEnterprise},
                                                     {kCompanyShown, true},
                                                     {kCompanyName, "Harborline Labs"}})},
                          {kList, std::move(rows)},
                          {kLogoutButton, Variant::Object({{kTitle, "Sign out"}})},
                          {kSwitchIdentityButton, Variant::Object({{kTitle, "Switch identity"},
                                                                   {kVisible, switch_shown}})}});
}

// The data of Info, with one key of the header changed.
Variant WithHeader(const char* key, Variant value) {
  Variant info = Info(Variant::Array());
  Variant header = info[kHeader];
  return info.Set(kHeader, header.Set(key, std::move(value)));
}

class Profile : public testing::Test {
 protected:
  Profile() { RegisterMainRoutes(); }
  ~Profile() override { CallPage(page::kProfile, command::kClose); }

  // Shown, with these rows.
  void Open(Variant rows = Variant::Array(), Variant params = {}) {
    // Without the published data the card would never show and the wait would fail. The Take at
    // the end drops the refresh request, so each test starts with an empty record.
    CallPage(page::kProfile, command::kShow, std::move(params));
    model()->Publish(Property::kProfileInfo, Info(std::move(rows)));
    user_.WaitUntilShown("PersonalCenterViewWnd");
    model()->actions.Take();
  }

  test::RecordingRuntime::ModelPtr model() { return runtime_.Model(kModelId); }

  // The rows of the list, by the text of their titles.
  std::vector<std::wstring> RowTitles() {
    std::vector<std::wstring> titles;
    // Walks all children of the list, hidden ones too. Rows without a plain title get a name in
    // brackets, and those kinds are tested first, so that only ordinary rows have their title
    // read.
    for (const auto& row : user_.Find("content")->GetChildren()) {
      const auto title = row->FindChild(L"titleStatic");
      const auto identity = row->FindChild(L"switchidentitytitleStatic");
      if (row->GetName() == L"ButtonFrame") {
        titles.push_back(L"[logout]");
      } else if (row->GetName() == L"ParcticeCenterItem") {
        titles.push_back(L"[practice]");
      } else if (identity) {
        titles.push_back(L"[switch]");
      } else if (row->FindChild(L"Splitline") && !row->FindChild(L"Splitline")->IsHidden()) {
        // A split line counts only when it is visible; a row may have one that is hidden and still
        // be an ordinary row.
        titles.push_back(L"[separator]");
      } else {
        titles.push_back(ATL::QueryAs<IHVStatic>(title)->GetText());
      }
    }
    return titles;
  }

  void ClickRow(std::wstring_view title) {
    // Clicks the first row whose title matches exactly. Rows without a titleStatic are passed over
    // by the null test.
    for (const auto& row : user_.Find("content")->GetChildren()) {
      const auto text = ATL::QueryAs<IHVStatic>(row->FindChild(L"titleStatic"));
      if (text && text->GetText() == title)
        return user_.Click(row->FindChild(L"listItemBackgroundBtn"));
    }
    // Records the failure but does not stop the test, so the title is put in the message.
    ADD_FAILURE() << "no row " << basalt::ToUtf8(title);
  }

  // Declared first, so it exists before the runtime, pages and driver and is destroyed after them.
  const basalt::ManualClock clock_;
  test::RecordingAppRuntime runtime_;
  RecordingPages pages_{page::kUpgrade, page::kProfileNickname};
  test::Driver user_;
};

TEST_F(Profile, TheCardShowsUnderThePointWhenItsDataHaveCome) {
  CallPage(page::kProfile, command::kShow,
           Variant::Object({{contract::profile_page::kX, 500}, {contract::profile_page::kY, 300}}));
  // Showing only asks for data; the card stays out of sight until they come.
  EXPECT_THAT(model()->actions.Take(), ElementsAre(Sent(Action::kRefresh)));
  EXPECT_FALSE(user_.IsShown("PersonalCenterViewWnd"));

  model()->Publish(Property::kProfileInfo, Info(Variant::Array()));
  user_.WaitUntilShown("PersonalCenterViewWnd");
  const CDPIScaleIgnoreHelper device_pixels;
  const RECT card = user_.Find("PersonalCenterViewWnd")->GetScreenRect();
  // The card is centred under the point: one 300 wide would have its left edge at 500 - 150 = 350.
  EXPECT_EQ(card.left, 500 - (card.right - card.left) / 2);
  EXPECT_EQ(card.top, 300);
  EXPECT_EQ(user_.TextOf("UsernameBtn"), L"Alex Morgan");
  EXPECT_EQ(user_.TextOf("CorpName"), L"Harborline Labs");

  user_.Click("renameBtn");
  EXPECT_THAT(model()->actions.Take(), ElementsAre(Sent(Action::kEditNickname)));
  user_.Click("UsernameBtn");  // Not clickable in these data.
  EXPECT_TRUE(model()->actions.Take().empty());
}

// Each header shows its own plan's tag, whatever the one before it showed.
TEST_F(Profile, TheTagFollowsEachPlan) {
  Open();
  // Looked up once and read after each publish, so a new header must go into the same image
  // control.
  const auto tag = user_.Find<IHVImage>("AccountTypeFrame/accountTagImage");
  // The enterprise's tag is a picture of its word, in English or in Chinese.
  const auto team = [](const std::wstring& path) { return path.ends_with(L"team_icon.png"); };
  const auto enterprise = [](const std::wstring& path) {
    return path.ends_with(L"enterprise_en.png") || path.ends_with(L"tag_company_normal.png");
  };
  const auto none = [](const std::wstring& path) { return path.empty(); };
  // The tag is a plain int, so that 0, meaning no picture, can stand beside the named ones. Team
  // comes again after the empty case to show that an emptied tag is filled anew.
  struct Case {
    int pay_tag;
    std::function<bool(const std::wstring&)> shows;
  } const cases[] = {
      {static_cast<int>(PayTag::kTeam), team},
      {static_cast<int>(PayTag::kEnterprise), enterprise},
      {0, none},
      {static_cast<int>(PayTag::kTeam), team},
  };
  for (const auto& [pay_tag, shows] : cases) {
    model()->Publish(Property::kProfileInfo, WithHeader(kPayTag, pay_tag));
    // Lets waiting work finish before the path is read.
    user_.RunUntilIdle();
    EXPECT_TRUE(shows(tag->GetImagePath()))
        << pay_tag << ": " << basalt::ToUtf8(tag->GetImagePath());
    // With tag 0 the frame stays visible although its picture is empty; only kPayTagShown hides
    // it.
    EXPECT_TRUE(user_.IsShown("AccountTypeFrame"));
  }
  model()->Publish(Property::kProfileInfo, WithHeader(kPayTagShown, false));
  user_.RunUntilIdle();
  EXPECT_FALSE(user_.IsShown("AccountTypeFrame"));
}

// Under an avatar near the foot or the edge of the monitor, the card moves up and in, so that all
// of it can be reached.
TEST_F(Profile, TheCardStaysWhollyOnItsMonitor) {
  // The monitor is 740 high but its work area only 700. The card must end at 700, so it is the
  // work area that counts.
  const MONITORINFO monitor = {
      sizeof(MONITORINFO), {0, 0, 1000, 740}, {0, 0, 1000, 700}, MONITORINFOF_PRIMARY};
  // Must be in place before the card is shown, as the place is worked out from the monitors.
  const hv::helper::ScopedMonitors monitors({monitor});
  // Centred on 990, the card would pass the right edge at 1000, and from 600 down it would pass
  // 700. It is moved until both edges just touch.
  CallPage(page::kProfile, command::kShow,
           Variant::Object({{contract::profile_page::kX, 990}, {contract::profile_page::kY, 600}}));
  model()->Publish(Property::kProfileInfo, Info(Variant::Array()));
  user_.WaitUntilShown("PersonalCenterViewWnd");
  const CDPIScaleIgnoreHelper device_pixels;
  const RECT card = user_.Find("PersonalCenterViewWnd")->GetScreenRect();
  EXPECT_EQ(card.right, 1000);
  EXPECT_EQ(card.bottom, 700);
  EXPECT_GE(card.top, 0);
}

TEST_F(Profile, TheListHasTheModelsRowsAndTheFixedOnes) {
  // The hidden row leaves no entry in the list, and the last two expected rows are not in these
  // data: the view adds them itself.
  Open(Variant::Array({Clickable(CellType::kPersonalInfo), Row(CellType::kSeparator),
                       Row(CellType::kHidden), Clickable(CellType::kRuvion),
                       Clickable(static_cast<CellType>(4)),
                       Variant::Object({{kCellType, CellType::kPracticeCenter}})}));
  EXPECT_THAT(RowTitles(), ElementsAre(L"Row 1", L"[separator]", L"Row 3", L"Row 4", L"[practice]",
                                       L"[switch]", L"[logout]"));

  ClickRow(L"Row 1");
  ClickRow(L"Row 3");
  // The same row now sends the opposite action, without a new list being published.
  model()->Publish(Property::kRuvionBinding, Variant::Object({{kIsRuvionBound, true}}));
  ClickRow(L"Row 3");
  ClickRow(L"Row 4");  // No such action.
  user_.Click("ParcticeCenterItem/listItemBackgroundBtn");
  user_.Click("switchidentitylistItemBackgroundBtn");
  user_.Click("logoutBtn");
  EXPECT_THAT(model()->actions.Take(),
              ElementsAre(Sent(Action::kPersonalInfo), Sent(Action::kBindRuvion),
                          Sent(Action::kUnbindRuvion), Sent(Action::kPracticeCenter),
                          Sent(Action::kSwitchIdentity), Sent(Action::kLogout)));
  EXPECT_EQ(user_.TextOf("logoutBtn"), L"Sign out");

  // A new list replaces the old; the fixed rows stay the same ones.
  const auto logout = user_.Find("logoutBtn");
  model()->Publish(Property::kProfileInfo, Info(Variant::Array({Clickable(CellType::kAbout)}),
                                                /*switch_shown=*/false));
  // RowTitles counts hidden children, so the switch row is still listed here. Its visibility is
  // checked on its own below, and kSwitchIdentityShown can bring it back without new profile data.
  EXPECT_THAT(RowTitles(), ElementsAre(L"Row 7", L"[switch]", L"[logout]"));
  EXPECT_EQ(user_.Find("logoutBtn"), logout);
  EXPECT_FALSE(user_.IsShown("switchidentityListItem"));
  model()->Publish(Property::kSwitchIdentityShown, true);
  EXPECT_TRUE(user_.IsShown("switchidentityListItem"));
}

TEST_F(Profile, EachWebRowOpensItsOwnAddressAndTheVersionRowChecks) {
  // Two rows of the same type, told apart only by title and address, so each must keep its own
  // address.
  Open(Variant::Array(
      {Clickable(CellType::kWeb, Variant::Object({{kTitle, "First"}, {kUrl, "https://a/"}})),
       Clickable(CellType::kWeb, Variant::Object({{kTitle, "Second"}, {kUrl, "https://b/"}})),
       Clickable(CellType::kCheckVersion)}));
  ClickRow(L"First");
  ClickRow(L"Second");
  // Drops the page commands recorded so far, leaving only what the version row sends.
  pages_.Take();
  ClickRow(L"Row 9");
  EXPECT_THAT(model()->actions.Take(),
              ElementsAre(Sent(Action::kOpenWeb, Variant::Object({{kUrl, "https://a/"}})),
                          Sent(Action::kOpenWeb, Variant::Object({{kUrl, "https://b/"}})),
                          Sent(Action::kCheckVersion)));
  // The version row does two things: it reports to the model and sends the check command to the
  // upgrade page.
  EXPECT_THAT(pages_.Take(), ElementsAre(RecordingPages::Command(page::kUpgrade,
                                                                 contract::update::kCheckCommand)));
}

TEST_F(Profile, ItHidesWhenAnotherWindowComesToTheFront) {
  test::TestWindow other(R"(<window name="Other" size="200 100"/>)");
  Open();
  SetForegroundWindow(other->GetHwnd());
  // The change of foreground is noticed by a timer, so one watch period has to pass before the
  // card goes.
  user_.Advance(ProfileView::kFocusWatchMs);
  user_.WaitUntilGone("PersonalCenterViewWnd");

  // Data that come late still give a card that hides itself.
  CallPage(page::kProfile, command::kShow);
  // Three periods pass with no card on screen. The watch must still work for the card that appears
  // afterwards.
  user_.Advance(ProfileView::kFocusWatchMs * 3);
  model()->Publish(Property::kProfileInfo, Info(Variant::Array()));
  user_.WaitUntilShown("PersonalCenterViewWnd");
  SetForegroundWindow(other->GetHwnd());
  user_.Advance(ProfileView::kFocusWatchMs);
  user_.WaitUntilGone("PersonalCenterViewWnd");
}

TEST_F(Profile, TheQueriesAnswerOnlyForAWindowThatIsThere) {
  EXPECT_TRUE(QueryPage(page::kProfile, kWindowHandleQuery).IsNull());
  // Hiding before anything was shown has no window to act on, and the card must still open
  // normally after it.
  CallPage(page::kProfile, command::kHide);
  Open();
  EXPECT_EQ(QueryPage(page::kProfile, kWindowHandleQuery).AsPtr<HWND>(),
            user_.Find("PersonalCenterViewWnd")->GetHwnd());
  // Closes the window directly and not through the page, so the page has to notice that its window
  // is gone and answer both queries with null.
  user_.Find<IHVWin>("PersonalCenterViewWnd")->Close(0);
  user_.WaitUntilGone("PersonalCenterViewWnd");
  EXPECT_TRUE(QueryPage(page::kProfile, kWindowHandleQuery).IsNull());
  EXPECT_TRUE(QueryPage(page::kProfile, contract::query::kWindow).IsNull());
}

}  // namespace
