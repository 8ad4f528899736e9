#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "brisel/browser.h"
#include "contract/browser.h"
#include "uikit/view/hv_ui_view.h"
#include "uikit/view/view_of.h"

// The dialog in which the user proves to be human. The page tells the model, and the model ends the
// dialog with the result.
class CaptchaView : public ViewOf<contract::browser::Contract, HVUIView> {
 public:
  // Returns when the dialog has closed.
  void Run();
  const Variant& result() const { return result_; }

 private:
  void SubscribeProperties(Model* model) override;
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;
  void OnDeactivate() override;

  void OnJSInvoke(std::wstring_view function, std::wstring_view parameters);
  void OnCallback(const Variant& callback);
  void Load();
  void ShowOnly(std::wstring_view layer);
  void Close();

  std::optional<brisel::Browser> browser_;
  std::string captcha_url_;
  Variant result_;
};
