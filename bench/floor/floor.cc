// The least that a Win32 program can do: show a window. It runs until its process is ended.
#include <windows.h>

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  const WNDCLASSW window_class = {.lpfnWndProc = DefWindowProcW,
                                  .hInstance = instance,
                                  .hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)),
                                  .lpszClassName = L"BenchFloor"};
  RegisterClassW(&window_class);
  CreateWindowW(window_class.lpszClassName, L"", WS_POPUP | WS_VISIBLE, 100, 100, 376, 668, nullptr,
                nullptr, instance, nullptr);
  for (MSG message; GetMessageW(&message, nullptr, 0, 0) > 0;) DispatchMessageW(&message);
  return 0;
}
