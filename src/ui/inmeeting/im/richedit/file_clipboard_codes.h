#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ui/inmeeting/im/richedit/clipboard_code.h"

// CF_HDROP: copy lists the files of the selected pictures; paste and drop insert every listed file
// as a picture.
class CDropFileClipboardCode : public COVClipboardCode {
 public:
  BOOL Write(IOVRichText* edit, IDataObject* data) override;
  BOOL Read(IOVRichText* edit, IDataObject* data, DWORD reco) override;
  BOOL CanRead(IDataObject* data) override;

  // The listed files that lie on this computer, in order; none when the list is missing or
  // malformed. Paths to other hosts and to devices are left out before anything opens them, and
  // `left_out` then becomes true.
  static std::optional<std::vector<std::wstring>> LocalFilesOf(IDataObject* data,
                                                               bool* left_out = nullptr);
};

// CF_DIB: copy offers the pixels of a lone selected picture; paste saves a bitmap, or else a
// picture offered as PNG, as a PNG file in the image directory and inserts it. A large one is
// decoded and saved on a worker, so that the paste holds no window, and comes in at the caret
// once it has been.
class CImageClipboardCode : public COVClipboardCode {
 public:
  static constexpr wchar_t kWorker[] = L"chat-pasted-pictures";

  BOOL Write(IOVRichText* edit, IDataObject* data) override;
  BOOL Read(IOVRichText* edit, IDataObject* data, DWORD reco) override;
  BOOL CanRead(IDataObject* data) override;
};

// CF_UNICODETEXT, and CF_TEXT on paste: the plain text, cut to the control's limit.
class CTextClipboardCode : public COVClipboardCode {
 public:
  BOOL Write(IOVRichText* edit, IDataObject* data) override;
  BOOL Read(IOVRichText* edit, IDataObject* data, DWORD reco) override;
  BOOL CanRead(IDataObject* data) override;
};

// The text put in front of the names of pasted bitmaps, as it stands: a folder ends with a
// separator.
void SetImageDirectory(std::wstring folder);
std::wstring GetImageDirectory();

// 0 when the file cannot be opened.
uint64_t GetLocalFileSize(const std::wstring& path);
// 0 x 0 when the picture cannot be read.
SIZE GetImageFileSize(const std::wstring& path);
