/*
 * Publishes the recording tab as two rows, one for the local folder with its switches and one for
 * the cloud space, and stores what the user changes there. The action handlers write to the
 * preferences and publish nothing themselves; the watch on the preferences then sends everything
 * again through PublishAll. The same path therefore serves changes made elsewhere in the program.
 */
#include <shlobj.h>

#include <string>

#include "basalt/strings.h"
#include "contract/setting_record.h"
#include "demo/application/preferences.h"
#include "demo/core/model.h"
#include "demo/core/pages.h"
#include "demo/core/text.h"
#include "demo/web/web_site.h"

namespace demo {
namespace {

using namespace contract::setting_record;

// The choices are stored under these names. With a changed name the saved choice would no longer
// be found, and the fallback would apply again.
constexpr char kFolder[] = "record_folder";
constexpr char kSmallVideo[] = "record_small_video";
constexpr char kAudioFile[] = "record_audio_file";
constexpr char kKeepFiles[] = "record_keep_temp_files";

// The account's cloud space: 3.75 GB of 10 GB used.
constexpr double kCloudUsedGb = 3.75;
constexpr double kCloudTotalGb = 10;

// Where recordings go until the user chooses: a folder of the product in the user's documents.
std::string DefaultFolder() {
  // The pointer stays null if the system has no answer; the folder then remains the root of drive
  // C. Both cases end in a backslash, which the name appended below relies on.
  PWSTR documents = nullptr;
  std::wstring folder = L"C:\\";
  if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_Documents, 0, nullptr, &documents))) {
    folder = std::wstring(documents) + L"\\";
  }
  // The shell allocates the path and leaves it to the caller to free, also when the call has
  // failed. A null pointer is allowed here.
  CoTaskMemFree(documents);
  return basalt::ToUtf8(folder) + "Orvane\\";
}

// Gives one decimal, so 10 becomes 10.0 and 3.75 becomes 3.8. The result is for display; the
// percentage is computed from the unrounded amounts.
std::string Gigabytes(double amount) {
  char text[16];
  snprintf(text, sizeof(text), "%.1f", amount);
  return text;
}

// The recording tab. The folder and the switches are the user's preferences; the folder can
// always be changed, and opening it makes it when it is missing.
class SettingRecordModel : public ModelOf<Contract> {
 public:
  SettingRecordModel() {
    // A value that is not a string, or an empty one, leaves the stored folder as it was.
    On(Action::kFolderChosen, [this](const Variant& folder) {
      if (folder.IsString() && !folder.AsStr().empty()) preferences_.Set(kFolder, folder.AsStr());
    });
    // The fallback must agree with the one PublishAll uses for the same switch. Small video counts
    // as on while nothing is stored, so the first click has to store false; with a fallback of
    // false it would store true and the switch would appear not to react.
    On(Action::kSmallVideoClicked, [this] { Flip(kSmallVideo, true); });
    On(Action::kRecordAudioClicked, [this] { Flip(kAudioFile, false); });
    On(Action::kKeepFilesClicked, [this] { Flip(kKeepFiles, false); });
    On(Action::kOpenFolder, [this] { SendCommand(Property::kOpenFolder, true); });
    On(Action::kManageCloud, [] { OpenUrl(WebSite::kRecordingsUrl); });
    Watch(preferences_.changed, [this] { PublishAll(); });
  }

 private:
  void OnAttach() override {
    Publish(Property::kFolderChangeable, true);
    PublishAll();
  }

  void Flip(const char* name, bool fallback) {
    preferences_.Set(name, !preferences_.Get(name).AsBool(fallback));
  }

  // The default is worked out on each call and is not written to the preferences, so it keeps
  // following the user's documents folder until a folder is chosen.
  std::string Folder() const {
    const Variant folder = preferences_.Get(kFolder);
    return folder.IsString() && !folder.AsStr().empty() ? folder.AsStr() : DefaultFolder();
  }

  void PublishAll() {
    // The folder appears in the local row and again as a property of its own; fetching it once
    // keeps the two equal.
    const std::string folder = Folder();
    auto rows = Variant::Array();
    rows.Append(
        Variant::Object({{kId, kFolderRow},
                         {kName, Text("IDS_DEMO_SETTING_RECORD_LOCAL")},
                         {kDesc, folder},
                         {kChecked, preferences_.Get(kSmallVideo).AsBool(true)},
                         {kRecordAudioChecked, preferences_.Get(kAudioFile).AsBool(false)},
                         {kKeepFileChecked, preferences_.Get(kKeepFiles).AsBool(false)},
                         {kSmallVideoText, Text("IDS_DEMO_SETTING_RECORD_SMALL_VIDEO")},
                         {kAudioText, Text("IDS_DEMO_SETTING_RECORD_AUDIO_FILE")},
                         {kKeepFilesText, Text("IDS_DEMO_SETTING_RECORD_KEEP_FILES")},
                         {kKeepFilesTips, Text("IDS_DEMO_SETTING_RECORD_KEEP_FILES_TIPS")}}));
    // The used share is 3.75 * 100 / 10 = 37.5 percent, passed on as a double without rounding.
    rows.Append(Variant::Object({{kId, kCloudRow},
                                 {kName, Text("IDS_DEMO_SETTING_RECORD_CLOUD")},
                                 {kDesc, Text("IDS_DEMO_SETTING_RECORD_CLOUD_USED",
                                              {Gigabytes(kCloudUsedGb), Gigabytes(kCloudTotalGb)})},
                                 {kTips, Text("IDS_DEMO_SETTING_RECORD_CLOUD_FREE",
                                              {Gigabytes(kCloudTotalGb - kCloudUsedGb)})},
                                 {kManageText, Text("IDS_DEMO_SETTING_RECORD_CLOUD_MANAGE")},
                                 {kUsedPercentVisible, true},
                                 {kUsedPercentValue, kCloudUsedGb * 100 / kCloudTotalGb}}));
    Publish(Property::kRows, rows);
    Publish(Property::kFolder, folder);
  }

  // Initialized before the constructor's body runs, which already needs it for the watch.
  Preferences& preferences_ = World::Get<Preferences>();
};

const ModelRegistration<SettingRecordModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
