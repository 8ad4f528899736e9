/*
 * Runs the system's windowless rich edit and acts as its text host, so calls go both ways.
 * Messages, drawing and changes of place or property bits go in to the text services; their
 * questions come back through the Tx methods, which answer from stored fields, call the system or
 * pass the event to the callbacks. A stored field is therefore set before the services are told
 * that it changed. Timers take a detour through a map that the hosts share, from the system's id
 * to the host and its own id.
 */
#include "edit/text_services_host.h"

#include <imm.h>
#include <ole2.h>

#include <algorithm>
#include <cstring>

#include "atl/guid.h"
#include "edit/clipboard_data.h"

namespace hv {
namespace {

constexpr GUID kTextServicesId = ATL::ParseGuid("8D33F740-CF58-11CE-A89D-00AA006CADC5");
constexpr GUID kTextHostId = ATL::ParseGuid("C5BDD8D0-D26E-11CE-A89E-00AA006CADC5");

// The system's timers call back with their own ids, which lead back to the host.
std::map<UINT_PTR, std::pair<TextServicesHost*, UINT>>& Timers() {
  // Holds bare pointers, so a host must take its entries out before it goes, as the destructor
  // does.
  static std::map<UINT_PTR, std::pair<TextServicesHost*, UINT>> timers;
  return timers;
}

// Loaded once, and kept for the life of the process: what the text services hand out lives on
// after the edit that made it, as the data of a copy does on the clipboard until the program ends.
HMODULE TextServicesLibrary() {
  static const HMODULE library = LoadLibraryW(L"msftedit.dll");
  return library;
}

}  // namespace

std::unique_ptr<TextServicesHost> TextServicesHost::Create(HWND window, RECT client,
                                                           DWORD property_bits,
                                                           Callbacks callbacks) {
  // Complete before the services are made, since they ask it for formats, client area and property
  // bits while they start.
  std::unique_ptr<TextServicesHost> host(
      new TextServicesHost(window, client, property_bits, std::move(callbacks)));
  const auto create =
      basalt::FindExport<decltype(CreateTextServices)>(TextServicesLibrary(), "CreateTextServices");
  // A failure destroys the host on return, perhaps before services_ was set, which is why the
  // destructor tests it.
  if (!create || FAILED(create(nullptr, host.get(), host->unknown_.Receive())) ||
      FAILED(host->unknown_->QueryInterface(kTextServicesId, host->services_.ReceiveVoid())))
    return nullptr;
  host->services_->OnTxInPlaceActivate(&client);
  return host;
}

TextServicesHost::TextServicesHost(HWND window, RECT client, DWORD property_bits,
                                   Callbacks callbacks)
    : window_(window),
      client_(client),
      property_bits_(property_bits),
      callbacks_(std::move(callbacks)) {
  char_format_.cbSize = sizeof char_format_;
  char_format_.dwMask = CFM_FACE | CFM_SIZE | CFM_COLOR | CFM_CHARSET | CFM_BOLD | CFM_ITALIC |
                        CFM_UNDERLINE | CFM_STRIKEOUT | CFM_PROTECTED | CFM_OFFSET;
  // In twips, twentieths of a point: 210 is 10.5 points.
  char_format_.yHeight = 210;
  char_format_.bCharSet = DEFAULT_CHARSET;
  wcscpy(char_format_.szFaceName, L"Segoe UI");
  para_format_.cbSize = sizeof para_format_;
  para_format_.dwMask = PFM_ALIGNMENT | PFM_TABSTOPS;
  para_format_.wAlignment = PFA_LEFT;
}

TextServicesHost::~TextServicesHost() {
  // Does not go through TxKillTimer, which would erase from timers_ while this loop walks it.
  for (const auto& [id, system_id] : timers_) {
    KillTimer(nullptr, system_id);
    Timers().erase(system_id);
  }
  if (services_) {
    Send(EM_SETOLECALLBACK, 0, 0);
    services_->OnTxInPlaceDeactivate();
  }
  // The text services call the host while they go.
  services_.Reset();
  // Both are released in the body rather than left to the members' destruction, so that callbacks_
  // and the fields behind the Tx methods still exist for those calls.
  unknown_.Reset();
}

// Drops the HRESULT, and answers 0 where the services set no result. Paste has a failure to report
// and so calls TxSendMessage itself.
LRESULT TextServicesHost::Send(UINT message, WPARAM wparam, LPARAM lparam) {
  LRESULT result = 0;
  services_->TxSendMessage(message, wparam, lparam, &result);
  return result;
}

void TextServicesHost::SetClient(RECT client) {
  client_ = client;
  services_->OnTxPropertyBitsChange(TXTBIT_CLIENTRECTCHANGE, TXTBIT_CLIENTRECTCHANGE);
}

void TextServicesHost::SetPropertyBits(DWORD mask, DWORD bits) {
  // Only the bits in `mask` change: 0110 with mask 0011 and bits 0001 gives 0101.
  property_bits_ = (property_bits_ & ~mask) | (bits & mask);
  services_->OnTxPropertyBitsChange(mask, bits);
}

void TextServicesHost::Draw(HDC dc, const RECT& update) {
  const RECTL bounds = {client_.left, client_.top, client_.right, client_.bottom};
  RECT clip = update;
  services_->TxDraw(DVASPECT_CONTENT, 0, nullptr, nullptr, dc, nullptr, &bounds, nullptr, &clip,
                    nullptr, 0, TXTVIEW_ACTIVE);
}

void TextServicesHost::SetOleCallback(IRichEditOleCallback* callback) {
  callback_ = callback;
  Send(EM_SETOLECALLBACK, 0, reinterpret_cast<LPARAM>(callback));
}

HRESULT TextServicesHost::Paste() {
  // The system's data object reads a clipboard that another program holds as empty, so a busy
  // one is found out first.
  if (!OpenClipboard(window_)) return CLIPBRD_E_CANT_OPEN;
  // Opening was only a test; the paste has to open the clipboard for itself.
  CloseClipboard();
  const ATL::CComPtr<IDataObject> data = callback_ ? ClipboardData::Open() : nullptr;
  if (data) {
    CLIPFORMAT format = 0;
    // Any answer but S_OK ends the paste without WM_PASTE, and the caller still sees S_OK. Without
    // a callback or data the question is skipped.
    if (callback_->QueryAcceptData(data, &format, RECO_PASTE, TRUE, nullptr) != S_OK) return S_OK;
  }
  LRESULT result = 0;
  const HRESULT sent = services_->TxSendMessage(WM_PASTE, 0, 0, &result);
  return FAILED(sent) ? sent : S_OK;
}

HRESULT TextServicesHost::QueryInterface(REFIID iid, void** out) {
  if (!out) return E_POINTER;
  if (iid == IID_IUnknown || iid == kTextHostId) {
    *out = static_cast<ITextHost*>(this);
    return S_OK;
  }
  *out = nullptr;
  return E_NOINTERFACE;
}

// The text services measure through this DC, which they ask for on every change: the window's own
// is a call to the system each time, and one of the screen's kind measures the same.
HDC TextServicesHost::TxGetDC() {
  if (!measuring_dc_) measuring_dc_.Reset(CreateCompatibleDC(nullptr));
  return measuring_dc_ ? measuring_dc_.Get() : GetDC(window_);
}

INT TextServicesHost::TxReleaseDC(HDC dc) {
  // The measuring DC is kept for the next request. Comparing handles tells it from a window DC,
  // handed out when it could not be made, which has to be given back.
  return dc == measuring_dc_.Get() ? 1 : ReleaseDC(window_, dc);
}

void TextServicesHost::TxInvalidateRect(LPCRECT area, WINBOOL) {
  if (callbacks_.invalidate) callbacks_.invalidate(area);
}

WINBOOL TextServicesHost::TxCreateCaret(HBITMAP bitmap, INT width, INT height) {
  // Without the callback the window gets the system's caret; with it, caret_ only records size,
  // place and visibility. Size and place arrive in separate calls, so this one keeps the corner
  // and TxSetCaretPos keeps the size.
  if (!callbacks_.caret_changed) return CreateCaret(window_, bitmap, width, height);
  caret_.rect.right = caret_.rect.left + std::max(width, 1);
  caret_.rect.bottom = caret_.rect.top + height;
  callbacks_.caret_changed();
  return TRUE;
}

WINBOOL TextServicesHost::TxShowCaret(WINBOOL show) {
  if (!callbacks_.caret_changed) return show ? ShowCaret(window_) : HideCaret(window_);
  caret_.shown = show;
  callbacks_.caret_changed();
  return TRUE;
}

WINBOOL TextServicesHost::TxSetCaretPos(INT x, INT y) {
  if (!callbacks_.caret_changed) return SetCaretPos(x, y);
  // {10, 5, 11, 25} moved to 30, 40 becomes {30, 40, 31, 60}.
  caret_.rect = {x, y, x + (caret_.rect.right - caret_.rect.left),
                 y + (caret_.rect.bottom - caret_.rect.top)};
  callbacks_.caret_changed();
  return TRUE;
}

WINBOOL TextServicesHost::TxSetTimer(UINT id, UINT timeout) {
  // An earlier timer under this id would otherwise run on after its system id was overwritten in
  // timers_.
  TxKillTimer(id);
  // Without a window the system ignores the id passed in and makes up its own, hence the two maps.
  const UINT_PTR system_id = SetTimer(nullptr, 0, timeout, &TextServicesHost::OnTimer);
  if (!system_id) return FALSE;
  timers_[id] = system_id;
  Timers()[system_id] = {this, id};
  return TRUE;
}

void TextServicesHost::TxKillTimer(UINT id) {
  const auto timer = timers_.find(id);
  if (timer == timers_.end()) return;
  KillTimer(nullptr, timer->second);
  Timers().erase(timer->second);
  timers_.erase(timer);
}

void CALLBACK TextServicesHost::OnTimer(HWND, UINT, UINT_PTR timer, DWORD) {
  const auto found = Timers().find(timer);
  // A tick that was already queued when its timer was killed can still arrive; its entry is gone
  // by then, and perhaps its host.
  if (found == Timers().end()) return;
  // Copied out of the map, since the services may kill or restart the timer while they handle the
  // message, which erases the entry.
  const auto [host, id] = found->second;
  host->Send(WM_TIMER, id);
}

void TextServicesHost::TxSetCapture(WINBOOL capture) {
  // Capture that another window holds is left alone.
  if (capture)
    SetCapture(window_);
  else if (GetCapture() == window_)
    ReleaseCapture();
}

HRESULT TextServicesHost::TxActivate(LONG* old_state) {
  if (old_state) *old_state = 0;
  return S_OK;
}

HRESULT TextServicesHost::TxGetClientRect(LPRECT client) {
  *client = client_;
  return S_OK;
}

HRESULT TextServicesHost::TxGetViewInset(LPRECT inset) {
  *inset = {};
  return S_OK;
}

// Gives out the address of a member, which is good only while the host lives; TxGetParaFormat does
// the same.
HRESULT TextServicesHost::TxGetCharFormat(const CHARFORMATW** format) {
  *format = &char_format_;
  return S_OK;
}

HRESULT TextServicesHost::TxGetParaFormat(const PARAFORMAT** format) {
  *format = &para_format_;
  return S_OK;
}

HRESULT TextServicesHost::TxGetBackStyle(TXTBACKSTYLE* style) {
  *style = TXTBACK_TRANSPARENT;  // HV paints the background.
  return S_OK;
}

HRESULT TextServicesHost::TxGetMaxLength(DWORD* length) {
  *length = INFINITE;
  return S_OK;
}

HRESULT TextServicesHost::TxGetScrollBars(DWORD* bars) {
  *bars = ES_AUTOVSCROLL;  // HV draws its own scroll bar.
  return S_OK;
}

// S_FALSE says that the text is no password, so the character is not put to use.
HRESULT TextServicesHost::TxGetPasswordChar(TCHAR* character) {
  *character = L'*';
  return S_FALSE;
}

HRESULT TextServicesHost::TxGetAcceleratorPos(LONG* position) {
  *position = -1;
  return S_OK;
}

HRESULT TextServicesHost::TxGetPropertyBits(DWORD mask, DWORD* bits) {
  *bits = property_bits_ & mask;
  return S_OK;
}

HRESULT TextServicesHost::TxNotify(DWORD code, void* data) {
  // The services get S_OK whatever the callback does, so it cannot veto what they announce.
  if (callbacks_.notify) callbacks_.notify(code, data);
  return S_OK;
}

HRESULT TextServicesHost::TxGetSelectionBarWidth(LONG* width) {
  *width = 0;
  return S_OK;
}

}  // namespace hv
