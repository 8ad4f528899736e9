/*
 * Builds the drop-down panel with its two lists and answers whether it may close. The lists are
 * child views on the panel's own frame, each with its own model, made once the skin is loaded and
 * released in OnDispose.
 */
#include "ui/inmeeting/view/inmeeting_status/switch_layout_wnd/switch_layout_window.h"

#include "contract/switch_layout.h"
#include "ui/inmeeting/view/inmeeting_status/drop_down.h"
#include "ui/inmeeting/view/inmeeting_status/switch_layout_wnd/meeting_custom_layout_stored_list_view.h"
#include "ui/inmeeting/view/inmeeting_status/switch_layout_wnd/switch_default_layout_view.h"

namespace {

// The skin's width, so that the window ends where the button does.
constexpr int kReach = 565;

}  // namespace

hv::Ref<IHVFrame> SwitchLayoutWindow::BuildFrame(IHVFrame* host, const Variant& params) {
  // A second call returns the existing frame and makes no further lists.
  if (root_frame()) return root_frame();
  if (!LoadSkin(L"platformxtml:SwitchLayoutWnd.xml|SwitchLayoutWnd", host)) return nullptr;

  // Just the window type is passed on, both as the lists' params and as the context of their
  // models.
  const Variant window_type =
      Variant::Object({{contract::kWindowType, params.GetUint32(contract::kWindowType)}});
  default_layouts_ = MakeChild<SwitchDefaultLayoutView>(
      contract::default_layouts::kModelId, root_frame(), window_type, ModelContext{window_type});
  stored_layouts_ = MakeChild<MeetingCustomLayoutStoredListView>(
      contract::stored_layouts::kModelId, root_frame(), window_type, ModelContext{window_type});
  return root_frame();
}

void SwitchLayoutWindow::OnDispose() {
  default_layouts_.Reset();
  stored_layouts_.Reset();
}

void SwitchLayoutWindow::ShowWindow() { ShowDropDown(window(), parent_frame(), kReach); }

bool SwitchLayoutWindow::ShouldClose() const {
  const auto holds = [](const ViewHolder<LayoutListView>& list) {
    return list && list->keeps_open();
  };
  // One list is enough to hold the panel: if stored_layouts_ keeps open and default_layouts_
  // doesn't, the answer is false. An absent list holds nothing.
  return !holds(default_layouts_) && !holds(stored_layouts_);
}
