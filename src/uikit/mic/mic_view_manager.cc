#include "uikit/mic/mic_view_manager.h"

#include "basalt/never_destroyed.h"

using framework::Variant;

MicViewManager& MicViewManager::GetInstance() {
  static basalt::NeverDestroyed<MicViewManager> instance;
  return *instance;
}

std::shared_ptr<MicView> MicViewManager::Create(IHVFrame* parent, const Variant& data,
                                                MicStyle style) {
  const auto view = MakeView<MicView>(orvane::GetAppViewModel(contract::mic::kModelId));
  // A host that has gone cannot take the animation.
  if (!parent || parent->IsDestroyed()) return view;

  view->Init({}, parent);
  view->SendAction(contract::mic::Action::kUpdate, data);
  view->SetStyle(style);
  if (view->root_frame()) views_.Add(view);
  return view;
}

hv::Ref<IHVFrame> CreateMicViewFrame(IHVFrame* parent, const Variant& data, MicStyle style) {
  return MicViewManager::GetInstance().Create(parent, data, style)->root_frame();
}

void UpdateMicViewByFrame(IHVFrame* root, const Variant& data) {
  if (const auto view = MicViewManager::GetInstance().FindByFrame(root)) {
    view->SendAction(contract::mic::Action::kUpdate, data);
  }
}

void ShowMicView(IHVFrame* parent, const Variant& data, MicStyle style) {
  if (const auto root = FindOptionalChild<IHVFrame>(parent, L"micView"))
    return UpdateMicViewByFrame(root, data);
  CreateMicViewFrame(parent, data, style);
}
