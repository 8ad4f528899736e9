#include "edit/system_rich_edit.h"

#include <algorithm>
#include <climits>
#include <cwctype>
#include <utility>

#include "basalt/data.h"
#include "basalt/handles.h"
#include "core/attribute.h"
#include "core/layout.h"
#include "core/registry.h"
#include "edit/emoji_runs.h"
#include "hv/message.h"
#include "xvisor/canvas.h"

namespace hv {
namespace {

const KindRegistration kSystemRichEdit =
    RegisterKind<SystemRichEdit, IHVSystemRichEdit>("system-rich-edit");

constexpr DWORD kPropertyBits = TXTBIT_RICHTEXT | TXTBIT_MULTILINE | TXTBIT_WORDWRAP;
constexpr int kZoomBase = 1000;
constexpr int kLogicalDpi = 96;
constexpr LONG kHimetricPerInch = 2540;

// The text services lay out at the screen's resolution, which already holds the system's scale;
// HV's scale may differ from it (it is 1 unless the window adapts), so the zoom turns the one into
// the other: a point comes out as large as in HV's own text.
int ScreenDpi() {
  const basalt::WindowDC screen(nullptr);
  const int dpi = screen.Get() ? GetDeviceCaps(screen.Get(), LOGPIXELSY) : 0;
  return dpi > 0 ? dpi : kLogicalDpi;
}

WPARAM KeyFlags() {
  WPARAM flags = 0;
  if (GetKeyState(VK_CONTROL) < 0) flags |= MK_CONTROL;
  if (GetKeyState(VK_SHIFT) < 0) flags |= MK_SHIFT;
  return flags;
}

}  // namespace

HRESULT SystemRichEdit::OnCreate() {
  host_ =
      TextServicesHost::Create(GetHwnd(), ClientInWindow(), kPropertyBits,
                               {.invalidate =
                                    [this](const RECT*) {
                                      InvalidateText();
                                      UpdateScrollBar();
                                    },
                                .notify = [this](DWORD code, void* data) { OnNotify(code, data); },
                                .caret_changed =
                                    [this] {
                                      if (DrawsCaret()) InvalidateText();
                                    }});
  if (!host_) return E_FAIL;
  scroll_bar_ = MakePart<ScrollBar>("scroll-bar");
  scroll_bar_->SetName(L"re_vscroll");
  scroll_bar_->SetCursor(L"arrow");
  scroll_bar_->SetScrollHandler([this](int position) { ScrollTo(position); });
  AddPart(scroll_bar_);
  host_->Send(EM_SETEVENTMASK, 0, ENM_CHANGE | ENM_SELCHANGE | ENM_LINK | ENM_SCROLL);
  if (max_length_ > 0) host_->Send(EM_EXLIMITTEXT, 0, max_length_);
  host_->Send(EM_SETZOOM, MulDiv(dpi::Scale(kZoomBase), kLogicalDpi, ScreenDpi()), kZoomBase);
  return S_OK;
}

void SystemRichEdit::OnDestroy() {
  for (const auto& site : sites_) site->Detach();
  sites_.clear();
  if (drop_window_) WindowDropTarget::Remove(std::exchange(drop_window_, nullptr), this);
  scroll_bar_ = {};
  host_.reset();
}

void SystemRichEdit::ArrangeChildren() {
  Element::ArrangeChildren();
  if (!scroll_bar_) return;
  // In the padding, clear of the text.
  scroll_bar_->Arrange(PlaceInArea(*scroll_bar_, local_bounds(), {}));
  UpdateScrollBar();
}

void SystemRichEdit::UpdateScrollBar() {
  if (!scroll_bar_ || !host_) return;
  LONG min = 0, max = 0, position = 0, page = 0;
  BOOL enabled = FALSE;
  if (FAILED(host_->services()->TxGetVScroll(&min, &max, &position, &page, &enabled))) return;
  const int viewport = Height(content_bounds());
  scroll_bar_->SetMetrics({.content = std::max<int>(max - min, viewport),
                           .viewport = viewport,
                           .position = position - min});
}

void SystemRichEdit::ScrollTo(int position) {
  if (!host_) return;
  POINT at = {0, position};
  host_->Send(EM_SETSCROLLPOS, 0, reinterpret_cast<LPARAM>(&at));
  UpdateScrollBar();
  FireEvent(event::kRichEditScrolled);
}

LRESULT SystemRichEdit::Send(UINT message, WPARAM wparam, LPARAM lparam) {
  if (!host_) return 0;
  // Text that comes before the edit has its place would be wrapped at another width, and all of
  // it again once the edit is laid out.
  if (message == EM_STREAMIN || message == EM_REPLACESEL || message == WM_SETTEXT) EnsureLayout();
  FollowPlace();
  const LRESULT result = host_->Send(message, wparam, lparam);
  BindEmojiFace();
  return result;
}

void SystemRichEdit::SetOleCallback(IRichEditOleCallback* callback) {
  if (host_) host_->SetOleCallback(callback);
}

namespace {

// Words are runs of one kind: letters and digits, ideographs, or other marks. Spaces part them.
enum class CharacterKind { kSpace, kWord, kIdeograph, kMark };

// From the CJK radicals to the end of the unified ideographs, kana and Hangul compatibility
// letters among them.
constexpr wchar_t kFirstIdeograph = 0x2E80;
constexpr wchar_t kLastIdeograph = 0x9FFF;
// Either half of a character beyond the basic plane, such as most emoji.
constexpr wchar_t kFirstSurrogate = 0xD800;
constexpr wchar_t kLastSurrogate = 0xDFFF;

CharacterKind KindOf(wchar_t character) {
  // A picture or other embedded object parts words as a space does.
  if (iswspace(character) || character == WCH_EMBEDDING) return CharacterKind::kSpace;
  if (character >= kFirstIdeograph && character <= kLastIdeograph) return CharacterKind::kIdeograph;
  if (iswalnum(character) || (character >= kFirstSurrogate && character <= kLastSurrogate)) {
    return CharacterKind::kWord;
  }
  return CharacterKind::kMark;
}

}  // namespace

void SystemRichEdit::MoveByWord(bool forward, bool extend) {
  constexpr LONG kReach = 256;
  CHARRANGE selection{};
  host_->Send(EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&selection));
  const LONG from = forward ? selection.cpMax : selection.cpMin;
  const LONG length = static_cast<LONG>(host_->Send(WM_GETTEXTLENGTH));
  const LONG start = forward ? from : std::max(0L, from - kReach);
  const LONG end = forward ? std::min(length, from + kReach) : from;
  std::wstring text(static_cast<size_t>(std::max(0L, end - start)) + 1, L'\0');
  TEXTRANGEW range{.chrg = {start, end}, .lpstrText = text.data()};
  const auto got =
      static_cast<LONG>(host_->Send(EM_GETTEXTRANGE, 0, reinterpret_cast<LPARAM>(&range)));
  text.resize(static_cast<size_t>(std::max(0L, got)));
  const auto size = static_cast<LONG>(text.size());

