#pragma once

#include "contract/model_id.h"

// page::kUpgrade: self-update. The model checks, decides the policy and downloads; the UI asks the
// user, shows the progress and runs the installer. Its view lives for the whole run.
namespace contract::update {

inline constexpr ModelId kModelId{6};

enum class Action {
  kCheck = 1,
  kAccept = 2,  // The update that was offered.
  kCancelDownload = 3,
  kOptionalNotShown = 4,
  kOptionalOver = 5,  // Ends every optional offer, whatever the answer was.
  kPageClosed = 7,
};

// An update has kDisplayVersion, kFeatures, kLogoPath and kAppName. The four notices are modal: the
// command returns when the user has answered.
enum class Property {
  kVersionText = 390009,      // String, for the about window.
  kPrivacyUrl = 390010,       // String.
  kTermsUrl = 390011,         // String.
  kOptionalUpdate = 390013,   // Command. An update. Dropped during a download.
  kMandatoryUpdate = 390014,  // The same, but declining it ends the client.
  kDownloadPage = 390015,     // Command. An update with kPackageUrl. Always ends the client.
  // Command. kLogoPath, kAppName, and kDisplayVersion or else kSilentlyUpdated with kDisplayText.
  kAlreadyNewest = 390016,
  kAboutLogo = 390021,   // String ("res:app..."). Only reaches an open about window.
  kAboutTitle = 390022,  // String. Likewise.
};

enum class State {
  kDownloadStarted = 3,   // kLogoPath, kAppName.
  kDownloadProgress = 4,  // kTotalSize, kDownloadedSize.
  kDownloadFinished = 5,  // kDownloadFailed with kTips, or kInstallerPath.
};

struct Contract {
  using Action = update::Action;
  using Property = update::Property;
  using State = update::State;
};

inline constexpr char kDisplayVersion[] = "display_version";
inline constexpr char kFeatures[] = "features_description";
inline constexpr char kLogoPath[] = "app_logo_image_path";  // "res:app...".
inline constexpr char kAppName[] = "app_name";
inline constexpr char kPackageUrl[] = "package_url";
inline constexpr char kSilentlyUpdated[] = "already_silent_update";  // Bool.
inline constexpr char kDisplayText[] = "display_text";
inline constexpr char kTotalSize[] = "total_size";            // Integer, in any unit.
inline constexpr char kDownloadedSize[] = "downloaded_size";  // Integer, in the same unit.
inline constexpr char kDownloadFailed[] = "download_failed";  // Bool.
inline constexpr char kTips[] = "tips";
inline constexpr char kInstallerPath[] = "path";  // Runs only if our publisher has signed it.

// Commands of the page, beside "show", which only makes the view, and "close".
inline constexpr char kCheckCommand[] = "check";
inline constexpr char kShowAboutUsCommand[] = "show_about_us";
// With this value under kFrom in its params, any command is a check.
inline constexpr char kFrom[] = "from";
inline constexpr char kFromAnnouncement[] = "announcement_router_flag";

}  // namespace contract::update
