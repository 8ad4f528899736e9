/*
 * Shows a network check in two panels that take turns: one with the start button and its spinner,
 * one with the verdict and its rows. StartCheck puts the start button into its waiting state and
 * sends kStart to the model. The texts and the result come back as published properties, and
 * OnResult fills the result panel and swaps it in. CheckAgain empties that panel, swaps back and
 * starts over. No field records the phase, so each step has to set the hidden and enabled states
 * that the next one relies on.
 */
#include "ui/setting/network_detect/setting_network_detect_view.h"

#include "hv/events.h"
#include "ui/setting/setting_pages.h"
#include "ui/setting/setting_view.h"
#include "uikit/element/element_helpers.h"
#include "uikit/helper/ui_helper.h"

namespace {

using namespace contract::setting_network_detect;

constexpr wchar_t kTabSkin[] = L"platformxtml:SettingNetworkDetect.xml|TabFrameNetworkDetect";
constexpr wchar_t kRowSkin[] = L"platformxtml:SettingNetworkDetect.xml|NetworkDetectResultItem";
constexpr wchar_t kSuccessIcon[] = L"res:app\\setting_Wnd\\icon_success.png";
constexpr wchar_t kFailIcon[] = L"res:app\\setting_Wnd\\icon_fail.png";

// Nothing refers to kPage by name: constructing it during static initialization is what ties the
// tab to the lambda that makes its page.
const SettingPageRegistration kPage(contract::setting::Tab::kNetworkDetect,
                                    [](SettingView& window, IHVFrame* container) {
                                      return window.CreateTabPage<SettingNetworkDetectView>(
                                          kModelId, container);
                                    });

}  // namespace

hv::Ref<IHVFrame> SettingNetworkDetectView::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  CreateMainWnd(kTabSkin, host);
  // The two panels are found first because the other elements are looked up inside them. The
  // waiting frame is a child of the start button, so it disappears together with the detect panel.
  detect_panel_ = Find<IHVStackPanel>(L"NetworkDetectPanel");
  result_panel_ = Find<IHVStackPanel>(L"NetworkDetectResultPanel");
  state_title_ = FindChildStatic(detect_panel_, L"DetectStateTitle");
  state_desc_ = FindChildStatic(detect_panel_, L"DetectStateDesc");
  start_button_ = FindChildButton(detect_panel_, L"DetectAction");
  waiting_ = FindChildFrame(start_button_, L"WaitingFrame");
  result_icon_ = FindChildImage(result_panel_, L"DetectResultIcon");
  result_title_ = FindChildStatic(result_panel_, L"DetectResultTitle");
  result_desc_ = FindChildStatic(result_panel_, L"DetectResultDesc");
  redetect_button_ = FindChildButton(result_panel_, L"RedetectButton");
  result_rows_ = FindChildStackPanel(result_panel_, L"NetworkDetectResultDetailPanel");
  return main_wnd_;
}

void SettingNetworkDetectView::OnActivate() {
  OnClick(start_button_.Get(), &SettingNetworkDetectView::StartCheck);
  OnClick(redetect_button_.Get(), &SettingNetworkDetectView::CheckAgain);
}

void SettingNetworkDetectView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kReadyTexts, &SettingNetworkDetectView::OnReadyTexts);
  Subscribe(model, Property::kCheckingTexts, &SettingNetworkDetectView::OnCheckingTexts);
  Subscribe(model, Property::kResult, &SettingNetworkDetectView::OnResult);
}

// Lets a check start from outside the tab. Only a kShowParams event whose object has kStartDetect
// set is taken; anything else returns false, as not handled.
bool SettingNetworkDetectView::OnViewEvent(AppBaseView* /*sender*/, ViewEvent event,
                                           const Variant& argument, Variant* /*reply*/) {
  if (!event.Is(contract::setting::PageEvent::kShowParams) || !argument.IsObject()) return false;
  if (!argument.GetBool(kStartDetect)) return false;
  StartCheck();
  return true;
}

void SettingNetworkDetectView::OnReadyTexts(const Variant& texts) {
  if (!root_frame() || texts.IsNull()) return;
  state_title_->SetText(texts.GetWStr(kTitle));
  state_desc_->SetText(texts.GetWStr(kDesc));
  start_button_->SetText(texts.GetWStr(kButtonText));
}

// Leaves the start button's caption alone, since StartCheck has emptied it for as long as the
// spinner shows.
void SettingNetworkDetectView::OnCheckingTexts(const Variant& texts) {
  if (!root_frame() || texts.IsNull()) return;
  state_title_->SetText(texts.GetWStr(kTitle));
  state_desc_->SetText(texts.GetWStr(kDesc));
}

void SettingNetworkDetectView::OnResult(const Variant& result) {
  if (!root_frame() || !result.IsObject()) return;
  // Zero is the only code shown as a success; every other value gets the fail icon.
  result_icon_->SetImagePath(
      MakePlatformResPath(result.GetInt32(kResult) == 0 ? kSuccessIcon : kFailIcon));
  result_title_->SetText(result.GetWStr(kResultTitle));
  result_desc_->SetText(result.GetWStr(kResultDesc));
  redetect_button_->SetText(result.GetWStr(kRedetectText));

  // A result that follows another without a check again, as one started from outside the tab,
  // replaces the rows of the last.
  RemoveResultRows();
  for (const Variant& item : result[kItems].AsArray()) {
    const hv::Ref<IHVFrame> row = CreateHVFrameByXtml(kRowSkin);
    // An item whose row cannot be made is left out, and the rest are still shown.
    if (!row) continue;
    SetChildStaticText(row, L"ItemText", item.GetStr(kItemText));
    SetChildStaticText(row, L"ResultText", item.GetStr(kResultText));
    SetChildStaticTextColor(row, L"ResultText",
                            ui_helper::GetColorFromVariant(item, kResultTextColor));
    result_rows_->AddFrame(row, nullptr);
  }
  result_rows_->UpdateLayout();
  // The panels swap only after the rows are in and laid out, so the result panel is not revealed
  // half filled.
  detect_panel_->SetHidden(true);
  result_panel_->SetHidden(false);
}

void SettingNetworkDetectView::StartCheck() {
  if (!root_frame()) return;
  start_button_->SetText(L"");
  // Disabling the button keeps a second click from sending another kStart while the check runs.
  start_button_->SetEnabled(false);
  waiting_->SetHidden(false);
  SendAction(Action::kStart);
}

// Touches both panels without a check of its own, which holds because it is bound only to the
// click of a button inside one of them.
void SettingNetworkDetectView::CheckAgain() {
  RemoveResultRows();
  result_panel_->SetHidden(true);
  detect_panel_->SetHidden(false);
  StartCheck();
}

void SettingNetworkDetectView::RemoveResultRows() {
  // Goes from the last row to the first, so that a removal never shifts a row still to be visited:
  // of three rows, 2 goes first, then 1, then 0.
  const auto rows = result_rows_->GetChildren();
  for (auto row = rows.rbegin(); row != rows.rend(); ++row) result_rows_->DelFrame(*row);
}
