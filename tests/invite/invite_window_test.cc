// The invite window and its copy and QR-code tabs, on recording models.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "basalt/resources.h"
#include "basalt/strings.h"
#include "contract/invite.h"
#include "contract/pages.h"
#include "hv/button.h"
#include "hv/edit.h"
#include "hv/image.h"
#include "hv/tabs.h"
#include "pages/controller_manager.h"
#include "support/gui/clipboard.h"
#include "support/gui/driver.h"
#include "support/gui/test_window.h"
#include "support/runtime/recording_runtime.h"
#include "support/shell/recording_shell.h"
#include "ui/controller/route_tables.h"

namespace {

namespace page = contract::page;
namespace invite = contract::invite;
namespace copy = contract::copy_invite;
namespace qrcode = contract::invite_qrcode;
using framework::Variant;
using invite::Tab;
using test::Sent;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

// A QR picture that the build renders for the demo, beside the tests.
std::filesystem::path RenderedQrPicture() {
  const std::filesystem::path binary = basalt::ModulePathOf(nullptr);
  return binary.parent_path() / "meeting_qr" / "100200300.png";
}

// Opens the real invite page through its route and puts recording models and a recording shell
// behind it. A test speaks as the page's opener through Open, as the models through Publish, and
// as the user through the driver.
class InviteWindow : public testing::Test {
 protected:
  InviteWindow() {
    // The controller manager is one instance for the whole process, so what an earlier test left
    // in it must go before the routes are registered.
    ControllerManager::GetInstance().Clear();
    RegisterMainRoutes();
  }
  ~InviteWindow() override {
    // The window closes while its controller is still registered and while the runtime, the shell
    // and the parent window still live, since members are destroyed only after this body. Clearing
    // first would leave no route for the close command.
    CallPage(page::kInvite, contract::command::kClose);
    ControllerManager::GetInstance().Clear();
  }

  // Shows the window, or sends another "show" to the one already open, which is how the tests
  // change pages. The parent goes in as a plain pointer to home_, so home_ must outlive the invite
  // window.
  void Open(Variant params = Variant::Object()) {
    params.Set(contract::param::kParentFrame, static_cast<IHVFrame*>(home_.get()));
    CallPage(page::kInvite, contract::command::kShow, params);
    user_.WaitUntilShown("InviteWnd");
  }
  void OpenFromHome() {
    Open(Variant::Object({{invite::kMeetingId, 7},
                          {invite::kMeetingCode, "100200300"},
                          {invite::kFormattedCode, "100 200 300"},
                          {contract::param::kFromWhere, page::kMain}}));
  }
  // Publishes a tab list in which each title is made from its id, so 3 is called "Tab 3". An empty
  // list is allowed and hides the tabs.
  void ListTabs(std::initializer_list<int> ids) {
    auto tabs = Variant::Array();
    for (const int id : ids) {
      tabs.Append(
          Variant::Object({{invite::kId, id}, {invite::kTitle, "Tab " + std::to_string(id)}}));
    }
    window_->Publish(invite::Property::kTabs, tabs);
  }

  int SelectedTab() { return user_.Find<IHVTabControl>("inviteTabctrl")->GetSelectedIndex(); }
  // Works only for a button whose icon is an image. It returns the image's whole source, so the
  // tests compare just the end, the file's name.
  std::wstring IconOf(const char* tab) {
    const auto button = user_.Find<IHVButton>(tab);
    return ATL::QueryAs<IHVImageDrawing>(button->GetIcon())->GetSource();
  }

