#include "ui/update/update_notify_aleady_new_view.h"

#include "contract/update.h"
#include "util/log.h"

namespace update = contract::update;

UpdateNotifyAleadyNewView::~UpdateNotifyAleadyNewView() {
  if (root_frame()) ORVANE_LOG(Error) << "update_view_wnd_ is not nullptr.";
}

hv::Ref<IHVFrame> UpdateNotifyAleadyNewView::BuildFrame(IHVFrame* /*host*/, const Variant& params) {
  LoadWindow(L"platformxtml:UpdateNotifyWnd.xml|UpdateAlreadyNew", params);
  const std::wstring text = params.GetBool(update::kSilentlyUpdated)
                                ? params.GetWStr(update::kDisplayText)
                                : DescribeVersion(params.GetWStr(update::kDisplayVersion));
  Find<IHVStatic>(L"alreadyNew")->SetText(text);
  return root_frame();
}

void UpdateNotifyAleadyNewView::OnActivate() {
  UpdateWindowView::OnActivate();
  OnClick(L"iSeeBtn", [this] { Dispose(); });
}

bool UpdateNotifyAleadyNewView::OnViewEvent(AppBaseView* /*sender*/, ViewEvent event,
                                            const Variant& /*argument*/, Variant* /*reply*/) {
  const hv::Ref<IHVWin> own = window();
  if (!own || !event.Is(Event::kRun)) return false;
  own->RunModal(nullptr);
  return true;
}

std::wstring UpdateNotifyAleadyNewView::DescribeVersion(const std::wstring& version) const {
  return Find<IHVStatic>(L"alreadyNew")->GetText() + L' ' + version + L' ' +
         Find<IHVStatic>(L"updateVersion")->GetText();
}
