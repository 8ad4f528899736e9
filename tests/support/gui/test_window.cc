/*
 * Registers a test's XML as a skin under a unique path, makes a window from it and shows it. The
 * constructor that takes XML goes through AddSkin and then the one that takes a path; the
 * destructor destroys the window.
 */
#include "support/gui/test_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "basalt/strings.h"

namespace test {
namespace {

// Returns the skin's path. A window without a name is given one, since a path must name it.
std::wstring AddSkin(std::string xml) {
  constexpr std::string_view kNameAttribute = " name=\"";
  // npos is the largest value, so the element that is absent loses, and both absent gives npos.
  const size_t start = std::min(xml.find("<window"), xml.find("<popup"));
  const size_t tag_end = xml.find('>', start);
  std::string name = "TestWindow";
  // A name counts only inside the opening tag. In <window><button name="ok"/></window> it lies
  // past tag_end, so the window still gets its own.
  if (const size_t at = xml.find(kNameAttribute, start); at < tag_end) {
    const size_t value = at + kNameAttribute.size();
    name = xml.substr(value, xml.find('"', value) - value);
  } else if (start != std::string::npos) {
    xml.insert(xml.find_first_of(" \n/>", start), std::string(kNameAttribute) + name + '"');
  }

  // Numbering the files keeps a second skin in the same process from taking the first one's path.
  static int count = 0;
  const std::wstring file = L"platformxtml:TestWindow" + std::to_wstring(++count) + L".xml";
  hv::AddSkinSource(file, "<skin>" + xml + "</skin>");
  return file + L'|' + basalt::ToWide(name);
}

}  // namespace

TestWindow::TestWindow(std::string_view xml, int show_command)
    : TestWindow(AddSkin(std::string(xml)), show_command) {}

TestWindow::TestWindow(std::wstring_view skin, int show_command) {
  ATL::CComPtr<IHVElement> element;
  Util::HV::RawCreateHVElementByXtml(skin, element, nullptr);
  window_ = ATL::QueryAs<IHVWin>(element);
  if (window_) {
    window_->Show(show_command);
  } else {
    ADD_FAILURE() << "No window could be made from " << basalt::ToUtf8(skin);
  }
}

TestWindow::~TestWindow() { window_->FinalDestroy(); }

IHVFrame* TestWindow::FindWithInterface(std::wstring_view name, REFIID id) const {
  IHVFrame* frame = window_->FindChild(name);
  ATL::CComPtr<IUnknown> found;
  // The failure does not stop the test: the caller goes on with whatever was found, which may be
  // null.
  if (!frame || FAILED(frame->QueryInterface(id, found.ReceiveVoid()))) {
    ADD_FAILURE() << "The window has no element " << basalt::ToUtf8(name) << " of that kind.";
  }
  return frame;
}

}  // namespace test