  // As the system's edits do: forward past the word and the spaces after it, back past the
  // spaces and the word before them.
  LONG at = forward ? 0 : size;
  const auto kind_at = [&](LONG index) { return KindOf(text[static_cast<size_t>(index)]); };
  if (forward) {
    const CharacterKind kind = at < size ? kind_at(at) : CharacterKind::kSpace;
    while (at < size && kind != CharacterKind::kSpace && kind_at(at) == kind) ++at;
    while (at < size && kind_at(at) == CharacterKind::kSpace) ++at;
  } else {
    while (at > 0 && kind_at(at - 1) == CharacterKind::kSpace) --at;
    const CharacterKind kind = at > 0 ? kind_at(at - 1) : CharacterKind::kSpace;
    while (at > 0 && kind_at(at - 1) == kind) --at;
  }
  const LONG caret = start + at;
  CHARRANGE moved = {caret, caret};
  if (extend)
    moved = forward ? CHARRANGE{selection.cpMin, caret} : CHARRANGE{caret, selection.cpMax};
  host_->Send(EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&moved));
}

HRESULT SystemRichEdit::Paste() {
  if (!host_) return E_FAIL;
  if (read_only_) return S_FALSE;
  const HRESULT pasted = host_->Paste();
  BindEmojiFace();
  return pasted;
}

