// What every view needs of windows, elements and text. For the main thread; all accept null.
#pragma once

#include <string>
#include <string_view>

#include "hv/button.h"
#include "hv/edit.h"
#include "hv/window.h"
#include "uikit/helper/monitors.h"

namespace hv::helper {

// ---- Windows ----------------------------------------------------------------------------------

// A rectangle of that size about the centre of `target`. An odd pixel goes right and down.
RECT CenterRect(SIZE size, const RECT& target);
// The result may reach beyond the monitor.
void CenterWindow(IHVWin* window, IHVWin* target);
// Over the most important page that is on the screen, else on its monitor.
void CenterWindow(IHVWin* window);
// Over the window that `owner` lies in, which it belongs to, while that shows; otherwise as above.
void CenterOnOwner(IHVWin* window, IHVFrame* owner);
// False when the page has no window, or a hidden or minimised one.
bool TryCenterOverPage(IHVWin* window, std::string_view scheme);

// Restores and activates it, even while another program has the foreground. False without a native
// window.
bool BringWindowToFront(IHVWin* window);

bool IsFrameWindowActive(IHVFrame* frame);
bool IsCursorInWindow(IHVFrame* window);
bool IsAppForeground();
IHVWin* GetTopFrameWindow(IHVFrame* frame);

// In device pixels. `window_frame` is the target's root frame.
POINT GetFrameScreenPos(IHVFrame* target, IHVFrame* window_frame);
RECT GetFrameScreenRect(IHVFrame* target, IHVFrame* window_frame);

// ---- Elements ---------------------------------------------------------------------------------

void SetChildHidden(IHVElement* root, std::wstring_view name, bool hidden);
void SetChildEnabled(IHVElement* root, std::wstring_view name, bool enabled);
void SetChildToolTip(IHVElement* root, std::wstring_view name, std::wstring_view text);
bool IsChildEnabled(IHVElement* root, std::wstring_view name);

// Also when only an ancestor or the window is hidden, and for null.
bool IsFrameHidden(IHVFrame* frame);
int GetFrameWidth(IHVFrame* frame);
std::string GetFrameName(IHVElement* element);
IHVFrame* GetRootFrame(IHVFrame* frame);
// False for `root` itself.
bool IsDescendantFrame(IHVElement* element, IHVElement* root);
bool IsSameFrame(IHVElement* a, IHVElement* b);
// Takes it out of its parent and destroys it.
void RemoveFrame(IHVFrame* frame);

void SetBackgroundColor(IHVFrame* frame, Color color);
ATL::CComPtr<IHVDrawing> CreateColorBackground(Color color);
void SetButtonImages(IHVButton* button, std::wstring_view normal, std::wstring_view hover,
                     std::wstring_view pressed);
// One text colour for the normal, hover and pressed states.
void SetButtonTextColor(IHVButton* button, Color color);

// ---- Text -------------------------------------------------------------------------------------

std::string GetEditText(IHVEditBase* edit);
// Removes what `pattern`, a regular expression such as "[^0-9]", matches. Answers what is left.
std::wstring FilterEditText(IHVEditBase* edit, const std::wstring& pattern);
void ApplyEditStyle(IHVEditBase* edit, std::wstring_view placeholder);
void SetLabelFont(IHVStatic* label, double points, std::wstring_view face);

// Without wrapping, in the caller's units.
SIZE CalcTextSize(IHVFont* font, std::wstring_view text);
SIZE CalcLabelTextSize(IHVStatic* label);
SIZE MeasureText(int points, std::wstring_view text);

// ---- Listeners and the rest -------------------------------------------------------------------

void AddMessageListener(IHVElement* element, IHVMessageListener* listener);
void RemoveMessageListener(IHVElement* element, IHVMessageListener* listener);
// An empty name stands for `root` itself.
void AddMessageListenerToChild(std::wstring_view name, IHVElement* root,
                               IHVMessageListener* listener);
void RemoveMessageListenerFromChild(std::wstring_view name, IHVElement* root,
                                    IHVMessageListener* listener);

// False when the clipboard is busy or memory is short.
bool CopyTextToClipboard(std::wstring_view text);

// Ends the worker thread of that name. False when there is none.
bool UnregisterSwitcherHandle(std::wstring_view name);

}  // namespace hv::helper

namespace util {

// Both ends count. A `high` of 0 stands for a hundred above `low`.
constexpr bool IsWithinRange(int value, int low, int high) {
  constexpr long long kDefaultSpan = 100;
  return value >= low && value <= (high == 0 ? low + kDefaultSpan : high);
}

}  // namespace util
