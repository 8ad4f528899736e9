#pragma once

#include <windows.h>

#include <richedit.h>
#include <richole.h>

#include <string_view>

#include "atl/com_ptr.h"
#include "hv/frame.h"

struct ITextServices;

// The system's rich-edit text services in an element. <system-rich-edit>. It draws into HV's
// canvas, so it composes with layered windows and pop-ups, and takes the pointer, the keys, the
// input method and the wheel as a windowed rich edit would. It raises kRichEditNotify for the
// EN_ notifications, with "dwNotify" (the code) and "dwParam" (the address of its structure).
// It raises kRichEditScrolled and kRichEditResized when what it shows moves. Positions are the
// text services' character positions; its background is opaque, and its text follows the scale.
struct IHVSystemRichEdit : virtual IHVControl {
  // A message for the text services, EM_ and WM_ alike; what they answer.
  virtual LRESULT Send(UINT message, WPARAM wparam = 0, LPARAM lparam = 0) = 0;
  virtual ITextServices* GetTextServices() = 0;
  // Also asked before a paste, which the system's text services do not all do.
  virtual void SetOleCallback(IRichEditOleCallback* callback) = 0;
  // Pastes the clipboard through the OLE callback; the result of WM_PASTE.
  virtual HRESULT Paste() = 0;
  virtual void SetReadOnly(bool read_only) = 0;
  virtual bool IsReadOnly() = 0;
  // A client site for an object to be inserted, which tells the object where it lies in the
  // window's client area (IOleInPlaceSite::GetWindowContext). Null without the text services.
  virtual ATL::CComPtr<IOleClientSite> MakeObjectSite() = 0;
  // Shown in the text's font while the text is empty and can be typed; "placeholder" and
  // "placeholder-color" in skins.
  virtual void SetPlaceholder(std::wstring_view text) = 0;
};

ATL_INTERFACE_ID(IHVSystemRichEdit, "0F6B7E52-3C1D-4A8E-9B47-6E2D5C8A1F93");

namespace hv::event {
// "dwNotify", "dwParam".
inline constexpr int kRichEditNotify = 672;
inline constexpr int kRichEditScrolled = 673;
inline constexpr int kRichEditResized = 675;
}  // namespace hv::event
