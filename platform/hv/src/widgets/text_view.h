#pragma once

#include <vector>

#include "widgets/static.h"

namespace hv {

class TextView : public Kind<IHVTextView, Static> {
 public:
  // IHVStatic. The text replaces all runs.
  void SetText(std::wstring_view text) override;

  // IHVTextView
  void ClearRuns() override { SetText({}); }
  void AppendRun(const TextRun& run) override;

  // Element
  bool AcceptsClick() const override;
  void PerformClick(POINT screen_point) override;
  std::wstring CursorAt(POINT local_point) override;

 private:
  struct Run {
    xvisor::TextRange range;
    Color color;
    std::optional<xvisor::FontSpec> font;
    std::wstring label;
    std::wstring cursor;
  };

  void ApplyRuns();
  std::optional<size_t> RunAt(POINT local_point);
  void FireRunClick(size_t index, POINT screen_point);

  std::vector<Run> runs_;
};

}  // namespace hv
