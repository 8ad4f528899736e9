/*
 * Moves files, bitmaps and plain text between a rich edit's selection and the formats of a data
 * object. Copying gathers the selection, has chat_clipboard lay out the bytes and stores them in
 * the data object. Pasting fetches the global memory block, checks or copies it under a lock, and
 * only then changes the edit. Pasted bitmaps and PNG data first become a file in the shared image
 * folder, since the edit takes pictures by path, so SetImageDirectory has to run before such a
 * paste. FALSE means that the format was missing, malformed or not taken.
 */
#include "ui/inmeeting/im/richedit/file_clipboard_codes.h"

#include <shellapi.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <span>
#include <vector>

#include "basalt/handles.h"
#include "basalt/resources.h"
#include "basalt/threads.h"
#include "basalt/timer.h"
#include "hv/images.h"
#include "ui/inmeeting/im/richedit/clipboard_formats.h"
#include "ui/inmeeting/im/richedit/html_clipboard_code.h"
#include "util/log.h"
#include "util/text.h"
#include "xvisor/texture.h"

namespace {

// One folder for the whole process, empty until it is set. Nothing here locks it; SaveOnWorker is
// handed a finished path, so the worker never reads it.
std::wstring& ImageDirectory() {
  static std::wstring folder;
  return folder;
}

std::wstring NewPictureName() {
  GUID guid{};
  if (FAILED(CoCreateGuid(&guid))) return {};
  // A GUID in text form is 38 characters with its braces, 39 with the terminating zero, so 40 hold
  // it.
  wchar_t text[40] = {};
  StringFromGUID2(guid, text, static_cast<int>(std::size(text)));
  return std::wstring(text) + L".png";
}

// The whole name, however long; empty when there is none at `index`.
std::wstring DroppedFileName(HDROP drop, UINT index) {
  // Without a buffer the call returns the length less the terminating zero. For "C:\a.png" that is
  // 8: the buffer gets 9 characters, the second call returns 8, and the resize drops the zero
  // again.
  const UINT length = DragQueryFileW(drop, index, nullptr, 0);
  if (length == 0) return {};
  std::wstring name(length + 1, L'\0');
  name.resize(DragQueryFileW(drop, index, name.data(), length + 1));
  return name;
}

// Decoded and written anew, so that only a picture lands in the folder.
bool SaveAsPng(std::span<const uint8_t> encoded, const std::wstring& path) {
  // Touches no edit, so it can run in the caller or in the worker's task.
  const xvisor::TexturePtr picture = xvisor::DecodeImage(encoded);
  if (picture && xvisor::SavePng(*picture, path)) return true;
  ORVANE_LOG(Failure) << "The pasted picture could not be saved.";
  return false;
}

// Returns before anything is decoded: TRUE says only that the work was queued. A later failure
// shows in the log or in the edit, not in the result of the paste.
BOOL SaveOnWorker(IOVRichText* edit, std::vector<uint8_t> encoded, const std::wstring& path) {
  Util::ThreadSwitcher::PostTask(CImageClipboardCode::kWorker,
                                 [life = edit->life(), encoded = std::move(encoded), path] {
                                   const bool saved = SaveAsPng(encoded, path);
                                   // The edit may be destroyed while the picture is being saved,
                                   // so the tasks carry its life handle instead of the pointer and
                                   // lock it just before use. If the save failed, the edit is gone
                                   // or it refuses the picture, the file has no user and is
                                   // removed.
                                   basalt::Post([life, path, saved] {
                                     const auto edit = life.lock();
                                     if (saved && edit && (*edit)->InsertPicture(path)) return;
                                     std::error_code ignored;
                                     std::filesystem::remove(path, ignored);
                                   });
                                 });
  return TRUE;
}

bool IsTooLargeToDecode(std::span<const uint8_t> encoded) {
  // A size of zero means that the data could not be measured, which does not count as too large:
  // such data goes on to SaveAsPng and fails there if it cannot be decoded.
  const SIZE declared = xvisor::MeasureImage(encoded);
  return declared.cx > 0 && declared.cy > 0 && !xvisor::IsDecodable(declared);
}

// A picture too large to decode goes to the input as it came, which refuses it as it refuses one
// dropped there, and tells the user; the file goes with the refusal.
BOOL InsertUndecoded(IOVRichText* edit, const std::wstring& path,
                     const std::vector<uint8_t>& encoded) {
  {
    // The inner block closes the file before InsertPicture is given its path and before it may be
    // removed.
    std::ofstream file(std::filesystem::path(path), std::ios::binary);
    file.write(reinterpret_cast<const char*>(encoded.data()),
               static_cast<std::streamsize>(encoded.size()));
    // Also catches a failed open, since the stream then stays in its failed state through the
    // write.
    if (!file) {
      ORVANE_LOG(Failure) << "The pasted picture could not be saved.";
      return FALSE;
    }
  }
  if (edit->InsertPicture(path)) return TRUE;
  std::error_code ignored;
  std::filesystem::remove(path, ignored);
  return FALSE;
}

}  // namespace