void SystemRichEdit::SetReadOnly(bool read_only) {
  read_only_ = read_only;
  if (host_) host_->SetPropertyBits(TXTBIT_READONLY, read_only ? TXTBIT_READONLY : 0);
  Invalidate();  // The caret and the placeholder show only where the user may type.
}

// The text services tell of each change, often many for one edit, and a window's invalidation is
// a call to the system. The element is painted whole, so once until then is enough.
void SystemRichEdit::InvalidateText() {
  if (std::exchange(repaint_asked_, true)) return;
  Invalidate();
}

bool SystemRichEdit::ApplyAttribute(const Attribute& attribute) {
  if (attribute.Is("read-only")) {
    SetReadOnly(attribute.AsBool());
  } else if (attribute.Is("paper")) {
    background_ = attribute.AsColor();
  } else if (attribute.Is("placeholder")) {
    SetPlaceholder(attribute.AsText());
  } else if (attribute.Is("placeholder-color")) {
    placeholder_color_ = attribute.AsColor();
  } else if (attribute.Is("max-length")) {
    max_length_ = std::max(attribute.AsInt(), 0);
    if (host_ && max_length_ > 0) host_->Send(EM_EXLIMITTEXT, 0, max_length_);
  } else {
    return Element::ApplyAttribute(attribute);
  }
  return true;
}

RECT SystemRichEdit::ClientInWindow() const {
  const RECT window = BoundsInWindow();
  return Offset(content_bounds(), OriginOf(window));
}

POINT SystemRichEdit::ToClient(POINT screen_point) {
  return ScreenToLocal(screen_point) + OriginOf(BoundsInWindow());
}

ATL::CComPtr<IOleClientSite> SystemRichEdit::MakeObjectSite() {
  ATL::CComPtr<IRichEditOle> ole;
  if (!host_) return nullptr;
  host_->Send(EM_GETOLEINTERFACE, 0, reinterpret_cast<LPARAM>(ole.Receive()));
  ATL::CComPtr<IOleClientSite> inner;
  if (!ole || FAILED(ole->GetClientSite(inner.Receive()))) return nullptr;
  ATL::CComPtr<ObjectSite> site;
  site.Attach(new ObjectSite(
      std::move(inner), GetHwnd(),
      [this](IOleClientSite* asking, RECT* rect) { return LocateObject(asking, rect); }));
  sites_.push_back(site);
  walked_count_ = -1;  // Its object is yet to be found.
  return ATL::CComPtr<IOleClientSite>(static_cast<IOleClientSite*>(site.Get()));
}

