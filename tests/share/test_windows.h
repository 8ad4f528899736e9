// Top-level windows of other applications, as far as the share picker can tell: each has a title,
// a colour of its own and a few lines of content.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace test {

class TestWindows {
 public:
  struct Spec {
    std::wstring title;
    COLORREF color = RGB(255, 255, 255);
  };

  explicit TestWindows(const std::vector<Spec>& specs);
  TestWindows(const TestWindows&) = delete;
  TestWindows& operator=(const TestWindows&) = delete;
  ~TestWindows();

  uint64_t id(size_t index) const { return reinterpret_cast<uintptr_t>(windows_.at(index)); }
  HWND hwnd(size_t index) const { return windows_.at(index); }

 private:
  std::vector<HWND> windows_;
};

}  // namespace test
