/*
 * Lets messages other than pointer move and enter pass untouched, and marks those two as on a
 * control.
 */
#include "ui/inmeeting/view/video/layout_base_view.h"

#include "contract/pointer.h"

void LayoutBaseView::ReportPointer(framework::Id action, hv::Message& message) {
  if (message.id != hv::MessageId::kPointerMove && message.id != hv::MessageId::kPointerEnter)
    return;
  message.handled = true;
  SendAction(action, Variant::Object({{contract::pointer::kOnControl, true}}));
}
