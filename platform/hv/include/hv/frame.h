#pragma once

#include <unknwn.h>

#include <string>
#include <string_view>
#include <vector>

#include "atl/guid.h"
#include "basalt/data.h"
#include "hv/dpi.h"
#include "hv/drawing.h"
#include "hv/events.h"
#include "hv/factory.h"
#include "hv/geometry.h"
#include "hv/listeners.h"
#include "xvisor/texture.h"

struct IHVFrame;
struct IHVWin;

namespace hv {
class Element;
}

// The three levels that every element has. They are one object at one address; the interfaces of
// the kinds (IHVButton, IHVEdit, ...) add to IHVControl as a virtual base.
//
// An object of another module can stand for one of HV's elements by wrapping it (see SetOuter).
// Every pointer that HV hands out is then the wrapper's, so elements can be compared by address.
// Returned pointers are lent: hold an hv::Ref to keep one. All calls belong on the main thread,
// and all stay harmless after the element was destroyed.

// Identity, life and the tree.
struct IHVElement : IUnknown {
  // Builds the element under `parent`, which may be null. A window's parent is its owner.
  // `attributes` may be null; "xmluri" in it names a skin to load.
  virtual HRESULT Create(IHVElement* parent, IZRData* attributes) = 0;
  // Takes the subtree out of its parent and down; destroy listeners run inside the call.
  virtual void FinalDestroy() = 0;
  virtual bool IsDestroyed() = 0;
  // Called after DelFrame has taken the element out of its parent.
  virtual void OnRemoved() = 0;
  // Applies skin attributes. A wrapper is given those that HV does not know.
  virtual HRESULT SetMetadata(IZRData* attributes) = 0;

  // Makes `outer` stand for this element. It is not held: it resets this when it goes.
  virtual void SetOuter(IHVElement* outer) = 0;
  // HV's own object behind any wrapper; opaque outside HV.
  virtual hv::Element* GetImplementation() = 0;

  virtual void SetName(std::wstring_view name) = 0;
  virtual std::wstring GetName() = 0;
  virtual void SetData(IZRData* data) = 0;
  virtual IZRData* GetData() = 0;

  // The shallowest descendant of that name; pop-ups made under the subtree come last.
  virtual IHVFrame* FindChild(std::wstring_view name) = 0;
  // Null for a window.
  virtual IHVFrame* GetParent() = 0;
  virtual std::vector<ATL::CComPtr<IHVFrame>> GetChildren() = 0;

  virtual void AddDestroyListener(IHVElementDestroyListener* listener) = 0;
  virtual void RemoveDestroyListener(IHVElementDestroyListener* listener) = 0;
};

// Place and look. Every geometry getter brings layout up to date first; units are as in dpi.h.
struct IHVFrame : IHVElement {
  // Later children lie on top. A child that has another parent moves here with its listeners.
  // `layout` may be null; it holds the child's attributes that are meant for its parent.
  virtual HRESULT AddFrame(IHVFrame* child, IZRData* layout) = 0;
  virtual HRESULT InsertFrame(IHVFrame* child, int index) = 0;
  // Destroys nothing: the child can be added again.
  virtual HRESULT DelFrame(IHVFrame* child) = 0;

  // The element's own flag. A hidden element keeps its size but takes no room.
  virtual void SetHidden(bool hidden) = 0;
  virtual bool IsHidden() = 0;
  // Neither it nor an ancestor is hidden, and its window is shown.
  virtual bool IsVisible() = 0;
  // SW_HIDE hides and anything else shows; a window carries out the ShowWindow command.
  virtual void Show(int command) = 0;
  // A disabled subtree is dimmed and takes no input, but still shows its tool tips.
  virtual void SetEnabled(bool enabled) = 0;
  virtual bool IsEnabled() = 0;

  // In the parent's coordinates; a window's are the screen's. What code sets here wins over
  // alignment, filling and stacking. hv::kUnchanged leaves a dimension as it is.
  virtual void SetRect(const RECT& rect) = 0;
  virtual RECT GetRect() = 0;
  virtual void SetPosition(POINT position) = 0;
  virtual void SetSize(SIZE size) = 0;
  POINT GetPosition() { return hv::OriginOf(GetRect()); }
  SIZE GetSize() { return hv::SizeOf(GetRect()); }
  int GetWidth() { return GetSize().cx; }
  int GetHeight() { return GetSize().cy; }
  void SetWidth(int width) { SetSize({width, hv::kUnchanged}); }
  void SetHeight(int height) { SetSize({hv::kUnchanged, height}); }
  RECT GetClientRect() { return hv::MakeRect({}, GetSize()); }
  virtual RECT GetRectInWindow() = 0;
  // Always device pixels. Empty without a window.
  virtual RECT GetScreenRect() = 0;

  virtual void SetMinSize(SIZE size) = 0;
  // 0 or less is no limit.
  virtual void SetMaxSize(SIZE size) = 0;
  virtual void SetMargin(const hv::Insets& margin) = 0;
  virtual hv::Insets GetMargin() = 0;
  virtual void SetPadding(const hv::Insets& padding) = 0;
  virtual hv::Insets GetPadding() = 0;
  // Its place in the parent: "CENTER", "TOPLEFT", "LEFTCENTER,RIGHT", ... (docs/skins.md).
  virtual void SetAlignment(std::wstring_view alignment) = 0;
  // The same for the children that have no alignment of their own.
  virtual void SetContentAlignment(std::wstring_view alignment) = 0;
  // Stretches to the parent less the margins, until a size is set.
  virtual void SetFillWidth(bool fill) = 0;
  virtual void SetFillHeight(bool fill) = 0;
  void SetFillParent() {
    SetFillWidth(true);
    SetFillHeight(true);
  }
  // Forgets a set width or height, so that it follows the content again.
  virtual void SetAutoSize(bool width, bool height) = 0;
  // Higher lies on top of its siblings; 0 by default.
  virtual void SetZOrder(int z_order) = 0;
  // Lays out now, and so sends the size and position messages that are due.
  virtual void UpdateLayout() = 0;

