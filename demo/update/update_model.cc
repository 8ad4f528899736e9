/*
 * Plays an update from check to download, with timers in place of a server. A check is answered
 * after a delay, by a notice or by an offer. Accepting starts a repeating timer whose ticks count
 * as megabytes, until the count runs out and the download is reported as failed.
 */
#include <utility>

#include "contract/update.h"
#include "demo/core/model.h"
#include "demo/update/versions.h"

namespace demo {
namespace {

using namespace contract::update;

constexpr int kPackageMegabytes = 40;
// At 75 ms each, 40 megabytes take about 3 seconds, and the failure follows one tick later.
constexpr int kMegabyteMs = 75;

Variant Branded(Variant report) {
  report.Set(kLogoPath, "res:app\\logo.png");
  report.Set(kAppName, Text("IDS_LOADING_WINDOW_TITLE"));
  return report;
}

// The first check finds nothing new, and every later one an optional update. Its download ends in
// a failure, since there is no signed installer to hand over.
class UpdateModel : public ModelOf<Contract> {
 public:
  UpdateModel() {
    On(Action::kCheck, [this] { After(kServerDelayMs, &UpdateModel::AnswerCheck); });
    On(Action::kAccept, &UpdateModel::StartDownload);
    On(Action::kCancelDownload, [this] { download_.Stop(); });

    Publish(Property::kVersionText, Text("IDS_DEMO_UPDATE_VERSION", {kInstalledVersion}));
    Publish(Property::kTermsUrl, "https://meeting.orvane.example/terms");
    Publish(Property::kPrivacyUrl, "https://meeting.orvane.example/privacy");
  }

 private:
  void AnswerCheck() {
    // The flag is up only while a command below is being sent, so an answer that comes in the
    // middle of that is dropped. It leaves released_ as it was.
    if (std::exchange(notice_open_, true)) return;
    if (std::exchange(released_, true)) {
      SendCommand(Property::kOptionalUpdate,
                  Branded(Variant::Object(
                      {{kDisplayVersion, Text("IDS_DEMO_UPDATE_VERSION", {kNextVersion})},
                       {kFeatures, Text("IDS_DEMO_UPDATE_FEATURES")}})));
    } else {
      SendCommand(Property::kAlreadyNewest,
                  Branded(Variant::Object({{kDisplayVersion, kInstalledVersion}})));
    }
    notice_open_ = false;
  }

  void StartDownload() {
    // A cancelled download leaves its count behind, so each new one starts from zero.
    megabytes_ = 0;
    download_.StartRepeating(kMegabyteMs, Guard(&UpdateModel::ReceiveMegabyte));
    EnterState(State::kDownloadStarted, Branded(Variant::Object()));
  }

  void ReceiveMegabyte() {
    // Ticks 1 to 40 report progress, the last as 40 of 40. Tick 41 stops the timer and reports the
    // failure once.
    if (++megabytes_ <= kPackageMegabytes) {
      return EnterState(State::kDownloadProgress, Variant::Object({{kTotalSize, kPackageMegabytes},
                                                                   {kDownloadedSize, megabytes_}}));
    }
    download_.Stop();
    EnterState(
        State::kDownloadFinished,
        Variant::Object({{kDownloadFailed, true}, {kTips, Text("IDS_DEMO_UPDATE_NO_INSTALLER")}}));
  }

  bool released_ = false;
  bool notice_open_ = false;
  int megabytes_ = 0;
  basalt::Timer download_;
};

const ModelRegistration<UpdateModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