bool SystemRichEdit::FindObject(IRichEditOle* ole, IOleClientSite* site, REOBJECT* found,
                                LONG* index) {
  const auto take = [&](REOBJECT& object) {
    const bool ours = object.polesite == site;
    if (ours) {
      *found = object;
    } else {
      if (object.polesite) object.polesite->Release();
      if (object.poleobj) object.poleobj->Release();
    }
    return ours;
  };
  const auto at_index = [&](LONG at) {
    REOBJECT object = {.cbStruct = sizeof(REOBJECT)};
    if (FAILED(ole->GetObject(at, &object, REO_GETOBJ_POLESITE))) return false;
    const bool ours = object.polesite == site;
    if (object.polesite) object.polesite->Release();
    return ours;
  };
  constexpr DWORD kParts = REO_GETOBJ_POLESITE | REO_GETOBJ_POLEOBJ;
  // Where it was last seen, which holds until the text before it changes.
  const auto seen = object_positions_.find(site);
  if (seen != object_positions_.end()) {
    REOBJECT object = {.cbStruct = sizeof(REOBJECT), .cp = seen->second.position};
    if (SUCCEEDED(ole->GetObject(REO_IOB_USE_CP, &object, kParts)) && take(object)) {
      if (at_index(seen->second.index)) {
        *index = seen->second.index;
        return true;
      }
      found->polesite->Release();
      if (found->poleobj) found->poleobj->Release();
    }
  }
  // The text services find an object by its index only from the first, so a walk through all
  // of them takes a time that grows with the square of their number: it notes where each lies.
  const LONG count = ole->GetObjectCount();
  if (seen == object_positions_.end() && count == walked_count_) return false;
  object_positions_.clear();
  walked_count_ = count;
  bool located = false;
  for (LONG at = 0; at < count; ++at) {
    REOBJECT object = {.cbStruct = sizeof(REOBJECT)};
    if (FAILED(ole->GetObject(at, &object, kParts))) continue;
    if (object.polesite) object_positions_[object.polesite] = {object.cp, at};
    if (!located && take(object)) {
      located = true;
      *index = at;
    } else if (located) {
      if (object.polesite) object.polesite->Release();
      if (object.poleobj) object.poleobj->Release();
    }
  }
  return located;
}

bool SystemRichEdit::LocateObject(IOleClientSite* site, RECT* rect) {
  ATL::CComPtr<IRichEditOle> ole;
  if (!host_) return false;
  host_->Send(EM_GETOLEINTERFACE, 0, reinterpret_cast<LPARAM>(ole.Receive()));
  REOBJECT object = {.cbStruct = sizeof(REOBJECT)};
  LONG index = 0;
  if (!ole || !FindObject(ole.Get(), site, &object, &index)) return false;
  const ATL::CComPtr<IOleClientSite> object_site(object.polesite);
  const ATL::CComPtr<IOleObject> ole_object(object.poleobj);
  object.polesite->Release();
  if (object.poleobj) object.poleobj->Release();
  // The text services keep the extent that an object had when it came in; one that has since
  // grown or shrunk is laid out again before it is drawn there.
  SIZEL extent = object.sizel;
  if (ole_object && SUCCEEDED(ole_object->GetExtent(DVASPECT_CONTENT, &extent)) &&
      (extent.cx != object.sizel.cx || extent.cy != object.sizel.cy)) {
    object.sizel = extent;
    Relayout(ole.Get(), object);
  }
  POINTL at = {};
  host_->Send(EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&at), object.cp);
  // The extent is in hundredths of a millimetre, which the zoom lays out as HV's logical
  // pixels, scaled.
  const int width = dpi::Scale(MulDiv(object.sizel.cx, kLogicalDpi, kHimetricPerInch));
  const int height = HeightOf(object.sizel);
  // The text services give the top of its line; an object stands on the line's baseline, which
  // the tallest object of the line sets.
  const int top = at.y + std::max(0, TallestOnLine(ole.Get(), index, object.cp) - height);
  *rect = {at.x, top, at.x + width, top + height};
  return true;
}

int SystemRichEdit::HeightOf(SIZEL extent) {
  return dpi::Scale(MulDiv(extent.cy, kLogicalDpi, kHimetricPerInch));
}

