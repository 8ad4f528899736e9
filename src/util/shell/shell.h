#pragma once

#include <windows.h>
// After windows.h.
#include <shellapi.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace util {

struct OpenRequest {
  std::wstring target;  // A URL, file, folder or program. May be empty when there is a `directory`.
  std::wstring parameters;
  std::wstring directory;
  int show = SW_SHOW;
  // With the target's default verb, and without the system's dialog when it fails.
  bool quiet = false;
};

// A kind of file that the open dialog offers, as "Pictures (*.png)" and "*.png;*.jpg".
struct FileFilter {
  std::wstring display;
  std::wstring pattern;
};

// The system's open dialog for one file that exists.
struct FileRequest {
  HWND owner = nullptr;
  std::wstring title;               // The system's own when empty.
  std::wstring initial_directory;   // The last one the dialog knows when empty.
  std::vector<FileFilter> filters;  // Every file when empty.
};

// The system's folder picker, modal over `owner`, with `title` above its folders.
struct FolderRequest {
  HWND owner = nullptr;
  std::wstring title;
  std::wstring start;  // The folder that it opens at; where the system chooses when empty.
};

// Whatever reaches beyond the client: other programs, and the end of the process. It all goes
// through this one table, which tests replace (test::RecordingShell). Main thread only.
//
//   util::shell().open({.target = url});
struct Shell {
  // With the verb "open". False when nothing was started.
  std::function<bool(const OpenRequest& request)> open;
  // Opens `folder` in the Explorer with `item` selected.
  std::function<void(const std::wstring& folder, const std::wstring& item)> show_in_folder;
  // Whether the file has a valid signature of our own publisher. Any doubt answers false.
  std::function<bool(const std::wstring& path)> is_signed_by_publisher;
  // The system's message box with an OK button, for when our own windows cannot be trusted to work.
  // False when it could not be shown.
  std::function<bool(const std::wstring& text, const std::wstring& caption)> show_message;
  // At once, with exit code 0 and without teardown.
  std::function<void()> end_process;
  // Shell_NotifyIconW: adds, changes or removes an icon of the notification area.
  std::function<bool(DWORD message, const NOTIFYICONDATAW& data)> notify_icon;
  // The path of the folder picked, or nothing when the user cancelled or picked one that has no
  // path in the file system.
  std::function<std::optional<std::wstring>(const FolderRequest& request)> browse_for_folder;
  // The system's save dialog, modal over `owner`, proposing `name`: the path chosen, or nothing
  // when the user cancelled. It asks before it lets the user choose a file that exists.
  std::function<std::optional<std::wstring>(HWND owner, const std::wstring& name)> save_file_as;
  // The user's desktop folder; empty when there is none.
  std::function<std::wstring()> desktop_folder;
  // The path of the chosen file, or nothing when the user cancels.
  std::function<std::optional<std::wstring>(const FileRequest& request)> choose_file;
  // The same dialog, where the user may choose several files: their paths in the order the dialog
  // gives them, none when the user cancels.
  std::function<std::vector<std::wstring>(const FileRequest& request)> choose_files;
};

Shell& shell();

}  // namespace util
