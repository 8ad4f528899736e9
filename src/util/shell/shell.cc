#include "util/shell/shell.h"

#include <commdlg.h>
#include <shellapi.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <algorithm>
#include <memory>

#include "atl/com_ptr.h"
#include "basalt/never_destroyed.h"
#include "util/shell/code_signature.h"

namespace util {
namespace {

// ShellExecute's results up to this one are errors.
constexpr INT_PTR kLastShellError = 32;

using ItemList = std::unique_ptr<ITEMIDLIST, decltype(&ILFree)>;

const wchar_t* OrNull(const std::wstring& text) { return text.empty() ? nullptr : text.c_str(); }

bool OpenQuietly(const OpenRequest& request) {
  SHELLEXECUTEINFOW info = {.cbSize = sizeof(info),
                            .fMask = SEE_MASK_NOASYNC | SEE_MASK_FLAG_NO_UI,
                            .hwnd = GetDesktopWindow(),
                            .lpFile = OrNull(request.target),
                            .lpParameters = OrNull(request.parameters),
                            .lpDirectory = OrNull(request.directory),
                            .nShow = request.show};
  return ShellExecuteExW(&info);
}

bool Open(const OpenRequest& request) {
  if (request.quiet) return OpenQuietly(request);
  const HINSTANCE result =
      ShellExecuteW(nullptr, L"open", OrNull(request.target), OrNull(request.parameters),
                    OrNull(request.directory), request.show);
  return reinterpret_cast<INT_PTR>(result) > kLastShellError;
}

void ShowInFolder(const std::wstring& folder, const std::wstring& item) {
  const ItemList folder_list(ILCreateFromPathW(folder.c_str()), &ILFree);
  const ItemList item_list(ILCreateFromPathW(item.c_str()), &ILFree);
  if (!folder_list) return;
  // A file that has gone meanwhile leaves its folder to be shown.
  LPCITEMIDLIST items[] = {item_list ? item_list.get() : folder_list.get()};
  SHOpenFolderAndSelectItems(folder_list.get(), 1, items, 0);
}

bool ShowMessage(const std::wstring& text, const std::wstring& caption) {
  return MessageBoxW(nullptr, text.c_str(), caption.c_str(), MB_OK) == IDOK;
}

void EndProcess() { TerminateProcess(GetCurrentProcess(), 0); }

bool NotifyIcon(DWORD message, const NOTIFYICONDATAW& data) {
  NOTIFYICONDATAW copy = data;
  return Shell_NotifyIconW(message, &copy);
}

// Once the picker is up, it goes to the folder to start at, and shows it.
int CALLBACK SelectStart(HWND dialog, UINT message, LPARAM, LPARAM start) {
  if (message == BFFM_INITIALIZED && start) SendMessageW(dialog, BFFM_SETSELECTIONW, TRUE, start);
  return 0;
}

std::optional<std::wstring> BrowseForFolder(const FolderRequest& request) {
  constexpr UINT kFlags = BIF_RETURNONLYFSDIRS | BIF_EDITBOX | BIF_NEWDIALOGSTYLE | BIF_UAHINT;
  BROWSEINFOW info = {.hwndOwner = request.owner,
                      .lpszTitle = OrNull(request.title),
                      .ulFlags = kFlags,
                      .lpfn = SelectStart,
                      .lParam = reinterpret_cast<LPARAM>(OrNull(request.start))};
  const ItemList picked(SHBrowseForFolderW(&info), &ILFree);
  if (!picked) return std::nullopt;
  wchar_t path[MAX_PATH] = {};
  if (!SHGetPathFromIDListW(picked.get(), path) || !path[0]) return std::nullopt;
  return path;
}

std::optional<std::wstring> SaveFileAs(HWND owner, const std::wstring& name) {
  wchar_t path[MAX_PATH] = {};
  name.copy(path, std::min<size_t>(name.size(), MAX_PATH - 1));
  OPENFILENAMEW dialog = {};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = owner;
  dialog.lpstrFilter = L"*.*\0*.*\0";
  dialog.lpstrFile = path;
  dialog.nMaxFile = MAX_PATH;
  dialog.Flags = OFN_EXPLORER | OFN_NOCHANGEDIR | OFN_OVERWRITEPROMPT;
  if (!GetSaveFileNameW(&dialog) || !path[0]) return std::nullopt;
  return path;
}

std::wstring DesktopFolder() {
  PWSTR path = nullptr;
  const HRESULT result = SHGetKnownFolderPath(FOLDERID_Desktop, 0, nullptr, &path);
  const std::unique_ptr<wchar_t, decltype(&CoTaskMemFree)> held(path, &CoTaskMemFree);
  return SUCCEEDED(result) && path ? std::wstring(path) : std::wstring();
}

std::optional<std::wstring> ChooseFile(const FileRequest& request) {
  // Pairs of texts, each ended by a null, and the whole by a second one.
  std::wstring filter;
  for (const FileFilter& kind : request.filters) {
    filter.append(kind.display).push_back(L'\0');
    filter.append(kind.pattern).push_back(L'\0');
  }
  filter.push_back(L'\0');
  wchar_t path[MAX_PATH] = {};
  OPENFILENAMEW info = {.lStructSize = sizeof(info),
                        .hwndOwner = request.owner,
                        .lpstrFilter = request.filters.empty() ? nullptr : filter.c_str(),
                        .lpstrFile = path,
                        .nMaxFile = MAX_PATH,
                        .lpstrInitialDir = OrNull(request.initial_directory),
                        .lpstrTitle = OrNull(request.title),
                        .Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY};
  if (!GetOpenFileNameW(&info) || path[0] == L'\0') return std::nullopt;
  return std::wstring(path);
}

std::vector<std::wstring> ChooseFiles(const FileRequest& request) {
  ATL::CComPtr<IFileOpenDialog> dialog;
  if (FAILED(CoCreateInstance(CLSID_FileOpenDialog, nullptr, CLSCTX_INPROC_SERVER,
                              IID_IFileOpenDialog, dialog.ReceiveVoid())))
    return {};
  std::vector<COMDLG_FILTERSPEC> kinds;
  for (const FileFilter& kind : request.filters)
    kinds.push_back({kind.display.c_str(), kind.pattern.c_str()});
  if (!kinds.empty() && FAILED(dialog->SetFileTypes(static_cast<UINT>(kinds.size()), kinds.data())))
    return {};
  FILEOPENDIALOGOPTIONS options = 0;
  if (FAILED(dialog->GetOptions(&options)) ||
      FAILED(dialog->SetOptions(options | FOS_ALLOWMULTISELECT | FOS_PATHMUSTEXIST |
                                FOS_FILEMUSTEXIST)))
    return {};
  if (!request.title.empty()) dialog->SetTitle(request.title.c_str());
  if (FAILED(dialog->Show(request.owner))) return {};  // Cancelled among them.
  ATL::CComPtr<IShellItemArray> items;
  DWORD count = 0;
  if (FAILED(dialog->GetResults(items.Receive())) || FAILED(items->GetCount(&count))) return {};
  std::vector<std::wstring> paths;
  for (DWORD index = 0; index < count; ++index) {
    ATL::CComPtr<IShellItem> item;
    PWSTR path = nullptr;
    if (FAILED(items->GetItemAt(index, item.Receive())) ||
        FAILED(item->GetDisplayName(SIGDN_FILESYSPATH, &path)))
      continue;
    const std::unique_ptr<wchar_t, decltype(&CoTaskMemFree)> held(path, &CoTaskMemFree);
    if (path && path[0]) paths.emplace_back(path);
  }
  return paths;
}

}  // namespace

Shell& shell() {
  static basalt::NeverDestroyed<Shell> table(
      Shell{Open, ShowInFolder, IsSignedByPublisher, ShowMessage, EndProcess, NotifyIcon,
            BrowseForFolder, SaveFileAs, DesktopFolder, ChooseFile, ChooseFiles});
  return *table;
}

}  // namespace util
