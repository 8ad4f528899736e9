/*
 * Builds a drop-down list for a button of the schedule form, as a frame with a list control
 * inside. Ensure makes both once and binds the pointer and key choices to the owner's callback;
 * until then, and after Release, the other methods find null references and mostly do nothing. An
 * owner calls Ensure, shows and sizes the pop-up, fills it, then calls PlaceUnder, which also
 * records the button that gets the keyboard back when the list closes by itself or a row is
 * invoked.
 */
#include "ui/schedule/form/time/form_popup_list.h"

#include <algorithm>

#include "hv/dpi.h"
#include "ui/schedule/form/schedule_meeting_view.h"
#include "ui/schedule/form/time/time_fields.h"
#include "uikit/control/item_events.h"
#include "uikit/helper/hv_helper_func.h"

namespace {

constexpr int kRowHeight = 30;
// Above and below the list: the padding of TimeSelectWnd.xml's "form-popup".
constexpr int kPopupPaddingHeight = 16;
constexpr hv::Color kListBackground = 0xFFF8F8F8;

// Each caller holds a CDPIScaleIgnoreHelper while it hands the result on, as these sizes are
// already in device pixels.
SIZE ToDevice(SIZE logical) { return hv::dpi::Scaled(logical, hv::dpi::GetDPIScale()); }

}  // namespace

FormPopupList::FormPopupList(ScheduleMeetingView& form, Setup setup, Chosen chosen)
    : form_(form), setup_(std::move(setup)), chosen_(std::move(chosen)) {}

// True means that the pop-up exists, not that its list does: a frame whose list could not be made
// stays and is not tried again. The other methods therefore test list_ apart from popup_.
bool FormPopupList::Ensure() {
  if (popup_) return true;
  CDPIScaleIgnoreHelper device_pixels;
  popup_ = CreateHVFrameByXtml(setup_.skin, form_.form_frame());
  if (!popup_) return false;
  popup_->SetHidden(true);
  // Escape hides it by its skin, and the window then puts the keyboard on its first control.
  form_.OnElementEvent(popup_.Get(), hv::event::kPopupAutoHidden, [this] {
    if (opener_) opener_->SetFocus();
  });
  list_ = CreateElement<COVListView>(popup_).Get();
  if (!list_) return true;
  list_->SetName(setup_.list_name);
  if (setup_.centred) list_->SetAlignment(L"CENTER");
  hv::Ref<IHVFrame>(list_->GetScrollBar(hv::Axis::kVertical))->SetStyle(L"vertscrollbar");
  list_->SetSize(ToDevice(setup_.list_size));
  list_->SetBackground(hv::helper::CreateColorBackground(kListBackground));
  list_->SetAdapter(setup_.adapter);
  // The arrow keys move the mark and choose nothing yet; Enter or Space chooses the marked row, as
  // a release of the pointer on a row does.
  list_->HighlightItems();
  list_->ReachByKeyboard();
  form_.OnElementEvent(list_.Get(), uikit::list_event::kLeftUp, [this](IZRData* data) {
    if (const int index = uikit::ItemIndexOf(data); index != uikit::kNoItem) chosen_(index);
  });
  form_.OnElementEvent(list_.Get(), uikit::list_event::kInvoked, [this](IZRData* data) {
    const int index = uikit::ItemIndexOf(data);
    // The button takes the keyboard before the callback runs, as the callback may hide the list
    // that holds it. The index goes on untested here, so the callback must check its range.
    if (opener_) opener_->SetFocus();
    chosen_(index);
  });
  return true;
}

// A list that shows takes the keyboard, which its button has had.
void FormPopupList::SetHidden(bool hidden) {
  if (!popup_) return;
  popup_->SetHidden(hidden);
  TakeKeyboard();
}

void FormPopupList::TakeKeyboard() {
  if (popup_ && !popup_->IsHidden() && list_) list_->FocusItems();
}

void FormPopupList::Resize(SIZE popup, SIZE list) {
  CDPIScaleIgnoreHelper device_pixels;
  if (popup_) popup_->SetSize(ToDevice(popup));
  if (list_) list_->SetSize(ToDevice(list));
}

void FormPopupList::ResizeToRows(int rows, std::wstring_view button_name) {
  // The row count is limited before scaling. Eight rows count as five: 5 * 30 = 150 high, and 166
  // for the pop-up with its padding; at a scale of 1.5 that is 225 and 249 device pixels. No rows
  // still leave room for one.
  const int height = std::clamp(rows, 1, kMostRows) * kRowHeight;
  CDPIScaleIgnoreHelper device_pixels;
  const auto button = form_.FindElement(button_name);
  const SIZE least = ToDevice({setup_.list_size.cx, height});
  const int width = button ? schedule_time::PopupWidth(button->GetWidth(), least.cx) : least.cx;
  if (popup_) popup_->SetSize({width, least.cy + ToDevice({0, kPopupPaddingHeight}).cy});
  if (list_) list_->SetSize({width, least.cy});
}

void FormPopupList::Reload() {
  if (list_) list_->OnDataSetChanged(/*reset=*/true);
}

void FormPopupList::Select(int index) {
  if (list_) list_->SetSelectedIndex(index);
}

void FormPopupList::PlaceUnder(std::wstring_view button_name) {
  const auto button = form_.FindElement(button_name);
  // Stored even when the lookup finds nothing, so that the keyboard does not return to the button
  // of an earlier opening.
  opener_ = button;
  if (!popup_ || !button) return;
  CDPIScaleIgnoreHelper device_pixels;
  const RECT button_rect = button->GetScreenRect();
  popup_->SetPosition(schedule_time::PopupAnchor(hv::OriginOf(button_rect),
                                                 hv::OriginOf(form_.form_frame()->GetScreenRect()),
                                                 hv::Height(button_rect)));
  // A reload after it showed may have taken the keyboard from the rows.
  TakeKeyboard();
}

bool FormPopupList::Holds(IHVElement* element) const {
  return element && list_ && hv::helper::IsDescendantFrame(element, list_);
}

void FormPopupList::Release() {
  if (popup_) hv::helper::RemoveFrame(popup_);
  popup_ = nullptr;
  list_ = nullptr;
  opener_ = nullptr;
}

void FormPopupList::AttachBox(std::wstring_view button_name, std::function<int()> chosen) {
  const hv::Ref<IHVFrame> button = form_.FindElement(button_name);
  if (!button) return;
  // Opening goes through the button's own click event, so the owner's click handler does the same
  // work for the keys as for the pointer.
  box_.Attach(button,
              {.chosen = std::move(chosen),
               .count = [this] { return setup_.adapter ? setup_.adapter->GetItemCount() : 0; },
               .choose = [this](int index) { chosen_(index); },
               .open = [button] { hv::FireEvent(button.Get(), hv::event::kClick); }});
}

ATL::CComPtr<IHVFrame> FormPopupList::FillRow(const uikit::ItemRequest& request,
                                              std::wstring_view skin, std::wstring_view label_name,
                                              const std::string& text) const {
  const hv::Ref<IHVFrame> row = request.ReuseOrLoad(skin);
  if (!row) return nullptr;
  {
    CDPIScaleIgnoreHelper device_pixels;
    // The pop-up's width is already in device pixels and is used as it stands; the row height is
    // logical and has to be scaled.
    row->SetSize({popup_ ? popup_->GetWidth() : 0, ToDevice({0, kRowHeight}).cy});
  }
  SetChildStaticText(row, label_name, text);
  return row.Get();
}
