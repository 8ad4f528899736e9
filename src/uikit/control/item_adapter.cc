/*
 * Presents an owner's functions as the adapter interface that a list calls. The list may hold the
 * reference-counted sink longer than the ItemAdapter lives, so the destructor disconnects it, and
 * later questions get their default answers.
 */
#include "uikit/control/item_adapter.h"

#include "uikit/element/callback_sink.h"
#include "uikit/element/element_helpers.h"

namespace uikit {

// A recycled frame is taken whatever skin it was loaded from, so items with different skins need
// different item types.
hv::Ref<IHVFrame> ItemRequest::ReuseOrLoad(std::wstring_view skin) const {
  return recycled ? hv::Ref<IHVFrame>(recycled) : CreateHVFrameByXtml(skin, parent);
}

class ItemAdapter::Sink : public CallbackSink<IOVListViewAdpater, Functions> {
 public:
  using CallbackSink::CallbackSink;

  int GetItemCount() override {
    int count = 0;
    Call([&](const Functions& functions) { count = functions.get_item_count(); });
    return count;
  }

  bool IsTrueItem(int index) override { return Ask(&Functions::is_true_item, index, index, true); }

  int GetItemType(int index) override { return Ask(&Functions::get_item_type, index, index, 0); }

  ATL::CComPtr<IHVFrame> GetItemFrame(const ItemRequest& request) override {
    return Ask(&Functions::get_item_frame, request.index, request, ATL::CComPtr<IHVFrame>());
  }

 private:
  template <typename Function, typename Argument, typename Answer>
  Answer Ask(Function Functions::* question, int index, const Argument& argument, Answer answer) {
    Call([&](const Functions& functions) {
      const Function& function = functions.*question;
      // The count is asked afresh for each question, so an index from before the data shrank does
      // not reach the owner, and an optional function that was not given leaves the default.
      if (function && index >= 0 && index < functions.get_item_count()) answer = function(argument);
    });
    return answer;
  }
};

ItemAdapter::ItemAdapter(CallbackOwner owner, Functions functions)
    : sink_(ATL::MakeRef<Sink>(owner, std::move(functions))) {}

ItemAdapter::~ItemAdapter() { sink_->Disconnect(); }

ItemAdapter::operator IOVListViewAdpater*() const { return sink_; }

}  // namespace uikit
