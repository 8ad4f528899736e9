#pragma once

#include "contract/application.h"
#include "ui/application/crash_reporter.h"
#include "uikit/view/view_of.h"

// The view without a window through which the back end learns about the process, and asks for what
// concerns the client as a whole.
class ApplicationView : public ViewOf<contract::application::Contract> {
 public:
  // The system-message window lives as long as this view.
  ApplicationView();
  ~ApplicationView() override;

  // `launch` holds the kLauncherParams and kLanguage of contract/application.h.
  void Start(const Variant& launch);
  void ShutDown();
  // Hands a launch URL in `params` to the model.
  void ParseSchemeUrl(const Variant& params) { SendAction(Action::kParseSchemeUrl, params); }

  // Raises the meeting window, or else shows and raises the main window.
  static void BringToTop();

 private:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override { return {}; }
  void SubscribeProperties(framework::StatefulViewModel* model) override;
  void OnStateEntered(State state, const Variant& data) override;

  void ReportOwnModules();
  void OnBuildKind(const Variant& kind);
  void OnUserIdentityChanged(const Variant& identity);
  void OnToastRequested(const Variant& toast);

  CrashReporter crash_reporter_;
};
