#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "uikit/dialog/custom_dialog.h"

// The folder as it is kept: cut back to a whole folder when the folder, a backslash, a name of
// `name_bytes` bytes of UTF-8 and ".png" would not fit the system's path limit.
std::wstring FitFolderToPathLimit(std::wstring_view folder, size_t name_bytes);
// The folder as the field shows it, within `budget` width units, ending in "..." when cut.
std::wstring ShortenFolderForDisplay(std::wstring_view folder, size_t budget);
// Whether Windows keeps the name for a device (CON, NUL, COM1...), with any extension, so that a
// file of that name writes to the device instead.
bool IsReservedFileName(std::wstring_view name);
// The picture's whole path. Separators and the other characters that a file name cannot hold
// become "_", so that the file lies in `folder` whatever the name says.
std::wstring ImageFilePath(std::wstring_view folder, std::wstring_view name);

// Asks for the name and the folder of a board's picture. It writes nothing: on Save it hides, runs
// its owner's callback, which reads the folder and the name back, and closes once the callback has
// saved; a picture that was not written brings it back, saying so. The folder starts at the
// desktop and changes only through the system's folder picker.
class WhiteboardSaveImgDialog : public CustomDialog {
 public:
  ~WhiteboardSaveImgDialog() override;

  void Dispose() override;
  void Show() override;
  void SetTitle(std::wstring_view text) override;

  void SetFileName(const std::wstring& name);
  std::wstring GetFileName() const;
  std::wstring GetDirPath() const { return folder_; }
  void SetDirPath(const wchar_t* folder);
  // Answers whether the picture was written.
  void SetPositiveCallback(std::function<bool()> callback) { positive_ = std::move(callback); }
  // Heard when its window has gone, however it closed.
  void SetClosedCallback(std::function<void()> callback) { closed_ = std::move(callback); }
  // The owner opens no second dialog while one is shown.
  bool IsShown() const { return shown_; }

 private:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;
  void OnFrameDestoryed(IHVFrame* root) override;

  void OnNegative() { Dispose(); }
  void OnPositive();
  // False when the folder stayed as it was.
  bool OnChooseFolder();
  bool BrowseForFolder(std::wstring* folder);
  size_t DisplayBudget() const;
  // Keeps the dialog up with the reason beside the fields, until the user changes one.
  void ShowError(const wchar_t* text_id);
  void HideError();

  hv::Ref<IHVEdit> file_name_;
  hv::Ref<IHVEdit> folder_field_;
  hv::Ref<IHVStatic> error_;
  std::wstring folder_;
  std::function<bool()> positive_;
  std::function<void()> closed_;
  bool shown_ = false;
};
