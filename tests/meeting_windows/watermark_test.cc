/*
 * Runs the watermark settings dialog against a recorded model. A test publishes the dialog's texts
 * and state, opens the page with a command, works the controls through the driver and then
 * compares the list of actions that reached the model. Two test windows answer the query for the
 * meeting's and the scheduler's window, which lets the tests check whom the dialog belongs to.
 * Publishing again while the dialog is open updates it in place, and the pay tips and gallery
 * tests build on that.
 */
#include "contract/watermark.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "basalt/i18n.h"
#include "contract/pages.h"
#include "hv/button.h"
#include "hv/drawing.h"
#include "pages/controller_manager.h"
#include "support/demo_resources.h"
#include "support/gui/driver.h"
#include "support/gui/test_window.h"
#include "support/pages/recording_pages.h"
#include "support/runtime/recording_runtime.h"
#include "ui/controller/route_tables.h"

namespace {

namespace page = contract::page;
using namespace contract::watermark;
using framework::Variant;
using test::Sent;
using test::Text;
using testing::ElementsAre;
using testing::EndsWith;

// Must stay long enough to need more room than the short pay text, since a test expects the dialog
// to grow when this one is shown.
constexpr char kLongPayText[] =
    "Watermarks come with the business edition. Ask the owner of your company's account to "
    "upgrade it, and every meeting that you host can show one. Until then, the meeting keeps "
    "the setting that it has, and nobody sees a mark on a shared screen.";

// The base state for the tests, with type 0 for the single style and 1 for the tiled one. The keys
// that show the pay icon and the pay tips are left out, and tests add them with Set, as in
// Texts(true, 1).Set(Key::kPayIconShown, true).
Variant Texts(bool on, int type) {
  return Variant::Object({{Key::kTitle, "Watermark"},
                          {Key::kSwitchText, "Show a watermark"},
                          {Key::kStyleLabel, "Style"},
                          {Key::kSingleText, "Single"},
                          {Key::kMultiText, "Tiled"},
                          {Key::kShareTips, "Everyone sees the meeting ID."},
                          {Key::kSingleCaption, "One mark"},
                          {Key::kMultiCaption, "Many marks"},
                          {Key::kConfirmText, "Save"},
                          {Key::kCancelText, "Cancel"},
                          {Key::kPayTipsText, "Paid editions only."},
                          {Key::kPayButtonText, "Upgrade"},
                          {Key::kPayHoverText, "Business edition"},
                          {Key::kSwitchShown, true},
                          {Key::kOn, on},
                          {Key::kType, type}});
}

class WatermarkPage : public testing::Test {
 protected:
  // The answers are registered before a dialog opens, because its owner comes from them. They hand
  // out the windows held by meeting_ and schedule_, so those members have to live as long as a
  // dialog may be open.
  WatermarkPage() {
    RegisterMainRoutes();
    pages_.AnswerQuery(page::kInMeeting, contract::query::kWindow, meeting_.get());
    pages_.AnswerQuery(page::kSchedule, contract::query::kWindow, schedule_.get());
  }
  ~WatermarkPage() override { CallPage(page::kWatermark, contract::command::kClose); }

  // The texts are published before the show command, so the dialog finds them when it opens. With
  // the default params no opener is named. The wait at the end lets callers look up controls at
  // once.
  void Open(Variant texts, Variant params = Variant::Object()) {
    model_->Publish(Property::kTexts, std::move(texts));
    CallPage(page::kWatermark, contract::command::kShow, std::move(params));
    user_.WaitUntilShown("watermarkWnd");
  }

