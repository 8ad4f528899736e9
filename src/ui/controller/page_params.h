// What the router and the navigator do alike to a request.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/variant.h"
#include "hv/frame.h"

// The value of contract::param::kFromWhere for a request that does not say.
inline constexpr char kFromRouter[] = "router";

// The scheme whose controller serves `scheme`.
std::string ServingScheme(std::string_view scheme);

// Sets param::kFrame and kParentFrame to those of the view that `view_context` names. Both are null
// when that view has gone, as it has when a model closes its own page and then opens the next.
void SetFramesOfView(int64_t view_context, framework::Variant& params);

// Closing other pages first may destroy the very frames that a request's params point to. This
// keeps the pointers valid meanwhile.
class HeldFrames {
 public:
  explicit HeldFrames(const framework::Variant& params);

  // `params`, with null in place of each frame that has been destroyed.
  framework::Variant WithoutDestroyed(framework::Variant params) const;

 private:
  ATL::CComPtr<IHVFrame> frame_;
  ATL::CComPtr<IHVFrame> parent_frame_;
};