int SystemRichEdit::TallestOnLine(IRichEditOle* ole, LONG index, LONG position) {
  const LRESULT line = host_->Send(EM_EXLINEFROMCHAR, 0, position);
  const LRESULT start = host_->Send(EM_LINEINDEX, line);
  const LRESULT next = host_->Send(EM_LINEINDEX, line + 1);
  const LONG end = next < 0 ? LONG_MAX : static_cast<LONG>(next);
  int tallest = 0;
  // Objects come in the order of their positions, so those of the line are neighbours.
  const LONG count = ole->GetObjectCount();
  for (const int step : {-1, 1}) {
    for (LONG at = step < 0 ? index : index + 1; at >= 0 && at < count; at += step) {
      REOBJECT neighbour = {.cbStruct = sizeof(REOBJECT)};
      if (FAILED(ole->GetObject(at, &neighbour, REO_GETOBJ_NO_INTERFACES)) ||
          neighbour.cp < start || neighbour.cp >= end)
        break;
      tallest = std::max(tallest, HeightOf(neighbour.sizel));
    }
  }
  return tallest;
}

void SystemRichEdit::Relayout(IRichEditOle* ole, REOBJECT object) {
  CHARRANGE selection = {};
  host_->Send(EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&selection));
  host_->Send(EM_SETSEL, object.cp, object.cp + 1);
  object.cp = REO_CP_SELECTION;
  ole->InsertObject(&object);
  host_->Send(EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&selection));
}

void SystemRichEdit::FollowWindow() {
  const HWND window = GetHwnd();
  host_->SetWindow(window);
  if (window == drop_window_) return;
  if (drop_window_) WindowDropTarget::Remove(drop_window_, this);
  drop_window_ = WindowDropTarget::Add(window, this) ? window : nullptr;
}

DWORD SystemRichEdit::DropEffect(IDataObject* data, POINT, DWORD allowed) {
  IRichEditOleCallback* callback = host_ ? host_->ole_callback() : nullptr;
  if (read_only_ || !callback || !(allowed & DROPEFFECT_COPY)) return DROPEFFECT_NONE;
  CLIPFORMAT format = 0;
  const HRESULT accepts = callback->QueryAcceptData(data, &format, RECO_DROP, FALSE, nullptr);
  return SUCCEEDED(accepts) ? DROPEFFECT_COPY : DROPEFFECT_NONE;
}

DWORD SystemRichEdit::Drop(IDataObject* data, POINT screen_point, DWORD allowed) {
  if (DropEffect(data, screen_point, allowed) == DROPEFFECT_NONE) return DROPEFFECT_NONE;
  // It lands where it was let go.
  POINTL client = {ToClient(screen_point).x, ToClient(screen_point).y};
  const LRESULT position = host_->Send(EM_CHARFROMPOS, 0, reinterpret_cast<LPARAM>(&client));
  host_->Send(EM_SETSEL, position, position);
  CLIPFORMAT format = 0;
  host_->ole_callback()->QueryAcceptData(data, &format, RECO_DROP, TRUE, nullptr);
  return DROPEFFECT_COPY;
}

void SystemRichEdit::OnBoundsChanged() {
  if (!host_) return;
  FollowWindow();
  host_->SetClient(ClientInWindow());
  FireEvent(event::kRichEditResized);
}

void SystemRichEdit::FollowPlace() {
  if (!host_) return;
  if (const RECT client = ClientInWindow(); client != host_->client()) host_->SetClient(client);
}

void SystemRichEdit::SendPointer(UINT message, POINT screen_point) {
  FollowPlace();
  const POINT client = ToClient(screen_point);
  WPARAM flags = KeyFlags();
  if (pressed_) flags |= MK_LBUTTON;
  host_->Send(message, flags, MAKELPARAM(client.x, client.y));
}

void SystemRichEdit::HandleMessage(Message& message) {
  HandleInput(message);
  BindEmojiFace();
}

