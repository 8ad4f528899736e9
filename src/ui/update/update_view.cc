#include "ui/update/update_view.h"

#include <utility>

#include "contract/update.h"
#include "ui/application/installation.h"
#include "util/app_system.h"
#include "util/log.h"
#include "util/shell/shell.h"

namespace {

using contract::update::Action;
using contract::update::Property;
using contract::update::State;
using NoticeEvent = UpdateNotifyView::Event;
using ProgressEvent = UpdateProgressView::Event;

constexpr char kLinkNotOpened[] = "hRslt <= (HINSTANCE)HINSTANCE_ERROR";

bool OpenLink(const std::wstring& link) {
  return !link.empty() && util::shell().open({.target = link, .show = SW_SHOWNORMAL});
}

}  // namespace

UpdateView::~UpdateView() { CloseAll(); }

void UpdateView::CloseAll() {
  CloseAboutUs();
  if (const auto notice = std::exchange(notice_view_, nullptr)) notice->Dispose();
  already_newest_view_.Reset();
}

hv::Ref<IHVFrame> UpdateView::BuildFrame(IHVFrame* /*host*/, const Variant& /*params*/) {
  return nullptr;
}

void UpdateView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kOptionalUpdate, &UpdateView::OnShowPackageUpdatePolicyOptionalAlert);
  Subscribe(model, Property::kMandatoryUpdate,
            &UpdateView::OnShowPackageUpdatePolicyMandatoryAlert);
  Subscribe(model, Property::kDownloadPage, &UpdateView::OnShowPackageDownloadPage);
  Subscribe(model, Property::kAlreadyNewest, &UpdateView::OnShowAlreadyNewest);

  Subscribe(model, Property::kVersionText,
            [this](const Variant& text) { version_text_ = text.AsWStr(); });
  Subscribe(model, Property::kPrivacyUrl,
            [this](const Variant& url) { privacy_link_ = url.AsWStr(); });
  Subscribe(model, Property::kTermsUrl, [this](const Variant& url) { terms_link_ = url.AsWStr(); });
  Subscribe(model, Property::kAboutLogo, [this](const Variant& path) {
    SetChildImagePath(about_us_wnd_, L"LogoImage", path.AsWStr());
  });
  Subscribe(model, Property::kAboutTitle,
            [this](const Variant& title) { about_us_wnd_->SetTitle(title.AsWStr()); });
}

// ---- Notices ----------------------------------------------------------------------------------

void UpdateView::OnShowPackageUpdatePolicyOptionalAlert(const Variant& update) {
  if (downloading_) {
    ORVANE_LOG(Failure) << "OnShowPackageUpdatePolicyOptionalAlert is downloading and return";
    return;
  }
  const Answer answer = RunNotice(update, NoticeEvent::kRunOptional);
  if (answer == Answer::kAccepted) Accept(update, /*optional=*/true);
  if (answer == Answer::kNotShown) SendAction(Action::kOptionalNotShown);
  SendAction(Action::kOptionalOver);
}

void UpdateView::OnShowPackageUpdatePolicyMandatoryAlert(const Variant& update) {
  if (downloading_) {
    ORVANE_LOG(Failure) << "OnShowPackageUpdatePolicyMandatoryAlert is downloading and return";
    return;
  }
  switch (RunNotice(update, NoticeEvent::kRunMandatory)) {
    case Answer::kAccepted:
      return Accept(update, /*optional=*/false);
    case Answer::kInterrupted:
      return;
    case Answer::kNotShown:
    case Answer::kDeclined:
      return util::shell().end_process();
  }
}

void UpdateView::OnShowPackageDownloadPage(const Variant& update) {
  const Answer answer = RunNotice(update, NoticeEvent::kRunMandatory);
  if (answer == Answer::kInterrupted) return;
  if (answer == Answer::kAccepted) {
    util::app::ShellOpen(update.GetWStr(contract::update::kPackageUrl));
  }
  util::shell().end_process();
}

