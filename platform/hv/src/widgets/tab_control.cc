#include "widgets/tab_control.h"

#include <algorithm>
#include <utility>

#include "core/registry.h"
#include "widgets/arrow_keys.h"
#include "widgets/painting.h"

namespace hv {
namespace {

const KindRegistration kTabs = RegisterKind<TabControl, IHVTabControl>("tabs");

}  // namespace

void TabControl::SelectIndex(int index) {
  const std::vector<Held<TabButton>> tabs = Tabs();
  if (index >= 0 && index < std::ssize(tabs)) Select(tabs[index]);
}

int TabControl::GetSelectedIndex() {
  const std::vector<Held<TabButton>> tabs = Tabs();
  const auto position = std::ranges::find(tabs, selected_.get(), &Held<TabButton>::get);
  return position == tabs.end() ? -1 : static_cast<int>(position - tabs.begin());
}

void TabControl::SelectButton(IHVTabButton* button) {
  auto* tab = dynamic_cast<TabButton*>(From(button));
  if (tab && tab->parent() == this) Select(tab);
}

void TabControl::HandleMessage(Message& message) {
  const int direction = ArrowDirection(message);
  if (direction == 0 || message.sender != self()) return;
  message.handled = true;
  if (const Held<TabButton> next = NextChoice(Tabs(), selected_, direction)) {
    next->ClickByKeyboard();
  }
}

bool TabControl::ApplyAttribute(const Attribute& attribute) {
  if (!attribute.Is("focus-ring")) return Element::ApplyAttribute(attribute);
  tab_focus_ring_ = attribute.AsBorder();
  return true;
}

void TabControl::OnSkinLoaded() {
  for (const Held<TabButton>& tab : Tabs()) {
    if (tab->IsPushed()) selected_ = tab;
  }
}

void TabControl::OnDestroy() {
  selected_ = {};
  shown_page_ = nullptr;
  page_container_ = nullptr;
  page_factory_ = nullptr;
}

void TabControl::OnChildrenChanged() {
  if (IsDestroyed() || !selected_ || selected_->parent() == this) return;
  std::exchange(selected_, {})->SetToggled(false);
  ShowPage(nullptr);
}

void TabControl::PaintOverlay(xvisor::Canvas& canvas) {
  Element::PaintOverlay(canvas);
  if (selected_ && tab_focus_ring_ && ShowsFocus(*this)) {
    selected_->PaintFocusRing(canvas, *tab_focus_ring_);
  }
}

std::vector<Held<TabButton>> TabControl::Tabs() const {
  std::vector<Held<TabButton>> tabs;
  for (Element* child : children()) {
    if (auto* tab = dynamic_cast<TabButton*>(child)) tabs.push_back(tab);
  }
  return tabs;
}

// Each step calls out, and a listener may select another tab or destroy the control.
void TabControl::Select(const Held<TabButton>& tab) {
  const Held<> keep_alive(this);
  const Held<TabButton> previous = std::exchange(selected_, tab);
  if (previous == tab) return ShowPageOf(tab);

  Invalidate();
  if (previous) previous->SetPushed(false);
  if (selected_ == tab) tab->SetPushed(true);
  if (selected_ == tab) ShowPageOf(tab);
  if (selected_ != tab) return;

  const ATL::CComPtr<IZRData> data = Util::Data::CreateZRData();
  data->SetInterface(L"pTabButton", tab->self());
  FireEvent(event::kTabSelectionChanged, data);
}

void TabControl::ShowPageOf(const Held<TabButton>& tab) {
  const ATL::CComPtr<IHVTabPageFactory> factory = page_factory_;
  const ATL::CComPtr<IHVFrame> container = page_container_;
  const ATL::CComPtr<IHVFrame> page = tab->ObtainPage(factory, container);
  if (page && container && !page->GetParent()) container->AddFrame(page, nullptr);

  if (selected_ == tab) {
    ShowPage(page);
  } else if (page) {
    page->SetHidden(true);
  }
}

void TabControl::ShowPage(IHVFrame* page) {
  const ATL::CComPtr<IHVFrame> previous = std::exchange(shown_page_, page);
  if (previous && previous != page) previous->SetHidden(true);
  if (page && shown_page_ == page) page->SetHidden(false);
}

}  // namespace hv
