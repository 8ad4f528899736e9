#pragma once

#include <string>

#include "contract/about_us.h"
#include "uikit/view/view_of.h"

// The settings' About tab: the logo, the version, the copyright, the contact, two links, the
// feedback button and the update check, all from the model. A click is reported, and then a link
// opens in the user's browser, or the update check starts.
class SettingAboutView : public ViewOf<contract::about_us::Contract> {
 private:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void SubscribeProperties(Model* model) override;
  void OnActivate() override;

  void OnUIData(const Variant& about);
  void OnCopyrightLine1(const Variant& line);
  void OnCopyrightLine2(const Variant& line);
  void OnContactInfoChanged(const Variant& contact);
  void ShowCopyright();
  void BindLink(std::wstring_view element, Action action, const std::string* url);

  std::wstring skin_copyright_;
  std::wstring copyright_line1_;
  std::wstring copyright_line2_;
  std::string feedback_url_;
  std::string terms_url_;
  std::string privacy_url_;
};
