// The holder of an element that its holder ends, such as a pop-up window, a menu or a row made
// apart from a skin.
#pragma once

#include <utility>

#include "hv/factory.h"

struct IHVMenu;

namespace hv {

// Owns one element and ends it with FinalDestroy when it is reset, replaced or destroyed. It moves
// but is not copied, so each element has one owner. An empty holder ends nothing, and calls through
// it go to a dull element, as through a Ref. Ending an element that HV already destroyed does
// nothing more. Make one with an element (Owned(element), Reset(element)): `menu_ = nullptr` and
// other assignments do not compile, as they would end the element without saying so.
template <typename Interface>
class Owned {
 public:
  Owned() = default;
  explicit Owned(ATL::CComPtr<Interface> element) : element_(std::move(element)) {}
  Owned(Owned&& other) noexcept : element_(other.Release()) {}
  Owned& operator=(Owned&& other) noexcept {
    Reset(other.Release());
    return *this;
  }
  Owned(const Owned&) = delete;
  Owned& operator=(const Owned&) = delete;
  ~Owned() { Reset(); }

  // Ends the element held, if any, and holds `element` instead.
  void Reset(ATL::CComPtr<Interface> element = nullptr) {
    const Ref<Interface> old = std::exchange(element_, std::move(element));
    if (old && old.Get() != element_.Get()) old.Get()->FinalDestroy();
  }

  // Hands the element to the caller, who then ends it.
  [[nodiscard]] Ref<Interface> Release() { return std::exchange(element_, nullptr); }

  // Lets go of the element without ending it: another holds it, or it ends by itself, as a window
  // that closes does.
  void Forget() { element_ = nullptr; }

  Interface* Get() const { return element_.Get(); }
  operator Interface*() const { return element_.Get(); }  // NOLINT(google-explicit-constructor)
  explicit operator bool() const { return element_.Get() != nullptr; }
  ATL::CComPtr<Interface> operator->() const { return element_.operator->(); }
  const Ref<Interface>& ref() const { return element_; }

 private:
  Ref<Interface> element_;
};

// Menus are HV's elements too: a menu made for one pop-up, ended when it is replaced or its owner
// goes.
using OwnedMenu = Owned<IHVMenu>;

}  // namespace hv
