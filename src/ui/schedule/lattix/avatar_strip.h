#pragma once

#include <string_view>

#include "framework/variant.h"
#include "hv/frame.h"
#include "uikit/control/item_adapter.h"
#include "uikit/control/ov_list_view.h"

// A row of the avatars of people picked in Lattix, on the schedule form and on a meeting's card:
// the first `most` of a list, each entry handed to its avatar as it is. Its owner shows what
// stands for the rest.
class AvatarStrip {
 public:
  explicit AvatarStrip(int most) : most_(most) {}
  AvatarStrip(const AvatarStrip&) = delete;
  AvatarStrip& operator=(const AvatarStrip&) = delete;

  // Makes the list in `frame`, once; the people set before show then.
  void Create(IHVFrame* frame, const hv::Insets& margin, std::wstring_view name = {});
  bool created() const { return list_ != nullptr; }
  // An array; anything else shows nobody.
  void SetPeople(framework::Variant people);
  const framework::Variant& people() const { return people_; }
  int shown_count() const { return GetItemCount(); }

 private:
  int GetItemCount() const;
  ATL::CComPtr<IHVFrame> GetItemFrame(const uikit::ItemRequest& request);

  const int most_;
  framework::Variant people_;
  hv::Ref<IOVListView> list_;
  COVListViewAdpaterPtr<AvatarStrip> adapter_{this, &AvatarStrip::GetItemCount,
                                              &AvatarStrip::GetItemFrame};
};
