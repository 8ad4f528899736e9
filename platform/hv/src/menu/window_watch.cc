/*
 * Turns the messages that tell of a window's move, hiding or deactivation into one callback,
 * through a listener that lives as long as the watch.
 */
#include "menu/window_watch.h"

#include <utility>

#include "atl/ref_counted.h"

namespace hv {
namespace {

class Listener : public ATL::RefCounted<IHVMessageListener> {
 public:
  Listener(Element* window, std::function<void()> on_disturbed)
      : window_(window), on_disturbed_(std::move(on_disturbed)) {}

  HRESULT PreMessage(Message& message) override {
    // Messages sent by other elements are passed over, so a child that is hidden does not count as
    // the window being hidden.
    if (Element::From(message.sender) != window_) return S_OK;
    if (message.id == MessageId::kWindowDeactivated ||
        message.id == MessageId::kWindowMovedOrSized ||
        (message.id == MessageId::kHiddenChanged && !message.shown)) {
      on_disturbed_();
    }
    return S_OK;
  }

  HRESULT OnMessage(Message& /*message*/) override { return S_OK; }

 private:
  Element* window_;
  std::function<void()> on_disturbed_;
};

}  // namespace

WindowWatch::WindowWatch(Element* window, std::function<void()> on_disturbed)
    : window_(window), listener_(ATL::MakeRef<Listener>(window, std::move(on_disturbed))) {
  window_->AddListener(listener_.Get());
}

}  // namespace hv
