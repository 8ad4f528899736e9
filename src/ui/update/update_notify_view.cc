#include "ui/update/update_notify_view.h"

#include "contract/main_page.h"
#include "contract/theme.h"
#include "contract/update.h"
#include "hv/theme.h"
#include "pages/controller_manager.h"
#include "util/log.h"

UpdateNotifyView::~UpdateNotifyView() {
  if (root_frame()) ORVANE_LOG(Error) << "update_view_wnd_ is not nullptr.";
}

hv::Ref<IHVFrame> UpdateNotifyView::BuildFrame(IHVFrame* /*host*/, const Variant& params) {
  LoadWindow(L"platformxtml:UpdateNotifyWnd.xml|UpdateNotifyWnd", params);
  ShowDescription(params);
  return root_frame();
}

void UpdateNotifyView::OnActivate() {
  UpdateWindowView::OnActivate();
  OnClick(L"updateBtn", [this] { Answer(true); });
  OnClick(L"updateLaterBtn", [this] { Answer(false); });
  // Closing the window declines. One that goes with its owner, or a quit that ends the modal loop,
  // is no answer.
  On(root_frame(), hv::event::kWindowClosing, [this] { answered_ = true; });
}

bool UpdateNotifyView::OnViewEvent(AppBaseView* /*sender*/, ViewEvent event,
                                   const Variant& /*argument*/, Variant* /*reply*/) {
  const auto run = event.As<Event>();
  const hv::Ref<IHVWin> own = window();
  if (!own || !run) return false;

  Find(L"updateLaterBtn")->SetHidden(run == Event::kRunMandatory);
  answered_ = false;
  accepted_ = false;
  own->RunModal(
      QueryPage(contract::page::kMain, contract::main_page::kWindowHandleQuery).AsPtr<HWND>());
  return true;
}

void UpdateNotifyView::ShowDescription(const Variant& update) {
  const auto info = Find<IHVTextView>(L"updateInfo");
  info->ClearRuns();
  if (const auto version = update.GetWStr(contract::update::kDisplayVersion); !version.empty()) {
    info->AppendRun({.text = version + L'\n',
                     .color = hv::theme::GetColor(contract::theme::kTextSecondary),
                     .font = hv::theme::GetFont(contract::theme::kStrongFont)});
  }
  if (const auto features = update.GetWStr(contract::update::kFeatures); !features.empty()) {
    info->AppendRun({.text = features});
  }
}

void UpdateNotifyView::Answer(bool accepted) {
  answered_ = true;
  accepted_ = accepted;
  Dispose();
}
