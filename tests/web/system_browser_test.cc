#include <windows.h>

#include <exdispid.h>
#include <gmock/gmock.h>
#include <mshtml.h>

#include "brisel/browser.h"
#include "scripted_browser.h"
#include "support/gui/driver.h"
#include "support/gui/test_window.h"
#include "uikit/web/web_browser_frame.h"

namespace {

using testing::ElementsAre;
namespace event = brisel::event;

// Pairs the OLE start and end on the test's thread, which the hosted control needs.
struct Apartment {
  Apartment() { OleInitialize(nullptr); }
  ~Apartment() { OleUninitialize(); }
};

// Makes `factory` serve a class of the system for as long as it lives.
class ClassOverride {
 public:
  // Multiple use lets one registration serve repeated creations. It covers this process alone and
  // does not touch the registry.
  ClassOverride(REFCLSID id, IClassFactory* factory) {
    CoRegisterClassObject(id, factory, CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &cookie_);
  }
  ~ClassOverride() { CoRevokeClassObject(cookie_); }

 private:
  DWORD cookie_ = 0;
};

class RealBrowser : public testing::Test {
 protected:
  // Looks for the ATL host window by its class among the direct children; the answer is null once
  // the control is gone.
  HWND NativeWindow() const {
    return FindWindowExW(window_->GetHwnd(), nullptr, ATL::CAxWindow::kClassName, nullptr);
  }

  void ExpectNativeWindowOn(IHVFrame* frame) {
    // Moving and showing the native window may still be waiting in the message queue.
    user_.RunUntilIdle();
    RECT rect = {};
    GetWindowRect(NativeWindow(), &rect);
    EXPECT_TRUE(IsWindowVisible(NativeWindow()));
    EXPECT_EQ(rect, frame->GetScreenRect());
  }

  // Listens to the events numbered from kBeforeBrowse to kLoadError and notes them in order. An
  // address "refused" is cancelled, which lets a test see the answer travel back to the control.
  void Record(brisel::Browser& browser) {
    listeners_.Add(browser.element(), event::kBeforeBrowse, event::kLoadError,
                   [this](int id, IHVFrame*, IZRData* data) {
                     events_.push_back(id);
                     // Holds a reference, so the data can be read after the event has ended.
                     last_data_ = data;
                     data->SetBool(brisel::key::kCancel, data->GetString(L"URL") == L"refused");
                   });
  }