void SetImageDirectory(std::wstring folder) { ImageDirectory() = std::move(folder); }

std::wstring GetImageDirectory() { return ImageDirectory(); }

uint64_t GetLocalFileSize(const std::wstring& path) {
  // Sharing is for reading only, so the open fails while another program holds the file open for
  // writing. The result is then 0, the same as for an empty file.
  basalt::UniqueHandle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  LARGE_INTEGER size{};
  if (!file || !GetFileSizeEx(file.Get(), &size)) return 0;
  return static_cast<uint64_t>(size.QuadPart);
}

SIZE GetImageFileSize(const std::wstring& path) { return Util::HV::GetImageSize(path); }

// ---- Files

BOOL CDropFileClipboardCode::CanRead(IDataObject* data) {
  return HasClipboardFormat(data, CF_HDROP);
}

BOOL CDropFileClipboardCode::Write(IOVRichText* edit, IDataObject* data) {
  if (!edit || !data) return FALSE;
  const CHARRANGE selection = edit->GetSelection();
  std::vector<std::wstring> paths;
  // Only the objects of the selection count; text between them is not copied in this format. One
  // object without a path gives up the whole list, so a partial one is never offered.
  for (const IOVRichText::PlacedObject& placed :
       edit->GetOleObjectsIn(selection.cpMin, selection.cpMax)) {
    std::wstring path = PicturePathOf(placed.object);
    if (path.empty()) return FALSE;  // A send-status mark is no file.
    paths.push_back(std::move(path));
  }
  if (paths.empty()) return FALSE;
  return SetClipboardBytes(data, CF_HDROP, chat_clipboard::EncodeFileList(paths),
                           GMEM_MOVEABLE | GMEM_ZEROINIT);
}

std::optional<std::vector<std::wstring>> CDropFileClipboardCode::LocalFilesOf(IDataObject* data,
                                                                              bool* left_out) {
  ATL::CStgMedium medium;
  if (!HasClipboardFormat(data, CF_HDROP) || !GetClipboardHGlobal(data, medium.Receive(), CF_HDROP))
    return std::nullopt;
  {
    // Checked before the shell functions see the block, because DragQueryFileW is given no size
    // and follows the offset and the zeros that the block itself holds.
    basalt::ScopedGlobalLock lock(medium.hGlobal);
    if (!chat_clipboard::IsFileListWhole(lock.bytes())) {
      ORVANE_LOG(Warning) << "The dropped file list is malformed.";
      return std::nullopt;
    }
  }
  const auto drop = static_cast<HDROP>(medium.hGlobal);
  // The index 0xFFFFFFFF asks for the number of files instead of a name.
  const UINT count = DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
  std::vector<std::wstring> files;
  for (UINT index = 0; index < count; ++index) {
    std::wstring name = DroppedFileName(drop, index);
    if (name.empty()) continue;
    // Opening a file of another host would hand it the user's credentials.
    if (!basalt::IsLocalPath(name)) {
      ORVANE_LOG(Warning) << "A dropped file that is not on this computer was left out.";
      if (left_out) *left_out = true;
      continue;
    }
    files.push_back(std::move(name));
  }
  return files;
}

BOOL CDropFileClipboardCode::Read(IOVRichText* edit, IDataObject* data, DWORD /*reco*/) {
  if (!edit) return FALSE;
  bool left_out = false;
  const auto files = LocalFilesOf(data, &left_out);
  if (!files) return FALSE;
  // Those that the input can no longer take are not even looked at.
  for (const std::wstring& file : *files) {
    // Asked anew before each file, since each inserted picture uses up room. With room for two and
    // five files that go in, the third turn finds 0, reports it once and ends the loop.
    if (edit->PictureRoom() == 0) {
      edit->RefusePicturesOverLimit();
      break;
    }
    edit->InsertPicture(file);
  }
  // Told once after the loop, however many files were left out, and also when none of the others
  // could be inserted.
  if (left_out) edit->RefusePictureNotLocal();
  return TRUE;
}

// ---- Bitmaps

BOOL CImageClipboardCode::CanRead(IDataObject* data) {
  return HasClipboardFormat(data, CF_DIB) || HasClipboardFormat(data, PngClipboardFormat());
}

BOOL CImageClipboardCode::Write(IOVRichText* edit, IDataObject* data) {
  if (!edit || !data) return FALSE;
  const CHARRANGE selection = edit->GetSelection();
  // An object takes one character, so a lone picture spans exactly one position: 7 to 8 passes, 7
  // to 9 and an empty selection do not. A single letter passes too and is turned away below,
  // having no picture object.
  if (selection.cpMax != selection.cpMin + 1) return FALSE;
  ATL::CComPtr<IOVRichPicObj> picture =
      ATL::QueryAs<IOVRichPicObj>(edit->GetOleObjectAt(selection.cpMin));
  xvisor::TexturePtr texture;
  if (!picture || FAILED(picture->GetCurrentTexture(&texture)) || !texture) return FALSE;
  const xvisor::ConstPixels pixels = texture->pixels();
  // The cast comes before the multiplication, so the product is formed in size_t and not in int.
  std::vector<uint32_t> colors(static_cast<size_t>(texture->width()) * texture->height());
  // The texture's colours are scaled by their alpha, while the bitmap gets them unscaled: a red of
  // 64 at alpha 128 becomes about 128.
  for (size_t i = 0; i < colors.size(); ++i) colors[i] = xvisor::Unpremultiply(pixels.data[i]);
  return SetClipboardBytes(data, CF_DIB,
                           chat_clipboard::EncodeDib(texture->width(), texture->height(), colors),
                           GMEM_MOVEABLE | GMEM_ZEROINIT);
}

