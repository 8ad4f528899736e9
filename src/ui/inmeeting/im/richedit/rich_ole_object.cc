#include "ui/inmeeting/im/richedit/rich_ole_object.h"

#include "basalt/data.h"
#include "basalt/handles.h"
#include "hv/dpi.h"
#include "hv/frame.h"

namespace chat_richedit {

namespace {

constexpr int kHimetricPerInch = 2540;
constexpr int kLogicalDpi = 96;

}  // namespace

ULONG NextObjectId() {
  static LONG last = 0;
  return static_cast<ULONG>(InterlockedIncrement(&last));
}

SIZEL PixelsToHimetric(SIZE pixels) {
  // The rich edit zooms its content from logical pixels to the window's scale itself, so the
  // extent is given unscaled.
  const SIZE logical = hv::dpi::Unscale(pixels);
  return {MulDiv(logical.cx, kHimetricPerInch, kLogicalDpi),
          MulDiv(logical.cy, kHimetricPerInch, kLogicalDpi)};
}

bool GetObjectWindowContext(IOleClientSite* site, RECT* position, RECT* clip) {
  const auto in_place = ATL::QueryAs<IOleInPlaceSite>(site);
  if (!in_place) return false;
  ATL::CComPtr<IOleInPlaceFrame> frame;
  ATL::CComPtr<IOleInPlaceUIWindow> document;
  OLEINPLACEFRAMEINFO info = {.cb = sizeof info};
  if (FAILED(
          in_place->GetWindowContext(frame.Receive(), document.Receive(), position, clip, &info)))
    return false;
  HWND window = nullptr;
  return SUCCEEDED(in_place->GetWindow(&window)) && IsWindow(window);
}

bool HostSkipsObjects(IUnknown* host) {
  const auto frame = ATL::QueryAs<IHVFrame>(host);
  IZRData* data = frame ? frame->GetData() : nullptr;
  return data && data->GetBool(kSkipOleObjectKey);
}

void RepaintHostPart(IUnknown* host, const RECT& rect) {
  const auto frame = ATL::QueryAs<IHVFrame>(host);
  if (!frame) return;
  // The frame takes its own coordinates, in the caller's units.
  RECT local = hv::dpi::ToCaller(rect);
  const RECT window = frame->GetRectInWindow();
  OffsetRect(&local, -window.left, -window.top);
  frame->InvalidatePart(local);
}

}  // namespace chat_richedit
