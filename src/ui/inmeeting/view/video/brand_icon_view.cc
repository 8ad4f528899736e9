/*
 * Looks the mark up in the parent's frame at each change, since this view builds no frame itself.
 */
#include "ui/inmeeting/view/video/brand_icon_view.h"

#include "contract/brand_icon.h"
#include "uikit/helper/hv_helper_func.h"

void BrandIconView::SubscribeProperties(Model* model) {
  Subscribe(model, contract::brand_icon::Property::kShown, [this](const Variant& shown) {
    hv::helper::SetChildHidden(parent_frame(), L"videoBrandMark", !shown.AsBool());
  });
}
