/*
 * Lists the user's capacity cards in a window and reports the pick to the host. SetUiData turns
 * the host's data into a request to the model; the model answers through the properties bound in
 * SubscribeProperties, which fill cards_ and have the list rebuild its rows through adapter_. A
 * change of selection goes to the model first, and OnSelectionAnswered then shows or removes the
 * mark. The origin in from_ decides the shape of the request, the event that goes back and whether
 * the parent window is disabled meanwhile, so SetUiData has to run before Show.
 */
#include "ui/schedule/cards/capacity_card_view.h"

#include <algorithm>
#include <array>

#include "hv/dpi.h"
#include "uikit/control/item_events.h"
#include "uikit/element/element_helpers.h"
#include "uikit/helper/hv_helper_func.h"
#include "util/log.h"

using namespace contract::capacity_card;
using framework::Variant;

namespace {

constexpr wchar_t kWindowSkin[] = L"platformxtml:CapacityCardWnd.xml|CapacitCardWnd";
constexpr wchar_t kRowSkin[] = L"platformxtml:CapacityCardWnd.xml|CapacitCardItem";
constexpr hv::Color kOutlineColor = 0xFF006FFF;
constexpr float kOutlineWidth = 2;
constexpr float kOutlineRadius = 4;
// Beside the ribbon of a card that expires soon.
constexpr hv::Insets kMarkBesideRibbon{.left = -32, .top = 1, .right = 1, .bottom = 0};

struct RoomPicture {
  int64_t capacity;
  const wchar_t* path;
};

constexpr std::array<RoomPicture, 3> kRoomPictures = {{
    {500, L"res:app\\capacity_card\\large_room_capacity_card_500.png"},
    {1000, L"res:app\\capacity_card\\large_room_capacity_card_1000.png"},
    {2000, L"res:app\\capacity_card\\large_room_capacity_card_2000.png"},
}};

// A recycled row shows another card's picture otherwise.
std::wstring RoomPicturePath(int64_t capacity) {
  // Only an exact capacity matches: 1000 finds its picture, 800 gives an empty path.
  const auto found = std::ranges::find(kRoomPictures, capacity, &RoomPicture::capacity);
  return found == kRoomPictures.end() ? std::wstring() : std::wstring(found->path);
}

}  // namespace

// Moves the window without resizing it. A window of 400 by 300 with x 100 and y 150 starts at top
// 150 - 200 = -50, so it is shifted down by 50 and covers 100 to 500 across and 0 to 300 down.
RECT PlaceCapacityCardWindow(RECT window, int x, int y, SIZE screen) {
  const int width = window.right - window.left;
  const int height = window.bottom - window.top;
  RECT placed{x, y - width / 2, x + width, y - width / 2 + height};
  const auto shift = [](LONG& low, LONG& high, LONG by) {
    low += by;
    high += by;
  };
  // The right and bottom edges are checked last, so they win over the left and top when the window
  // is larger than the screen: 2000 wide at x 0 on a screen of 1920 ends with its left edge at
  // -80.
  if (placed.left < 0) shift(placed.left, placed.right, -placed.left);
  if (placed.right > screen.cx) shift(placed.left, placed.right, screen.cx - placed.right);
  if (placed.top < 0) shift(placed.top, placed.bottom, -placed.top);
  if (placed.bottom > screen.cy) shift(placed.top, placed.bottom, screen.cy - placed.bottom);
  return placed;
}

void CapacityCardView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kCards, &CapacityCardView::OnCards);
  Subscribe(model, Property::kSelection, &CapacityCardView::OnSelectionAnswered);
  Subscribe(model, Property::kChosen, &CapacityCardView::OnChosen);
  BindText(model, Property::kTitle, L"CapacitCardTitle");
  Subscribe(model, Property::kCardField, &CapacityCardView::OnCardField);
  Subscribe(model, Property::kButtons, [this](const Variant& texts) {
    SetChildButtonText(root_frame(), L"CapacitCardConfirm", texts.GetStr(Key::kConfirmText));
    SetChildButtonText(root_frame(), L"CapacitCardCancel", texts.GetStr(Key::kCancelText));
  });
}

