/*
 * Swaps the functions in the one table behind util::shell() for lambdas that note each request
 * here and answer from the public fields. The constructor copies the old table before it changes
 * anything, and the destructor puts that copy back. The lambdas hold `this`, so objects whose
 * lives overlap must go in the reverse order of their making.
 */
#include "support/shell/recording_shell.h"

namespace test {

RecordingShell::RecordingShell() : previous_(util::shell()) {
  util::Shell& shell = util::shell();
  shell.open = [this](const util::OpenRequest& request) {
    opened.push_back(request);
    return starts_programs ? previous_.open(request) : opening_succeeds;
  };
  shell.show_in_folder = [this](const std::wstring& folder, const std::wstring& item) {
    shown_in_folder.emplace_back(folder, item);
  };
  shell.is_signed_by_publisher = [this](const std::wstring& path) {
    return checks_signatures ? previous_.is_signed_by_publisher(path) : files_are_signed;
  };
  shell.show_message = [this](const std::wstring& text, const std::wstring&) {
    messages.push_back(text);
    return true;
  };
  shell.end_process = [this] { process_ended = true; };
  shell.browse_for_folder = [this](const util::FolderRequest& request) {
    ++folder_picks;
    folder_title = request.title;
    folder_start = request.start;
    return picked_folder;
  };
  shell.save_file_as = [this](HWND, const std::wstring& name) {
    proposed_names.push_back(name);
    return saved_file;
  };
  shell.desktop_folder = [this] { return desktop_folder; };
  // `exists` is read before the icon changes, because the answer depends on the state that the
  // request met. A second NIM_ADD thus returns false and keeps the first icon.
  shell.notify_icon = [this](DWORD message, const NOTIFYICONDATAW& data) {
    tray_requests.push_back(message);
    const bool exists = tray_icon.has_value();
    if (message == NIM_ADD && !exists) tray_icon = data;
    if (message == NIM_MODIFY && exists) tray_icon = data;
    if (message == NIM_DELETE && exists) tray_icon.reset();
    return message == NIM_ADD ? !exists : exists;
  };
  shell.choose_file = [this](const util::FileRequest& request) -> std::optional<std::wstring> {
    file_dialogs.push_back(request);
    // This request is already in the list. With one chosen file and no earlier dialog, the first
    // call compares 1 with 1 and reads index 0; the next compares 2 with 1 and cancels.
    if (file_dialogs.size() > chosen_files.size()) return std::nullopt;
    const std::wstring& chosen = chosen_files[file_dialogs.size() - 1];
    return chosen.empty() ? std::nullopt : std::optional<std::wstring>(chosen);
  };
  shell.choose_files = [this](const util::FileRequest& request) -> std::vector<std::wstring> {
    file_dialogs.push_back(request);
    // Counted apart, since single-file dialogs lengthen `file_dialogs` too.
    const size_t turn = file_set_dialogs++;
    return turn < chosen_file_sets.size() ? chosen_file_sets[turn] : std::vector<std::wstring>();
  };
}

RecordingShell::~RecordingShell() { util::shell() = previous_; }

}  // namespace test
