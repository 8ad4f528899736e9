#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "contract/documents.h"
#include "ui/document/download_view.h"
#include "ui/webview/web_view_base_view.h"
#include "uikit/view/view_of.h"

// A window of the meeting's documents: their list, or one document. Its page talks to the pages'
// plug-in module (contract/documents.h) through the browser's model. Until what the pages need is
// there, the download window stands in for it. DocumentController makes and keeps them.
class DocumentView : public ViewOf<contract::documents::Contract, WebViewBaseView> {
 public:
  using WindowType = contract::documents::WindowType;

  // Loads at once when the window is shown already, and otherwise when it is.
  void SetUrl(const std::string& url);
  // The params reach the plug-in, with kWindowType, as soon as the browser is ready.
  void SetParams(WindowType type, Variant params);
  // The window when it is ready, else the download window.
  void Show();
  void HideSelectEditableButton();
  // The schedule form is told that no modal window lies over it any more when this one closes.
  void SetEndScheduleModalOnClose() { ends_schedule_modal_ = true; }

 private:
  void SubscribeProperties(Model* model) override;
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;
  void OnDeactivate() override;
  void OnDispose() override;

  void OnJSCallback(const Variant& callback) override;
  void OnBrowserReady() override;
  // The document's title: the caption has the caption prefix before it.
  void SetTitle(std::wstring_view title);

  void OnReadyStateChanged(const Variant& ready);
  void ShowPage();
  void ShowWindow();
  void PostParams();
  void PostWindow(const char* key);
  void PostModuleAction(contract::documents::ModuleAction action, Variant param = {});

  void OpenDocumentWindow(const Variant& document);
  void PlaceAfterThis(DocumentView& opened);
  void SetTitleAndEditable(std::wstring_view title, bool editable);
  void ShowEditorMenu(const Variant& menu);
  void SetCurrentEditor(const Variant& editor);
  void RunPageFunction(std::string_view function, std::string_view argument);
  void OpenLink(const std::string& url);
  void TellSchedule(std::string_view command, const Variant& param);
  void OnWindowClosed();

  bool is_list() const;
  uint64_t window_id() const;

  std::shared_ptr<DownloadView> download_view_;
  hv::Ref<IHVButton> select_button_;
  // Only while it is open.
  hv::Ref<IHVMenu> editor_menu_;
  std::string url_;
  std::wstring caption_prefix_;
  Variant page_params_;
  bool built_ = false;
  bool browser_ready_ = false;
  bool ends_schedule_modal_ = false;
  int cascade_counter_ = 0;
};
