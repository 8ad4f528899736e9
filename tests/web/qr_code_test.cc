/*
 * Tests the window that shows a QR code page, from the parsing of the address on which a sign-in
 * lands to the delivery of its result. The window runs a modal loop, so the tests start it through
 * the driver and act as its browser by calling the page's handlers. The last test goes through the
 * binding page instead, which opens such windows by itself and passes their outcome on to its own
 * model.
 */
#include "contract/bind_ruvion.h"
#include "pages/controller_manager.h"
#include "ui/qrcode/qr_code_view.h"
#include "web_test.h"

namespace {

namespace bind = contract::bind_ruvion;
namespace qr_code = contract::qr_code;
using qr_code::Action;
using test::Sent;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr wchar_t kLanding[] = L"https://meeting.orvane.example/done?code=s3cret&state=xyz";

TEST(LandingUrl, KeysMatchWholeAndValuesStayEncoded) {
  // A key must match as a whole, so `error_code` is neither `error` nor `code`. A "%2B" stays as
  // it is. An empty code or one in the path yields nothing, and the prefix must stand at the very
  // start, slash included: another host that merely begins with the same letter does not match.
  const std::pair<const char*, std::optional<Authorization>> kCases[] = {
      {"https://h/x?code=a%2Bb&state=s", Authorization{"a%2Bb", "s", ""}},
      {"https://h/x#error=denied", Authorization{"", "", "denied"}},
      {"https://h/x?error_code=5&code=7", Authorization{"7", "", ""}},
      {"https://h/x?error_code=5", std::nullopt},
      {"https://h/code=1?code=", std::nullopt},
      {"https://evil/?next=https://h/x&code=1", std::nullopt},
      {"https://h.evil/?code=1", std::nullopt},
  };
  for (const auto& [url, expected] : kCases) {
    EXPECT_EQ(ParseLandingUrl(url, "https://h/"), expected) << url;
  }
}

class QRCodeTest : public test::WebTest {
 protected:
  void OpenWindow(const char* url) {
    view_ = MakeView<QRCodeView>(runtime_.GetViewModel(qr_code::kModelId), url, "Scan",
                                 qr_code::AppType::kRuvion, QRCodeView::ResultMode::kSignIn);
    view_->Init({}, nullptr);
    // The modal loop blocks its caller, so the driver runs it while the test goes on. The lambda
    // holds its own reference, which keeps the view alive until the loop has ended.
    user_.Start([view = view_.shared()] { view->DoModal(); });
  }

  void AskBindingPageForWindow() {
    // Works just when the binding page has been shown. The wait makes sure that the next click
    // meets the new window.
    binding_->SendCommand(bind::Property::kOpenQrCode,
                          Variant::Object({{bind::Key::kTitle, "Link"}, {bind::Key::kUrl, "u"}}));
    user_.WaitForText("QRCodeTitle", L"Link");
  }

  // The models are taken before any view exists, so actions sent during a view's creation are
  // recorded as well. The view is declared last and is therefore released first.
  const test::RecordingRuntime::ModelPtr model_ = runtime_.Model(qr_code::kModelId);
  const test::RecordingRuntime::ModelPtr binding_ = runtime_.Model(bind::kModelId);
  ViewHolder<QRCodeView> view_;
};

TEST_F(QRCodeTest, ItsOwnPageIsReportedAsLoadedOnce) {
  OpenWindow("https://app/扫码");
  // A foreign address does not count, a host in other letter case still names the same page, and
  // the third load is a repeat. One kLoaded has to come from all three.
  for (const wchar_t* url : {L"https://other/", L"https://APP/扫码", L"https://app/扫码"}) {
    page()->OnLoadEnd(url, true, 200);
  }
  user_.Press(VK_ESCAPE);
  EXPECT_THAT(model_->actions.Take(),
              ElementsAre(Sent(Action::kOpened, "ruvion"), Sent(Action::kLoading, "ruvion"),
                          Sent(Action::kLoaded), Sent(Action::kCancelled)));
}

TEST_F(QRCodeTest, ItOffersToGiveUpAfterThreeReloads) {
  OpenWindow("https://app/");
  // The first three errors lead to a reload that bypasses the cache; the fourth brings the button
  // that gives up and ends the modal loop.
  for (int i = 0; i < 3; ++i) {
    page()->OnLoadError(L"https://app/", 1, L"");
    EXPECT_FALSE(user_.IsShown("ErrorFrame"));
    user_.Click("refreshButton");
    EXPECT_TRUE(user_.IsShown("WebLoadingLayer"));
    EXPECT_THAT(TakeCalls(), Contains("reload fresh"));
  }
  page()->OnLoadError(L"https://app/", 1, L"");
  user_.Click("ErrorButton");
  EXPECT_EQ(model_->actions.Count(Action::kGivenUp), 1);
  EXPECT_FALSE(user_.IsInModalLoop());
}

TEST_F(QRCodeTest, AResultForAViewThatHasGoneIsDropped) {
  view_ = MakeView<QRCodeView>(nullptr, "", "", qr_code::AppType::kUnspecified,
                               QRCodeView::ResultMode::kSignIn);
  view_->Init({}, nullptr);
  // The landing address queues a result for the view, which is released before the queue runs.
  // Emptying the queue then finds no view and leaves just a log line.
  page()->OnBeforeBrowse(kLanding);
  view_.Reset();
  user_.RunUntilIdle();
  EXPECT_THAT(runtime_.TakeLog(), Contains("instance has destroyed"));
}

TEST_F(QRCodeTest, TheBindingPageRunsOneWindowAfterAnother) {
  CallPage(contract::page::kBindRuvion, contract::command::kShow);
  AskBindingPageForWindow();
  // Cancelling ends the first window and leaves the binding page able to open another.
  user_.Click("cancelButton");
  AskBindingPageForWindow();
  // Closing from the model's side sends no action: the list below holds a single kCancelled, from
  // the click.
  binding_->SendCommand(bind::Property::kCloseQrCode, true);
  user_.WaitUntilGone("QRCodeWindow");

  AskBindingPageForWindow();
  // True lets the browser go on, as for another page of the same host. The landing address is
  // stopped with false, since its code is taken from the address itself.
  EXPECT_TRUE(page()->OnBeforeBrowse(L"https://meeting.orvane.example/help"));
  EXPECT_FALSE(page()->OnBeforeBrowse(kLanding));
  user_.WaitUntilGone("QRCodeWindow");

  const Variant result = Variant::Object({{qr_code::kAuthCode, "s3cret"},
                                          {qr_code::kState, "xyz"},
                                          {qr_code::kErrorCode, ""},
                                          {qr_code::kAppType, qr_code::AppType::kUnspecified}});
  EXPECT_THAT(binding_->actions.Take(),
              ElementsAre(Sent(bind::Action::kCancelled), Sent(bind::Action::kAuthorized, result)));
  // The code reaches the model but must not appear in the log on its way.
  EXPECT_THAT(runtime_.TakeLog(), Not(Contains(HasSubstr("s3cret"))));
}

}  // namespace
