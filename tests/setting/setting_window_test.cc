// The settings window's bar of tabs and its pages, on recording models and stand-in pages.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "contract/pages.h"
#include "contract/red_dot.h"
#include "contract/setting.h"
#include "hv/factory.h"
#include "hv/tabs.h"
#include "pages/controller_manager.h"
#include "support/gui/driver.h"
#include "support/gui/test_window.h"
#include "support/runtime/recording_runtime.h"
#include "ui/controller/route_tables.h"
#include "ui/setting/setting_view.h"
#include "uikit/view/view_holder.h"
#include "xvisor/texture.h"

namespace {

using namespace contract::setting;
namespace red_dot = contract::red_dot;
using framework::Variant;
using test::Sent;
using testing::ElementsAre;

constexpr wchar_t kPageSkin[] = L"platformxtml:SettingTestPage.xml";
// The column's name is the part after the bar in BuildFrame's "|TestPage", so the two have to
// change together.
constexpr char kPageXml[] = R"(<skin><column name="TestPage" size="fill"/></skin>)";

// A page that remembers the show params that the window hands it.
class TestPage : public AppView {
 public:
  // One entry for each kShowParams event, in order of arrival, so its size counts the deliveries
  // and its contents show what each one carried.
  std::vector<Variant> shown_with;

 private:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& /*params*/) override {
    return LoadSkin(std::wstring(kPageSkin) + L"|TestPage", host);
  }
  bool OnViewEvent(AppBaseView* /*sender*/, ViewEvent event, const Variant& argument,
                   Variant* /*reply*/) override {
    // Other events are reported as unhandled; claiming them here would hide them from whoever else
    // is to handle them.
    if (!event.Is(PageEvent::kShowParams)) return false;
    shown_with.push_back(argument);
    return true;
  }
};

// kSelected is written even when false, so a list "without a selected tab" still carries the key
// on each item made here.
Variant TabItem(Tab tab, const char* name, bool selected = false) {
  return Variant::Object({{kType, tab}, {kName, name}, {kSelected, selected}});
}

// Drives a real SettingView from both ends: List publishes what the model would say, user_ clicks
// and presses keys, and the recorded actions show what the window asked for. The recording model
// answers nothing by itself, so a change of tab that needs its reply has to be published by the
// test.
class SettingWindow : public testing::Test {
 protected:
  SettingWindow() { hv::AddSkinSource(kPageSkin, kPageXml); }
  // Members are destroyed in reverse order, which would take user_ away before view_. Resetting
  // here closes the window while the driver, made_ and the runtime all still exist.
  ~SettingWindow() override { view_.Reset(); }

  // A window whose pages are the stand-ins, for the tabs given.
  void Open(std::initializer_list<Tab> with_pages, Variant params = Variant::Object()) {
    SettingPages pages;
    for (const Tab tab : with_pages) {
      // The tab's number is the slot, and slots of tabs not given stay empty, which is how a tab
      // has no page. The lambda copies tab because the loop variable is gone by the time the
      // window calls it, and writes to made_, so an entry there means that the factory has run.
      pages[static_cast<size_t>(tab)] = [this, tab](SettingView& window, IHVFrame* container) {
        auto page = window.CreateTabPage<TestPage>(contract::ModelId{9000}, container);
        made_[tab] = std::static_pointer_cast<TestPage>(page);
        return page;
      };
    }
    // A second Open replaces the view and gets a model of its own; from then on model_ is the old
    // window's and Model() the current one's.
    view_ = MakeView<SettingView>(orvane::GetAppViewModel(kModelId), std::move(pages));
    view_->Init({}, nullptr, params);
    view_->Show(params);
    user_.WaitUntilShown("SettingMainWnd");
  }

  void List(std::vector<Variant> tabs) {
    auto list = Variant::Array();
    // Moves out of the vector's own elements, so a test can change the item it passed and list it
    // again.
    for (Variant& tab : tabs) list.Append(std::move(tab));
    Model()->Publish(Property::kTabs, list);
  }

  // The model of the window opened last.
  test::RecordingRuntime::ModelPtr Model() { return runtime_.Models(kModelId).back(); }

  // The index is the Tab's number, not its place in the published list, which is why tests compare
  // it with a cast Tab.
  int Selected() { return user_.Find<IHVTabControl>("TabCtrlSetting")->GetSelectedIndex(); }

  test::RecordingAppRuntime runtime_;
  // Created ahead of the window and then used by the first one opened, so a test can hold it from
  // the start.
  const test::RecordingRuntime::ModelPtr model_ = runtime_.Model(kModelId);
  std::map<Tab, std::shared_ptr<TestPage>> made_;
  ViewHolder<SettingView> view_;
  test::Driver user_;
};

