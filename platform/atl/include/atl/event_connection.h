#pragma once

#include <functional>
#include <utility>

#include "atl/automation.h"
#include "atl/dispatch.h"
#include "atl/ref_counted.h"

namespace ATL {

// Hears the events of one of an object's dispatch interfaces, until it is reset or destroyed. The
// handler may do either.
class EventConnection {
 public:
  using Handler = std::function<void(DISPID event, const DispatchArguments& arguments)>;

  EventConnection() = default;
  EventConnection(const EventConnection&) = delete;
  EventConnection& operator=(const EventConnection&) = delete;
  ~EventConnection() { Reset(); }

  HRESULT Advise(IUnknown* source, REFIID events, Handler handler) {
    Reset();
    const auto container = QueryAs<IConnectionPointContainer>(source);
    if (!container) return E_NOINTERFACE;
    const HRESULT found = container->FindConnectionPoint(events, point_.Receive());
    if (FAILED(found)) return found;
    sink_ = MakeRef<Sink>(events, std::move(handler));
    return point_->Advise(sink_, &cookie_);
  }

  void Reset() {
    if (sink_) sink_->connected = false;
    if (cookie_) point_->Unadvise(std::exchange(cookie_, 0));
    point_.Reset();
    sink_.Reset();
  }

 private:
  class Sink : public IDispatchImpl<RefCounted<IDispatch>> {
   public:
    Sink(REFIID events, Handler handler) : events_(events), handler_(std::move(handler)) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
      return RefCounted::QueryInterface(iid == events_ ? __uuidof(IDispatch) : iid, out);
    }

    HRESULT STDMETHODCALLTYPE Invoke(DISPID event, REFIID, LCID, WORD, DISPPARAMS* params, VARIANT*,
                                     EXCEPINFO*, UINT*) override {
      const CComPtr<Sink> alive(this);
      if (connected) handler_(event, DispatchArguments(params));
      return S_OK;
    }

    bool connected = true;

   private:
    const IID events_;
    const Handler handler_;
  };

  CComPtr<IConnectionPoint> point_;
  CComPtr<Sink> sink_;
  DWORD cookie_ = 0;
};

}  // namespace ATL
