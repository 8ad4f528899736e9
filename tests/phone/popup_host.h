#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <memory>

#include "framework/app_sdk.h"
#include "support/gui/driver.h"
#include "support/runtime/recording_runtime.h"
#include "uikit/view/app_view.h"

// A form with an area-code edit, a number edit and two language buttons, which records the view
// events of the pop-ups that serve it.
class PopupHost : public AppView {
 public:
  test::SentLog events;
  // Runs as each event arrives.
  std::function<void()> on_event;

 private:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant&) override {
    hv::AddSkinSource(L"platformxtml:PopupHost.xml", R"(
        <skin><window name="PopupHost" size="480 360" background="surface" padding="24"
                      layout="column" gap="12">
          <row gap="8">
            <edit name="SimAreaCode" style="edit" width="90"/>
            <edit name="SimultaneousEdit" style="edit" width="fill"/>
          </row>
          <row gap="8">
            <button name="FromLangBtn" style="secondary-button" width="160"/>
            <button name="ToLangBtn" style="secondary-button" width="160"/>
          </row>
        </window></skin>)");
    return LoadSkin(L"platformxtml:PopupHost.xml|PopupHost", host);
  }

  // Of whichever enum the child speaks: the tests look the events up by their own.
  bool OnViewEvent(AppBaseView*, ViewEvent event, const Variant& argument, Variant*) override {
    events.Add({framework::Id(event.number()), argument});
    if (on_event) on_event();
    return true;
  }
};

// The pop-up's body just below `anchor`, as the forms place it.
template <class View>
void PlaceBelow(View& view, IHVFrame* anchor) {
  const CDPIScaleIgnoreHelper device_pixels;
  const RECT below = anchor->GetScreenRect();
  view.SetPosition(below.left, below.bottom + 2);
}

class PopupHostTest : public testing::Test {
 protected:
  using Variant = framework::Variant;

  PopupHostTest() {
    host_->Init({}, nullptr);
    host_->window()->Show(SW_SHOW);
    user_.MoveAway();
  }

  // A pop-up child of the form, with the form's model of that id.
  template <typename View, typename... Arguments>
  std::shared_ptr<View> MakePopup(contract::ModelId model_id, Arguments&&... arguments) {
    const auto view =
        MakeView<View>(orvane::GetAppViewModel(model_id), std::forward<Arguments>(arguments)...);
    view->Init(host_.shared(), host_->root_frame());
    return view;
  }

  hv::Ref<IHVFrame> Anchor(std::wstring_view name) const {
    return FindChildFrame(host_->root_frame(), name);
  }

  ViewHolder<PopupHost> host_ = std::make_shared<PopupHost>();
  test::Driver user_;
};
