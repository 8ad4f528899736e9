#include "uikit/control/ov_tab_control.h"

#include <algorithm>

#include "uikit/element/object_map.h"
#include "util/log.h"

namespace {

// The size of `elements` when it is not among them.
template <typename Element>
int IndexOf(const std::vector<ATL::CComPtr<Element>>& elements, Element* element) {
  const auto found = std::ranges::find(elements, element, &ATL::CComPtr<Element>::Get);
  return static_cast<int>(found - elements.begin());
}

}  // namespace

REGISTER_CLASS(COVTabControl, IOVTabControl::kClassId);

HRESULT COVTabControl::AddFrame(IHVFrame* child, IZRData* layout) {
  if (!child) return E_FAIL;
  const HRESULT result = CustomControl::AddFrame(child, layout);
  if (SUCCEEDED(result)) {
    AddTabButton(ATL::QueryAs<IOVTabButton>(child));
    AddPage(ATL::QueryAs<IOVTabPage>(child));
  }
  return result;
}

HRESULT COVTabControl::DelFrame(IHVFrame* child) {
  const ATL::CComPtr<IHVFrame> held(child);
  RemoveTabButton(ATL::QueryAs<IOVTabButton>(child));
  RemovePage(ATL::QueryAs<IOVTabPage>(child));
  CustomControl::DelFrame(child);
  return S_OK;
}

bool COVTabControl::SetCurSel(int index) {
  const auto buttons = buttons_;  // State handlers may add and remove tabs.
  if (index < 0 || index >= std::ssize(buttons)) return false;
  const int previous = std::exchange(current_, index);
  UpdatePages();
  if (previous < std::ssize(buttons)) buttons[previous]->SetState(IOVTabButton::State::kNormal);
  buttons[index]->SetState(IOVTabButton::State::kCurrent);
  return true;
}

bool COVTabControl::AddTabButton(IOVTabButton* button) {
  if (!button) return false;
  if (IndexOf(buttons_, button) < std::ssize(buttons_)) {
    ORVANE_LOG(Error) << "button == pTabButton.";
    return false;
  }
  buttons_.emplace_back(button);
  messages_.AddListener(
      button, [this, button](const hv::Message& message) { OnButtonMessage(button, message); });
  button->SetState(IOVTabButton::State::kNormal);
  return true;
}

void COVTabControl::RemoveTabButton(IOVTabButton* button) {
  const int index = IndexOf(buttons_, button);
  if (index == std::ssize(buttons_)) return;
  messages_.RemoveFrame(button);
  buttons_.erase(buttons_.begin() + index);
  if (index < current_) --current_;
  UpdatePages();
}

bool COVTabControl::AddPage(IOVTabPage* page) {
  if (!page) return false;
  if (IndexOf(pages_, page) < std::ssize(pages_)) {
    ORVANE_LOG(Error) << "page == pTabPage.";
    return false;
  }
  pages_.emplace_back(page);
  UpdatePages();
  return true;
}

void COVTabControl::RemovePage(IOVTabPage* page) {
  const int index = IndexOf(pages_, page);
  if (index == std::ssize(pages_)) return;
  page->SetPageIndex(IOVTabPage::kNoIndex);
  pages_.erase(pages_.begin() + index);
  UpdatePages();
}

void COVTabControl::OnButtonMessage(IOVTabButton* button, const hv::Message& message) {
  if (message.id == hv::MessageId::kClick) SetCurSel(IndexOf(buttons_, button));
}

void COVTabControl::UpdatePages() {
  const auto pages = pages_;  // Listeners to a page may add and remove others.
  for (int index = 0; index < std::ssize(pages); ++index) {
    pages[index]->SetPageIndex(index);
    pages[index]->SetHidden(index != current_);
  }
}
