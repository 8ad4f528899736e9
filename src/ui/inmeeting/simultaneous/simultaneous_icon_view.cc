/*
 * Drives a button that the toolbar's skin already holds: the view adopts it instead of loading a
 * frame of its own. Each icon update from the model sets title, picture and opacity together, and
 * switches the hover area that reports the pointer as view events.
 */
#include "ui/inmeeting/simultaneous/simultaneous_icon_view.h"

#include "contract/interpretation.h"
#include "ui/inmeeting/view/toolbar/toolbar_events.h"
#include "uikit/helper/hv_helper_func.h"
#include "util/log.h"

namespace {

namespace interpretation = contract::interpretation;

// Covers the button while that is disabled, so that the model can say why.
constexpr wchar_t kHoverArea[] = L"SimBtnEnableFrame";

constexpr int kEnabledOpacity = 255;
constexpr int kDisabledOpacity = 150;

}  // namespace

hv::Ref<IHVFrame> SimultaneousIconView::BuildFrame(IHVFrame* /*host*/, const Variant& /*params*/) {
  button_ = FindChildButton(parent_frame(), L"simButton");
  return AdoptFrame(button_);
}

void SimultaneousIconView::OnActivate() {
  On(kHoverArea, hv::event::kPointerEnter,
     [this] { SendViewEvent(ToolbarEvent::kInterpretationEntered); });
  On(kHoverArea, hv::event::kPointerLeave,
     [this] { SendViewEvent(ToolbarEvent::kInterpretationLeft); });
}

void SimultaneousIconView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kIcon, &SimultaneousIconView::OnSimultaneousIconInfo);
}

void SimultaneousIconView::OnSimultaneousIconInfo(const Variant& info) {
  ORVANE_LOG(Trace) << framework::VariantToString(info);
  button_->SetText(info.GetWStr(interpretation::kTitle));
  enabled_ = info.GetBool(interpretation::kEnabled);

  // The colourful picture needs both flags; a disabled button gets the normal one, dimmed.
  const std::wstring_view icon = enabled_ && info.GetBool(interpretation::kColorful)
                                     ? L"platformres:app\\conf_Wnd\\Icon_Toolbar_Simul_Active.png"
                                     : L"platformres:app\\conf_Wnd\\Icon_Toolbar_Simul_Normal.png";
  // The same picture goes into all three image slots, so none keeps one from an earlier update.
  hv::helper::SetButtonImages(button_, icon, icon, icon);
  button_->SetOpacity(enabled_ ? kEnabledOpacity : kDisabledOpacity);
  // Hidden while the button is enabled, so that the area does not keep the pointer from the button
  // beneath it.
  Find(kHoverArea)->SetHidden(enabled_);
}
