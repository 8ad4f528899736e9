/*
 * Shows a progress dialog whose wording and position come entirely from its model, in two
 * properties: one for the texts, one for the label and the percentage. The cancel button and the
 * close button do the same thing, sending kCancel. Neither closes the window here, so the dialog
 * stays up until something else ends it.
 */
#include "ui/inmeeting/view/record/record_progress_bar_view.h"

#include "contract/record.h"
#include "hv/range.h"

using contract::record_progress::Action;
using contract::record_progress::Key;
using contract::record_progress::Property;

bool RecordProgressBarView::Show(const Variant& /*params*/) {
  window()->Show(SW_SHOW);
  return false;
}

hv::Ref<IHVFrame> RecordProgressBarView::BuildFrame(IHVFrame* /*host*/, const Variant& /*params*/) {
  return LoadSkin(L"platformxtml:DialogWnd.xml|ProgressBarDialog", nullptr);
}

void RecordProgressBarView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kTexts, &RecordProgressBarView::OnDialogTextChanged);
  Subscribe(model, Property::kProgress, &RecordProgressBarView::OnProgressChanged);
}

void RecordProgressBarView::OnActivate() {
  OnClick(L"NegativeButton", &RecordProgressBarView::OnCancel);
  OnClick(L"closebutton", &RecordProgressBarView::OnCancel);
  window()->Center();
}

void RecordProgressBarView::OnCancel() { SendAction(Action::kCancel); }

void RecordProgressBarView::OnDialogTextChanged(const Variant& texts) {
  Find<IHVStatic>(L"Title")->SetText(texts.GetWStr(Key::kTitle));
  Find<IHVEdit>(L"Content")->SetText(texts.GetWStr(Key::kContent));
  Find<IHVButton>(L"NegativeButton")->SetText(texts.GetWStr(Key::kCancelText));
  window()->SetTitle(texts.GetWStr(Key::kWindowTitle));
}

void RecordProgressBarView::OnProgressChanged(const Variant& progress) {
  Find<IHVStatic>(L"progressbarname")->SetText(progress.GetWStr(Key::kLabel));
  // The number goes to the bar as it comes, without clamping, so the model has to keep it within
  // the bar's range.
  Find<IHVProgressBar>(L"progressbarvalue")->SetPos(progress.GetInt32(Key::kPercent));
}
