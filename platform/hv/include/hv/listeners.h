#pragma once

#include <unknwn.h>

#include <string_view>

#include "atl/guid.h"
#include "basalt/data.h"
#include "hv/export.h"
#include "hv/message.h"

struct IHVElement;
struct IHVFrame;

// Elements hold their listeners by reference. Adding one twice registers it once. A listener may
// add or remove listeners, destroy the element or run a modal loop while it is being called. Its
// result never stops a dispatch.

struct IHVEventListener : IUnknown {
  // `data` is never null.
  virtual HRESULT OnHVEvent(int id, IHVFrame* sender, IZRData* data) = 0;
  virtual HRESULT OnHVNameEvent(std::string_view name, IHVFrame* sender, IZRData* data) = 0;
};

struct IHVMessageListener : IUnknown {
  // On the way down from the window. Painting is not offered here.
  virtual HRESULT PreMessage(hv::Message& message) = 0;
  // On the way up from the sender.
  virtual HRESULT OnMessage(hv::Message& message) = 0;
};

struct IHVElementDestroyListener : IUnknown {
  virtual HRESULT OnHVElementDestroy(IHVElement* element) = 0;
};

// Every element answers the four interfaces below.

struct IHVEventSupporter : IUnknown {
  virtual void AddListener(int id, IHVEventListener* listener) = 0;
  virtual void AddRangeListener(int first, int last, IHVEventListener* listener) = 0;
  virtual void AddAllEventsListener(IHVEventListener* listener) = 0;
  virtual void AddNameListener(std::string_view name, IHVEventListener* listener) = 0;
  virtual void RemoveListener(IHVEventListener* listener) = 0;
  virtual void RemoveListenerForId(int id, IHVEventListener* listener) = 0;
  virtual void RemoveAllListeners() = 0;
  virtual void FireEvent(int id, IZRData* data) = 0;
  virtual void FireNameEvent(std::string_view name, IZRData* data) = 0;
};

struct IHVMessageSupporter : IUnknown {
  virtual void AddListener(IHVMessageListener* listener) = 0;
  virtual void RemoveListener(IHVMessageListener* listener) = 0;
};

struct IHVMessageHandler : IUnknown {
  // The element's own handling of its messages and of those that bubble up from its children.
  virtual void HandleMessage(hv::Message& message) = 0;
};

struct IHVCalcSizeSupporter : IUnknown {
  // The natural size within the limits, in the caller's units. 0 or less is no limit.
  virtual SIZE CalcSize(int max_width, int max_height) = 0;
};

ATL_INTERFACE_ID(IHVEventListener, "78B5F698-78D3-46F0-8834-E70176D03440");
ATL_INTERFACE_ID(IHVMessageListener, "3C1F6E52-8A47-4D0B-9B63-5E2D7C90A1F4");
ATL_INTERFACE_ID(IHVElementDestroyListener, "B7A4D213-60C9-4F8E-A5D1-0F93E6C4287B");
ATL_INTERFACE_ID(IHVEventSupporter, "6CCBBC7B-5C0A-49AA-B199-6733FDCD7DD4");
ATL_INTERFACE_ID(IHVMessageSupporter, "85675A56-F6F5-4D26-8334-888FF31DDE43");
ATL_INTERFACE_ID(IHVMessageHandler, "24A92AD1-D975-4DA9-91B8-9E9DA9EA9C3B");
ATL_INTERFACE_ID(IHVCalcSizeSupporter, "6AD9DE48-EFF6-4432-B542-339A62B03E5E");

namespace Util::HV {

// Sends `message` along its whole route with `frame` as its sender.
HV_EXPORT void DispatchFrameMsg(IHVFrame* frame, hv::Message& message);

}  // namespace Util::HV
