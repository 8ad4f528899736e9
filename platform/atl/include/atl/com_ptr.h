// The holder of one COM reference.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>

#include "atl/guid.h"

namespace ATL {

// Converts to and from T*, so functions take plain pointers and only owners spell the type out.
// Compares, orders and hashes as that pointer does.
template <typename T>
class CComPtr {
 public:
  CComPtr() = default;
  CComPtr(std::nullptr_t) {}
  CComPtr(T* pointer) : pointer_(pointer) {
    if (pointer_) pointer_->AddRef();
  }
  CComPtr(const CComPtr& other) : CComPtr(other.pointer_) {}
  CComPtr(CComPtr&& other) noexcept : pointer_(other.Detach()) {}

  template <typename U>
    requires std::convertible_to<U*, T*>
  CComPtr(const CComPtr<U>& other) : CComPtr(other.Get()) {}

  template <typename U>
    requires std::convertible_to<U*, T*>
  CComPtr(CComPtr<U>&& other) noexcept : pointer_(other.Detach()) {}

  ~CComPtr() {
    Reset();
    // A holder that is used after its owner has gone faults at once, at an address that tells why.
    *static_cast<T* volatile*>(&pointer_) = reinterpret_cast<T*>(kDeadAddress);
  }

  // The new reference is taken before the old one is dropped, so self-assignment is harmless.
  CComPtr& operator=(CComPtr other) noexcept {
    Attach(other.Detach());
    return *this;
  }

  T* Get() const { return pointer_; }
  operator T*() const { return pointer_; }
  T* operator->() const { return pointer_; }
  T& operator*() const { return *pointer_; }

  void Reset() { Attach(nullptr); }

  // Takes over a reference that the caller owns. The holder has its new value before the old
  // object is released, because that object's destructor may look at it.
  void Attach(T* pointer) {
    if (T* old = std::exchange(pointer_, pointer)) old->Release();
  }

  // Hands the reference to the caller.
  [[nodiscard]] T* Detach() { return std::exchange(pointer_, nullptr); }

  // Empties the holder and lends it as an out-parameter: `factory->CreateThing(thing.Receive())`.
  T** Receive() {
    Reset();
    return &pointer_;
  }

  // The same for a `void**` that goes with `__uuidof(T)`.
  void** ReceiveVoid() { return reinterpret_cast<void**>(Receive()); }

 private:
  // Beyond user space in 32-bit and 64-bit processes alike.
  static constexpr uintptr_t kDeadAddress = ~uintptr_t{0x214F};

  T* pointer_ = nullptr;
};

// The interface U of `object`; null when the object is null or does not have it.
template <typename U, typename T>
CComPtr<U> QueryAs(T* object) {
  CComPtr<U> result;
  if (object) object->QueryInterface(__uuidof(U), result.ReceiveVoid());
  return result;
}

template <typename U, typename T>
CComPtr<U> QueryAs(const CComPtr<T>& object) {
  return QueryAs<U>(object.Get());
}

// Whether the one reference that `object` has is the caller's. The count is the object's own, so
// this serves a pool of objects that it made itself, never as proof of anything across threads.
inline bool IsOnlyReference(IUnknown& object) {
  object.AddRef();
  return object.Release() == 1;
}

}  // namespace ATL

template <typename T>
struct std::hash<ATL::CComPtr<T>> : std::hash<T*> {};
