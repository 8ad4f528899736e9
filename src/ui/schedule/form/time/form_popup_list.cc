#include "ui/schedule/form/time/form_popup_list.h"

#include "hv/dpi.h"
#include "ui/schedule/form/schedule_meeting_view.h"
#include "ui/schedule/form/time/time_fields.h"
#include "uikit/control/item_events.h"
#include "uikit/helper/hv_helper_func.h"

namespace {

constexpr int kRowHeight = 30;
constexpr hv::Color kListBackground = 0xFFF8F8F8;

SIZE ToDevice(SIZE logical) { return hv::dpi::Scaled(logical, hv::dpi::GetDPIScale()); }

}  // namespace

FormPopupList::FormPopupList(ScheduleMeetingView& form, Setup setup, Chosen chosen)
    : form_(form), setup_(std::move(setup)), chosen_(std::move(chosen)) {}

bool FormPopupList::Ensure() {
  if (popup_) return true;
  CDPIScaleIgnoreHelper device_pixels;
  popup_ = CreateHVFrameByXtml(setup_.skin, form_.form_frame());
  if (!popup_) return false;
  popup_->SetHidden(true);
  list_ = CreateElement<COVListView>(popup_).Get();
  if (!list_) return true;
  list_->SetName(setup_.list_name);
  if (setup_.centred) list_->SetAlignment(L"CENTER");
  hv::Ref<IHVFrame>(list_->GetScrollBar(hv::Axis::kVertical))->SetStyle(L"vertscrollbar");
  list_->SetSize(ToDevice(setup_.list_size));
  list_->SetBackground(hv::helper::CreateColorBackground(kListBackground));
  list_->SetAdapter(setup_.adapter);
  form_.OnElementEvent(list_.Get(), uikit::list_event::kItemSelected, [this](IZRData* data) {
    if (!selecting_) chosen_(uikit::ItemIndexOf(data));
  });
  return true;
}

void FormPopupList::SetHidden(bool hidden) {
  if (popup_) popup_->SetHidden(hidden);
}

void FormPopupList::Resize(SIZE popup, SIZE list) {
  CDPIScaleIgnoreHelper device_pixels;
  if (popup_) popup_->SetSize(ToDevice(popup));
  if (list_) list_->SetSize(ToDevice(list));
}

void FormPopupList::Reload() {
  if (list_) list_->OnDataSetChanged(/*reset=*/true);
}

void FormPopupList::Select(int index) {
  if (!list_) return;
  // The list tells of its selection as of a click.
  selecting_ = true;
  list_->SetSelectedIndex(index);
  selecting_ = false;
}

void FormPopupList::PlaceUnder(std::wstring_view button_name) {
  const auto button = form_.FindElement(button_name);
  if (!popup_ || !button) return;
  CDPIScaleIgnoreHelper device_pixels;
  const RECT button_rect = button->GetScreenRect();
  popup_->SetPosition(schedule_time::PopupAnchor(hv::OriginOf(button_rect),
                                                 hv::OriginOf(form_.form_frame()->GetScreenRect()),
                                                 hv::Height(button_rect)));
}

bool FormPopupList::Holds(IHVElement* element) const {
  return element && list_ && hv::helper::IsDescendantFrame(element, list_);
}

void FormPopupList::Release() {
  if (popup_) hv::helper::RemoveFrame(popup_);
  popup_ = nullptr;
  list_ = nullptr;
}

ATL::CComPtr<IHVFrame> FormPopupList::FillRow(const uikit::ItemRequest& request,
                                              std::wstring_view skin, std::wstring_view label_name,
                                              const std::string& text) const {
  const hv::Ref<IHVFrame> row = request.ReuseOrLoad(skin);
  if (!row) return nullptr;
  {
    CDPIScaleIgnoreHelper device_pixels;
    row->SetSize({popup_ ? popup_->GetWidth() : 0, ToDevice({0, kRowHeight}).cy});
  }
  SetChildStaticText(row, label_name, text);
  return row.Get();
}
