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

  // Element. Its links take the keyboard as a row of links does on Windows: Tab stops at each in
  // turn, and Enter or Space follows the one that has the focus, which wears the focus-ring.
  bool AcceptsClick() const override;
  void PerformClick(POINT screen_point) override;
  std::wstring CursorAt(POINT local_point) override;
  bool IsFocusable() const override;
  bool ApplyAttribute(const Attribute& attribute) override;
  void HandleMessage(Message& message) override;

 protected:
  void PaintOverlay(xvisor::Canvas& canvas) override;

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
  std::vector<size_t> Links() const;
  // Moves the keyboard to the next link in `direction`; false at the end.
  bool StepLink(int direction);

  std::vector<Run> runs_;
  size_t focused_link_ = 0;  // The run, while one of the links has the keyboard.
  ATL::CComPtr<IHVDrawing> link_focus_ring_;
};

}  // namespace hv