TEST_F(SettingWindow, ShowsTheListedTabsThatHaveAPage) {
  Open({Tab::kMeeting, Tab::kVideo, Tab::kProxy, Tab::kAbout});
  // Audio is listed but has no page; Proxy has one but is not listed; 42 is no tab.
  List({TabItem(Tab::kMeeting, "General"), TabItem(Tab::kVideo, "Video", true),
        TabItem(Tab::kAudio, "Audio"), TabItem(Tab::kAbout, "About", true),
        Variant::Object({{kType, 42}, {kName, "Nothing"}})});
  EXPECT_TRUE(user_.IsShown("TabButtonMeeting"));
  EXPECT_EQ(user_.TextOf("TabButtonVideo"), L"Video");
  EXPECT_FALSE(user_.IsShown("TabButtonAudio"));
  EXPECT_FALSE(user_.IsShown("TabButtonProxy"));
  EXPECT_FALSE(user_.IsShown("TabButtonLab"));
  // Of two selected tabs the later one wins; a list without one leaves the selection.
  EXPECT_EQ(Selected(), static_cast<int>(Tab::kAbout));
  List({TabItem(Tab::kMeeting, "General"), TabItem(Tab::kAbout, "About")});
  EXPECT_EQ(Selected(), static_cast<int>(Tab::kAbout));
  // Each list replaces the one before: Video still has its page, but loses its button once it is
  // no longer listed.
  EXPECT_FALSE(user_.IsShown("TabButtonVideo"));

  // The virtual background's own keys: hidden although listed, and its hint.
  Open({Tab::kMeeting, Tab::kVirtualBackground});
  auto background = TabItem(Tab::kVirtualBackground, "Background");
  background.Set(kIsShow, false);
  background.Set(kShowNewHint, true);
  List({TabItem(Tab::kMeeting, "General"), background});
  EXPECT_FALSE(user_.IsShown("TabButtonVirtualBackground"));
  // The same item is listed again, so kShowNewHint is still true from above and the hint can
  // appear with the button.
  background.Set(kIsShow, true);
  background.Set(kIsSupport, true);
  List({TabItem(Tab::kMeeting, "General"), background});
  EXPECT_TRUE(user_.IsShown("newHint"));
}

TEST_F(SettingWindow, ClicksAndArrowKeysAskTheModelForATab) {
  Open({Tab::kMeeting, Tab::kVideo, Tab::kVirtualBackground, Tab::kProxy, Tab::kAbout},
       Variant::Object({{kSelectedTabFromMenu, false}}));
  auto background = TabItem(Tab::kVirtualBackground, "Background");
  background.Set(kIsShow, true);
  background.Set(kIsSupport, true);
  List({TabItem(Tab::kMeeting, "General", true), TabItem(Tab::kVideo, "Video"), background,
        TabItem(Tab::kAbout, "About")});
  // Drops what opening and listing recorded, because ElementsAre below demands exactly the two
  // actions of the click, in that order.
  model_->actions.Take();

  // Opened from a menu, whatever the key's value says.
  user_.Click("TabButtonVirtualBackground");
  EXPECT_THAT(
      model_->actions.Take(),
      ElementsAre(
          Sent(Action::kVirtualBackgroundClicked, Variant::Object({{kFromWhere, kFromMenu}})),
          Sent(Action::kSelectTab, Variant::Object({{kType, Tab::kVirtualBackground}}))));

  // The bar stays until the model answers; the hidden Proxy is passed over, and the ends hold.
  struct Case {
    Tab from;
    UINT key;
    Tab to;
  };
  for (const Case& c :
       {Case{Tab::kVirtualBackground, VK_DOWN, Tab::kAbout},
        Case{Tab::kAbout, VK_DOWN, Tab::kAbout}, Case{Tab::kMeeting, VK_UP, Tab::kMeeting},
        Case{Tab::kVideo, VK_UP, Tab::kMeeting},
        Case{Tab::kVideo, VK_DOWN, Tab::kVirtualBackground}}) {
    // Sets the starting tab on the control itself, as no model answer will move it. Each case does
    // this afresh, so their order does not matter.
    user_.Find<IHVTabControl>("TabCtrlSetting")->SelectIndex(static_cast<int>(c.from));
    // Clears anything the selection sent, so that Last below can only find the action of the key
    // press.
    model_->actions.Take();
    user_.Press(c.key);
    EXPECT_EQ(Selected(), static_cast<int>(c.from));
    // At an end the key still sends an action, naming the tab it is on: Down on About asks for
    // About again.
    EXPECT_EQ(model_->actions.Last(Action::kSelectTab), Variant::Object({{kType, c.to}}))
        << static_cast<int>(c.from) << " " << c.key;
  }
}

