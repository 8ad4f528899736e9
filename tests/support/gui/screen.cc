/*
 * Walks the trees of HV elements and reads the screen, so that tests can find elements, report
 * layout faults and take pictures. ShownWindows and ShownSubtree pick the elements;
 * FindLayoutFaults runs through both and words its findings with Describe. ShownWindowsArea
 * measures windows through Win32 instead, and may return an empty rectangle, for which
 * CaptureScreen gives null.
 */
#include "support/gui/screen.h"

#include <utility>

#include "basalt/handles.h"
#include "basalt/strings.h"
#include "hv/inspect.h"
#include "hv/scroll.h"

namespace test {
namespace {

constexpr int kScreenshotMargin = 24;
constexpr xvisor::Pixel kOpaque = 0xFF000000;

// EnumThreadWindows sees only the calling thread's windows, so this must run on the thread that
// made them.
std::vector<HWND> ShownNativeWindows() {
  std::vector<HWND> windows;
  const auto collect = [](HWND window, LPARAM list) WINAPI {
    if (IsWindowVisible(window) && !IsIconic(window)) {
      reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
    }
    return TRUE;
  };
  EnumThreadWindows(GetCurrentThreadId(), collect, reinterpret_cast<LPARAM>(&windows));
  return windows;
}

bool IsInScrollView(IHVFrame* frame) {
  for (IHVFrame* parent = frame->GetParent(); parent; parent = parent->GetParent()) {
    if (ATL::QueryAs<IHVScrollView>(parent)) return true;
  }
  return false;
}

// Pictures and backgrounds may bleed over the edge; what is read or operated may not.
bool LiesOutside(IHVFrame* frame, const RECT& window_rect) {
  const bool matters = hv::inspect::IsControl(frame) || !hv::inspect::GetText(frame).empty();
  const RECT rect = frame->GetScreenRect();
  // In a window that ends at x 300, a control from 290 to 310 is cut to 290..300, which differs
  // from its own rectangle. Inside a scroll view that is normal.
  return matters && !hv::IsEmpty(rect) && hv::Intersect(rect, window_rect) != rect &&
         !IsInScrollView(frame);
}

}  // namespace

Frames ShownWindows() {
  Frames windows;
  for (const auto& window : hv::inspect::GetWindows()) {
    if (window->IsVisible() && !IsIconic(window->GetHwnd())) windows.emplace_back(window);
  }
  return windows;
}

Frames ShownSubtree(IHVFrame* root) {
  Frames frames = {root};
  // The list is its own queue, read by index because push_back may move its storage. A hidden
  // child is left out with everything below it.
  for (size_t i = 0; i < frames.size(); ++i) {
    for (auto& child : frames[i]->GetChildren()) {
      if (!child->IsHidden()) frames.push_back(std::move(child));
    }
  }
  return frames;
}

RECT UnclippedScreenRect(IHVFrame* frame) {
  RECT rect = frame->GetScreenRect();
  for (IHVFrame* parent = frame->GetParent(); parent; parent = parent->GetParent()) {
    rect = hv::Intersect(rect, parent->GetScreenRect());
  }
  return rect;
}

std::string Describe(IHVFrame* frame) {
  std::wstring path = frame->GetName().empty() ? L"(unnamed)" : frame->GetName();
  for (IHVFrame* parent = frame->GetParent(); parent; parent = parent->GetParent()) {
    if (!parent->GetName().empty()) path = parent->GetName() + L'/' + path;
  }
  const std::wstring text = hv::inspect::GetText(frame);
  return basalt::ToUtf8(text.empty() ? path : path + L" \"" + text + L'"');
}

std::vector<std::string> FindLayoutFaults() {
  std::vector<std::string> faults;
  for (const auto& window : ShownWindows()) {
    for (const auto& frame : ShownSubtree(window)) {
      if (hv::inspect::HasClippedText(frame)) faults.push_back("Clipped text: " + Describe(frame));
      if (LiesOutside(frame, window->GetScreenRect())) {
        faults.push_back("Outside its window: " + Describe(frame));
      }
    }
  }
  return faults;
}

xvisor::TexturePtr CaptureScreen(const RECT& rect) {
  if (hv::IsEmpty(rect)) return nullptr;
  const auto [width, height] = hv::SizeOf(rect);
  const basalt::WindowDC screen(nullptr);
  const basalt::UniqueDC copy(CreateCompatibleDC(screen.Get()));
  const basalt::UniqueBitmap bitmap(CreateCompatibleBitmap(screen.Get(), width, height));
  {
    // The selection must end with this block, since GetDIBits requires a bitmap that is not
    // selected into a device context.
    const basalt::ScopedSelection selection(copy.Get(), bitmap.Get());
    BitBlt(copy.Get(), 0, 0, width, height, screen.Get(), rect.left, rect.top,
           SRCCOPY | CAPTUREBLT);
  }

  // A negative height asks for the rows from the top down.
  BITMAPINFO format = {.bmiHeader = {.biSize = sizeof(BITMAPINFOHEADER),
                                     .biWidth = width,
                                     .biHeight = -height,
                                     .biPlanes = 1,
                                     .biBitCount = 32}};
  std::vector<xvisor::Pixel> pixels(static_cast<size_t>(width) * height);
  GetDIBits(copy.Get(), bitmap.Get(), 0, height, pixels.data(), &format, DIB_RGB_COLORS);
  // GDI gives no usable alpha, so 0x00336699 becomes 0xFF336699.
  for (xvisor::Pixel& pixel : pixels) pixel |= kOpaque;
  return std::make_shared<xvisor::Texture>(width, height, std::move(pixels));
}

RECT ShownWindowsArea() {
  RECT area = {};
  for (HWND window : ShownNativeWindows()) {
    RECT rect = {};
    GetWindowRect(window, &rect);
    // UnionRect ignores an empty rectangle, so the zero start does not stretch the area to the
    // screen's origin.
    UnionRect(&area, &area, &rect);
  }
  // Checked before the margin is added, which would make an empty area look like a real one.
  if (hv::IsEmpty(area)) return area;
  const int margin = hv::dpi::Scale(kScreenshotMargin);
  InflateRect(&area, margin, margin);
  // Only the primary monitor counts. An edge at x 10 less a margin of 24 is -14, and is cut to 0.
  return hv::Intersect(area, {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)});
}

}  // namespace test
