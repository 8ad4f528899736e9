/*
 * Runs the dialog that names a board's picture, and holds the string rules for its folder and file
 * name. BuildFrame finds the controls and sets the first folder, OnActivate wires them, and
 * OnPositive takes a save through its checks to the owner's callback. The folder is kept twice:
 * whole in `folder_`, from which the path is made, and shortened in the field, for display alone.
 */
#include "ui/whiteboard/whiteboard_save_img_dialog.h"

#include <algorithm>
#include <cwctype>

#include "basalt/i18n.h"
#include "hv/edit.h"
#include "hv/events.h"
#include "hv/window.h"
#include "uikit/helper/hv_helper_func.h"
#include "util/app_text.h"
#include "util/log.h"
#include "util/shell/shell.h"
#include "util/text.h"

namespace {

constexpr size_t kPathLimit = MAX_PATH;
// A backslash, ".png" and the end of the string.
constexpr size_t kAroundName = 5;
constexpr int kDisplayUnit = 8;  // Pixels to one width unit of the folder field.
constexpr wchar_t kIllegalInName[] = L"\\/:*?\"<>|";

}  // namespace

std::wstring FitFolderToPathLimit(std::wstring_view folder, size_t name_bytes) {
  if (folder.size() + kAroundName + name_bytes <= kPathLimit) return std::wstring(folder);
  // The min keeps the unsigned subtraction from wrapping: a name of 300 bytes counts as 255 and
  // leaves a room of 0.
  const size_t room = kPathLimit - kAroundName - std::min(name_bytes, kPathLimit - kAroundName);
  std::wstring cut = util::app::CutTextByWidth(folder, room);
  const size_t last_separator = cut.rfind(L'\\');
  // The text after the last separator goes, as it may be half a folder's name: "C:\Work\Boa"
  // becomes "C:\Work". A separator at the very start is no place to cut, since nothing would be
  // left.
  if (last_separator != std::wstring::npos && last_separator > 0) cut.resize(last_separator);
  return cut;
}

std::wstring ShortenFolderForDisplay(std::wstring_view folder, size_t budget) {
  const std::wstring shown = util::app::CutTextByWidth(folder, budget);
  // Comparing with the input tells whether anything was cut, so a folder that fits gets no dots.
  return shown == folder ? shown : shown + L"...";
}

// "con.tar.png" and "Com1 .txt" are reserved; "COM0", "COM10" and "console" are not.
bool IsReservedFileName(std::wstring_view name) {
  // Windows drops the spaces and dots that end a name, and all after the first dot is extension.
  std::wstring stem(name.substr(0, name.find(L'.')));
  while (!stem.empty() && (stem.back() == L' ' || stem.back() == L'.')) stem.pop_back();
  for (wchar_t& c : stem) c = static_cast<wchar_t>(std::towupper(c));
  if (stem == L"CON" || stem == L"PRN" || stem == L"AUX" || stem == L"NUL") return true;
  const bool numbered = stem.size() == 4 && (stem.starts_with(L"COM") || stem.starts_with(L"LPT"));
  return numbered && stem[3] >= L'1' && stem[3] <= L'9';
}

std::wstring ImageFilePath(std::wstring_view folder, std::wstring_view name) {
  std::wstring safe(name);
  for (wchar_t& c : safe) {
    // Each bad character, control characters included, is replaced by one "_", so the length stays
    // the same: "a/b:c" becomes "a_b_c".
    if (c < L' ' || std::wstring_view(kIllegalInName).find(c) != std::wstring_view::npos) c = L'_';
  }
  return std::wstring(folder) + L"\\" + safe + L".png";
}

WhiteboardSaveImgDialog::~WhiteboardSaveImgDialog() {
  if (dialog_wnd_) ORVANE_LOG(Error) << "dialog_wnd_ is not nullptr.";
}

void WhiteboardSaveImgDialog::Dispose() {
  CustomDialog::Dispose();
  shown_ = false;
}

void WhiteboardSaveImgDialog::Show() {
  CustomDialog::Show();
  shown_ = true;
}

void WhiteboardSaveImgDialog::SetTitle(std::wstring_view text) {
  if (title_) title_->SetText(text);
}

hv::Ref<IHVFrame> WhiteboardSaveImgDialog::BuildFrame(IHVFrame* /*host*/, const Variant&) {
  if (dialog_wnd_) return dialog_wnd_;
  LoadDialog(L"WhiteboardSaveImageDialog");
  if (!dialog_wnd_) return nullptr;
  hv::helper::CenterWindow(dialog_wnd_);
  title_ = Find<IHVStatic>(L"Title");
  negative_button_ = Find<IHVButton>(L"NegativeButton");
  positive_button_ = Find<IHVButton>(L"PositiveButton");
  file_name_ = Find<IHVEdit>(L"FileNameEdit");
  folder_field_ = Find<IHVEdit>(L"DirPathEdit");
  error_ = Find<IHVStatic>(L"SaveErrorText");
  const std::wstring desktop = util::shell().desktop_folder();
  // The fields must be found by now, as SetDirPath does nothing without the folder field. With no
  // desktop folder `folder_` stays empty, and OnPositive opens the picker first.
  if (!desktop.empty()) SetDirPath(desktop.c_str());
  return dialog_wnd_;
}

