#pragma once

#include <functional>
#include <vector>

#include "contract/emoji_panel.h"
#include "uikit/control/item_adapter.h"
#include "uikit/control/ov_table_view.h"
#include "uikit/view/view_of.h"

struct EmojiTableLayout {
  int columns = 0;
  SIZE content{};
  int right_inset = 0;
};

EmojiTableLayout LayOutEmojiTable(int count, float dpi_scale);

// The table of emojis. It sizes the pop-up or the menu that it lies in.
class EmojiSelectPanelView : public ViewOf<contract::emoji_panel::Contract> {
 public:
  using PanelType = contract::emoji_panel::PanelType;

  // `on_click` hears the index of the emoji that was clicked.
  EmojiSelectPanelView(PanelType type, bool dark, std::function<void(int)> on_click)
      : on_click_(std::move(on_click)), dark_(dark), type_(type) {}

 private:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void SubscribeProperties(Model* model) override;

  void CreatTableView();
  void OnBulletListUpdate(const Variant& emojis);
  void FitHost(SIZE content);
  int emoji_count() const { return static_cast<int>(emojis_.size()); }
  bool IsEmoji(int index) const { return index < emoji_count(); }
  // Every row is full: blank cells pad the last one.
  int GetEmojiItemCount() const;
  int GetEmojiItemType(int index) const { return IsEmoji(index) ? 0 : 1; }
  ATL::CComPtr<IHVFrame> GetEmojiItemFrame(const uikit::ItemRequest& request);
  void OnEmojiItemClick(IHVFrame* cell);

  std::function<void(int)> on_click_;
  ATL::CComPtr<COVTableView> table_;
  COVTableViewAdpaterPtr<EmojiSelectPanelView> adapter_{
      this, &EmojiSelectPanelView::GetEmojiItemCount, &EmojiSelectPanelView::GetEmojiItemFrame,
      &EmojiSelectPanelView::IsEmoji, &EmojiSelectPanelView::GetEmojiItemType};
  std::vector<Variant> emojis_;
  int columns_ = 5;
  const bool dark_;
  const PanelType type_;
};
