/*
 * Gives view tests a small real view and a fixture that opens it on a recording model. Open makes
 * the view and calls Init, which leads to the hooks below, and each hook adds its name to steps,
 * so a test can compare the whole order.
 */
#pragma once

#include <gtest/gtest.h>

#include "contract/model_id.h"
#include "support/gui/driver.h"
#include "support/runtime/recording_runtime.h"
#include "uikit/view/view_of.h"

namespace plain {

inline constexpr contract::ModelId kModelId{0};
enum class Property { kSteps = 1 };  // Anything: each value is a step.
struct Contract {
  using Property = plain::Property;
};

}  // namespace plain

// A view that is only a window with a button, and writes down the steps of its life.
class PlainView : public ViewOf<plain::Contract> {
 public:
  std::vector<std::string> steps;
  std::function<void()> on_click;

  hv::Ref<IHVButton> FindButton(std::wstring_view name) const { return Find<IHVButton>(name); }

 private:
  void SubscribeProperties(Model* model) override {
    Subscribe(model, Property::kSteps, [this] { steps.push_back("property"); });
  }
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant&) override {
    hv::AddSkinSource(L"platformxtml:Plain.xml", R"(
        <skin><window name="Plain" size="560 420" background="panel">
          <button name="Go" size="80 32"/>
        </window></skin>)");
    steps.push_back("build");
    return LoadSkin(L"platformxtml:Plain.xml|Plain", host);
  }
  void OnActivate() override {
    steps.push_back("activate");
    // Looks on_click up at the time of the click, so a test may set it after Open. It must be set
    // before the button is clicked, since calling an empty std::function throws.
    OnClick(L"Go", [this] { on_click(); });
  }
  void OnDeactivate() override { steps.push_back("deactivate"); }
  void OnDispose() override { steps.push_back("dispose"); }
};

class PlainViewTest : public testing::Test {
 protected:
  void Open(bool show = true) {
    view_ = MakeView<PlainView>(model_);
    view_->Init({}, nullptr);
    if (show) view_->window()->Show(SW_SHOW);
  }

  // The order of these members matters: model_ is made from runtime_, and view_ is destroyed
  // before both of them.
  test::RecordingAppRuntime runtime_;
  const std::shared_ptr<test::RecordingViewModel> model_ = runtime_.Model(plain::kModelId);
  ViewHolder<PlainView> view_;
  test::Driver user_;
};
