#pragma once

#include <string>

#include "contract/about_us.h"
#include "ui/profile/profile_page_view.h"

// The about box: the logo, the version, the copyright and five links, all from the model. A link
// is reported, then opened in the user's browser.
class AppAboutView : public ProfilePageView<contract::about_us::Contract> {
 public:
  AppAboutView() : ProfilePageView("about_us_wnd_") {}

  // The params are the page's, and read by nobody.
  void Show(const Variant& params);

 private:
  void SubscribeProperties(Model* model) override;
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;

  void OnAboutInfo(const Variant& about);
  void OnContact(const Variant& contact);
  void BindLink(std::wstring_view button, Action action, const std::string* url);

  std::string website_url_;
  std::string feedback_url_;
  std::string privacy_url_;
  std::string terms_url_;
};