  hv::Ref<IHVCheckButton> Check(const char* name) { return user_.Find<IHVCheckButton>(name); }
  // Asks for the owner and not the parent: the owner is the window that the dialog stays above and
  // is hidden with when it is minimised.
  HWND Owner() { return GetWindow(user_.Find("watermarkWnd")->GetHwnd(), GW_OWNER); }
  // Taken before and after a change to see whether the layout grew or shrank.
  int Height() {
    const RECT rect = user_.Find("watermarkWnd")->GetRect();
    return rect.bottom - rect.top;
  }
  std::wstring Preview() {
    const auto preview = user_.Find<IHVControl>("waterMarkImage");
    return ATL::QueryAs<IHVImageDrawing>(preview->GetBackground())->GetSource();
  }
  bool IsEnabled(const char* name) { return user_.Find(name)->IsEnabled(); }
  // Takes what was sent since the last call and drops kShown, which each show command adds and
  // which would otherwise head nearly every expected list. Calling it without using the result
  // clears the record.
  std::vector<Sent> TakeChoices() {
    std::vector<Sent> sent = model_->actions.Take();
    std::erase_if(sent, [](const Sent& one) { return one.id == static_cast<int>(Action::kShown); });
    return sent;
  }

  test::RecordingAppRuntime runtime_;
  test::RecordingPages pages_{page::kInMeeting, page::kSchedule};
  test::TestWindow meeting_{R"(<window size="800 600" x="20" y="20" background="stage"/>)"};
  test::TestWindow schedule_{R"(<window size="500 600" x="700" y="40"/>)"};
  // Initialised from runtime_, so it has to stay declared below it.
  const test::RecordingRuntime::ModelPtr model_ = runtime_.Model(kModelId);
  test::Driver user_;
};

TEST_F(WatermarkPage, BelongsToItsOpenerAndTellsTheModelOfEveryShow) {
  // The two extra values have no effect that the test looks for in the dialog. They must come back
  // unchanged in the kShown action, which carries the whole object.
  const Variant from_schedule = Variant::Object(
      {{Key::kOpener, page::kSchedule}, {Key::kOpenerExtra1, 5}, {Key::kOpenerExtra2, "x"}});
  Open(Texts(true, 0), from_schedule);
  EXPECT_EQ(Owner(), schedule_->GetHwnd());
  EXPECT_EQ(user_.TextOf("titleText"), L"Watermark");
  EXPECT_EQ(user_.Find<IHVWin>("watermarkWnd")->GetTitle(), L"Watermark");

  // The foreground moves away first, so the check below proves that a second show brings the open
  // dialog to the front.
  SetForegroundWindow(meeting_->GetHwnd());
  CallPage(page::kWatermark, contract::command::kShow, from_schedule);
  EXPECT_EQ(GetForegroundWindow(), user_.Find("watermarkWnd")->GetHwnd());
  EXPECT_EQ(runtime_.Models(kModelId).size(), 1u);
  // Two shows give two actions although there is a single dialog with a single model.
  EXPECT_THAT(model_->actions.Take(), ElementsAre(Sent(Action::kShown, from_schedule),
                                                  Sent(Action::kShown, from_schedule)));

  // The next dialog belongs to the meeting, unless it says otherwise.
  CallPage(page::kWatermark, contract::command::kClose);
  // Without this wait the old window, still closing, could satisfy the wait for the new one below.
  user_.WaitUntilGone("watermarkWnd");
  CallPage(page::kWatermark, contract::command::kShow, Variant::Object());
  user_.WaitUntilShown("watermarkWnd");
  EXPECT_EQ(Owner(), meeting_->GetHwnd());
}

TEST_F(WatermarkPage, SwitchedOffItKeepsTheStyleButOffersNone) {
  // Off, but with the tiled style stored. The disabled buttons must still show which one is
  // checked, and the preview and its caption must follow it.
  Open(Texts(false, 1));
  EXPECT_FALSE(Check("openWaterMarkBtn")->IsChecked());
  EXPECT_FALSE(IsEnabled("singleStyleButton"));
  EXPECT_FALSE(IsEnabled("multiStyleButton"));
  EXPECT_TRUE(Check("multiStyleButton")->IsChecked());
  EXPECT_FALSE(Check("singleStyleButton")->IsChecked());
  EXPECT_THAT(Preview(), EndsWith(L"multi_watermark_Template.png"));
  EXPECT_EQ(user_.TextOf("upImageStatic"), L"Many marks");

  user_.Click("PositiveButton");
  // Confirming while switched off still reports type 1, so the stored style is not lost.
  EXPECT_THAT(TakeChoices(),
              ElementsAre(Sent(Action::kConfirm, Variant::Object({{Key::kConfirmedOn, false},
                                                                  {Key::kConfirmedType, 1}}))));
}

TEST_F(WatermarkPage, ReportsEachChoiceAndConfirmsThemAll) {
  Open(Texts(true, 0));
  EXPECT_THAT(Preview(), EndsWith(L"single_watermark_Template.png"));
  EXPECT_EQ(user_.TextOf("upImageStatic"), L"One mark");

  user_.Click("multiStyleButton");
  EXPECT_TRUE(Check("multiStyleButton")->IsChecked());
  EXPECT_FALSE(Check("singleStyleButton")->IsChecked());
  EXPECT_THAT(Preview(), EndsWith(L"multi_watermark_Template.png"));
  EXPECT_EQ(user_.TextOf("upImageStatic"), L"Many marks");

  // The switch was on, so this click turns it off and sends kSwitch with false. The style buttons
  // are disabled by the dialog itself, as the test publishes nothing in between.
  user_.Click("openWaterMarkBtn");
  EXPECT_FALSE(IsEnabled("singleStyleButton"));
  user_.Click("PositiveButton");
  // The list follows the order of the clicks: style, switch, confirm. The confirmation repeats the
  // final state of both choices, off and type 1.
  EXPECT_THAT(TakeChoices(),
              ElementsAre(Sent(Action::kChooseStyle, 1), Sent(Action::kSwitch, false),
                          Sent(Action::kConfirm, Variant::Object({{Key::kConfirmedOn, 0},
                                                                  {Key::kConfirmedType, 1}}))));

  // These clicks come after a confirmation and still reach the dialog, which shows that its
  // buttons only report to the model and do not close the window. Cancel and the title bar's close
  // button send different actions.
  user_.Click("NegativeButton");
  user_.Click("sysButton/closebutton");
  EXPECT_THAT(TakeChoices(), ElementsAre(Sent(Action::kCancel), Sent(Action::kCloseWindow)));
}

TEST_F(WatermarkPage, TheStylesAreOneStopOfTabAndTheArrowsChoose) {
  Open(Texts(true, 0));
  const auto focused = [&](const char* name) { return user_.Find(name)->HasFocus(); };
  // Puts the focus inside the group, so that Tab starts from there.
  user_.Click("singleStyleButton");
  // Discards whatever the click sent, so the last check sees the arrow key's action alone.
  TakeChoices();
  // One Tab must leave both buttons. If each were a stop of its own, the focus would land on
  // multiStyleButton here.
  user_.Press(VK_TAB);
  EXPECT_FALSE(focused("multiStyleButton") || focused("singleStyleButton"));
  user_.Press({VK_SHIFT, VK_TAB});
  EXPECT_TRUE(focused("singleStyleButton"));
  // The arrow moves focus and choice together and reports the choice just as a click does.
  user_.Press(VK_RIGHT);
  EXPECT_TRUE(focused("multiStyleButton") && Check("multiStyleButton")->IsChecked());
  EXPECT_FALSE(Check("singleStyleButton")->IsChecked());
  EXPECT_THAT(TakeChoices(), ElementsAre(Sent(Action::kChooseStyle, 1)));
}

TEST_F(WatermarkPage, PayTipsBlockConfirmAndMakeRoomForTheirText) {
  Open(Texts(true, 1).Set(Key::kPayIconShown, true));
  // The height with the tips hidden, which the later measurements are compared with.
  const int with_switch = Height();
  EXPECT_FALSE(user_.IsShown("PayTipsFrame"));
  user_.Hover("PayTipsIcon");
  user_.WaitUntilShown(Text(L"Business edition"));
  // The hover text appears in a popup, which must not take the foreground from the dialog.
  EXPECT_EQ(GetForegroundWindow(), user_.Find("watermarkWnd")->GetHwnd());

  // This property changes the tips alone and leaves the texts as published. While the tips are
  // shown the confirm button is disabled, and its tooltip gives the reason.
  model_->Publish(Property::kPayTips,
                  Variant::Object({{Key::kPayTipsShownNow, true}, {Key::kConfirmTooltip, "Why"}}));
  EXPECT_TRUE(user_.IsShown("PayTipsFrame"));
  EXPECT_FALSE(IsEnabled("PositiveButton"));
  EXPECT_EQ(user_.Find("PositiveButton")->GetToolTip(), L"Why");
  EXPECT_EQ(Height(), with_switch);  // A short text fits.
  user_.Click("PayTipsButton");
  EXPECT_THAT(TakeChoices(), ElementsAre(Sent(Action::kPay)));

  // The tips can also be switched on by the texts themselves, here through kPayTipsShown. The
  // longer text no longer fits, so the open dialog has to grow.
  model_->Publish(
      Property::kTexts,
      Texts(true, 1).Set(Key::kPayTipsShown, true).Set(Key::kPayTipsText, kLongPayText));
  EXPECT_GT(Height(), with_switch);
  EXPECT_FALSE(IsEnabled("PositiveButton"));

  model_->Publish(Property::kPayTips, Variant::Object({{Key::kPayTipsShownNow, false}}));
  EXPECT_FALSE(user_.IsShown("PayTipsFrame"));
  EXPECT_TRUE(IsEnabled("PositiveButton"));
  // Exactly the first height again: hiding the tips gives back all the room that the long text
  // took, although that text is still set.
  EXPECT_EQ(Height(), with_switch);
}

}  // namespace

