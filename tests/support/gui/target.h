#pragma once

#include <concepts>
#include <source_location>
#include <string>
#include <string_view>

#include "hv/frame.h"

namespace test {

// The element that a step is about. It is looked up anew each time, in all shown windows from the
// topmost down, and only among the elements that are not hidden.
//
//   "JoinBtn"              by name
//   "LeaveDialog/ok"       below another named element or window, at any depth
//   test::Text(L"Leave")   by the text that it shows
//   button                 an element that the test holds
class Target {
 public:
  using Where = std::source_location;

  Target(const char* path, Where where = Where::current());
  Target(const std::string& path, Where where = Where::current()) : Target(path.c_str(), where) {}
  Target(const wchar_t* path, Where where = Where::current()) : path_(path), where_(where) {}
  Target(IHVFrame* frame, Where where = Where::current()) : frame_(frame), where_(where) {}

  template <std::derived_from<IHVFrame> Interface>
  Target(const ATL::CComPtr<Interface>& frame, Where where = Where::current())
      : Target(frame.Get(), where) {}

  // Null while no such element is shown.
  ATL::CComPtr<IHVFrame> Find() const;

  std::string Describe() const;
  // The line of the test, to which a failure is reported.
  const Where& where() const { return where_; }

 private:
  friend Target Text(std::wstring_view text, Where where);

  std::wstring path_;
  std::wstring text_;
  ATL::CComPtr<IHVFrame> frame_;
  Where where_;
};

Target Text(std::wstring_view text, Target::Where where = Target::Where::current());

}  // namespace test
