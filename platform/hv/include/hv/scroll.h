#pragma once

#include "hv/frame.h"

namespace hv {
enum class Axis { kHorizontal, kVertical };
}

// A thin bar that lies over the edge of what it scrolls. While everything fits it draws nothing and
// lets the pointer through. A move raises event::kScrollBarMoved.
struct IHVScrollBar : virtual IHVControl {
  // Scrolls, as dragging the thumb does.
  virtual void SetPos(int position) = 0;
  virtual int GetPos() = 0;
  // 0 conceals the bar.
  virtual void SetThickness(int thickness) = 0;
  virtual int GetThickness() = 0;
  // Replaces the theme's thumb in all states.
  virtual void SetThumb(IHVDrawing* thumb) = 0;
  // The thumb shows only while the pointer is over what the bar scrolls.
  virtual void SetRevealOnHover(bool reveal_on_hover) = 0;
};

// Shows part of its content view, which holds its children. It scrolls vertically by default. Every
// scroll sends MessageId::kPositionChanged from the content view and then raises
// event::kScrollOffsetChanged and event::kScrolled. <scroll>.
struct IHVScrollView : virtual IHVControl {
  // At least as large as the view, and larger only along an axis that scrolls. Its position is
  // minus the scroll position.
  virtual IHVFrame* GetContentView() = 0;
  virtual IHVScrollBar* GetScrollBar(hv::Axis axis) = 0;
  virtual void EnableScroll(hv::Axis axis, bool enable) = 0;
  // Kept within what the content allows.
  virtual void SetScrollPos(POINT position) = 0;
  virtual POINT GetScrollPos() = 0;

  RECT GetViewRect() { return GetClientRect(); }
  RECT GetContentRect() { return GetContentView()->GetRect(); }
  // The wheel still scrolls.
  void HideScrollBar(hv::Axis axis) { GetScrollBar(axis)->SetHidden(true); }
  void SetScrollBarStyle(std::wstring_view style) {
    GetScrollBar(hv::Axis::kVertical)->SetStyle(style);
  }
};

ATL_INTERFACE_ID(IHVScrollBar, "782BB11C-072F-4575-AA42-7E4A5AA50866");
ATL_INTERFACE_ID(IHVScrollView, "CB4897C9-C0C8-415D-8ECC-901BA31B870F");
