#include "ui/document/document_controller.h"

#include <utility>

#include "basalt/never_destroyed.h"

namespace documents = contract::documents;

DocumentController& DocumentController::GetInstance() {
  static basalt::NeverDestroyed<DocumentController> controller;
  return *controller;
}

std::shared_ptr<DocumentView> DocumentController::FindView(const std::string& key) const {
  const auto found = views_.find(key);
  return found != views_.end() && found->second.HasFrame() ? found->second.shared() : nullptr;
}

std::shared_ptr<DocumentView> DocumentController::CreateView(IHVFrame* host,
                                                             const std::string& key) {
  const auto view = MakeView<DocumentView>(orvane::GetAppViewModel(documents::kModelId));
  view->Init({}, host);
  views_[key] = view;
  return view;
}

void DocumentController::CloseAllViews() {
  for (auto& [key, view] : std::exchange(views_, {})) view.Reset();
}

std::shared_ptr<DocumentView> DocumentController::OpenList(IHVFrame* host,
                                                           const framework::Variant& arg) {
  auto view = FindView(documents::kListWindow);
  if (!view) {
    view = CreateView(host, documents::kListWindow);
    view->SetUrl(arg.GetStr(documents::kListUrl));
  }
  view->SetParams(DocumentView::WindowType::kList, arg);
  view->HideSelectEditableButton();
  view->Show();
  return view;
}

void DocumentController::CloseList() {
  if (const auto view = FindView(documents::kListWindow)) view->Dispose();
}