// A second call returns the window that exists already. list_ may stay null, and the methods that
// use it test for that.
hv::Ref<IHVFrame> CapacityCardView::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  if (root_frame()) return root_frame();
  if (!LoadSkin<IHVFrame>(kWindowSkin, host)) return nullptr;
  list_ = Find<IOVListView>(L"CapacitCardViewList");
  selection_outline_ = hv::MakeBorderDrawing(kOutlineColor, kOutlineWidth);
  selection_outline_->SetRadius(kOutlineRadius);
  return root_frame();
}

void CapacityCardView::OnActivate() {
  if (list_) {
    list_->SetAdapter(adapter_);
    On(list_, uikit::list_event::kItemSelected,
       [this](IZRData* data) { OnRowSelected(uikit::list_event::kItemSelected, data); });
    On(list_, uikit::list_event::kItemDeselected,
       [this](IZRData* data) { OnRowSelected(uikit::list_event::kItemDeselected, data); });
  }
  OnClick(L"CapacitCardConfirm", &CapacityCardView::Confirm);
  OnClick(L"CapacitCardCancel", &CapacityCardView::Cancel);
  OnClick(L"CapacitCardClose", &CapacityCardView::Cancel);
}

// adapter_ was built with a pointer to this view, so the list gives it up here; OnActivate
// attaches it again.
void CapacityCardView::OnDeactivate() {
  if (list_) list_->SetAdapter(nullptr);
}

// The card data has two shapes: for a scheduled meeting an object with the list and the selected
// card's id, in a meeting the list itself. request_ is kept after sending because Cancel returns
// its list to the host.
void CapacityCardView::SetUiData(const Variant& data) {
  if (data.IsNull()) return;
  const Variant& card_data = data[kCardData];
  from_ = data.GetStr(kFrom);
  request_ = Variant::Object();
  if (from_ == kFromScheduleMeeting) {
    request_.Set(Key::kCardList, card_data[kCardListKey]);
    request_.Set(Key::kSelectedCardId, card_data.GetStr(kSelectedCardIdKey));
  } else if (from_ == kFromInMeeting) {
    request_.Set(Key::kCardList, card_data);
  }
  SendAction(Action::kRequest, request_);
}

// Does nothing without a window. The parent is disabled for a scheduled meeting only, and the
// window gets its place before it appears. SW_SHOWNA shows it without activating it.
void CapacityCardView::Show(bool show, const Variant& position) {
  const hv::Ref<IHVWin> win = window();
  if (!win) return;
  if (ForSchedule()) show ? DisableParentWindow() : RestoreParentWindow();
  PlaceWindow(position);
  win->Show(show ? SW_SHOWNA : SW_HIDE);
}

