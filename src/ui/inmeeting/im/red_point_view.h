#pragma once

#include <string>

#include "uikit/element/element_helpers.h"

// A red badge with a short text: a circle for one character, a rounded bar for more.
class RedPointView {
 public:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* parent);

  void UpdateContent(const std::wstring& text);
  std::wstring GetText() const { return label_->GetText(); }
  void SetVisible(bool visible) { root_->SetHidden(!visible); }
  bool IsVisible() const { return root_ && !root_->IsHidden(); }

 private:
  hv::Ref<IHVFrame> root_;
  hv::Ref<IHVFrame> circle_;
  hv::Ref<IHVFrame> bar_;
  hv::Ref<IHVStatic> label_;
};
