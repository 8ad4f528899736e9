/*
 * Fills the about window from the model's properties and opens its links in the browser.
 * OnAboutInfo stores the addresses in members, and the handlers made by BindLink read them only at
 * the click, so buttons bound once in OnActivate follow later updates. Each of these clicks also
 * sends its action to the model, which can have an address opened itself through kOpenUrl.
 */
#include "ui/profile/app_about_view.h"

#include "ui/controller/page_route.h"
#include "ui/profile/edit_page_controller.h"
#include "uikit/view/modal_window.h"
#include "uikit/view/topmost_windows.h"
#include "util/log.h"
#include "util/shell/shell.h"
#include "util/text.h"

namespace {

using namespace contract::about_us;

const PageRoute<EditPageController<AppAboutView, kModelId>> kRoute(contract::page::kAboutUs);

void OpenInBrowser(const std::string& url) {
  // An empty address, such as that of a link clicked before the model has sent one, opens nothing.
  if (!url.empty()) util::shell().open({.target = util::Utf8ToUtf16(url), .show = SW_SHOWNORMAL});
}

}  // namespace

void AppAboutView::Show(const Variant& /*params*/) { ShowWindow(); }

void AppAboutView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kAbout, &AppAboutView::OnAboutInfo);
  BindText(model, Property::kCopyright1, L"copyright_line1");
  BindText(model, Property::kCopyright2, L"copyright_line2");
  Subscribe(model, Property::kContact, &AppAboutView::OnContact);
  Subscribe(model, Property::kOpenUrl, [](const Variant& url) { OpenInBrowser(url.AsStr()); });
}

hv::Ref<IHVFrame> AppAboutView::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  // A repeated call gets the frame that is already there, so the skin is not loaded again.
  if (root_frame()) return root_frame();
  const auto window = LoadSkin<IHVStandardWin>(L"platformxtml:AppAboutView.xml|AppAboutView", host);
  if (window) window->Center();
  return root_frame();
}

void AppAboutView::OnActivate() {
  BindLink(L"FeedbackBtn", Action::kFeedback, &feedback_url_);
  // This link has no stored address: the click only sends the action and leaves the rest to the
  // model.
  BindLink(L"HelpCenterBtn", Action::kHelpCenter, nullptr);
  BindLink(L"OfficalWebsiteBtn", Action::kWebsite, &website_url_);
  BindLink(L"ServiceBtn", Action::kTerms, &terms_url_);
  BindLink(L"PrivacyBtn", Action::kPrivacy, &privacy_url_);
  // Sent last, so that the links are already bound when the model reacts.
  SendAction(Action::kActivated);
}

// Each link follows the model's latest address.
void AppAboutView::BindLink(std::wstring_view button, Action action, const std::string* url) {
  // The handler keeps the pointer, not the text, so `url` must point to something that lives as
  // long as the handler, as the view's own members do.
  OnClick(button, [this, action, url] {
    SendAction(action);
    if (url) OpenInBrowser(*url);
  });
}

void AppAboutView::OnAboutInfo(const Variant& about) {
  const Variant& feedback = about[kFeedback];
  feedback_url_ = feedback.GetStr(kUrl);
  website_url_ = about[kWebsite].GetStr(kUrl);
  privacy_url_ = about[kPrivacy].GetStr(kUrl);
  terms_url_ = about[kTerms].GetStr(kUrl);

  const bool feedback_shown = feedback.GetBool(kFeedbackEnabled);
  SetChildButtonText(root_frame(), L"FeedbackBtn", feedback.GetStr(kTitle));
  Find(L"FeedbackBtn")->SetHidden(!feedback_shown);
  SetChildButtonText(root_frame(), L"HelpCenterBtn", about.GetStr(kHelpCenterTitle));
  // The help centre has no flag of its own; it is shown and hidden together with feedback.
  Find(L"HelpCenterBtn")->SetHidden(!feedback_shown);
  SetChildButtonText(root_frame(), L"OfficalWebsiteBtn", about[kWebsite].GetStr(kTitle));
  SetChildButtonText(root_frame(), L"PrivacyBtn", about[kPrivacy].GetStr(kTitle));
  SetChildButtonText(root_frame(), L"ServiceBtn", about[kTerms].GetStr(kTitle));
  SetChildStaticText(root_frame(), L"AndStatic", about.GetStr(kAnd));
  SetChildStaticText(root_frame(), L"VersionStatic", about.GetStr(kVersion));
  // Without a logo in the data, the image now shown stays.
  if (about.Has(kLogo)) SetChildImagePath(root_frame(), L"ImageLogo", about.GetWStr(kLogo));
}

void AppAboutView::OnContact(const Variant& contact) {
  if (!contact.IsObject()) return;
  // An invisible contact is shown as empty text; the control itself is not hidden.
  SetChildStaticText(root_frame(), L"ContactInfo",
                     contact.GetBool(kVisible) ? contact.GetStr(kText) : "");
}