void SystemRichEdit::HandleInput(Message& message) {
  if (!host_) return;
  if (message.id == MessageId::kWheel && scroll_bar_) {
    message.handled = scroll_bar_->ScrollByWheel(message.wheel_delta);
    return;
  }
  if (From(message.sender) != this) return;

  switch (message.id) {
    case MessageId::kFocusChanged:
      focused_ = message.active;
      host_->SetWindow(GetHwnd());
      host_->Send(focused_ ? WM_SETFOCUS : WM_KILLFOCUS);
      return Invalidate();
    case MessageId::kKeyDown: {
      const bool control = GetKeyState(VK_CONTROL) < 0;
      const bool shift = GetKeyState(VK_SHIFT) < 0;
      if ((control && message.key == 'V') || (shift && message.key == VK_INSERT)) {
        Paste();  // Through the OLE callback, which the text services' own paste leaves out.
        message.handled = true;
        return;
      }
      if (control && (message.key == VK_LEFT || message.key == VK_RIGHT)) {
        MoveByWord(message.key == VK_RIGHT, shift);
        message.handled = true;
        return;
      }
      // What the text services leave, characters among it, goes on as a character or to the
      // window.
      LRESULT result = 0;
      message.handled =
          host_->services()->TxSendMessage(WM_KEYDOWN, message.key, 0, &result) == S_OK;
      return;
    }
    case MessageId::kKeyUp:
      host_->Send(WM_KEYUP, message.key);
      return;
    case MessageId::kChar:
      if (read_only_ && message.key != 3) return;  // Ctrl+C still copies.
      host_->Send(WM_CHAR, message.key);
      message.handled = true;
      return;
    case MessageId::kLeftDown:
      if (!focused_) SetFocus();
      pressed_ = true;
      return SendPointer(WM_LBUTTONDOWN, message.point);
    // The text services count the presses of a double or triple click themselves.
    case MessageId::kPointerMove:
      return SendPointer(WM_MOUSEMOVE, message.point);
    case MessageId::kLeftUp:
      SendPointer(WM_LBUTTONUP, message.point);
      pressed_ = false;
      return;
    case MessageId::kCaptureLost:
      pressed_ = false;
      host_->Send(WM_CAPTURECHANGED);
      return;
    case MessageId::kHostWindowChanged:
      return FollowWindow();
    default:
      return;
  }
}

std::optional<LRESULT> SystemRichEdit::ComposeInline(UINT message, WPARAM wparam, LPARAM lparam) {
  if (!host_ || read_only_) return std::nullopt;
  if (message == WM_IME_SETCONTEXT) {
    // What is being composed shows in the text, so the input method keeps only its candidates.
    return DefWindowProcW(GetHwnd(), message, wparam, lparam & ~ISC_SHOWUICOMPOSITIONWINDOW);
  }
  LRESULT result = 0;
  if (host_->services()->TxSendMessage(message, wparam, lparam, &result) != S_OK)
    return std::nullopt;
  if (message == WM_IME_COMPOSITION || message == WM_IME_ENDCOMPOSITION) Invalidate();
  return result;
}

std::optional<RECT> SystemRichEdit::InputMethodCaret() {
  if (!host_ || read_only_) return std::nullopt;
  const RECT window = BoundsInWindow();
  return Offset(host_->caret().rect, {-window.left, -window.top});
}

void SystemRichEdit::OnNotify(DWORD code, void* data) {
  if (code == EN_VSCROLL) {
    UpdateScrollBar();
    return FireEvent(event::kRichEditScrolled);
  }
  // Bound once the text services have carried out what changed the text, not from within it.
  if (code == EN_CHANGE && !read_only_) emoji_check_due_ = true;
  ATL::CComPtr<IZRData> notice = Util::Data::CreateZRData();
  notice->SetInt(L"dwNotify", static_cast<int>(code));
  notice->SetInt64(L"dwParam", static_cast<int64_t>(reinterpret_cast<intptr_t>(data)));
  FireEvent(event::kRichEditNotify, notice);
}

