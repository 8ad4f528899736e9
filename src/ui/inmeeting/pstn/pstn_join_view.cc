/*
 * Lists phone numbers and puts a row's number on the clipboard when its button is clicked. The
 * model drives the content through two properties: one sets the texts, the other rebuilds the
 * rows. The button label is kept in copy_label_, because it has to reach both the rows that exist
 * when the texts change and the rows made later by AddRow.
 */
#include "ui/inmeeting/pstn/pstn_join_view.h"

#include "contract/pages.h"
#include "ui/controller/page_route.h"
#include "ui/controller/view_controller.h"
#include "uikit/helper/hv_helper_func.h"
#include "util/log.h"

using namespace contract::pstn_numbers;
using framework::Variant;

namespace {

const PageRoute<ViewController<PstnJoinView, kModelId>> kRoute(contract::page::kPstnNumbers);

constexpr wchar_t kCopyButton[] = L"CopyStatic";

}  // namespace

void PstnJoinView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kTexts, &PstnJoinView::OnTextsChanged);
  Subscribe(model, Property::kNumbers, &PstnJoinView::OnPstnNumbersChanged);
}

hv::Ref<IHVFrame> PstnJoinView::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  if (!CreateMainWnd(L"platformxtml:PstnJoinWnd.xml|PstnJoinWnd", host)) return nullptr;
  number_panel_ = Find(L"PstnNumberPanel");
  return root_frame();
}

void PstnJoinView::OnTextsChanged(const Variant& texts) {
  // Until BuildFrame has made the frame there are no controls to find, and number_panel_ is null.
  if (!root_frame()) return;
  Find<IHVStatic>(L"PstnPhoneNumberTitleStatic")->SetText(texts.GetWStr(TextKey::kTitle));
  Find<IHVStatic>(L"PstnDescStatic")->SetText(texts.GetWStr(TextKey::kDescription));
  copy_label_ = texts.GetWStr(TextKey::kCopy);
  for (const auto& row : number_panel_->GetChildren())
    FindChildButton(row, kCopyButton)->SetText(copy_label_);
}

// The list replaces the one before, so that no number is shown twice.
void PstnJoinView::OnPstnNumbersChanged(const Variant& numbers) {
  if (!number_panel_) return;
  // The old rows go before the check, so a value that is not a list leaves the panel empty rather
  // than out of date.
  hv::DestroyChildren(number_panel_);
  if (!numbers.IsArray()) {
    ORVANE_LOG(Error) << "the numbers are not a list";
    return;
  }
  for (const Variant& number : numbers.AsArray()) AddRow(number);
}

void PstnJoinView::AddRow(const Variant& number) {
  const auto row =
      CreateHVFrameByXtml(L"platformxtml:PstnJoinWnd.xml|PstnNumberListItem", number_panel_);
  if (!row) return;
  SetChildStaticTextFromVariant(row, number, L"PstnPhoneNumber", kDisplayNumber);
  const auto copy = FindChildButton(row, kCopyButton);
  copy->SetText(copy_label_);
  // The click comes after this call has returned, so the handler holds the number itself and no
  // reference to the record. What is copied is kSwitchboard, while the row displays
  // kDisplayNumber.
  OnClick(copy, [this, switchboard = number.GetWStr(kSwitchboard)] { Copy(switchboard); });
}

// The model hears of a copy only when the clipboard has the number.
void PstnJoinView::Copy(const std::wstring& switchboard) {
  if (!hv::helper::CopyTextToClipboard(switchboard)) {
    ORVANE_LOG(Error) << "the clipboard took no number";
    return;
  }
  SendAction(Action::kCopied);
}
