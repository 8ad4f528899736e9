#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "util/shell/shell.h"

namespace test {

// While one lives, nothing is opened (unless it says otherwise) and the process is not ended; the
// requests are kept here.
class RecordingShell {
 public:
  RecordingShell();
  RecordingShell(const RecordingShell&) = delete;
  RecordingShell& operator=(const RecordingShell&) = delete;
  ~RecordingShell();

  // The answers to give.
  bool opening_succeeds = true;
  bool files_are_signed = false;
  // Hands what is opened on to the system as well, whose answer then counts.
  bool starts_programs = false;
  // Leaves the signature check to the system.
  bool checks_signatures = false;

  // What the open dialog answers, in turn; once they are used up, or for an empty one, the user
  // cancels.
  std::vector<std::wstring> chosen_files;
  std::vector<util::FileRequest> file_dialogs;
  // What the open dialog of several files answers, in turn; the same dialogs are counted above.
  std::vector<std::vector<std::wstring>> chosen_file_sets;
  size_t file_set_dialogs = 0;

  std::vector<util::OpenRequest> opened;
  std::vector<std::pair<std::wstring, std::wstring>> shown_in_folder;  // Folder and item.
  std::vector<std::wstring> messages;
  bool process_ended = false;

  // What the folder picker answers, as if the user picked it; nothing is a cancel.
  std::optional<std::wstring> picked_folder;
  int folder_picks = 0;
  std::wstring folder_title;  // What the last one asked the user.
  std::wstring folder_start;  // Where the last one opened; empty where the system chose.
  std::wstring desktop_folder = L"C:\\Users\\Demo\\Desktop";
  // What the save dialog answers, as if the user chose it; nothing is a cancel.
  std::optional<std::wstring> saved_file;
  std::vector<std::wstring> proposed_names;

  // A notification area of one icon. It answers as the shell does: an icon is added only while
  // there is none, and changed or removed only while there is one.
  std::optional<NOTIFYICONDATAW> tray_icon;
  std::vector<DWORD> tray_requests;  // NIM_ADD, NIM_MODIFY, NIM_DELETE, as they came.
  // As when the Explorer restarts: the icon is gone.
  void RestartTaskbar() { tray_icon.reset(); }

 private:
  const util::Shell previous_;
};

}  // namespace test