void SystemRichEdit::BindEmojiFace() {
  if (!host_ || !std::exchange(emoji_check_due_, false)) return;
  const auto length = static_cast<LONG>(host_->Send(WM_GETTEXTLENGTH));
  std::wstring text(static_cast<size_t>(std::max(0L, length)) + 1, L'\0');
  TEXTRANGEW range{.chrg = {0, length}, .lpstrText = text.data()};
  text.resize(static_cast<size_t>(std::max(
      0L, static_cast<LONG>(host_->Send(EM_GETTEXTRANGE, 0, reinterpret_cast<LPARAM>(&range))))));
  const std::vector<TextRun> runs = FindEmojiRuns(text);
  const auto face_of_selection = [&] {
    CHARFORMATW format = {.cbSize = sizeof format};
    host_->Send(EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
    return (format.dwMask & CFM_FACE) ? std::wstring(format.szFaceName) : std::wstring();
  };
  const auto set_face = [&](const wchar_t* face) {
    CHARFORMATW format = {.cbSize = sizeof format, .dwMask = CFM_FACE};
    wcscpy_s(format.szFaceName, face);
    host_->Send(EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
  };
  CHARRANGE selection{};
  host_->Send(EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&selection));
  // The text services tell nobody of the selections and formats of the binding.
  const LRESULT mask = host_->Send(EM_SETEVENTMASK, 0, 0);
  bool changed = false;
  for (const TextRun& run : runs) {
    host_->Send(EM_SETSEL, run.start, run.end);
    if (face_of_selection() == kEmojiFace) continue;
    set_face(kEmojiFace);
    changed = true;
  }
  host_->Send(EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&selection));
  // What is typed after an emoji is in the text's own face again.
  if (selection.cpMin == selection.cpMax && face_of_selection() == kEmojiFace) {
    CHARFORMATW text_format = {.cbSize = sizeof text_format};
    host_->Send(EM_GETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&text_format));
    if (text_format.szFaceName != std::wstring_view(kEmojiFace)) set_face(text_format.szFaceName);
  }
  host_->Send(EM_SETEVENTMASK, 0, mask);
  if (changed) InvalidateText();
}

void SystemRichEdit::PaintContent(xvisor::Canvas& canvas) {
  repaint_asked_ = false;
  if (!host_) return;
  const RECT content = content_bounds();
  canvas.FillRect(content, background_);
  HDC dc = canvas.Handle();
  if (!dc) return;
  // The text services draw in the window's client coordinates, where their pointer and caret are.
  FollowPlace();
  const RECT window = BoundsInWindow();
  POINT origin = {};
  GetViewportOrgEx(dc, &origin);
  SetViewportOrgEx(dc, origin.x - window.left, origin.y - window.top, nullptr);
  host_->Draw(dc, Offset(content, OriginOf(window)));
  const TextServicesHost::Caret& caret = host_->caret();
  if (DrawsCaret() && caret.shown) {
    RECT bar = caret.rect;
    bar.right = std::max<LONG>(bar.right, bar.left + dpi::Scale(1));
    FillRect(dc, &bar, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  }
  SetViewportOrgEx(dc, origin.x, origin.y, nullptr);
  canvas.RestoreAlpha(content);
  PaintPlaceholder(canvas);
}

void SystemRichEdit::SetPlaceholder(std::wstring_view text) {
  placeholder_.SetText(text);
  Invalidate();
}

// In the font of the text, where the first line would be.
void SystemRichEdit::PaintPlaceholder(xvisor::Canvas& canvas) {
  if (placeholder_.text().empty() || read_only_) return;
  GETTEXTLENGTHEX request = {GTL_NUMCHARS, 1200};
  if (Send(EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&request), 0) > 0) return;
  const RECT area = content_bounds();
  CHARFORMATW format = {.cbSize = sizeof format};
  host_->Send(EM_GETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&format));
  constexpr int kTwipsPerPixel = 15;  // At 96 dots an inch.
  placeholder_.SetFont({.face = format.szFaceName,
                        .size = static_cast<float>(dpi::Scale(format.yHeight / kTwipsPerPixel))});
  placeholder_.SetStyle(
      {.max_width = Width(area), .max_height = Height(area), .wrap = true, .ellipsis = true});
  placeholder_.Draw(canvas, OriginOf(area), placeholder_color_);
}

}  // namespace hv
