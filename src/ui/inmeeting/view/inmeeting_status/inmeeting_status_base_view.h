#pragma once

#include <functional>
#include <string_view>

#include "contract/status_bar.h"
#include "uikit/view/view_of.h"
#include "uikit/view/window_type_app_view.h"

// What both status bars have: the full-screen button, and the title that shows in full screen. The
// parent view is the meeting window.
class InMeetingStatusBaseView : public ViewOf<contract::status_bar::Contract, WindowTypeAppView> {
 public:
  ~InMeetingStatusBaseView() override;

 protected:
  InMeetingStatusBaseView();

  void SubscribeProperties(Model* model) override;
  void OnActivate() override;

  // Empty, after a log line, when the bar has been built already.
  hv::Ref<IHVFrame> LoadBar(std::wstring_view skin, IHVFrame* host);

  // Like Subscribe, but a null value changes nothing.
  void SubscribeValue(Model* model, Property property, Model::PropertyCallback handler);
  template <typename Self>
  void SubscribeValue(Model* model, Property property, void (Self::*handler)(const Variant&)) {
    SubscribeValue(model, property, std::bind_front(handler, static_cast<Self*>(this)));
  }

 private:
  bool OnViewEvent(AppBaseView* sender, ViewEvent event, const Variant& argument,
                   Variant* reply) override;

  void OnTitleChanged(const Variant& title);
  void OnFullScreenButtonClicked();

  hv::Ref<IHVButton> full_screen_button_;
};
