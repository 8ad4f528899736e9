/*
 * Fills a table with emojis and sizes the surrounding pop-up or menu item to fit. BuildFrame
 * creates the table before it requests the list, because OnBulletListUpdate drops a list that
 * finds no table. Each list sets the column count, from which the adapter's callbacks work out the
 * blank padding cells. A click is translated from a cell's position to the emoji's own index, then
 * sent to the model and to the creator's callback.
 */
#include "ui/inmeeting/view/toolbar/emoji_select_panel_view.h"

#include <algorithm>

#include "hv/dpi.h"
#include "hv/menu.h"
#include "util/log.h"

using namespace contract::emoji_panel;

namespace {

constexpr int kCellSize = 36;
constexpr int kMostRows = 4;
constexpr int kSidePadding = 12;
constexpr int kEndPadding = 8;

}  // namespace

// Eight emojis make two rows of four, in a content size of 168 by 88. With 23 there are 5 columns
// and 5 rows, but the height stops at 4 rows: 5 * 36 + 24 = 204 by 4 * 36 + 16 = 160. The fifth
// row has to be scrolled to, so the right inset is 5 at scale 1 and 3 at scale 1.5; from scale 2
// on it is 0.
EmojiTableLayout LayOutEmojiTable(int count, float dpi_scale) {
  constexpr int kTwoRowsOfFour = 8;
  constexpr double kScrollBarInset = 5;
  const int columns = count == kTwoRowsOfFour ? 4 : 5;
  const int rows = (count + columns - 1) / columns;
  const bool inset = rows > kMostRows && dpi_scale < 2;
  return {.columns = columns,
          .content = {std::min(count, columns) * kCellSize + 2 * kSidePadding,
                      std::min(rows, kMostRows) * kCellSize + 2 * kEndPadding},
          .right_inset = inset ? static_cast<int>(kScrollBarInset / dpi_scale) : 0};
}

hv::Ref<IHVFrame> EmojiSelectPanelView::BuildFrame(IHVFrame*, const Variant&) {
  if (!LoadSkin(L"platformxtml:EmojiFloatWnd.xml|emojiPanel", parent_frame())) return nullptr;
  CreatTableView();
  SendDoAction(Action::kRequestList, type_);
  SendDoAction(Action::kBuilt);
  return root_frame();
}

void EmojiSelectPanelView::CreatTableView() {
  table_ = CreateElement<COVTableView>(root_frame());
  if (!table_) return;
  table_->SetName(L"emojiTableView");
  table_->SetFillParent();
  table_->SetItemSize(kCellSize, kCellSize, 0, 0);
  table_->SetCenterAlign(true);
  table_->SetAdapter(adapter_);
}

void EmojiSelectPanelView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kEmojis, &EmojiSelectPanelView::OnBulletListUpdate);
}

void EmojiSelectPanelView::OnBulletListUpdate(const Variant& emojis) {
  if (emojis.IsNull() || !table_) {
    ORVANE_LOG(Error) << (table_ ? "param null" : "table view null");
    return;
  }
  emojis_.assign(emojis.AsArray().begin(), emojis.AsArray().end());
  const EmojiTableLayout layout = LayOutEmojiTable(emoji_count(), Util::HV::DPI::GetDPIScale());
  columns_ = layout.columns;
  table_->SetMargin({.top = kEndPadding, .right = layout.right_inset, .bottom = kEndPadding});
  FitHost(layout.content);
  // Comes last, because the adapter answers from emojis_ and columns_, which must both belong to
  // the new list.
  table_->OnDataSetChanged(/*reset=*/true);
}

// Pop-ups and menus follow their content, shadow band included.
void EmojiSelectPanelView::FitHost(SIZE content) {
  root_frame()->SetSize(content);
  // The query gives null when the parent is not a menu item, and then only the root is sized.
  if (const auto item = ATL::QueryAs<IHVMenuItem>(parent_frame().Get())) item->SetSize(content);
}

// Rounds up to whole rows: 7 emojis in 5 columns give 10 positions, of which 7 to 9 are blank.
int EmojiSelectPanelView::GetEmojiItemCount() const {
  return (emoji_count() + columns_ - 1) / columns_ * columns_;
}

ATL::CComPtr<IHVFrame> EmojiSelectPanelView::GetEmojiItemFrame(const uikit::ItemRequest& request) {
  if (!IsEmoji(request.index)) {
    return request.ReuseOrLoad(L"platformxtml:EmojiFloatWnd.xml|emojiBlankCell").Get();
  }
  const hv::Ref<IHVFrame> cell =
      request.ReuseOrLoad(L"platformxtml:EmojiFloatWnd.xml|emojiListItem");
  const hv::Ref<IHVButton> button = FindChildButton(cell, L"emojiBtn");
  // A recycled cell already has its style and click handler; attaching another would report one
  // click twice. The icon is set every time, since the cell may now stand for another emoji.
  if (cell.Get() != request.recycled) {
    if (dark_) button->SetStyle(L"stage-quiet");
    OnClick(button, [this, frame = cell.Get()] { OnEmojiItemClick(frame); });
  }
  button->SetIcon(emojis_[request.index].GetWStr(kImagePath));
  return cell.Get();
}

void EmojiSelectPanelView::OnEmojiItemClick(IHVFrame* cell) {
  // Looked up at the click, because a recycled cell no longer has the position it was made for.
  const int position = table_->GetItemIndex(cell);
  if (position < 0 || !IsEmoji(position)) return;
  const int index = static_cast<int>(emojis_[position].GetInt64(kIndex));
  SendDoAction(Action::kChosen, Variant::Object({{kIndex, index}}));
  // Calls a copy, since the callback may close the picker and destroy this view together with
  // on_click_.
  if (const auto callback = on_click_) return callback(index);
  ORVANE_LOG(Trace) << "item click callback null";
}
