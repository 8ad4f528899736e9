#pragma once

#include "hv/frame.h"

// A text that is as large as it needs to be. Where it has less room it ends in an ellipsis. "\n"
// and "\r" break a line. <text>.
struct IHVStatic : virtual IHVControl {
  virtual void SetText(std::wstring_view text) = 0;
  virtual std::wstring GetText() = 0;
  // Follows the text, and stays when that is cut.
  virtual void SetTailText(std::wstring_view tail) = 0;
  // The colour of the normal state.
  virtual void SetTextColor(hv::Color color) = 0;
  virtual hv::Color GetTextColor() = 0;
  // Takes the font as it is now. Null changes nothing.
  virtual void SetFont(IHVFont* font) = 0;
  // A copy: change it and hand it back.
  virtual ATL::CComPtr<IHVFont> GetFont() = 0;
  // "CENTER", "LEFTCENTER", ...
  virtual void SetTextAlign(std::wstring_view alignment) = 0;
  // Wraps at the element's width, and the height follows.
  virtual void SetMultiLine(bool multi_line) = 0;
  virtual void SetLineHeight(int height) = 0;
  // The room that the whole text needs without wrapping.
  virtual SIZE GetTextSize() = 0;
};

namespace hv {

enum class PointerState { kNormal, kHover, kPressed };

// One stretch of a text view.
struct TextRun {
  std::wstring text;
  Color color = 0;               // 0: the view's own.
  ATL::CComPtr<IHVFont> font{};  // Null: the view's own.
  std::wstring label{};          // Comes back as "strLabel" of event::kRunClick.
  std::wstring cursor{};
};

}  // namespace hv

// A text of which one stretch is a link, which raises event::kLinkClick. <link-text>.
struct IHVLinkStatic : virtual IHVStatic {
  // In UTF-16 units; the end is exclusive. What lies outside the text is ignored.
  virtual void SetLinkRange(int start, int end) = 0;
  virtual void SetLinkColor(hv::PointerState state, hv::Color color) = 0;
};

// A wrapping text made of runs. A click on any run raises event::kRunClick. <text-view>.
struct IHVTextView : virtual IHVStatic {
  virtual void ClearRuns() = 0;
  // An empty run shows nothing, but counts in "nIndex".
  virtual void AppendRun(const hv::TextRun& run) = 0;
};

ATL_INTERFACE_ID(IHVStatic, "CEE5ADED-CDE8-4977-AB89-F83DD988F4B2");
ATL_INTERFACE_ID(IHVLinkStatic, "8120B592-654D-4F3D-82EF-0BF35DAA0943");
ATL_INTERFACE_ID(IHVTextView, "84C8769A-EEBB-4304-BC37-1420E5766AE9");
