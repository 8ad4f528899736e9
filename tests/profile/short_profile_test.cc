#include "contract/short_profile.h"

#include <gmock/gmock.h>

#include "contract/avatar.h"
#include "contract/pages.h"
#include "contract/profile.h"
#include "hv/button.h"
#include "hv/inspect.h"
#include "pages/controller_manager.h"
#include "support/gui/driver.h"
#include "support/runtime/recording_runtime.h"
#include "ui/controller/route_tables.h"

namespace {

using namespace contract::short_profile;
using framework::Variant;
using test::Sent;
using testing::ElementsAre;
using testing::IsEmpty;
namespace avatar = contract::avatar;
namespace command = contract::command;
namespace page = contract::page;

Variant Row(std::string title, int cell_type, bool can_click, std::string color = "#FF0000") {
  return Variant::Object({{kTitle, title},
                          {kText, title + " text"},
                          {kTextColor, std::move(color)},
                          {kCellType, cell_type},
                          {kCanClick, can_click}});
}

Variant Profile(Variant rows, Variant header = Variant::Object()) {
  return Variant::Object({{kHeader, std::move(header)}, {kList, std::move(rows)}});
}

class ShortProfile : public testing::Test {
 protected:
  ShortProfile() { RegisterMainRoutes(); }
  // The controller keeps the spent view until it goes itself, as when the client ends.
  ~ShortProfile() override {
    CallPage(page::kShortProfile, command::kClose);
    ControllerManager::GetInstance().Clear();
  }

  test::RecordingRuntime::ModelPtr model() { return runtime_.Model(kModelId); }
  HWND Window() {
    return QueryPage(page::kShortProfile, contract::profile::kWindowHandleQuery).AsPtr<HWND>();
  }
  int RowCount() { return static_cast<int>(user_.Find("content")->GetChildren().size()); }
  // An element of the row at `index`.
  hv::Ref<IHVFrame> RowElement(size_t index, std::wstring_view name) {
    return ATL::QueryAs<IHVFrame>(user_.Find("content")->GetChildren().at(index)->FindChild(name));
  }
  hv::Color TextColor(size_t index) {
    return hv::Ref(ATL::QueryAs<IHVButton>(RowElement(index, L"text")))->GetTextColor();
  }

  test::RecordingAppRuntime runtime_;
  test::Driver user_;
};

TEST_F(ShortProfile, EveryCommandMakesThePageThatItLacksWithThatCommandsParams) {
  // Even a first "close" makes the page, and tells its model, before the page goes.
  CallPage(page::kShortProfile, command::kClose, Variant::Object({{kTitle, "closing"}}));
  EXPECT_THAT(model()->actions.Take(),
              ElementsAre(Sent(Action::kShown, Variant::Object({{kTitle, "closing"}}))));
  EXPECT_EQ(Window(), nullptr);

  CallPage(page::kShortProfile, command::kShow, Variant::Object({{kTitle, "first"}}));
  const HWND window = Window();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(IsWindowVisible(window));
  CallPage(page::kShortProfile, command::kShow, Variant::Object({{kTitle, "second"}}));
  EXPECT_EQ(Window(), window);
  EXPECT_THAT(model()->actions.Take(),
              ElementsAre(Sent(Action::kShown, Variant::Object({{kTitle, "first"}}))));

  // Closed by its own button, the next command makes it anew.
  user_.Click("ShortProfileView/closebutton");
  user_.WaitUntilGone("ShortProfileView");
  CallPage(page::kShortProfile, command::kShow);
  EXPECT_THAT(model()->actions.Take(), ElementsAre(Sent(Action::kShown)));
  EXPECT_TRUE(QueryPage(page::kShortProfile, "other").IsNull());
}

TEST_F(ShortProfile, RowsOfTheTwoKindsReportTheirClicksAndOthersNothing) {
  CallPage(page::kShortProfile, command::kShow);
  model()->Publish(Property::kProfile,
                   Profile(Variant::Array({Row("primary", 2, /*can_click=*/false),
                                           Row("secondary", 3, /*can_click=*/true, "bad"),
                                           Row("plain", 5, /*can_click=*/true)})));
  ASSERT_EQ(RowCount(), 3);
  EXPECT_TRUE(RowElement(0, L"moreBtn")->IsHidden());
  EXPECT_FALSE(RowElement(2, L"moreBtn")->IsHidden());
  EXPECT_EQ(TextColor(0), 0xFFFF0000);
  EXPECT_EQ(TextColor(1), 0xFFFFFFFF);
  model()->actions.Take();

  user_.Click(RowElement(0, L"text"));
  user_.Click(RowElement(1, L"moreBtn"));
  user_.Click(RowElement(1, L"text"));
  user_.Click(RowElement(2, L"moreBtn"));
  user_.Click(RowElement(2, L"text"));
  EXPECT_THAT(model()->actions.Take(),
              ElementsAre(Sent(Action::kPrimaryRow), Sent(Action::kSecondaryRow),
                          Sent(Action::kSecondaryRow)));
  EXPECT_EQ(hv::inspect::GetText(RowElement(1, L"title")), L"secondary");
  EXPECT_EQ(hv::inspect::GetText(RowElement(1, L"text")), L"secondary text");

  // Every delivery builds the rows anew.
  model()->Publish(Property::kProfile, Profile(Variant::Array({Row("only", 3, true)})));
  EXPECT_EQ(RowCount(), 1);
  model()->Publish(Property::kProfile, Profile(Variant::Array()));
  EXPECT_EQ(RowCount(), 0);
}

TEST_F(ShortProfile, TheHeaderSetsTheButtonAndOnlyANewPictureGoesToTheAvatar) {
  CallPage(page::kShortProfile, command::kShow);
  const auto button = [](bool show) {
    return Variant::Object({{kShow, show}, {kTitle, "Switch"}});
  };
  model()->Publish(Property::kTitle, "Account");
  EXPECT_EQ(user_.TextOf("ShortProfileView/WindowTitle"), L"Account");
  EXPECT_EQ(hv::inspect::GetText(user_.Find("ShortProfileView")), L"Account");

  const auto avatar_model = runtime_.Model(avatar::kModelId);
  avatar_model->actions.Take();
  model()->Publish(
      Property::kProfile,
      Profile(Variant::Array(),
              Variant::Object({{kAvatarUrl, "a.png"}, {kAppUid, "u1"}, {kButton, button(true)}})));
  EXPECT_THAT(
      avatar_model->actions.Take(),
      ElementsAre(Sent(avatar::Action::kUpdate,
                       Variant::Object({{avatar::kAvatarUrl, "a.png"}, {avatar::kAppUid, "u1"}}))));
  EXPECT_EQ(user_.TextOf("SwitchHeadIcon"), L"Switch");
  user_.Click("SwitchHeadIcon");
  EXPECT_EQ(model()->actions.Count(Action::kSwitch), 1);

  model()->Publish(
      Property::kProfile,
      Profile(Variant::Array(),
              Variant::Object({{kAvatarUrl, ""}, {kAppUid, "u2"}, {kButton, button(false)}})));
  EXPECT_THAT(avatar_model->actions.Take(), IsEmpty());
  EXPECT_FALSE(user_.IsShown("SwitchHeadIcon"));
}

}  // namespace