// A bitmap, or else a PNG file's bytes, which is all that the desktop's other programs offer of
// a picture they copy.
BOOL CImageClipboardCode::Read(IOVRichText* edit, IDataObject* data, DWORD /*reco*/) {
  if (!edit) return FALSE;
  // When both formats are offered the bitmap is taken, and the PNG data is not looked at even if
  // the bitmap turns out malformed.
  const bool bitmap = HasClipboardFormat(data, CF_DIB);
  const CLIPFORMAT format = bitmap ? CF_DIB : PngClipboardFormat();
  ATL::CStgMedium medium;
  if (!HasClipboardFormat(data, format) || !GetClipboardHGlobal(data, medium.Receive(), format))
    return FALSE;
  const std::wstring name = NewPictureName();
  if (name.empty()) return FALSE;
  const std::wstring path = GetImageDirectory() + name;

  // Holds its own copy, so the lock can end before the slow decoding and the bytes can outlive the
  // medium when they move to the worker.
  std::vector<uint8_t> encoded;
  {
    basalt::ScopedGlobalLock lock(medium.hGlobal);
    if (bitmap) {
      const std::optional<chat_clipboard::DibLayout> layout =
          chat_clipboard::InspectDib(lock.bytes());
      if (!layout) {
        ORVANE_LOG(Warning) << "The pasted bitmap's header does not match its data.";
        return FALSE;
      }
      encoded = chat_clipboard::DibToBitmapFile(lock.bytes(), *layout);
    } else {
      encoded.assign(lock.bytes().begin(), lock.bytes().end());
    }
  }
  // Has to come before the two branches below, both of which decode. A bitmap never goes this way,
  // since its bytes are a ".bmp" file and the path ends in ".png".
  if (!bitmap && IsTooLargeToDecode(encoded)) return InsertUndecoded(edit, path, encoded);
  // Saving it takes longer still than decoding it.
  if (Util::HV::IsSlowToDecode(xvisor::MeasureImage(encoded))) {
    return SaveOnWorker(edit, std::move(encoded), path);
  }
  return SaveAsPng(encoded, path) && edit->InsertPicture(path);
}

// ---- Text

BOOL CTextClipboardCode::CanRead(IDataObject* data) {
  return HasClipboardFormat(data, CF_UNICODETEXT) || HasClipboardFormat(data, CF_TEXT);
}

BOOL CTextClipboardCode::Write(IOVRichText* edit, IDataObject* data) {
  if (!edit || !data) return FALSE;
  const CHARRANGE selection = edit->GetSelection();
  // An empty selection offers nothing, rather than an empty text.
  if (selection.cpMax <= selection.cpMin) return FALSE;
  return SetClipboardBytes(data, CF_UNICODETEXT,
                           chat_clipboard::EncodeUnicodeText(edit->GetSelectedText()));
}

BOOL CTextClipboardCode::Read(IOVRichText* edit, IDataObject* data, DWORD /*reco*/) {
  if (!edit) return FALSE;
  std::wstring text;
  ATL::CStgMedium medium;
  // Unicode comes first because CF_TEXT can lose characters outside its code page. If fetching the
  // Unicode block fails, CF_TEXT is still tried.
  if (HasClipboardFormat(data, CF_UNICODETEXT) &&
      GetClipboardHGlobal(data, medium.Receive(), CF_UNICODETEXT)) {
    // The temporary lock lasts until the end of the full statement, so the memory stays locked
    // while the text is copied out of it.
    text = chat_clipboard::ReadUnicodeText(basalt::ScopedGlobalLock(medium.hGlobal).bytes());
  } else if (HasClipboardFormat(data, CF_TEXT) &&
             GetClipboardHGlobal(data, medium.Receive(), CF_TEXT)) {
    text = util::AnsiToUtf16(
        chat_clipboard::ReadAnsiText(basalt::ScopedGlobalLock(medium.hGlobal).bytes()));
  } else {
    return FALSE;
  }
  const CHARRANGE selection = edit->GetSelection();
  // The selection counts as free room because the paste replaces it. With a limit of 100, a length
  // of 90 and 15 selected, 100 - (90 - 15) = 25 characters fit: a text of 30 is cut to 25, or to
  // 24 if the cut would split a surrogate pair.
  chat_clipboard::CutTo(text,
                        chat_clipboard::PasteRoom(edit->GetLimitText(), edit->GetTextLength(),
                                                  selection.cpMax - selection.cpMin, text.size()));
  edit->ReplaceSelection(text, false);
  return TRUE;
}
