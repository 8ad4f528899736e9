/*
 * Gives tests a bare window as a view: MakeWindowView makes one of the given type without a view
 * model and builds it at once, under a host frame if one is passed.
 */
#pragma once

#include "uikit/view/app_base_view.h"

// A view that is a plain window.
class WindowView : public AppBaseView {
 private:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant&) override {
    hv::AddSkinSource(L"platformxtml:Plain.xml",
                      R"(<skin><window name="Plain" size="200 100"/></skin>)");
    return LoadSkin(L"platformxtml:Plain.xml|Plain", host);
  }
};

template <class View = WindowView>
std::shared_ptr<View> MakeWindowView(IHVFrame* host = nullptr) {
  const auto view = MakeView<View>(nullptr);
  view->Init({}, host);
  return view;
}