namespace {

using WatermarkGallery = WatermarkPage;

// The texts of the demo, in the gallery's language.
Variant TranslatedTexts(int type) {
  // Has to come before the first string is loaded below.
  test::UseDemoResources();
  const auto text = [](const wchar_t* id) { return ZRLoadString(id); };
  // The pay tips are shown only for type 1, so one function serves both pictures.
  return Variant::Object({{Key::kTitle, text(L"IDS_DEMO_WATERMARK_TITLE")},
                          {Key::kSwitchText, text(L"IDS_DEMO_WATERMARK_SWITCH")},
                          {Key::kStyleLabel, text(L"IDS_DEMO_WATERMARK_STYLE")},
                          {Key::kSingleText, text(L"IDS_DEMO_WATERMARK_SINGLE")},
                          {Key::kMultiText, text(L"IDS_DEMO_WATERMARK_MULTI")},
                          {Key::kShareTips, text(L"IDS_DEMO_WATERMARK_SHARE_TIPS")},
                          {Key::kSingleCaption, text(L"IDS_DEMO_WATERMARK_SINGLE_CAPTION")},
                          {Key::kMultiCaption, text(L"IDS_DEMO_WATERMARK_MULTI_CAPTION")},
                          {Key::kConfirmText, text(L"IDS_DEMO_WATERMARK_CONFIRM")},
                          {Key::kCancelText, text(L"IDS_DEMO_WATERMARK_CANCEL")},
                          {Key::kPayTipsText, text(L"IDS_DEMO_WATERMARK_PAY_TIPS")},
                          {Key::kPayButtonText, text(L"IDS_DEMO_WATERMARK_UPGRADE")},
                          {Key::kPayIconShown, true},
                          {Key::kPayTipsShown, type == 1},
                          {Key::kSwitchShown, true},
                          {Key::kOn, true},
                          {Key::kType, type}});
}

// The alias gives these pictures a suite name of their own while they share the fixture.
TEST_F(WatermarkGallery, Dialog) {
  ShowWindow(schedule_->GetHwnd(), SW_HIDE);
  Open(TranslatedTexts(0));
  user_.Shoot("watermark_dialog");
  // Published into the open dialog, so the second picture shows the same window after its update.
  model_->Publish(Property::kTexts, TranslatedTexts(1));
  user_.Shoot("watermark_dialog_pay_tips");
}

}  // namespace
