// How an owner feeds a list view or a table view:
//
//   COVListViewAdpaterPtr<History> adapter_{this, &History::GetItemCount, &History::GetItemFrame};
//
//   ATL::CComPtr<IHVFrame> History::GetItemFrame(const uikit::ItemRequest& request) {
//     const auto row = request.ReuseOrCreate<CMeetingHistoryItem>();
//     if (row) row->SetMeeting(meetings_[request.index]);
//     return row;
//   }
//
//   list_->SetAdapter(adapter_);
//   list_->OnDataSetChanged(/*reset=*/true);
#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include "uikit/element/callback_owner.h"
#include "uikit/element/custom_control.h"

namespace uikit {

// The adapter fills a frame for the item and answers it. It neither places nor shows it.
struct ItemRequest {
  // The recycled frame if it is a Row, else a new one made from `args`. Null when that fails.
  template <typename Row, typename... Args>
  ATL::CComPtr<Row> ReuseOrCreate(Args&&... args) const {
    if (Row* const row = dynamic_cast<Row*>(recycled)) return row;
    return parent ? CreateElement<Row>(parent, std::forward<Args>(args)...) : nullptr;
  }

  // The same for an item that is only a skin.
  hv::Ref<IHVFrame> ReuseOrLoad(std::wstring_view skin) const;

  int index = 0;
  // A list only wants the row's length, so what cannot change that need not be filled.
  bool measuring = false;
  // A frame that has shown an item of the same type, or null.
  IHVFrame* recycled = nullptr;
  // For a new frame. Null when `recycled` shows this very item and is to be refilled.
  IHVFrame* parent = nullptr;
};

}  // namespace uikit

struct IOVListViewAdpater : IUnknown {
  virtual int GetItemCount() = 0;
  // False for headers and separators, which can be neither hovered nor selected.
  virtual bool IsTrueItem(int index) = 0;
  // Frames are reused only within one type.
  virtual int GetItemType(int index) = 0;
  // An item without a frame takes no room in a list, and leaves its cell of a table empty.
  virtual ATL::CComPtr<IHVFrame> GetItemFrame(const uikit::ItemRequest& request) = 0;
};
ATL_INTERFACE_ID(IOVListViewAdpater, "6F2B8D14-5C93-4E7A-B0D8-3A41C7E9F265");

using IOVTableViewAdpater = IOVListViewAdpater;

namespace uikit {

// An adapter made of functions. Once this object has gone, it has no items. It asks only about
// indexes below the present count, even when the control has not yet been told of a change.
class ItemAdapter {
 public:
  struct Functions {
    std::function<int()> get_item_count;
    std::function<ATL::CComPtr<IHVFrame>(const ItemRequest&)> get_item_frame;
    std::function<bool(int index)> is_true_item;  // Optional.
    std::function<int(int index)> get_item_type;  // Optional.
  };

  ItemAdapter(CallbackOwner owner, Functions functions);
  ItemAdapter(const ItemAdapter&) = delete;
  ItemAdapter& operator=(const ItemAdapter&) = delete;
  ~ItemAdapter();

  operator IOVListViewAdpater*() const;

 private:
  class Sink;

  ATL::CComPtr<Sink> sink_;
};

}  // namespace uikit

// Takes member functions of T, or callables, for the operations of IOVListViewAdpater.
template <typename T>
class COVListViewAdpaterPtr : public uikit::ItemAdapter {
 public:
  template <typename Count, typename Frame, typename IsTrue = std::nullptr_t,
            typename Type = std::nullptr_t>
  COVListViewAdpaterPtr(T* owner, Count get_item_count, Frame get_item_frame,
                        IsTrue is_true_item = nullptr, Type get_item_type = nullptr)
      : ItemAdapter(owner, {uikit::BindToOwner(owner, std::move(get_item_count)),
                            uikit::BindToOwner(owner, std::move(get_item_frame)),
                            uikit::BindToOwner(owner, std::move(is_true_item)),
                            uikit::BindToOwner(owner, std::move(get_item_type))}) {}
};

template <typename T>
using COVTableViewAdpaterPtr = COVListViewAdpaterPtr<T>;
