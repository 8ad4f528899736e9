/*
 * Gives the chat clipboard tests a rich edit without a window: a string for the text and a map
 * from position to object. Edits pass through ReplaceSelection, which keeps the two in step and
 * leaves the caret behind the new text; inserting an object then adds its map entry. What the
 * tested code does besides, such as notices, refusals and event masks, is counted or logged in
 * public fields. The free functions connect the callback under test to a box and build or list
 * data objects.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "atl/automation.h"
#include "atl/ref_counted.h"
#include "ui/inmeeting/im/richedit/ole_data_source.h"
#include "ui/inmeeting/im/richedit/rich_edit_ctrl.h"
#include "ui/inmeeting/im/richedit/rich_ole.h"

namespace chat_test {

// A picture object that shows a file, and a texture for copying.
class Picture : public ATL::RefCounted<IOVRichPicObj> {
 public:
  // Without a texture the picture has a path but no pixels, and GetCurrentTexture fails.
  explicit Picture(std::wstring path, xvisor::TexturePtr texture = nullptr)
      : path_(std::move(path)), texture_(std::move(texture)) {}

  const std::wstring& path() const { return path_; }
  int released = 0;
  int visibility_checks = 0;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
    // RefCounted is given only the derived interface, so the base interface is answered here. The
    // reference is added before the pointer goes out, as the caller will release it.
    if (out && iid == __uuidof(IOVRichBaseObj)) {
      AddRef();
      *out = static_cast<IOVRichBaseObj*>(this);
      return S_OK;
    }
    return RefCounted::QueryInterface(iid, out);
  }
  HRESULT STDMETHODCALLTYPE ReleaseResource() override {
    ++released;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE CheckVisible() override {
    ++visibility_checks;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE SetMsgId(BSTR) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE GetMsgId(BSTR*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE SetStatus(LONGLONG) override { return S_OK; }
  // The path is fixed when the picture is made.
  HRESULT STDMETHODCALLTYPE SetImagePath(BSTR) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetImagePath(BSTR* path) override { return GetShowFilePath(path); }
  HRESULT STDMETHODCALLTYPE SetDownloadState(BOOL, LONG) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE SetProgress(double) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE SetMaxSizeLarge(BOOL) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE FitHeight(LONG) override { return S_OK; }
  // The caller owns the string and has to free it.
  HRESULT STDMETHODCALLTYPE GetShowFilePath(BSTR* path) override {
    *path = SysAllocStringLen(path_.data(), static_cast<UINT>(path_.size()));
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetCurrentTexture(xvisor::TexturePtr* texture) override {
    if (!texture) return E_INVALIDARG;
    *texture = texture_;
    // The out pointer is set in both cases; a null texture comes with E_FAIL.
    return texture_ ? S_OK : E_FAIL;
  }

 private:
  std::wstring path_;
  xvisor::TexturePtr texture_;
};

// Any other object, such as a send-status mark.
class Mark : public ATL::RefCounted<IUnknown> {};

// The text of a rich edit, as the codecs see it: paragraphs end with "\r" and each object is one
// U+FFFC. "[name]" in `Text()` stands for a picture of that file, "[mark]" for another object.
class TextBox : public IOVRichText {
 public:
  static constexpr wchar_t kObject = 0xFFFC;

  // The limit is only reported through GetLimitText. The box does not enforce it, so the code
  // under test has to cut the text itself.
  explicit TextBox(LONG limit = 0) : limit_(limit) {}

  // "a[C:\\p.png]b" puts in a picture; "[mark]" a mark.
  void Type(const std::wstring& text) {
    for (size_t at = 0; at < text.size(); ++at) {
      if (text[at] != L'[') {
        // Characters go in one at a time, so the "\r\n" folding in ReplaceSelection finds no pair
        // here: end a paragraph with "\r" alone.
        ReplaceSelection(std::wstring(1, text[at]), false);
        continue;
      }
      // Each "[" needs a "]" after it, because the loop goes on from there. In "a[x]b" the bracket
      // at 1 ends at 3, and the next character read is "b" at 4.
      const size_t end = text.find(L']', at);
      const std::wstring name = text.substr(at + 1, end - at - 1);
      // One white pixel is enough to give a typed picture a bitmap when it is copied.
      static const xvisor::Pixel kWhite = 0xFFFFFFFF;
      Insert(name == L"mark" ? ATL::CComPtr<IUnknown>(ATL::MakeRef<Mark>())
                             : ATL::CComPtr<IUnknown>(ATL::MakeRef<Picture>(
                                   name, xvisor::Texture::FromPixels({&kWhite, 1, 1, 1}))));
      at = end;
    }
  }

  void Insert(ATL::CComPtr<IUnknown> object) {
    ReplaceSelection(std::wstring(1, kObject), false);
    // ReplaceSelection has left the caret behind the new character, so the object is one position
    // before it. The entry must be added afterwards, since that call rebuilds the map.
    objects_[selection_.cpMin - 1] = std::move(object);
  }

  std::wstring Text() const {
    std::wstring shown;
    for (size_t at = 0; at < text_.size(); ++at) {
      if (text_[at] != kObject) {
        shown.push_back(text_[at]);
        continue;
      }
      // `at` throws when an object character has no entry, which would mean that text and map have
      // come apart.
      auto* picture = dynamic_cast<Picture*>(objects_.at(static_cast<LONG>(at)).Get());
      shown += L"[" + (picture ? picture->path() : L"mark") + L"]";
    }
    return shown;
  }

  void SelectAll() { selection_ = {0, static_cast<LONG>(text_.size())}; }
  std::vector<std::wstring> inserted_pictures;
  int change_notices = 0;
  int not_local_refusals = 0;
  int over_limit_refusals = 0;
  size_t picture_limit = SIZE_MAX;
  // Starts as true, so a test can see the callback show the selection again.
  bool selection_hidden = true;
  DWORD event_mask = ENM_CHANGE | ENM_SELCHANGE;
  std::vector<DWORD> event_masks;  // As they were set.
  bool read_only = false;
  HWND window = nullptr;

  // IOVRichText
  CHARRANGE GetSelection() override { return selection_; }
  void SetSelection(CHARRANGE range) override { selection_ = range; }
  WORD GetSelectionType() override {
    if (selection_.cpMin == selection_.cpMax) return SEL_EMPTY;
    WORD type = 0;
    int objects = 0;
    // In "ab[mark]" the range {1, 3} gives SEL_TEXT | SEL_OBJECT. Two or more objects give
    // SEL_MULTIOBJECT without SEL_OBJECT.
    for (LONG at = selection_.cpMin; at < selection_.cpMax; ++at)
      text_[at] == kObject ? ++objects : type |= SEL_TEXT;
    if (objects == 1) type |= SEL_OBJECT;
    if (objects > 1) type |= SEL_MULTIOBJECT;
    return type;
  }
  std::wstring GetTextRange(LONG start, LONG end) override {
    // An end behind the text is cut to what is there; a start behind it throws.
    return text_.substr(start, end - start);
  }
  std::wstring GetSelectedText() override {
    return GetTextRange(selection_.cpMin, selection_.cpMax);
  }
  void ReplaceSelection(std::wstring_view replacement, bool) override {
    std::wstring text(replacement);
    // Done first, because the new length decides how far the later objects move. "a\r\nb" becomes
    // "a\rb", with one character for each paragraph end.
    for (size_t at = text.find(L"\r\n"); at != std::wstring::npos; at = text.find(L"\r\n", at))
      text.erase(at + 1, 1);
    const LONG removed = selection_.cpMax - selection_.cpMin;
    // Objects before the selection stay, those inside it are dropped, and those behind it move by
    // the difference in length. With {1, 3} replaced by four characters, an object at 5 goes to 5
    // - 2 + 4 = 7. A new map avoids overwriting entries that have not been moved yet.
    std::map<LONG, ATL::CComPtr<IUnknown>> moved;
    for (auto& [at, object] : objects_) {
      if (at < selection_.cpMin) moved[at] = object;
      if (at >= selection_.cpMax) moved[at - removed + static_cast<LONG>(text.size())] = object;
    }
    objects_ = std::move(moved);
    text_.replace(selection_.cpMin, removed, text);
    selection_.cpMin = selection_.cpMax = selection_.cpMin + static_cast<LONG>(text.size());
  }
  LONG GetLimitText() override { return limit_; }
  LONG GetTextLength() override { return static_cast<LONG>(text_.size()); }
  ATL::CComPtr<IUnknown> GetOleObjectAt(LONG position) override {
    const auto object = objects_.find(position);
    return object == objects_.end() ? nullptr : object->second;
  }
  std::vector<PlacedObject> GetOleObjectsIn(LONG start, LONG end) override {
    std::vector<PlacedObject> objects;
    for (const auto& [at, object] : objects_) {
      // The end is exclusive, and a negative one means the end of the text. The map is sorted, so
      // the objects come in text order.
      if (at >= start && (end < 0 || at < end)) objects.push_back({at, object});
    }
    return objects;
  }
  void HideSelection(bool hide) override { selection_hidden = hide; }
  DWORD GetEventMask() override { return event_mask; }
  void SetEventMask(DWORD mask) override {
    event_mask = mask;
    event_masks.push_back(mask);
  }
  bool IsReadOnly() override { return read_only; }
  HWND GetNativeWindow() override { return window; }
  void NotifyChanged() override { ++change_notices; }
  bool InsertPicture(const std::wstring& path) override {
    inserted_pictures.push_back(path);
    // This picture has no texture, unlike a typed one. The limit is not checked here, so the
    // caller has to ask PictureRoom first.
    Insert(ATL::MakeRef<Picture>(path));
    return true;
  }
  void RefusePictureNotLocal() override { ++not_local_refusals; }
  size_t PictureRoom() override {
    // Counts marks as well as pictures. The comparison keeps the unsigned subtraction from
    // wrapping when there are already more objects than the limit.
    return objects_.size() < picture_limit ? picture_limit - objects_.size() : 0;
  }
  void RefusePicturesOverLimit() override { ++over_limit_refusals; }

 private:
  LONG limit_;
  std::wstring text_;
  std::map<LONG, ATL::CComPtr<IUnknown>> objects_;
  CHARRANGE selection_{};
};

inline ATL::CComPtr<COVRichOle> CallbackFor(TextBox& box) {
  ATL::CComPtr<COVRichOle> callback = ATL::MakeObject<COVRichOle>();
  // The callback works on the caller's box, which has to outlive its use.
  callback->SetRichEditCtrl(&box);
  return callback;
}

// The formats of `data` in the order it lists them.
inline std::vector<CLIPFORMAT> Formats(IDataObject* data) {
  std::vector<CLIPFORMAT> offered;
  ATL::CComPtr<IEnumFORMATETC> formats;
  // Missing data or a failed enumeration gives an empty list, so a comparison in a test fails
  // instead of crashing.
  if (!data || FAILED(data->EnumFormatEtc(DATADIR_GET, formats.Receive()))) return offered;
  FORMATETC format;
  while (formats->Next(1, &format, nullptr) == S_OK) offered.push_back(format.cfFormat);
  return offered;
}

// Data such as another program offers: `bytes` as `format`.
inline ATL::CComPtr<IDataObject> Offer(CLIPFORMAT format, std::span<const uint8_t> bytes) {
  // Holds one format; a test can add more to the result with SetClipboardBytes.
  ATL::CComPtr<IDataObject> data = ATL::MakeObject<CZROleDataSource>();
  SetClipboardBytes(data, format, bytes);
  return data;
}

}  // namespace chat_test
