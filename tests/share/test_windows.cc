/*
 * Opens plain top-level windows that paint themselves, for tests that need something to share. The
 * constructor registers the window class once, then creates each window, stores its colour in the
 * window's user data and shows it; the window procedure reads the colour back whenever it paints.
 * Painting to the screen and printing into a caller's device context go through the same drawing
 * function, so both give the same picture.
 */
#include "share/test_windows.h"

namespace test {
namespace {

constexpr wchar_t kClassName[] = L"OrvaneShareTestWindow";

void Paint(HWND window, HDC dc) {
  RECT client;
  GetClientRect(window, &client);
  const COLORREF color = static_cast<COLORREF>(GetWindowLongPtrW(window, GWLP_USERDATA));
  const HBRUSH background = CreateSolidBrush(color);
  FillRect(dc, &client, background);
  DeleteObject(background);
  RECT bar = {client.left, client.top, client.right, client.top + 36};
  const HBRUSH header = CreateSolidBrush(RGB(50, 54, 80));
  FillRect(dc, &bar, header);
  DeleteObject(header);
  const HBRUSH line = CreateSolidBrush(RGB(221, 221, 221));
  for (int row = 0; row < 6; ++row) {
    // Rows are 12 high and 28 apart, with right ends that vary in a cycle of three: row 5 spans
    // 200 to 212 and ends 24 + 2 * 60 = 144 short of the right edge.
    RECT text = {24, 60 + row * 28, client.right - 24 - (row % 3) * 60, 72 + row * 28};
    FillRect(dc, &text, line);
  }
  DeleteObject(line);
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_PAINT) {
    PAINTSTRUCT paint;
    // BeginPaint also validates the window; without it Windows would go on sending WM_PAINT.
    Paint(window, BeginPaint(window, &paint));
    EndPaint(window, &paint);
    return 0;
  }
  // How a still picture of the window is taken.
  if (message == WM_PRINTCLIENT) {
    // Here wparam carries the caller's device context, so there is no BeginPaint or EndPaint.
    Paint(window, reinterpret_cast<HDC>(wparam));
    return 0;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

void RegisterOnce() {
  // The static initialiser runs once per process; registering the same class name again would
  // fail.
  static const ATOM registered = [] {
    const WNDCLASSEXW window_class = {.cbSize = sizeof(WNDCLASSEXW),
                                      .lpfnWndProc = WindowProc,
                                      .hInstance = GetModuleHandleW(nullptr),
                                      .hCursor = LoadCursorW(nullptr, IDC_ARROW),
                                      .lpszClassName = kClassName};
    return RegisterClassExW(&window_class);
  }();
  (void)registered;
}

}  // namespace

TestWindows::TestWindows(const std::vector<Spec>& specs) {
  RegisterOnce();
  int offset = 0;
  for (const Spec& spec : specs) {
    const HWND window =
        CreateWindowExW(0, kClassName, spec.title.c_str(), WS_OVERLAPPEDWINDOW, offset, offset, 640,
                        400, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    // The colour has to be stored before the window is shown, or the first paint would read zero,
    // which is black.
    SetWindowLongPtrW(window, GWLP_USERDATA, static_cast<LONG_PTR>(spec.color));
    // Shows the window without activating it, so the window under test keeps the keyboard.
    ShowWindow(window, SW_SHOWNOACTIVATE);
    // Paints now instead of waiting for the message loop.
    UpdateWindow(window);
    windows_.push_back(window);
    offset += 24;
  }
}

TestWindows::~TestWindows() {
  // DestroyWindow works only on the thread that created the window, so the object must be
  // destroyed where it was made.
  for (const HWND window : windows_) DestroyWindow(window);
}

}  // namespace test