void WhiteboardSaveImgDialog::OnActivate() {
  OnClick(negative_button_, &WhiteboardSaveImgDialog::OnNegative);
  OnClick(positive_button_, &WhiteboardSaveImgDialog::OnPositive);
  OnClick(L"DirPathArrowImg", [this] { OnChooseFolder(); });
  On(file_name_, hv::event::kTextChanged, &WhiteboardSaveImgDialog::HideError);
  if (file_name_) file_name_->SetFocus();
}

void WhiteboardSaveImgDialog::OnFrameDestoryed(IHVFrame* root) {
  CustomDialog::OnFrameDestoryed(root);
  // Emptied before it runs, the callback is called once at most and may set a new one.
  if (const auto closed = std::exchange(closed_, nullptr)) closed();
}

void WhiteboardSaveImgDialog::SetFileName(const std::wstring& name) {
  if (!file_name_) return;
  file_name_->SetText(name);
  // Selects the whole name, so that typing replaces it.
  file_name_->SetSel(0, -1);
}

std::wstring WhiteboardSaveImgDialog::GetFileName() const {
  return file_name_ ? file_name_->GetText() : std::wstring();
}

// Without a folder there is nowhere to save: the user picks one first, and may still cancel. A
// picture that was not written, or a name that Windows keeps for a device, keeps the dialog up.
void WhiteboardSaveImgDialog::OnPositive() {
  // The picker and the callback run other code, which may drop the owner's reference; this one
  // keeps the object until the method returns.
  const auto alive = shared_from_this();
  if (folder_.empty() && !OnChooseFolder()) return;
  if (IsReservedFileName(GetFileName())) return ShowError(L"IDS_WHITEBOARD_SAVE_RESERVED");
  if (const auto callback = positive_) {
    // Hidden before the callback, because the toolbar's SaveImage may copy the screen.
    if (dialog_wnd_) dialog_wnd_->SetHidden(true);
    if (!callback()) {
      // The callback may have taken the window down, and then there is nothing to bring back.
      if (!dialog_wnd_) return;
      dialog_wnd_->SetHidden(false);
      return ShowError(L"IDS_WHITEBOARD_SAVE_FAILED");
    }
  }
  Dispose();
}

void WhiteboardSaveImgDialog::ShowError(const wchar_t* text_id) {
  if (!error_) return;
  error_->SetText(ZRLoadString(text_id));
  error_->SetHidden(false);
}

void WhiteboardSaveImgDialog::HideError() {
  if (error_) error_->SetHidden(true);
}

bool WhiteboardSaveImgDialog::OnChooseFolder() {
  std::wstring picked;
  if (!BrowseForFolder(&picked)) return false;
  SetDirPath(picked.c_str());
  HideError();
  return true;
}

// A folder without a path in the file system counts as a cancel.
bool WhiteboardSaveImgDialog::BrowseForFolder(std::wstring* folder) {
  const auto alive = shared_from_this();
  const std::optional<std::wstring> picked = util::shell().browse_for_folder(
      {.owner = GetForegroundWindow(), .title = ZRLoadString(L"IDS_WHITEBOARD_SAVE_FOLDER_TITLE")});
  if (!picked || picked->empty()) return false;
  *folder = *picked;
  return true;
}

void WhiteboardSaveImgDialog::SetDirPath(const wchar_t* folder) {
  // Both the field and `folder_` stay as they were, so the two change together.
  if (!folder_field_ || !folder) return;
  const size_t name_bytes = util::Utf16ToUtf8(GetFileName()).size();
  folder_ = FitFolderToPathLimit(folder, name_bytes);
  folder_field_->SetText(ShortenFolderForDisplay(folder_, DisplayBudget()));
}

// The field's whole width with its margins; the skin keeps its padding small, so that the
// shortened folder ends, with its "...", inside it.
size_t WhiteboardSaveImgDialog::DisplayBudget() const {
  const hv::Insets margin = folder_field_->GetMargin();
  const int width = margin.left + margin.right + folder_field_->GetWidth();
  // A field 400 wide with margins of 10 and 10 gives 420 / 8 = 52 units. The max keeps a negative
  // width from turning into a huge unsigned budget.
  return static_cast<size_t>(std::max(width, 0) / kDisplayUnit);
}
