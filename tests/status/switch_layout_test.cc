/*
 * Checks the layout window that opens from the status bar and its two lists, the default and the
 * stored layouts. Each part has its own model: one for the button and the window, and one for each
 * list. The fixture shows the button and opens the window before each test, so the tests start
 * with the lists in place and publish items, states and pages to them.
 */
#include "contract/switch_layout.h"

#include <algorithm>
#include <string>

#include "contract/status_bar.h"
#include "hosted_view_test.h"
#include "support/shell/recording_shell.h"
#include "ui/inmeeting/view/inmeeting_status/inmeeting_status_view.h"

namespace {

using namespace contract::switch_layout;
namespace defaults = contract::default_layouts;
namespace stored = contract::stored_layouts;
using testing::ElementsAre;

class SwitchLayout : public HostedViewTest {
 protected:
  SwitchLayout() {
    Host<InMeetingStatusView>(contract::status_bar::kModelId);
    // The button has to be shown before the window is opened, since the window takes its place
    // from it.
    SetButton(/*shown=*/true, Mode::kLayout);
    Open();
  }

  void SetButton(bool shown, Mode mode) {
    runtime_.Model(kModelId)->Publish(
        Property::kButton, Variant::Object({{ButtonKey::kShown, shown}, {ButtonKey::kMode, mode}}));
  }
  void Open() {
    runtime_.Model(kModelId)->SendCommand(Property::kShowWindow, true);
    user_.WaitUntilShown("SwitchLayoutWnd");
  }
  // Each is named by its number.
  template <typename Key>
  static Variant Layouts(int count) {
    auto layouts = Variant::Array();
    for (int i = 0; i < count; ++i) {
      // The id and the name are the same text, so a test can find an item by its name and expect
      // that text as the id in the action.
      layouts.Append(
          Variant::Object({{Key::kId, std::to_string(i)}, {Key::kName, std::to_string(i)}}));
    }
    return layouts;
  }
  auto CountShown(const char* container) {
    // Hidden children are left out, because a container may hold more children than it shows.
    return std::ranges::count_if(user_.Find(container)->GetChildren(),
                                 [](const auto& child) { return !child->IsHidden(); });
  }
};

TEST_F(SwitchLayout, HangsFromTheButtonUntilTheUserTurnsElsewhere) {
  // Two frames are called "switchLayoutFrame": this one is in the status bar, the next in the
  // opened window. The window's top right corner must meet the bottom right corner of the first.
  const RECT button = window_.Find(L"switchLayoutFrame")->GetScreenRect();
  const RECT body = user_.Find("SwitchLayoutWnd/switchLayoutFrame")->GetScreenRect();
  EXPECT_EQ((POINT{body.right, body.top}), (POINT{button.right, button.bottom}));

  // Between kBegin and kEnd a click elsewhere leaves the window open. After kEnd the same click
  // closes it, releases the button and releases the list's model.
  runtime_.Model(stored::kModelId)->SendCommand(KeepOpen::kBegin);
  user_.Click("elsewhere");
  EXPECT_TRUE(user_.IsShown("SwitchLayoutWnd"));

  runtime_.Model(stored::kModelId)->SendCommand(KeepOpen::kEnd);
  Open();
  user_.Click("elsewhere");
  user_.WaitUntilGone("SwitchLayoutWnd");
  EXPECT_FALSE(user_.Find<IHVButton>("switchLayoutButton")->IsToggled());
  EXPECT_EQ(runtime_.Models(stored::kModelId).size(), 1u);
  EXPECT_TRUE(runtime_.Model(stored::kModelId)->released());
}

TEST_F(SwitchLayout, ModelChoosesTheButton) {
  // Hiding the button also closes the window that hangs from it.
  SetButton(/*shown=*/false, Mode::kLayout);
  EXPECT_FALSE(user_.IsShown("SwitchLayoutWnd"));
  SetButton(/*shown=*/true, Mode::kView);
  EXPECT_FALSE(user_.IsShown("switchLayoutButton"));
  user_.Click("switchViewButton");
  EXPECT_THAT(runtime_.Model(kModelId)->actions.Take(),
              ElementsAre(Sent(Action::kViewButtonClicked)));
}

TEST_F(SwitchLayout, DefaultListTakesExactlyFourAndADisabledOneIsDead) {
  const auto model = runtime_.Model(defaults::kModelId);
  // With five items the list shows nothing, not the first four.
  model->Publish(defaults::Property::kItems, Layouts<defaults::ItemKey>(5));
  EXPECT_FALSE(user_.IsShown(test::Text(L"0")));
  model->Publish(defaults::Property::kItems, Layouts<defaults::ItemKey>(4));
  model->Publish(
      defaults::Property::kStates,
      Variant::Array({Variant::Object(
          {{defaults::StateKey::kId, "1"}, {defaults::StateKey::kState, ItemState::kDisabled}})}));
  // Both items are clicked by position. Item "1" is disabled and stays silent, so the single
  // action carries "2".
  for (const wchar_t* name : {L"1", L"2"}) {
    user_.ClickAt(hv::CenterOf(user_.Find(test::Text(name))->GetScreenRect()));
  }
  EXPECT_THAT(model->actions.Take(), ElementsAre(Sent(defaults::Action::kChoose, "2")));
}

TEST_F(SwitchLayout, StoredListShowsOnePageWithinItsLimits) {
  using stored::Property;
  const auto model = runtime_.Model(stored::kModelId);
  model->Publish(Property::kSectionShown, 1u);
  // The first count is above 2,147,483,647 and would turn negative in a signed 32-bit integer.
  // min(count, 6) then publishes 6 items, of which 4 are shown, with 20 dots at most; a count of 3
  // gives 3 items and 3 dots.
  for (const auto& [count, items, dots] : {std::tuple(4'000'000'000u, 4, 20), {3, 3, 3}}) {
    model->Publish(Property::kItems, Layouts<stored::ItemKey>(std::min(count, 6u)));
    model->Publish(Property::kPages, Variant::Object({{stored::PageKey::kCount, count},
                                                      {stored::PageKey::kDotsShown, true}}));
    EXPECT_EQ(CountShown("customContainer"), items);
    EXPECT_EQ(CountShown("pageContainer"), dots);
  }
  EXPECT_FALSE(user_.IsShown("blankFrame"));
  model->Publish(Property::kItems, Variant::Array());
  EXPECT_TRUE(user_.IsShown("blankFrame"));

  // The recording shell is in place before the command, so the link ends up in its list.
  test::RecordingShell shell;
  model->SendCommand(Property::kOpenLink, "https://orvane.example/layouts");
  ASSERT_EQ(shell.opened.size(), 1u);
  EXPECT_EQ(shell.opened[0].target, L"https://orvane.example/layouts");
}

}  // namespace
