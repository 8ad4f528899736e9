#pragma once

#include "ui/application/crash_reporter.h"
#include "uikit/view/app_view.h"

// The view without a window through which the back end learns about the process, and asks for what
// concerns the client as a whole.
class ApplicationView : public AppView {
 public:
  // The system-message window lives as long as this view.
  ApplicationView();
  ~ApplicationView() override;

  // `launch` holds "launcher_params" and "language".
  void Init(const Variant& launch);
  void Uninit();

  // Raises the meeting window, or else shows and raises the main window.
  static void BringToTop();

 private:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override { return {}; }
  void SubscribeProperties(framework::StatefulViewModel* model) override;
  void OnViewStatefulChanged(int state, const Variant& data) override;

  void ReportOwnModules();
  void OnBuildKind(const Variant& kind);
  void OnUserIdentityChanged(const Variant& identity);
  void OnToastRequested(const Variant& toast);

  CrashReporter crash_reporter_;
};
