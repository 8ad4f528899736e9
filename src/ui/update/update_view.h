#pragma once

#include <memory>
#include <string>

#include "contract/update.h"
#include "hv/owned.h"
#include "ui/update/update_notify_aleady_new_view.h"
#include "ui/update/update_notify_view.h"
#include "ui/update/update_progress_view.h"
#include "uikit/view/view_of.h"

// Turns the reports of contract/update.h into windows, and the user's answers into actions. It has
// no frame of its own.
class UpdateView : public ViewOf<contract::update::Contract> {
 public:
  ~UpdateView() override;

  void ShowAboutUs();
  void Check() { SendAction(Action::kCheck); }
  void ReportPageClosed() { SendAction(Action::kPageClosed); }
  // All but the download window, which a running download keeps.
  void CloseAll();

 private:
  // kInterrupted: the client quit while the notice stood, which is no answer.
  enum class Answer { kNotShown, kInterrupted, kDeclined, kAccepted };

  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void SubscribeProperties(Model* model) override;
  void OnStateEntered(State state, const Variant& data) override;

  void OnShowPackageUpdatePolicyOptionalAlert(const Variant& update);
  void OnShowPackageUpdatePolicyMandatoryAlert(const Variant& update);
  void OnShowPackageDownloadPage(const Variant& update);
  void OnShowAlreadyNewest(const Variant& report);
  Answer RunNotice(const Variant& update, UpdateNotifyView::Event run);
  void Accept(const Variant& update, bool optional);

  void TellProgressView(UpdateProgressView::Event event, const Variant& data = {});
  void InstallUpdate(const Variant& data);

  void CreateAboutUs();
  void CloseAboutUs();
  void OnPrivaceClicked();
  void OnTermsServiceClicked();

  // No ViewHolder: a later offer must not answer the one that the user is still reading.
  std::shared_ptr<UpdateNotifyView> notice_view_;
  ViewHolder<UpdateProgressView> progress_view_;
  ViewHolder<UpdateNotifyAleadyNewView> already_newest_view_;
  hv::Owned<IHVStandardWin> about_us_wnd_;

  bool downloading_ = false;
  bool optional_accepted_ = false;
  std::wstring version_text_;
  std::wstring privacy_link_;
  std::wstring terms_link_;
};