  virtual void Invalidate() = 0;
  // Only `rect` of the element, in its own coordinates and the caller's units.
  virtual void InvalidatePart(const RECT& rect) = 0;
  virtual void SetBackground(IHVDrawing* drawing) = 0;
  virtual IHVDrawing* GetBackground() = 0;
  // The foreground and then the border are drawn over the children.
  virtual void SetForeground(IHVDrawing* drawing) = 0;
  virtual IHVDrawing* GetForeground() = 0;
  virtual void SetBorder(IHVDrawing* drawing) = 0;
  // 0 to 255, for the whole subtree.
  virtual void SetOpacity(int opacity) = 0;
  virtual int GetOpacity() = 0;
  // Turns the subtree clockwise about its centre. Only painting follows; layout and input do not.
  virtual void SetRotation(float degrees) = 0;
  // Applies a style of the theme on top of what the element has.
  virtual void SetStyle(std::wstring_view style) = 0;
  virtual std::wstring GetStyle() = 0;
  // Paints the element on a canvas of its own, whose device context starts at the element's
  // origin. For owner drawing with APIs that ignore a device context's origin and clip.
  virtual void SetOwnCanvas(bool own_canvas) = 0;

  virtual void SetToolTip(std::wstring_view text) = 0;
  virtual std::wstring GetToolTip() = 0;
  // Shows the tip at once below `beside`, a rectangle of the screen in device pixels, as for a
  // control that the keyboard has reached: a part of the element, such as a mark in its text, or
  // the whole. It goes on the next key or click, when the focus leaves the element, or when the
  // pointer moves to another tip.
  virtual void ShowToolTipBeside(const RECT& beside) = 0;
  // "arrow", "hand", "ibeam", "size-we", "size-ns" or the path of a cursor file. Empty takes the
  // parent's.
  virtual void SetCursor(std::wstring_view cursor) = 0;
  // The pointer passes through the element and its children.
  virtual void SetMouseTransparent(bool transparent) = 0;
  // Tab passes over the element's children, as over the rows of a list that are not chosen.
  virtual void SetTabPassesOver(bool passes_over) = 0;
  // Tab stops at the element just before this child of it, rather than before all its children,
  // as a list does at its chosen row after the controls of a header above it. Null for before all.
  virtual void SetTabStopBefore(IHVFrame* child) = 0;
  // Escape presses it, as cancel="true" in a skin does; false gives that up. A window whose
  // Escape means something else for a while, such as leaving a mode, moves it there and back.
  virtual void SetCancelsByEscape(bool cancels) = 0;
  // Enter presses it when no push button has the focus, as default="true" in a skin does; false
  // gives that up, as a question whose answer destroys something does for that answer.
  virtual void SetPressedByEnter(bool pressed) = 0;
  virtual void SetFocus() = 0;
  virtual bool HasFocus() = 0;
  // Has the focus, and the keyboard put it there, so that it is drawn as focused.
  virtual bool ShowsKeyboardFocus() = 0;

  virtual IHVWin* GetWindow() = 0;
  virtual HWND GetHwnd() = 0;
  // The topmost frame of the subtree that takes the pointer at that point of the screen.
  virtual IHVFrame* FrameFromPoint(POINT screen_point) = 0;
};

// The plain container, and the base of every other kind.
struct IHVControl : IHVFrame {
  virtual bool IsHovered() = 0;
};

ATL_INTERFACE_ID(IHVElement, "A1767715-E4D9-464D-B62A-57142C58B9EE");
ATL_INTERFACE_ID(IHVFrame, "A5DFF81A-B003-4967-A286-87EB38041C7C");
ATL_INTERFACE_ID(IHVControl, "0BFBD0C8-507B-46DC-BC8C-D68AF3BAF298");

namespace Util::HV {

// From the coordinates of the frame's parent to its window's, in the caller's units.
HV_EXPORT POINT FramePoint2WindowPoint(IHVFrame* frame, POINT point);
// From the screen to the frame's own coordinates, in the caller's units.
HV_EXPORT POINT ScreenPoint2ClientPoint(IHVFrame* frame, POINT screen_point);
// A picture of the subtree in device pixels: premultiplied, clear where nothing is drawn, with the
// frame's opacity and without its rotation. Null for a frame without area.
HV_EXPORT xvisor::TexturePtr PrintFrame(IHVFrame* frame);

}  // namespace Util::HV

namespace hv {

// Raises an event on `element` and answers its data, which the listeners may have written to.
HV_EXPORT ATL::CComPtr<IZRData> FireEvent(IHVElement* element, int id, IZRData* data = nullptr);

// Destroys every child of `parent` but the first `kept`, such as a list's heading.
HV_EXPORT void DestroyChildren(IHVFrame* parent, size_t kept = 0);

}  // namespace hv