TEST_F(SettingWindow, MakesEachPageOnceAndHandsItTheShowParams) {
  Open({Tab::kMeeting, Tab::kProxy});
  List({TabItem(Tab::kMeeting, "General", true), TabItem(Tab::kProxy, "Proxy")});
  ASSERT_TRUE(made_[Tab::kMeeting]);
  // Pages are made when first selected, so Proxy has none yet. The check uses contains because
  // made_[...] would insert a null entry.
  EXPECT_FALSE(made_.contains(Tab::kProxy));

  const auto params = Variant::Object({{kSelectedTabId, Tab::kProxy}, {"start_detect", true}});
  view_->Show(params);
  EXPECT_EQ(Selected(), static_cast<int>(Tab::kProxy));
  const std::shared_ptr<TestPage> proxy = made_[Tab::kProxy];
  ASSERT_TRUE(proxy);
  // The page gets the whole object, tab id and unrelated keys included, not a part picked out for
  // it.
  EXPECT_THAT(proxy->shown_with, ElementsAre(params));

  view_->Show(Variant::Object());  // No tab id: the first one.
  view_->Show(params);
  EXPECT_EQ(made_[Tab::kProxy], proxy);
  // Traced: the first Show with params makes it 1, the empty Show goes to Meeting and leaves it at
  // 1, and the third makes it 2.
  EXPECT_EQ(proxy->shown_with.size(), 2u);
  // A tab that is not shown is not chosen, and leaves no empty page.
  view_->Show(Variant::Object({{kSelectedTabId, Tab::kLab}}));
  EXPECT_EQ(Selected(), static_cast<int>(Tab::kProxy));
}

TEST_F(SettingWindow, EachTabKeepsItsOwnBadgeAndFollowsItsPath) {
  Open({Tab::kMeeting, Tab::kVideo});
  auto meeting = TabItem(Tab::kMeeting, "General");
  auto video = TabItem(Tab::kVideo, "Video");
  meeting.Set(kRedDotPath, "setting.meeting");
  video.Set(kRedDotPath, "setting.video");
  List({meeting, video});
  const auto badges = runtime_.Models(red_dot::kModelId);
  // One badge model per listed tab, in list order: badges[0] is Meeting's and badges[1] Video's,
  // which the checks below rely on.
  ASSERT_EQ(badges.size(), 2u);
  EXPECT_TRUE(user_.IsShown("TabButtonMeeting/RedDotFrame"));
  EXPECT_TRUE(user_.IsShown("TabButtonVideo/RedDotFrame"));

  video.Set(kRedDotPath, "");
  List({meeting, video});
  EXPECT_FALSE(user_.IsShown("TabButtonVideo/RedDotFrame"));
  EXPECT_TRUE(user_.IsShown("TabButtonMeeting/RedDotFrame"));

  video.Set(kRedDotPath, "setting.video.v2");
  List({meeting, video});
  EXPECT_TRUE(user_.IsShown("TabButtonVideo/RedDotFrame"));
  // A changed path goes to the badge's existing model as kSetPath; a rebuilt badge would raise
  // this count to 3.
  EXPECT_EQ(runtime_.Models(red_dot::kModelId).size(), 2u);
  EXPECT_EQ(badges[1]->actions.Last(red_dot::Action::kSetPath),
            Variant::Object({{red_dot::kPath, "setting.video.v2"}}));

  user_.Click("TabButtonVideo");
  EXPECT_EQ(badges[1]->actions.Count(red_dot::Action::kClicked), 1);
  EXPECT_EQ(badges[0]->actions.Count(red_dot::Action::kClicked), 0);
}

// Whether the middle of the element is painted in the red of a badge.
bool LooksRed(test::Driver& user, const char* name) {
  const xvisor::TexturePtr shot = user.Capture(name);
  // With no picture there is no dot to see, so the answer is false.
  if (!shot) return false;
  const xvisor::Color middle = shot->PixelAt(shot->width() / 2, shot->height() / 2);
  // Red sits in bits 16 to 23 and green in 8 to 15. For example 0xFF5040 gives 255 and 80, which
  // passes, while white gives 255 and 255 and fails on green. Blue is not looked at.
  const int red = (middle >> 16) & 0xFF;
  const int green = (middle >> 8) & 0xFF;
  return red > 200 && green < 120;
}

