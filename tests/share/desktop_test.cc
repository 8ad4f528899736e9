/*
 * Puts up an ordinary titled window and, under two class names in turn, a task bar window, then
 * checks that the desktop's list holds the first and leaves out the second.
 */
#include "demo/share/desktop.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "basalt/handles.h"
#include "share/test_windows.h"

namespace demo {
namespace {

using testing::Contains;
using testing::Field;
using testing::Not;

// Within this namespace the name hides the Win32 CloseWindow, which minimizes a window and does
// not destroy it.
void CloseWindow(HWND window) { DestroyWindow(window); }

// A task bar as the system's shell makes it: a titled top-level window, and no tool window.
basalt::Unique<HWND, CloseWindow> ShowTaskBar(const wchar_t* class_name) {
  const WNDCLASSW window_class = {.lpfnWndProc = DefWindowProcW, .lpszClassName = class_name};
  RegisterClassW(&window_class);
  return basalt::Unique<HWND, CloseWindow>(CreateWindowExW(0, class_name, L"Task bar",
                                                           WS_POPUP | WS_VISIBLE, 0, 0, 400, 30,
                                                           nullptr, nullptr, nullptr, nullptr));
}

TEST(DesktopTest, ListsTheWindowsOfApplicationsButNotTheTaskBar) {
  const test::TestWindows others({{.title = L"Quarterly notes"}});
  for (const wchar_t* class_name : {L"Shell_TrayWnd", L"__winex11_standalone_tray"}) {
    const auto task_bar = ShowTaskBar(class_name);
    const std::vector<Desktop::Window> windows = Desktop().Windows();
    // Finding the ordinary window first keeps an empty list from passing the check below.
    EXPECT_THAT(windows, Contains(Field(&Desktop::Window::title, "Quarterly notes")));
    EXPECT_THAT(windows, Not(Contains(Field(&Desktop::Window::title, "Task bar"))));
  }
}

}  // namespace
}  // namespace demo
