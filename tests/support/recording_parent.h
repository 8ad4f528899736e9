// A parent view with no frame of its own, for a view that is tested alone: it records the view
// events that its children raise.
#pragma once

#include "framework/variant.h"
#include "support/runtime/recording_view_model.h"
#include "uikit/view/app_view.h"

namespace test {

class RecordingParent : public AppView {
 public:
  SentLog events;

 private:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame*, const framework::Variant&) override { return nullptr; }
  // By number: a child's events belong to enums of the parent's.
  bool OnViewEvent(AppBaseView*, ViewEvent event, const framework::Variant& argument,
                   framework::Variant*) override {
    events.Add({framework::Id(event.number()), argument});
    return true;
  }
};

}  // namespace test