// The badge's own model says whether it is still new: once it is seen, the tab shows no dot.
TEST_F(SettingWindow, ASeenBadgeLeavesNoDot) {
  Open({Tab::kMeeting, Tab::kVideo});
  auto video = TabItem(Tab::kVideo, "Video");
  video.Set(kRedDotPath, "setting.video");
  List({TabItem(Tab::kMeeting, "General", true), video});
  // Video is listed last, so the newest badge model is its own.
  const auto badge = runtime_.Models(red_dot::kModelId).back();
  badge->Publish(
      red_dot::Property::kStatus,
      Variant::Object({{red_dot::kIsShown, true}, {red_dot::kStyle, red_dot::Style::kPoint}}));
  EXPECT_TRUE(LooksRed(user_, "TabButtonVideo/RedDotFrame"));

  badge->Publish(red_dot::Property::kStatus, Variant::Object({{red_dot::kIsShown, false}}));
  // The path is still set, and the frame's visibility follows the path, so the pixels are asked
  // instead of IsShown.
  EXPECT_FALSE(LooksRed(user_, "TabButtonVideo/RedDotFrame"));
}

TEST_F(SettingWindow, RunsModallyOverAnOwnerOnlyWhileItLives) {
  test::TestWindow owner_window(R"(<window name="Owner" size="600 400"/>)");
  Open({Tab::kMeeting});
  List({TabItem(Tab::kMeeting, "General", true)});
  // Kept from before the close, so that the old handle can be tested once the window is gone.
  const HWND settings = view_->window()->GetHwnd();

  auto owner_view = std::make_shared<TestPage>();
  owner_view->Init({}, owner_window.get());
  std::weak_ptr<AppBaseView> owner = owner_view;
  // DoModal does not return until the window closes, so it runs through Start while the test goes
  // on. It captures by reference and passes the address of owner, so both must last until the
  // window has gone.
  user_.Start([&] { view_->DoModal(Variant::Object({{kParentView, &owner}})); });
  user_.WaitUntil([&] { return user_.IsInModalLoop(); });
  EXPECT_FALSE(IsWindowEnabled(owner_window->GetHwnd()));
  model_->Publish(Property::kClose, true);
  user_.WaitUntilGone("SettingMainWnd");
  EXPECT_TRUE(IsWindowEnabled(owner_window->GetHwnd()));
  EXPECT_FALSE(IsWindow(settings));

  // The owner's view has gone: the window runs on its own.
  owner_view->Dispose();
  // Drops the last reference held here, so owner expires while owner_window itself still exists:
  // it is the view's end, not the window's, that leaves the settings without an owner.
  owner_view.reset();
  Open({Tab::kMeeting});
  user_.Start([&] { view_->DoModal(Variant::Object({{kParentView, &owner}})); });
  user_.WaitUntil([&] { return user_.IsInModalLoop(); });
  EXPECT_EQ(GetWindow(view_->window()->GetHwnd(), GW_OWNER), nullptr);
  // The second Open has its own model; publishing on model_ would address the window already
  // closed.
  Model()->Publish(Property::kClose, true);
  user_.WaitUntilGone("SettingMainWnd");
}

class SettingPage : public testing::Test {
 protected:
  SettingPage() {
    // The manager is a singleton that outlives each test, so routes and controllers left by an
    // earlier one are cleared before registering.
    ControllerManager::GetInstance().Clear();
    RegisterMainRoutes();
  }
  ~SettingPage() override {
    // Closing goes through the routes, so it has to come before Clear. It also runs when the test
    // has already closed the window.
    CallPage(contract::page::kSetting, contract::command::kClose);
    ControllerManager::GetInstance().Clear();
  }

  test::RecordingAppRuntime runtime_;
  const test::RecordingRuntime::ModelPtr model_ = runtime_.Model(kModelId);
  test::Driver user_;
};

TEST_F(SettingPage, KeepsOneWindowUntilItCloses) {
  CallPage(contract::page::kSetting, contract::command::kShow, Variant::Object());
  const auto window = user_.WaitUntilShown("SettingMainWnd");
  // The accented letter shows that the model's narrow text is converted to wide text, which plain
  // ASCII would not prove.
  model_->Publish(Property::kTitle, "Réglages");
  EXPECT_EQ(ATL::QueryAs<IHVWin>(window.Get())->GetTitle(), L"Réglages");

  CallPage(contract::page::kSetting, contract::command::kShow, Variant::Object());
  EXPECT_EQ(user_.WaitUntilShown("SettingMainWnd"), window);
  // The second show reuses window and model; after the close button, the next show makes a new
  // pair and the count becomes 2.
  EXPECT_EQ(runtime_.Models(kModelId).size(), 1u);

  user_.Click("sysButton/closebutton");
  // Waits for the old window to go, so that the next show cannot find it still open and the wait
  // after it cannot be met by it.
  user_.WaitUntilGone("SettingMainWnd");
  CallPage(contract::page::kSetting, contract::command::kShow, Variant::Object());
  user_.WaitUntilShown("SettingMainWnd");
  EXPECT_EQ(runtime_.Models(kModelId).size(), 2u);
  CallPage(contract::page::kSetting, contract::command::kClose);
  user_.WaitUntilGone("SettingMainWnd");
}

}  // namespace
