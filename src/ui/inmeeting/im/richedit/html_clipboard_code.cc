#include "ui/inmeeting/im/richedit/html_clipboard_code.h"

#include <wininet.h>

#include <algorithm>
#include <vector>

#include "atl/automation.h"
#include "basalt/handles.h"
#include "basalt/resources.h"
#include "ui/inmeeting/im/richedit/clipboard_formats.h"
#include "util/log.h"

namespace {

// Fragments that the reader takes; others, such as a mixed-case "<Img", go to the text codec.
constexpr const wchar_t* kPictureTags[] = {L"<IMG",    L"<img",    L"<image", L"<IMAGE",
                                           L"<object", L"<OBJECT", L"<embed", L"<EMBED"};

bool HasPictureTag(const std::wstring& fragment) {
  return std::any_of(std::begin(kPictureTags), std::end(kPictureTags),
                     [&](const wchar_t* tag) { return fragment.find(tag) != std::wstring::npos; });
}

// The most of a fragment that is read: far more than the markup of a full input, whose text and
// nine pictures are a few kilobytes of it, and little enough that reading it does not hold the
// window. What a hostile page puts beyond it, megabytes of blanks or of empty elements, is not
// read.
constexpr size_t kMostFragmentBytes = 256 << 10;

bool IsFileSource(const std::wstring& src) {
  return src.size() >= 5 && _wcsnicmp(src.c_str(), L"file:", 5) == 0;
}

}  // namespace

std::wstring PicturePathOf(IUnknown* object) {
  const ATL::CComPtr<IOVRichPicObj> picture = ATL::QueryAs<IOVRichPicObj>(object);
  if (!picture) return {};
  ATL::CComBSTR path;
  if (FAILED(picture->GetShowFilePath(path.Receive()))) return {};
  return std::wstring(ATL::TextOf(path));
}

std::wstring FindCachedUrlFile(const std::wstring& url) {
  DWORD size = 0;
  if (RetrieveUrlCacheEntryFileW(url.c_str(), nullptr, &size, 0) ||
      GetLastError() != ERROR_INSUFFICIENT_BUFFER || size == 0)
    return {};
  std::vector<uint8_t> buffer(2 * size_t{size});
  auto* entry = reinterpret_cast<INTERNET_CACHE_ENTRY_INFOW*>(buffer.data());
  entry->dwStructSize = sizeof *entry;
  size = static_cast<DWORD>(buffer.size());
  if (!RetrieveUrlCacheEntryFileW(url.c_str(), entry, &size, 0)) return {};
  std::wstring file = entry->lpszLocalFileName ? entry->lpszLocalFileName : L"";
  UnlockUrlCacheEntryFileW(url.c_str(), 0);
  return file;
}

BOOL CHtmlClipboardCode::CanRead(IDataObject* data) {
  return HasClipboardFormat(data, HtmlClipboardFormat());
}

std::wstring CHtmlClipboardCode::BuildFragment(IOVRichText* edit) {
  const CHARRANGE selection = edit->GetSelection();
  // The text once, in which each object takes one character, and the objects in one walk.
  const std::wstring text = edit->GetTextRange(selection.cpMin, selection.cpMax);
  const std::wstring_view rest(text);
  std::wstring fragment;
  size_t run_start = 0;
  for (const IOVRichText::PlacedObject& placed :
       edit->GetOleObjectsIn(selection.cpMin, selection.cpMax)) {
    const size_t at = std::min(static_cast<size_t>(placed.position - selection.cpMin), text.size());
    if (at < run_start) continue;
    fragment += chat_clipboard::EscapeHtmlText(rest.substr(run_start, at - run_start));
    if (const std::wstring path = PicturePathOf(placed.object); !path.empty())
      fragment += chat_clipboard::HtmlImageTag(path);
    run_start = at + 1;
  }
  if (run_start < text.size()) fragment += chat_clipboard::EscapeHtmlText(rest.substr(run_start));
  return fragment;
}

BOOL CHtmlClipboardCode::Write(IOVRichText* edit, IDataObject* data) {
  if (!edit || !data) return FALSE;
  if (!(edit->GetSelectionType() & (SEL_OBJECT | SEL_MULTIOBJECT))) return FALSE;
  const std::wstring fragment = BuildFragment(edit);
  if (fragment.empty()) return FALSE;
  const std::string html = chat_clipboard::EncodeHtmlClipboard(fragment);
  return SetClipboardBytes(data, HtmlClipboardFormat(),
                           {reinterpret_cast<const uint8_t*>(html.data()), html.size()});
}

