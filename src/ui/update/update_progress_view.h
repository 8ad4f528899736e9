#pragma once

#include "ui/update/update_window_view.h"

// The download window. Closing only hides it, so that it can still report a failure.
class UpdateProgressView : public UpdateWindowView {
 public:
  // Each answers whether the user has closed the window since the last ShowWnd.
  enum class Event {
    kShow = 0,
    kProgress = 1,  // The data of State::kDownloadProgress.
    kFinished = 2,  // The data of State::kDownloadFinished.
  };

  void ShowWnd(bool show) override;

 private:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;
  bool OnViewEvent(AppBaseView* sender, ViewEvent event, const Variant& argument,
                   Variant* reply) override;

  void UpdateProgress(const Variant& data);
  void OnDownloadFinished(const Variant& data);
  void OnClosing(IZRData* data);

  bool closed_ = false;
};
