#pragma once

#include <vector>

#include "hv/tabs.h"
#include "widgets/tab_button.h"

namespace hv {

class TabControl : public Kind<IHVTabControl> {
 public:
  // IHVTabControl
  void SetPageContainer(IHVFrame* container) override { page_container_ = container; }
  void SetPageFactory(IHVTabPageFactory* factory) override { page_factory_ = factory; }
  void SelectIndex(int index) override;
  int GetSelectedIndex() override;
  void SelectButton(IHVTabButton* button) override;
  IHVTabButton* GetSelectedButton() override { return selected_.get(); }

  // Element
  void HandleMessage(Message& message) override;
  bool ApplyAttribute(const Attribute& attribute) override;
  void OnSkinLoaded() override;
  bool IsFocusable() const override { return true; }
  bool TakesFocusFirst() const override { return true; }

 protected:
  void OnDestroy() override;
  void OnChildrenChanged() override;
  void PaintOverlay(xvisor::Canvas& canvas) override;

 private:
  std::vector<Held<TabButton>> Tabs() const;
  void Select(const Held<TabButton>& tab);
  void ShowPageOf(const Held<TabButton>& tab);
  void ShowPage(IHVFrame* page);

  Held<TabButton> selected_;
  ATL::CComPtr<IHVFrame> shown_page_;
  ATL::CComPtr<IHVFrame> page_container_;
  ATL::CComPtr<IHVTabPageFactory> page_factory_;
  ATL::CComPtr<IHVDrawing> tab_focus_ring_;
};

}  // namespace hv
