// Numbered timers and deferred calls that end with their owner and arrive at one of its members:
//
//   CZRTimerCallbackPtr<Toast> timer_{this, &Toast::OnTimer};  // void OnTimer(ZRTimerId id)
//   timer_.SetTimeout(kShowMs, kHideTimer);
//
//   CZRAsyncCallbackPtr<Toast> deferred_{this, &Toast::OnAsyncCall};
//   deferred_.Post(kCloseCall);
//
// A member without parameters will do where there is only one id. A shared or counted owner is
// kept alive for the length of each call, so it may dispose of itself there.
#pragma once

#include <functional>
#include <utility>

#include "atl/ref_counted.h"
#include "basalt/timer.h"
#include "uikit/element/callback_owner.h"

namespace util::internal {

// Calls a handler that takes an id, or nothing, while holding its owner.
template <typename Owner, typename Handler>
std::function<void(ZRTimerId)> BindIdHandler(Owner* owner, Handler handler) {
  return [holder = uikit::CallbackOwner(owner),
          bound = uikit::BindHandler<ZRTimerId>(owner, std::move(handler))](ZRTimerId id) {
    holder.Run([&] { bound(id); });
  };
}

}  // namespace util::internal

template <typename Owner>
class CZRTimerCallback final : public ATL::RefCounted<IZRTimerCallback> {
 public:
  template <typename Method>
  CZRTimerCallback(Owner* owner, Method method)
      : handler_(util::internal::BindIdHandler(owner, method)) {}

  void OnTimer(ZRTimerId id) override { handler_(id); }

 private:
  std::function<void(ZRTimerId)> handler_;
};

template <typename Owner>
class CZRTimerCallbackPtr {
 public:
  template <typename Method>
  CZRTimerCallbackPtr(Owner* owner, Method method)
      : callback_(ATL::MakeRef<CZRTimerCallback<Owner>>(owner, method)) {}
  CZRTimerCallbackPtr(const CZRTimerCallbackPtr&) = delete;
  CZRTimerCallbackPtr& operator=(const CZRTimerCallbackPtr&) = delete;
  ~CZRTimerCallbackPtr() { EraseAll(); }

  // Setting an id that is running restarts it.
  void SetTimeout(int delay_ms, ZRTimerId id = 0) { ZRTimer::SetTimeout(delay_ms, callback_, id); }
  void SetInterval(int interval_ms, ZRTimerId id = 0) {
    ZRTimer::SetInterval(interval_ms, callback_, id);
  }

  // Zero stands for all ids, so timers that are erased singly count from 1.
  void Erase(ZRTimerId id) { ZRTimer::EraseTimerCallback(callback_, id); }
  void EraseAll() { Erase(ZRTimer::kAllIds); }

 private:
  ATL::CComPtr<IZRTimerCallback> callback_;
};

template <typename Owner>
class CZRAsyncCallback final : public ATL::RefCounted<IZRAsyncCallback> {
 public:
  template <typename Method>
  CZRAsyncCallback(Owner* owner, Method method)
      : handler_(util::internal::BindIdHandler(owner, method)) {}

  void OnAsyncCall(ZRTimerId id) override { handler_(id); }

 private:
  std::function<void(ZRTimerId)> handler_;
};

template <typename Owner>
class CZRAsyncCallbackPtr {
 public:
  template <typename Method>
  CZRAsyncCallbackPtr(Owner* owner, Method method)
      : callback_(ATL::MakeRef<CZRAsyncCallback<Owner>>(owner, method)) {}
  CZRAsyncCallbackPtr(const CZRAsyncCallbackPtr&) = delete;
  CZRAsyncCallbackPtr& operator=(const CZRAsyncCallbackPtr&) = delete;
  ~CZRAsyncCallbackPtr() { EraseAll(); }

  // Calls the member on a later turn of the loop; once, however often the id is posted till then.
  void Post(ZRTimerId id = 0) { ZRTimer::SetAsyncCallback(callback_, id); }

  // Zero stands for all ids.
  void Erase(ZRTimerId id) { ZRTimer::EraseAsyncCallback(callback_, id); }
  void EraseAll() { Erase(ZRTimer::kAllIds); }

 private:
  ATL::CComPtr<IZRAsyncCallback> callback_;
};
