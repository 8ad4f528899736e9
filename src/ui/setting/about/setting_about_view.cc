#include "ui/setting/about/setting_about_view.h"

#include "contract/pages.h"
#include "contract/setting.h"
#include "contract/update.h"
#include "pages/controller_manager.h"
#include "ui/setting/setting_pages.h"
#include "ui/setting/setting_view.h"
#include "uikit/element/element_helpers.h"
#include "util/log.h"
#include "util/shell/shell.h"
#include "util/text.h"

namespace {

using namespace contract::about_us;

constexpr wchar_t kSkin[] = L"platformxtml:SettingAbout.xml|AboutUsFrame";

// Nothing reads this constant: constructing it, during static initialization, is what registers
// the tab.
const SettingPageRegistration kPage(contract::setting::Tab::kAbout, [](SettingView& window,
                                                                       IHVFrame* container) {
  return window.CreateTabPage<SettingAboutView>(kModelId, container);
});

void ComplainOfNull() { ORVANE_LOG(Error) << "param is nullptr."; }

// Before the first data there is no address, and nothing to open.
void OpenInBrowser(const std::string& url) {
  if (!url.empty()) util::shell().open({.target = util::Utf8ToUtf16(url), .show = SW_SHOWNORMAL});
}

}  // namespace

hv::Ref<IHVFrame> SettingAboutView::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  LoadSkin(kSkin, host);
  // Read before ShowCopyright first writes to this element. Read afterwards, it would already hold
  // the joined text, and the lines would pile up.
  skin_copyright_ = FindChildStatic(root_frame(), L"CopyRight")->GetText();
  return root_frame();
}

void SettingAboutView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kAbout, &SettingAboutView::OnUIData);
  Subscribe(model, Property::kCopyright1, &SettingAboutView::OnCopyrightLine1);
  Subscribe(model, Property::kCopyright2, &SettingAboutView::OnCopyrightLine2);
  Subscribe(model, Property::kContact, &SettingAboutView::OnContactInfoChanged);
}

void SettingAboutView::OnActivate() {
  BindLink(L"LinkTermsService", Action::kTerms, &terms_url_);
  BindLink(L"FeedbackBtn", Action::kFeedback, &feedback_url_);
  BindLink(L"LinkPrivacy", Action::kPrivacy, &privacy_url_);
  OnClick(L"CheckUpdateBtn", [this] {
    SendAction(Action::kCheckUpdate);
    CallPage(contract::page::kUpgrade, contract::update::kCheckCommand);
  });
  SendAction(Action::kActivated);
}

// Each follows the model's latest address.
void SettingAboutView::BindLink(std::wstring_view element, Action action, const std::string* url) {
  // Captures the address of the view's string, not its text, so a click opens what the last
  // OnUIData stored. The string must live as long as the handler, which a member of this view
  // does.
  OnClick(element, [this, action, url] {
    SendAction(action);
    OpenInBrowser(*url);
  });
}

void SettingAboutView::OnUIData(const Variant& about) {
  if (about.IsNull()) return ComplainOfNull();
  const Variant& feedback = about[kFeedback];
  SetChildButtonText(root_frame(), L"FeedbackBtn", feedback.GetStr(kTitle));
  // Once hidden, it stays so.
  if (!about.GetBool(kFeedbackEnabled)) Find(L"FeedbackBtn")->SetHidden(true);
  SetChildStaticText(root_frame(), L"and", about.GetStr(kAnd));
  SetChildStaticText(root_frame(), L"LinkPrivacy", about[kPrivacy].GetStr(kTitle));
  SetChildStaticText(root_frame(), L"LinkTermsService", about[kTerms].GetStr(kTitle));
  SetChildStaticText(root_frame(), L"Version", about.GetStr(kVersion));
  // Set both ways on every delivery, so the button comes back when a meeting ends: in a meeting
  // with updates enabled it is hidden, and out of it with updates enabled it is shown.
  Find(L"CheckUpdateBtn")->SetHidden(about.GetBool(kInMeeting) || !about.GetBool(kUpdateEnabled));
  // Without a logo in the data, the picture already there stays.
  if (about.Has(kLogo)) {
    SetChildImagePath(root_frame(), L"ImageLogo", about.GetWStr(kLogo));
  }
  // A link whose address is empty still sends its action when clicked, but opens nothing.
  feedback_url_ = feedback.GetStr(kUrl);
  terms_url_ = about[kTerms].GetStr(kUrl);
  privacy_url_ = about[kPrivacy].GetStr(kUrl);
}

void SettingAboutView::OnCopyrightLine1(const Variant& line) {
  if (line.IsNull()) return ComplainOfNull();
  // Stored before drawing, so the two lines may come in either order; until the other one comes,
  // its part is empty.
  copyright_line1_ = line.AsWStr();
  ShowCopyright();
}

void SettingAboutView::OnCopyrightLine2(const Variant& line) {
  if (line.IsNull()) return ComplainOfNull();
  copyright_line2_ = line.AsWStr();
  ShowCopyright();
}

// Joined anew from its three parts, so that a line delivered again is not repeated.
void SettingAboutView::ShowCopyright() {
  // Nothing is put between the parts: "A", a skin text "S" and "B" give "ASB", so spaces and line
  // breaks must be in the parts themselves.
  FindChildStatic(root_frame(), L"CopyRight")
      ->SetText(copyright_line1_ + skin_copyright_ + copyright_line2_);
}

void SettingAboutView::OnContactInfoChanged(const Variant& contact) {
  if (contact.IsNull()) return ComplainOfNull();
  // An invisible contact is blanked and its element not hidden, so a later visible one needs only
  // its text.
  SetChildStaticText(root_frame(), L"ContactInfo",
                     contact.GetBool(kVisible) ? contact.GetStr(kText) : "");
}