  // The runtime stands first because the three models below are taken from it while the fixture is
  // built, before any window opens.
  test::RecordingAppRuntime runtime_;
  test::RecordingShell shell_;
  test::TestWindow home_{R"(<window size="900 640" x="20" y="20"/>)"};
  const test::RecordingRuntime::ModelPtr window_ = runtime_.Model(invite::kModelId);
  const test::RecordingRuntime::ModelPtr copy_ = runtime_.Model(copy::kModelId);
  const test::RecordingRuntime::ModelPtr qr_code_ = runtime_.Model(qrcode::kModelId);
  test::Driver user_;
};

TEST_F(InviteWindow, OpensOnTheFirstTabAndSelectsTheNamedPage) {
  OpenFromHome();
  EXPECT_EQ(SelectedTab(), static_cast<int>(Tab::kQrCode));
  EXPECT_THAT(IconOf("ruvionTabBtn"), EndsWith(L"general_icon_ruvion_highlight.png"));
  EXPECT_THAT(IconOf("copyTabBtn"), EndsWith(L"general_icon_copylink_default.png"));
  EXPECT_EQ(window_->actions.Count(invite::Action::kShown), 1);

  Open(Variant::Object({{invite::kChildViewPage, invite::kCopyPage}}));
  EXPECT_EQ(SelectedTab(), static_cast<int>(Tab::kCopy));
  EXPECT_THAT(IconOf("copyTabBtn"), EndsWith(L"general_icon_copylink_highlight.png"));
  EXPECT_THAT(IconOf("ruvionTabBtn"), EndsWith(L"general_icon_ruvion_default.png"));
  // A page name that no tab has leaves the selection where it was; it doesn't fall back to the
  // first tab.
  Open(Variant::Object({{invite::kChildViewPage, "other"}}));
  EXPECT_EQ(SelectedTab(), static_cast<int>(Tab::kCopy));

  // The second "show" kept the first meeting's window and model.
  EXPECT_EQ(runtime_.Models(invite::kModelId).size(), 1u);
  // The two later shows carried no code, so the title must still come from the first.
  EXPECT_EQ(user_.TextOf("panelTitle"), L"Meeting code 100 200 300");
}

TEST_F(InviteWindow, TheModelsTabListSaysWhichTabsShowAndKeepsTheSelection) {
  OpenFromHome();
  Open(Variant::Object({{invite::kChildViewPage, invite::kPhonePage}}));
  // The list leaves out the QR tab and the phone tab, and the phone tab is the selected one. The
  // selection moves to the first tab listed, 1, which also takes its title from the list.
  ListTabs({1, 3, 9});
  EXPECT_FALSE(user_.IsShown("ruvionTabBtn"));
  EXPECT_FALSE(user_.IsShown("pstnTabBtn"));
  EXPECT_EQ(user_.TextOf("copyTabBtn"), L"Tab 1");
  EXPECT_EQ(SelectedTab(), static_cast<int>(Tab::kCopy));  // The phone tab went.

  Open(Variant::Object({{invite::kChildViewPage, invite::kSipPage}}));
  ListTabs({0, 3});
  EXPECT_EQ(SelectedTab(), static_cast<int>(Tab::kSip));  // Still listed.

  // Text is not a boolean, so the value is ignored and the tabs stay.
  window_->Publish(invite::Property::kTabsShown, "no");
  EXPECT_TRUE(user_.IsShown("inviteTabctrl"));
  window_->Publish(invite::Property::kTabsShown, false);
  EXPECT_FALSE(user_.IsShown("inviteTabctrl"));
  window_->Publish(invite::Property::kTabsShown, true);
  // The SIP tab was selected before the tabs were hidden. Showing them again starts over at the
  // first tab.
  EXPECT_EQ(SelectedTab(), static_cast<int>(Tab::kQrCode));

  ListTabs({});
  EXPECT_FALSE(user_.IsShown("copyTabBtn"));
  // With no tab left to select, the index rests at 0 and doesn't become -1.
  EXPECT_EQ(SelectedTab(), 0);
}

TEST_F(InviteWindow, TheCopyPageTakesItsTitleFromTheFirstParamThatHasOne) {
  struct Case {
    Variant params;
    std::wstring title;
    bool tabs_shown;
  };
  // The cases run in order of precedence. The share view's title beats the formatted code and is
  // the only one that hides the tabs; the code beats the meeting's share title; the code inside
  // the meeting item serves when none of these is given.
  const Case cases[] = {
      {Variant::Object({{invite::kShareViewTitle, "Share the meeting"},
                        {invite::kFormattedCode, "100 200 301"}}),
       L"Share the meeting", false},
      {Variant::Object(
           {{invite::kFormattedCode, "100 200 301"}, {invite::kMeetingShareTitle, "Not this"}}),
       L"Meeting code 100 200 301", true},
      {Variant::Object({{invite::kMeetingShareTitle, "Weekly review"}}), L"Weekly review", true},
      {Variant::Object(
           {{invite::kMeetingItem, Variant::Object({{invite::kFormattedCode, "2025 550 123"}})}}),
       L"Meeting code 2025 550 123", true},
  };
  for (const Case& one : cases) {
    Variant params = one.params;
    params.Set(invite::kChildViewPage, invite::kCopyPage);
    Open(params);
    EXPECT_EQ(user_.TextOf("panelTitle"), one.title);
    EXPECT_EQ(user_.IsShown("inviteTabctrl"), one.tabs_shown);
    EXPECT_EQ(user_.IsShown("tabsDivider"), one.tabs_shown) << "the line under the tabs";
    CallPage(page::kInvite, contract::command::kClose);
    // The next case needs a new window. A show that reached this one could keep the title it has.
    user_.WaitUntilGone("InviteWnd");
  }
}

TEST_F(InviteWindow, TheCopyPageAsksForTheInvitationAsItsOpenerSaysIt) {
  const Variant item = Variant::Object({{invite::kFormattedCode, "100 200 300"}});
  struct Case {
    Variant params;
    Variant request;
    bool calendar_shown;
  };
  // The opener decides what is sent. Home gives the id; the schedule page and the router give the
  // whole item, but only the schedule page gets the calendar button. The quick meeting's settings
  // and an unknown opener send an empty request, even when an item came along.
  const Case cases[] = {
      {Variant::Object({{contract::param::kFromWhere, page::kMain}, {invite::kMeetingId, 7}}),
       Variant::Object({{copy::kMeetingId, 7}}), false},
      {Variant::Object(
           {{contract::param::kFromWhere, page::kScheduleInvite}, {invite::kMeetingItem, item}}),
       Variant::Object({{copy::kMeetingItem, item}}), true},
      {Variant::Object({{contract::param::kFromWhere, page::kQuickMeetingSetting}}),
       Variant::Object(), false},
      {Variant::Object(
           {{contract::param::kFromWhere, invite::kFromRouter}, {invite::kMeetingItem, item}}),
       Variant::Object({{copy::kMeetingItem, item}}), false},
      {Variant::Object({{contract::param::kFromWhere, "elsewhere"}, {invite::kMeetingItem, item}}),
       Variant::Object(), false},
  };
  for (const Case& one : cases) {
    Variant params = one.params;
    params.Set(invite::kChildViewPage, invite::kCopyPage);
    Open(params);
    // Takes the newest copy model, the one behind the window just opened, since copy_ was fetched
    // before the first pass.
    const auto model = runtime_.Models(copy::kModelId).back();
    // ElementsAre allows exactly one request for each opening, the empty one included.
    EXPECT_THAT(model->actions.Take(), ElementsAre(Sent(copy::Action::kRequest, one.request)));
    EXPECT_EQ(user_.IsShown("SyncCalendarButton"), one.calendar_shown);
    CallPage(page::kInvite, contract::command::kClose);
    user_.WaitUntilGone("InviteWnd");
  }
}

TEST_F(InviteWindow, CopyPutsTheEditsTextOnTheClipboardOnlyWhenItCan) {
  OpenFromHome();
  Open(Variant::Object({{invite::kChildViewPage, invite::kCopyPage}}));
  // Until the invitation arrives there is nothing to copy: the button is disabled and the loading
  // frame covers the wait.
  EXPECT_FALSE(user_.Find<IHVButton>("CopyInviteButton")->IsEnabled());
  EXPECT_TRUE(user_.IsShown("loadingFrame"));
  copy_->Publish(copy::Property::kText, "Alex invites you.\r\nMeeting code: 100 200 300");
  EXPECT_FALSE(user_.IsShown("loadingFrame"));
  user_.Click("Content");
  // The click leaves the caret wherever the pointer hit the text. Ctrl+End moves it behind the
  // last digit, so the "!" ends the text, and its presence on the clipboard shows that the edit is
  // copied and not the model's text.
  user_.Press({VK_CONTROL, VK_END});
  user_.Type(L"!");
  // Drops the request that opening the page sent, so that the next Take holds only what the copy
  // button causes.
  copy_->actions.Take();

  user_.Click("CopyInviteButton");
  EXPECT_EQ(test::ClipboardText(), L"Alex invites you.\r\nMeeting code: 100 200 300!");
  EXPECT_TRUE(user_.IsShown("ToastContent"));
  EXPECT_THAT(copy_->actions.Take(), ElementsAre(Sent(copy::Action::kCopied)));

  // While another program holds the clipboard open, nothing is copied and nothing says so.
  ASSERT_TRUE(OpenClipboard(home_->GetHwnd()));
  // Windows lets one window at a time hold the clipboard open, so holding it for home_ is enough
  // to make the page's own attempt fail.
  user_.Click("CopyInviteButton");
  // Must come before the next copy, which would fail as well while the clipboard is held.
  CloseClipboard();
  EXPECT_THAT(copy_->actions.Take(), IsEmpty());

  // Empty lines, first and last too, each end as other programs expect.
  copy_->Publish(copy::Property::kText, "\r\nAlex invites you.\r\n\r\n");
  user_.Click("CopyInviteButton");
  EXPECT_EQ(test::ClipboardText(), L"\r\nAlex invites you.\r\n\r\n");
}

TEST_F(InviteWindow, TheCalendarButtonSendsTheMeetingAndOpensTheFileThatComesBack) {
  const Variant item = Variant::Object({{invite::kFormattedCode, "100 200 300"}});
  Open(Variant::Object({{contract::param::kFromWhere, page::kScheduleInvite},
                        {invite::kMeetingItem, item},
                        {invite::kChildViewPage, invite::kCopyPage}}));
  copy_->actions.Take();
  // The first click comes before the model has published an item and sends a null one, although
  // the opener passed an item. The second, after the publish, carries it: the button sends what
  // the model last said.
  user_.Click("SyncCalendarButton");
  copy_->Publish(copy::Property::kMeetingItem, item);
  user_.Click("SyncCalendarButton");
  EXPECT_THAT(
      copy_->actions.Take(),
      ElementsAre(
          Sent(copy::Action::kAddToCalendar, Variant::Object({{copy::kMeetingItem, Variant()},
                                                              {copy::kType, copy::kCalendarType}})),
          Sent(copy::Action::kAddToCalendar,
               Variant::Object({{copy::kMeetingItem, item}, {copy::kType, copy::kCalendarType}}))));

  // An empty path means that there is no file, so the shell must not be asked to open anything.
  copy_->Publish(copy::Property::kCalendarFile, Variant::Object({{copy::kIcsFilePath, ""}}));
  EXPECT_THAT(shell_.opened, IsEmpty());
  copy_->Publish(copy::Property::kCalendarFile,
                 Variant::Object({{copy::kIcsFilePath, "C:\\temp\\meeting.ics"}}));
  ASSERT_EQ(shell_.opened.size(), 1u);
  EXPECT_EQ(shell_.opened[0].target, L"C:\\temp\\meeting.ics");
  user_.WaitForText("ToastContent/Content", L"The meeting is opened in your calendar program");
  // Where no program opens it, the toast says where the file is.
  shell_.opening_succeeds = false;
  copy_->Publish(copy::Property::kCalendarFile,
                 Variant::Object({{copy::kIcsFilePath, "C:\\temp\\meeting.ics"}}));
  user_.WaitForText("ToastContentExt/Path", L"C:\\temp\\meeting.ics");
}

// Adds the QR model's side to the fixture: its answer, and the look of the tab when that answer
// can't be shown.
class QrCodeTab : public InviteWindow {
 protected:
  // Goes through the wide string to UTF-8, so a folder name outside the system's code page
  // survives. An empty path arrives as empty text, which counts as a failure.
  void Answer(const std::filesystem::path& path) {
    qr_code_->Publish(qrcode::Property::kResult,
                      Variant::Object({{qrcode::kImagePath, basalt::ToUtf8(path.wstring())}}));
  }
  // The words "No code" are the model's own, so a test must publish kTexts before it calls this.
  void ExpectErrorState() {
    EXPECT_TRUE(user_.IsShown("errorPic"));
    EXPECT_TRUE(user_.IsShown("retryButton"));
    EXPECT_EQ(user_.TextOf("errorTipsText"), L"No code");
    EXPECT_FALSE(user_.IsShown("qr_code_loading"));
  }
};

TEST_F(QrCodeTab, AsksWithTheMeetingCodeAndShowsThePicture) {
  OpenFromHome();
  // The request carries the plain code, 100200300, not the formatted one with spaces that the
  // title shows.
  EXPECT_THAT(qr_code_->actions.Take(),
              ElementsAre(Sent(qrcode::Action::kRequest,
                               Variant::Object({{qrcode::kMeetingCode, "100200300"},
                                                {qrcode::kPositionFrom, 2}}))));
  EXPECT_TRUE(user_.IsShown("qr_code_loading"));
  EXPECT_FALSE(user_.IsShown("retryButton"));

  Answer(RenderedQrPicture());
  EXPECT_FALSE(user_.IsShown("qr_code_loading"));
  EXPECT_FALSE(user_.IsShown("retryButton"));
  // The code's dark modules show.
  const xvisor::TexturePtr shown = user_.Capture("qrcodeImg");
  int dark = 0;
  for (int y = 0; y < shown->height(); ++y) {
    // Counts a pixel as dark when its lowest byte is below 0x40, that is under 64 of 255; a white
    // pixel has 0xFF there.
    for (int x = 0; x < shown->width(); ++x) dark += (shown->PixelAt(x, y) & 0xFF) < 0x40;
  }
  // More than a fifth must be dark: of 200 by 200 pixels, more than 8000. An image left blank on a
  // light ground counts none and fails.
  EXPECT_GT(dark, shown->width() * shown->height() / 5);
}

TEST_F(QrCodeTab, AFailureShowsWhyAndRetryAsksAgain) {
  // Published before the window opens, so the tab has to pick up texts that are already there, not
  // only later changes.
  qr_code_->Publish(qrcode::Property::kTexts, Variant::Object({{qrcode::kErrorText, "No code"},
                                                               {qrcode::kCaption, "Scan"},
                                                               {qrcode::kRetryText, "Retry"}}));
  OpenFromHome();
  EXPECT_EQ(user_.TextOf("qrcodeText"), L"Scan");

  const std::filesystem::path unreadable =
      std::filesystem::temp_directory_path() / "invite_qr_unreadable.png";
  // The stream is a temporary that closes at the end of this statement, so the file is complete
  // before the tab tries to read it.
  std::ofstream(unreadable) << "not a picture";
  // Three ways to fail with one look: no path at all, a file that exists but is no picture, and a
  // path with no file behind it.
  for (const std::filesystem::path& path :
       {std::filesystem::path(), unreadable, unreadable.parent_path() / "no_such_picture.png"}) {
    // Clears the requests of the opening or of the pass before, so the count below is this retry's
    // alone.
    qr_code_->actions.Take();
    Answer(path);
    ExpectErrorState();
    user_.Click("retryButton");
    EXPECT_EQ(qr_code_->actions.Count(qrcode::Action::kRequest), 1);
    // The retry brings back the loading state and removes the error, so each pass starts as the
    // first did and can't pass on an error left over from the last.
    EXPECT_TRUE(user_.IsShown("qr_code_loading"));
    EXPECT_FALSE(user_.IsShown("errorPic"));
  }
  std::filesystem::remove(unreadable);
}

}  // namespace
