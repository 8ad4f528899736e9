#pragma once

#include <string_view>

#include "hv/window.h"

namespace test {

// A window made from a skin and shown, which is destroyed with this object.
//
//   test::TestWindow window(R"(<window size="300 200"><button name="ok" text="OK"/></window>)");
//   test::TestWindow window(L"platformxtml:JoinWnd.xml|JoinWnd");
class TestWindow {
 public:
  // `xml` is one <window> or <popup> element, and whatever styles it needs before it.
  explicit TestWindow(std::string_view xml, int show_command = SW_SHOW);
  explicit TestWindow(std::wstring_view skin, int show_command = SW_SHOW);
  TestWindow(const TestWindow&) = delete;
  TestWindow& operator=(const TestWindow&) = delete;
  ~TestWindow();

  IHVWin* get() const { return window_; }
  const hv::Ref<IHVWin>& operator->() const { return window_; }

  // Hidden elements too. A missing one fails the test.
  template <typename Interface = IHVControl>
  hv::Ref<Interface> Find(std::wstring_view name) const {
    return ATL::QueryAs<Interface>(FindWithInterface(name, __uuidof(Interface)));
  }

 private:
  IHVFrame* FindWithInterface(std::wstring_view name, REFIID id) const;

  hv::Ref<IHVWin> window_;
};

}  // namespace test
