#pragma once

#include <memory>

#include "uikit/view/app_view.h"

// The small window that says that the documents are being prepared. The documents windows that
// wait share one, from DownloadController, and it goes when the last of them lets it go. Its skin
// says everything; it has no model.
class DownloadView : public AppView {
 public:
  void Show();

 private:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  bool OnViewEvent(AppBaseView*, ViewEvent, const Variant&, Variant*) override { return true; }
};

// Hands out the download window. Main thread only.
class DownloadController final {
 public:
  static DownloadController& GetInstance();

  // The window that is out already, else a new one. Hidden until it is shown.
  std::shared_ptr<DownloadView> GetDownloadView();

 private:
  std::weak_ptr<DownloadView> view_;
};
