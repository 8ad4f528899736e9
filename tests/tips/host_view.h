#pragma once

#include <gmock/gmock.h>

#include "basalt/timer.h"
#include "contract/model_id.h"
#include "support/gui/driver.h"
#include "support/runtime/recording_runtime.h"
#include "uikit/view/app_view.h"

// A window with an announcement bar and two anchors, which records the events of its children.
class HostView : public AppView {
 public:
  test::SentLog events;

 private:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant&) override {
    hv::AddSkinSource(L"platformxtml:Host.xml", R"(
        <skin><window name="Host" size="560 420" background="panel">
          <use skin="AnnouncementBar.xml|announcementFrameBar" name="announcementFrameBar"/>
          <button name="Anchor" style="secondary-button" x="100" y="160" text="IDS_TOOLBAR_INVITE"/>
          <button name="Other" style="secondary-button" x="360" y="160" text="IDS_TOOLBAR_RECORD"/>
        </window></skin>)");
    return LoadSkin(L"platformxtml:Host.xml|Host", host);
  }

  // Of whichever enum the child speaks: the tests look the events up by their own.
  bool OnViewEvent(AppBaseView*, ViewEvent event, const Variant& argument, Variant*) override {
    events.Add({framework::Id(event.number()), argument});
    return true;
  }
};

class HostTest : public testing::Test {
 protected:
  using Variant = framework::Variant;

  HostTest() {
    host_->Init({}, nullptr);
    host_->window()->Show(SW_SHOW);
    user_.MoveAway();
  }

  template <typename View>
  std::shared_ptr<View> Make(Variant params = {}) {
    const auto view = MakeView<View>(model_);
    view->Init(host_.shared(), host_->root_frame(), std::move(params));
    return view;
  }

  hv::Ref<IHVFrame> anchor() const { return FindChildFrame(host_->root_frame(), L"Anchor"); }
  RECT RectOf(const test::Target& target) { return user_.Find(target)->GetScreenRect(); }

  test::RecordingAppRuntime runtime_;
  // The one model of every view that these tests make.
  static constexpr contract::ModelId kSharedModelId{0};

  const std::shared_ptr<test::RecordingViewModel> model_ = runtime_.Model(kSharedModelId);
  ViewHolder<HostView> host_ = std::make_shared<HostView>();
  test::Driver user_;
};
