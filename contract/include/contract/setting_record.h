#pragma once

#include "contract/model_id.h"

// The recording tab of the settings window: where local recordings go, three switches of local
// recording, and the account's cloud recording space.
namespace contract::setting_record {

inline constexpr ModelId kModelId{174};

enum class Action {
  kClickItem = 0,          // {kId}: a row was clicked.
  kFolderChosen = 1,       // String: the folder chosen in the folder dialog, with its backslash.
  kSmallVideoClicked = 2,  // No argument; the model knows the switch's state.
  kRecordAudioClicked = 3,
  kKeepFilesClicked = 4,
  kOpenFolder = 5,   // No argument: "open" was clicked.
  kManageCloud = 7,  // No argument: the cloud space's manage link.
  kPathClicked = 8,  // No argument: the path was clicked, just before the folder dialog opens.
};

enum class Property {
  kRows = 210019,              // Array of row objects.
  kFolder = 210020,            // String: the folder shown.
  kFolderChangeable = 210021,  // Bool: the user may choose another folder.
  kOpenFolder = 210022,        // Any: opens the folder shown, making it first when it is missing.
};

struct Contract {
  using Action = setting_record::Action;
  using Property = setting_record::Property;
};

// The rows that this tab shows; rows of other ids are skipped.
inline constexpr int kFolderRow = 14;
inline constexpr int kCloudRow = 17;

// A row object.
inline constexpr char kName[] = "name";
inline constexpr char kDesc[] = "desc";  // The folder row's path; the cloud row's first line.
inline constexpr char kId[] = "id";
inline constexpr char kChecked[] = "checked";  // Of the folder row: the small-video switch.
// Of the folder row.
inline constexpr char kRecordAudioChecked[] = "record_audio_checked";
inline constexpr char kKeepFileChecked[] = "keep_file_checked";
inline constexpr char kSmallVideoText[] = "check_small_video_text";
inline constexpr char kAudioText[] = "check_audio_text";
inline constexpr char kKeepFilesText[] = "check_resever_tmp_file_text";
inline constexpr char kKeepFilesTips[] = "reserve_tmp_tips";  // Shown over the switch's info icon.
// Of the cloud row.
inline constexpr char kTips[] = "tips";  // The line of space used and free.
inline constexpr char kManageText[] = "mgr_btn_text";
inline constexpr char kUsedPercentVisible[] = "used_percent_visible";
inline constexpr char kUsedPercentValue[] = "used_percent_value";  // Double: 0 to 100.

}  // namespace contract::setting_record