BOOL CHtmlClipboardCode::Read(IOVRichText* edit, IDataObject* data, DWORD /*reco*/) {
  if (!edit || !HasClipboardFormat(data, HtmlClipboardFormat())) return FALSE;
  ATL::CStgMedium medium;
  if (!GetClipboardHGlobal(data, medium.Receive(), HtmlClipboardFormat())) return FALSE;
  std::optional<std::wstring> fragment;
  {
    basalt::ScopedGlobalLock lock(medium.hGlobal);
    fragment = chat_clipboard::ExtractHtmlFragment(lock.bytes(), kMostFragmentBytes);
  }
  if (!fragment) {
    ORVANE_LOG(Warning) << "The HTML on the clipboard has no fragment markers.";
    return FALSE;
  }
  if (!HasPictureTag(*fragment)) return FALSE;
  InsertFragment(edit, *fragment);
  return TRUE;
}

void CHtmlClipboardCode::InsertFragment(IOVRichText* edit, const std::wstring& fragment) {
  line_start_ = TRUE;
  space_pending_ = false;
  full_ = false;
  pictures_full_ = false;
  target_ = edit;
  CHtmlTagParser(fragment, this);
  target_ = nullptr;
}

// The box's limit holds for text, breaks and pictures alike, as for a plain paste.
size_t CHtmlClipboardCode::Room(size_t offered) {
  if (!target_) return 0;
  const CHARRANGE selection = target_->GetSelection();
  return chat_clipboard::PasteRoom(target_->GetLimitText(), target_->GetTextLength(),
                                   selection.cpMax - selection.cpMin, offered);
}

void CHtmlClipboardCode::LineBreak() {
  space_pending_ = false;
  // A line break takes one character in the box.
  if (Room(1) > 0) {
    target_->ReplaceSelection(L"\r\n", false);
  } else {
    full_ = true;
  }
}

void CHtmlClipboardCode::BlockBreak() {
  if (line_start_) return;
  LineBreak();
  line_start_ = TRUE;
}

// A line starts with its first word and ends with its last, as a browser shows it: a space waits
// until a word or a picture follows it on the same line.
void CHtmlClipboardCode::OnText(const wchar_t* text) {
  std::wstring_view run(text);
  if ((line_start_ || space_pending_) && run.starts_with(L' ')) run.remove_prefix(1);
  if (run.empty()) return;
  const bool ends_in_space = run.ends_with(L' ');
  if (ends_in_space) run.remove_suffix(1);
  if (!run.empty()) {
    WritePendingSpace();
    Write(std::wstring(run));
  }
  space_pending_ = ends_in_space && !line_start_;
}

void CHtmlClipboardCode::WritePendingSpace() {
  if (space_pending_) Write(L" ");
  space_pending_ = false;
}

void CHtmlClipboardCode::Write(std::wstring text) {
  line_start_ = FALSE;
  const size_t room = Room(text.size());
  if (room < text.size()) full_ = true;
  chat_clipboard::CutTo(text, room);
  if (!text.empty()) target_->ReplaceSelection(text, false);
}

void CHtmlClipboardCode::OnImage(const std::wstring& src, const AttributeMap* /*attributes*/) {
  line_start_ = FALSE;
  if (pictures_full_) return;
  // Opening a file of another host would hand it the user's credentials.
  if (IsFileSource(src)) {
    const std::wstring file = chat_clipboard::LocalFileOfUrl(src);
    if (file.empty()) {
      ORVANE_LOG(Warning) << "A pasted picture that is not on this computer was left out.";
      target_->RefusePictureNotLocal();
    }
    InsertPicture(file);
    return;
  }
  const std::wstring file = FindCachedUrlFile(DecodeHtmlText(src));
  if (basalt::IsLocalPath(file)) InsertPicture(file);
}

void CHtmlClipboardCode::InsertPicture(const std::wstring& path) {
  if (path.empty() || pictures_full_) return;
  WritePendingSpace();
  if (Room(1) == 0) {
    full_ = true;
    return;
  }
  // Told once, and the pictures after it are not even looked for.
  if (target_->PictureRoom() == 0) {
    pictures_full_ = true;
    target_->RefusePicturesOverLimit();
    return;
  }
  target_->InsertPicture(path);
}