  // Declared first, hence destroyed last: the window and the listeners go while OLE is still
  // running.
  Apartment apartment_;
  test::TestWindow window_{R"(<window size="320 260" padding="10"/>)"};
  test::Driver user_;
  uikit::EventListeners listeners_;
  std::vector<int> events_;
  ATL::CComPtr<IZRData> last_data_;
};

TEST_F(RealBrowser, TheSystemsControlIsHostedAndFillsItsWindow) {
  brisel::BrowserControl control;
  // The listener does nothing, as this test is about hosting alone.
  ASSERT_EQ(control.Create(window_.get(), [](DISPID, const auto&) {}, nullptr).result, S_OK);
  control.SetShown(true);
  RECT inside = {};
  GetClientRect(GetWindow(NativeWindow(), GW_CHILD), &inside);
  // The control has to fill the whole window, although that has a padding of 10.
  EXPECT_EQ(hv::SizeOf(inside), hv::SizeOf(window_->GetScreenRect()));
  control.Destroy();
  EXPECT_EQ(NativeWindow(), nullptr);
}

TEST_F(RealBrowser, APageThatCannotBeShownEndsInALoadError) {
  brisel::Browser browser(window_.get());
  Record(browser);
  // The "invalid" domain is reserved and never resolves, so the load fails with or without a
  // network.
  browser.Navigate(L"https://nowhere.invalid/");
  // Nothing may be reported from within Navigate; the events arrive when messages are processed.
  EXPECT_TRUE(events_.empty());
  user_.WaitUntil([&] { return !events_.empty() && events_.back() == event::kLoadError; });
}

class ScriptedControl : public RealBrowser {
 protected:
  // Comes before the two overrides, so it still exists when they are revoked. Both classes lead to
  // this one object, for the browser and for the document.
  const ATL::CComPtr<test::ScriptedBrowser> control_ = ATL::MakeRef<test::ScriptedBrowser>();
  ClassOverride browser_class_{__uuidof(WebBrowser), control_};
  ClassOverride document_class_{__uuidof(HTMLDocument), control_};
};

TEST_F(ScriptedControl, TheEngineTranslatesTheControlsEvents) {
  brisel::Browser browser(window_.get());
  Record(browser);
  browser.Navigate(L"https://a/");
  user_.RunUntilIdle();
  ASSERT_THAT(control_->navigations, ElementsAre(L"https://a/"));
  EXPECT_TRUE(control_->Raise(DISPID_BEFORENAVIGATE2, L"refused"));

  events_.clear();
  EXPECT_FALSE(control_->Raise(DISPID_BEFORENAVIGATE2, L"https://a/"));
  // An error in another frame leaves no event. A 404 in the main frame is still a page that can be
  // shown: it is no load error, and its status is kept for kLoadEnd.
  control_->Raise(DISPID_NAVIGATEERROR, L"https://ad/", E_FAIL, /*main_frame=*/false);
  control_->Raise(DISPID_NAVIGATEERROR, L"https://a/", 404);
  control_->Raise(DISPID_NAVIGATECOMPLETE2, L"https://a/");
  control_->Raise(DISPID_DOCUMENTCOMPLETE, L"https://a/");
  EXPECT_THAT(events_, ElementsAre(event::kBeforeBrowse, event::kLoadStart, event::kPageShown,
                                   event::kLoadEnd));
  EXPECT_EQ(last_data_->GetInt(brisel::key::kStatusCode), 404);
  ExpectNativeWindowOn(browser.element());

  events_.clear();
  // E_FAIL is not an HTTP status, so there is no page to show. The control's own error page is
  // cancelled, and a completion that still arrives for it must not count as a load.
  EXPECT_TRUE(control_->Raise(DISPID_NAVIGATEERROR, L"https://a/", E_FAIL));
  control_->Raise(DISPID_DOCUMENTCOMPLETE, L"res://error");
  EXPECT_THAT(events_, ElementsAre(event::kLoadError));
  EXPECT_FALSE(IsWindowVisible(NativeWindow()));
}

TEST_F(ScriptedControl, TheFrameShowsOneOfItsLayersOrThePage) {
  const auto frame = CreateElement<CWebBrowserFrameImpl>(window_.get());
  ASSERT_TRUE(frame);
  frame->SetFillParent();

  // Makes the navigation fail immediately. The refresh button then repeats the same address, which
  // is why it is recorded twice.
  control_->navigate_result = E_FAIL;
  EXPECT_EQ(frame->Navigate(L"https://a/"), E_FAIL);
  control_->navigate_result = S_OK;
  user_.Click("refreshButton");
  EXPECT_THAT(control_->navigations, ElementsAre(L"https://a/", L"https://a/"));
  EXPECT_TRUE(user_.IsShown("WebLoadingLayer") && !user_.IsShown("WebErrorLayer"));

  // An error for an address other than the frame's own is ignored, even when it comes from the
  // main frame.
  EXPECT_FALSE(control_->Raise(DISPID_NAVIGATEERROR, L"https://ad/"));
  control_->Raise(DISPID_DOCUMENTCOMPLETE, L"https://a/");
  // The zoom is set when the document is complete.
  EXPECT_EQ(control_->zoom, 100);
  EXPECT_FALSE(user_.IsShown("WebLoadingLayer"));
  ExpectNativeWindowOn(frame);

  frame->SetHidden(true);
  EXPECT_FALSE(IsWindowVisible(NativeWindow()));
  // Resized while hidden, the native window must take the new size by the time it is shown again.
  window_->SetSize({400, 300});
  frame->SetHidden(false);
  ExpectNativeWindowOn(frame);

  // The address matches in spite of its letter case, so this is the frame's own error. The
  // completion that follows must not replace the error layer with the page.
  EXPECT_TRUE(control_->Raise(DISPID_NAVIGATEERROR, L"HTTPS://A/"));
  control_->Raise(DISPID_DOCUMENTCOMPLETE, L"https://a/");
  EXPECT_TRUE(user_.IsShown("WebErrorLayer") && !IsWindowVisible(NativeWindow()));

  frame->FinalDestroy();
  // Both ends have to be released: the event connection, seen by the empty sink, and the native
  // window.
  EXPECT_FALSE(control_->sink || NativeWindow());
}

}  // namespace