void CapacityCardView::PlaceWindow(const Variant& position) {
  const hv::Ref<IHVWin> win = window();
  if (!position.IsObject()) {
    win->Center();
    return;
  }
  const CDPIScaleIgnoreHelper device_pixels;
  // This is the size of the primary monitor, so the window is kept on that one.
  const SIZE screen{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  win->SetRect(PlaceCapacityCardWindow(win->GetScreenRect(), position.GetInt32(kDstPosX),
                                       position.GetInt32(kDstPosY), screen));
}

int CapacityCardView::GetItemCount() const { return static_cast<int>(cards_.AsArray().size()); }

ATL::CComPtr<IHVFrame> CapacityCardView::GetItemFrame(const uikit::ItemRequest& request) {
  if (request.index >= GetItemCount()) return nullptr;
  const hv::Ref<IHVFrame> row = request.ReuseOrLoad(kRowSkin);
  if (!row) return nullptr;
  FillRow(row, request.index);
  return ATL::CComPtr<IHVFrame>(row.Get());
}

// Sets everything that another card may have changed in a recycled row.
void CapacityCardView::FillRow(IHVFrame* row, int index) {
  const Variant& card = cards_[index];
  SetChildStaticText(row, L"CapacityCardTile", card.GetStr(Key::kTitle));
  SetChildStaticText(row, L"CapacityCardValidPeriod", card.GetStr(Key::kValidPeriod));
  SetChildStaticText(row, L"CapacityCardFrom", card.GetStr(Key::kOrigin));
  const bool expiring = card.GetBool(Key::kExpiringSoon);
  hv::helper::SetChildHidden(row, L"CapacityCardExpiringRibbonImage", !expiring);
  SetChildImagePath(row, L"CapacityCardRoomCountImage",
                    RoomPicturePath(card.GetInt64(Key::kCapacity)));

  const bool selected = index == selected_index_;
  const hv::Ref<IHVFrame> mark = FindChildFrame(row, L"CapacityCardSelectImage");
  mark->SetHidden(!selected);
  // The zero margin matters as much as the offset: without it a recycled row would keep the place
  // beside a ribbon that it no longer shows.
  mark->SetMargin(selected && expiring ? kMarkBesideRibbon : hv::Insets{});
  FindChildFrame(row, L"CapacitCardContaner")
      ->SetForeground(selected ? selection_outline_.Get() : nullptr);

  const hv::Ref<IHVFrame> head = FindChildFrame(row, L"CapacitCardHeadPanel");
  const std::wstring head_path = card.GetWStr(Key::kHeadImage);
  head->SetBackground(head_path.empty() ? nullptr : hv::MakeImageDrawing(head_path).Get());
}

void CapacityCardView::OnCards(const Variant& cards) {
  if (cards.IsNull()) return;
  cards_ = cards;
  if (!list_) return;
  list_->OnDataSetChanged(/*reset=*/true);
  if (selected_index_ >= 0) list_->SetSelectedIndex(selected_index_);
}

void CapacityCardView::OnRowSelected(int event, IZRData* data) {
  const int index = data->GetInt(uikit::item_key::kIndex, 0);
  if (event == uikit::list_event::kItemSelected) {
    // Set before the action goes out, because OnSelectionAnswered uses it to find the row.
    selected_index_ = index;
    SendAction(Action::kSelect, index);
    return;
  }
  // With row 3 already selected, a deselect of row 1 is dropped; one of row 3 itself goes to the
  // model, whose answer of -1 clears the mark.
  if (index == selected_index_) SendAction(Action::kSelect, index);
}

void CapacityCardView::OnSelectionAnswered(const Variant& answer) {
  if (answer.IsNull() || !list_) return;
  // Only a row that is on screen is touched here; FillRow sets the same marks when a row is
  // filled.
  IHVFrame* const row = list_->GetVisibleItem(selected_index_);
  if (!row) return;
  const bool cleared = answer.AsInt32() == -1;
  const hv::Ref<IHVFrame> mark = FindChildFrame(row, L"CapacityCardSelectImage");
  mark->SetHidden(cleared);
  const hv::Ref<IHVFrame> ribbon = FindChildFrame(row, L"CapacityCardExpiringRibbonImage");
  if (ribbon && !ribbon->IsHidden()) mark->SetMargin(kMarkBesideRibbon);
  FindChildFrame(row, L"CapacitCardContaner")
      ->SetForeground(cleared ? nullptr : selection_outline_.Get());
  if (cleared) selected_index_ = -1;
}

void CapacityCardView::OnChosen(const Variant& chosen) {
  if (ForSchedule()) {
    SendViewEvent(HostEvent::kChosenForSchedule, chosen[Key::kCardId]);
  } else if (from_ == kFromInMeeting) {
    SendViewEvent(HostEvent::kChosenInMeeting,
                  Variant::Object({{kChosenCardId, chosen[Key::kCardId]},
                                   {kChosenCardItem, chosen[Key::kCardItem]}}));
  }
}

void CapacityCardView::OnCardField(const Variant& field) {
  const uint32_t row = field.GetUint32(Key::kRow);
  if (row >= cards_.AsArray().size()) return;
  cards_.Mutable(row).Set(Key::kHeadImage, field.GetStr(Key::kHeadImage));
  if (list_) list_->OnDataSetChanged(/*reset=*/true);
}

// The host learns of the card not here but through OnChosen. The parent is restored before this
// window hides.
void CapacityCardView::Confirm() {
  if (const hv::Ref<IHVWin> win = window()) {
    if (ForSchedule()) RestoreParentWindow();
    win->Show(SW_HIDE);
  }
  SendAction(Action::kConfirm);
  Dispose();
}

// Also runs for the close button. In a meeting the host gets back the card list that it passed to
// SetUiData; for a scheduled meeting it gets no event, only its window back.
void CapacityCardView::Cancel() {
  if (from_ == kFromInMeeting && request_.IsObject())
    SendViewEvent(HostEvent::kCancelledInMeeting, request_[Key::kCardList]);
  if (ForSchedule()) RestoreParentWindow();
  Dispose();
}

bool CapacityCardView::ForSchedule() const { return from_ == kFromScheduleMeeting; }
