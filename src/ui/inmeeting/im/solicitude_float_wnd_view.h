#pragma once

#include <memory>

#include "contract/greeting.h"
#include "ui/inmeeting/im/greeting_line.h"
#include "ui/inmeeting/im/over_video_window.h"
#include "uikit/view/view_of.h"

// Shows one greeting over the meeting each time the window is built, and lets it fade. It lies in
// a see-through window of its own at the top of the video, which shows only while the greeting
// does, so that the video under it draws no layer for it.
class SolicitudeWndView : public ViewOf<contract::greeting::Contract> {
 public:
  SolicitudeWndView();
  ~SolicitudeWndView() override;

 private:
  void SubscribeProperties(Model* model) override;
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnFrameDestoryed(IHVFrame* root) override;

  void OnSolicitudeMsg(const Variant& greeting);
  void OnFadeDuration(const Variant& fade);
  void OnSolicitudeFinished(GreetingLine* item);

  OverVideoWindow over_video_;
  hv::Ref<IHVFrame> panel_;
  // Kept once it has faded, so that one greeting is shown for each build.
  std::shared_ptr<GreetingLine> greeting_;
};
