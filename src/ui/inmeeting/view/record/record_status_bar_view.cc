/*
 * Paints one recording status onto the root frame and its named parts. Status and pulse come in
 * through the RecordIndicatorView overrides, while the indent has a subscription of its own and
 * touches only the margin.
 */
#include "ui/inmeeting/view/record/record_status_bar_view.h"

#include "hv/drawing.h"
#include "ui/inmeeting/meeting_picture.h"

namespace {

using contract::record_status::Key;
using contract::record_status::Property;

constexpr int kLeftMargin = 12;
constexpr int kIndentedLeftMargin = 32;
constexpr hv::Color kSolidBackground = 0xFF626262;

}  // namespace

void RecordStatusBarView::SubscribeProperties(Model* model) {
  // This override replaces the base method, so without this call the base's own subscriptions
  // would be lost.
  RecordIndicatorView::SubscribeProperties(model);
  Subscribe(model, Property::kIndented, &RecordStatusBarView::OnIndentChanged);
}

void RecordStatusBarView::ShowStatus(const Variant& status, const record_look::Icons& icons) {
  root_frame()->SetOpacity(record_look::BarOpacity(status.GetDouble(Key::kOpacity)));
  SetSolidBackground(status.GetBool(Key::kSolidBackground));
  Part<IHVStatic>(L"recordTextMain")->SetText(status.GetWStr(Key::kText));
  Part<IHVImage>(L"recordIconMainBig")->SetImagePath(icons.ring);
  Part<IHVImage>(L"recordIconMain")->SetImagePath(icons.dot);
}

void RecordStatusBarView::ShowPulse(int opacity) { Part(L"recordIconMain")->SetOpacity(opacity); }

void RecordStatusBarView::SetSolidBackground(bool solid) {
  // A colour and a picture take turns as the root's one background, so each status sets it anew.
  if (solid) return root_frame()->SetBackground(hv::MakeColorDrawing(kSolidBackground));
  const std::wstring picture = MeetingPicture(L"main_record_panel_bg.png");
  root_frame()->SetBackground(hv::MakeImageDrawing(picture));
}

void RecordStatusBarView::OnIndentChanged(const Variant& indented) {
  // A value that is not a boolean leaves the margin alone. Otherwise only the left side changes,
  // to 32 or 12.
  if (!indented.IsBool()) return;
  hv::Insets margin = root_frame()->GetMargin();
  margin.left = indented.AsBool() ? kIndentedLeftMargin : kLeftMargin;
  root_frame()->SetMargin(margin);
}
