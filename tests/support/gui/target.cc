/*
 * Turns a step's description of an element into the element itself. Find searches the shown
 * windows in order, by names or by text, and returns the first match; a target that holds an
 * element skips the search and only checks that it is visible.
 */
#include "support/gui/target.h"

#include <span>

#include "basalt/strings.h"
#include "hv/inspect.h"
#include "support/gui/screen.h"

namespace test {
namespace {

// The root itself can match. For LeaveDialog/ok, each LeaveDialog is searched for ok in turn, so
// one without it does not end the search. `names` must not be empty.
ATL::CComPtr<IHVFrame> FindByNames(IHVFrame* root, std::span<const std::wstring_view> names) {
  for (const auto& frame : ShownSubtree(root)) {
    if (frame->GetName() != names.front()) continue;
    if (names.size() == 1) return frame;
    if (auto found = FindByNames(frame, names.subspan(1))) return found;
  }
  return nullptr;
}

ATL::CComPtr<IHVFrame> FindByText(IHVFrame* root, std::wstring_view text) {
  for (const auto& frame : ShownSubtree(root)) {
    if (hv::inspect::GetText(frame) == text) return frame;
  }
  return nullptr;
}

}  // namespace

Target::Target(const char* path, Where where) : path_(basalt::ToWide(path)), where_(where) {}

ATL::CComPtr<IHVFrame> Target::Find() const {
  if (path_.empty() && text_.empty()) return frame_ && frame_->IsVisible() ? frame_ : nullptr;

  for (const auto& window : ShownWindows()) {
    auto found =
        text_.empty() ? FindByNames(window, basalt::Split(path_, L'/')) : FindByText(window, text_);
    if (found) return found;
  }
  return nullptr;
}

std::string Target::Describe() const {
  if (!text_.empty()) return "the text \"" + basalt::ToUtf8(text_) + '"';
  if (!path_.empty()) return basalt::ToUtf8(path_);
  return frame_ ? test::Describe(frame_) : "a null element";
}

Target Text(std::wstring_view text, Target::Where where) {
  Target target(L"", where);
  target.text_ = text;
  return target;
}

}  // namespace test