void UpdateView::OnShowAlreadyNewest(const Variant& report) {
  already_newest_view_.Reset();
  const auto view = MakeChild<UpdateNotifyAleadyNewView>(nullptr, nullptr, report);
  already_newest_view_ = view;
  SendViewEventTo(view.get(), UpdateNotifyAleadyNewView::Event::kRun);
}

UpdateView::Answer UpdateView::RunNotice(const Variant& update, NoticeEvent run) {
  const auto notice = MakeChild<UpdateNotifyView>(nullptr, nullptr, update);
  notice_view_ = notice;
  if (!SendViewEventTo(notice.get(), run)) return Answer::kNotShown;
  if (!notice->IsAnswered()) return Answer::kInterrupted;
  return notice->IsAccepted() ? Answer::kAccepted : Answer::kDeclined;
}

void UpdateView::Accept(const Variant& update, bool optional) {
  downloading_ = false;
  optional_accepted_ = optional;
  SendAction(Action::kAccept, update);
}

// ---- The download -----------------------------------------------------------------------------

void UpdateView::OnStateEntered(State state, const Variant& data) {
  if (state < State::kDownloadStarted || state > State::kDownloadFinished) return;
  if (!progress_view_ || state == State::kDownloadStarted) {
    progress_view_.Reset();
    progress_view_ = MakeChild<UpdateProgressView>(nullptr, nullptr, data);
  }

  if (state == State::kDownloadFinished) {
    downloading_ = false;
    TellProgressView(ProgressEvent::kFinished, data);
    if (!data.GetBool(contract::update::kDownloadFailed)) InstallUpdate(data);
    return;
  }
  const bool was_downloading = std::exchange(downloading_, true);
  if (state == State::kDownloadStarted || !was_downloading) TellProgressView(ProgressEvent::kShow);
  if (state == State::kDownloadProgress) TellProgressView(ProgressEvent::kProgress, data);
}

void UpdateView::TellProgressView(ProgressEvent event, const Variant& data) {
  const bool closed = SendViewEventTo(progress_view_.get(), event, data);
  if (!closed) return;
  SendAction(Action::kCancelDownload);
  downloading_ = false;
  if (!optional_accepted_) util::shell().end_process();
}

void UpdateView::InstallUpdate(const Variant& data) {
  if (!installation::RunInstallerAndExit(data.GetWStr(contract::update::kInstallerPath))) {
    ORVANE_LOG(Error) << "an error occurred.";
  }
}

// ---- The about window -------------------------------------------------------------------------

void UpdateView::ShowAboutUs() {
  if (!about_us_wnd_) CreateAboutUs();
  about_us_wnd_->Show(SW_SHOWNORMAL);
}

void UpdateView::CreateAboutUs() {
  about_us_wnd_.Reset(CreateHVStandardWinByXtml(L"platformxtml:MainWnd.xml|AboutUsWnd"));
  FindChildStatic(about_us_wnd_, L"Version")->SetText(version_text_);

  On(about_us_wnd_, hv::event::kWindowClosing, &UpdateView::CloseAll);
  OnClick(FindChildButton(about_us_wnd_, L"closebutton"), &UpdateView::CloseAll);
  OnClick(FindChildButton(about_us_wnd_, L"LinkTermsService"), &UpdateView::OnTermsServiceClicked);
  OnClick(FindChildButton(about_us_wnd_, L"LinkPrivacy"), &UpdateView::OnPrivaceClicked);
  OnClick(FindChildButton(about_us_wnd_, L"CheckUpdateBtn"), [this] {
    CloseAll();
    SendAction(Action::kCheck);
  });
}

void UpdateView::CloseAboutUs() { about_us_wnd_.Reset(); }

void UpdateView::OnPrivaceClicked() {
  if (!OpenLink(privacy_link_)) ORVANE_LOG(Error) << kLinkNotOpened;
}

void UpdateView::OnTermsServiceClicked() {
  if (!OpenLink(terms_link_)) ORVANE_LOG(Error) << kLinkNotOpened;
}
