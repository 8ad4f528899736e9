#pragma once

#include <string>

#include "contract/capacity_card.h"
#include "hv/drawing.h"
#include "uikit/control/item_adapter.h"
#include "uikit/control/ov_list_view.h"
#include "uikit/view/app_view.h"
#include "uikit/view/view_of.h"

// The small window in which the user picks one of their capacity cards for a meeting. The host
// view makes it as its child, hands it the cards with SetUiData and shows it beside an element of
// its own; the chosen card comes back to the host as a view event.
class CapacityCardView : public ViewOf<contract::capacity_card::Contract, AppView> {
 public:
  // To the host.
  enum class HostEvent {
    kChosenInMeeting = 1,     // {kChosenCardId, kChosenCardItem}.
    kCancelledInMeeting = 2,  // The card data that the host gave.
    kChosenForSchedule = 11,  // The chosen card's id.
  };

  // {kFrom, kCardData}. A null value changes nothing.
  void SetUiData(const Variant& data);
  // {kDstPosX, kDstPosY}, or null to centre the window.
  void Show(bool show, const Variant& position);

 private:
  void SubscribeProperties(Model* model) override;
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;
  void OnDeactivate() override;

  int GetItemCount() const;
  ATL::CComPtr<IHVFrame> GetItemFrame(const uikit::ItemRequest& request);
  void FillRow(IHVFrame* row, int index);

  void OnCards(const Variant& cards);
  void OnSelectionAnswered(const Variant& answer);
  void OnChosen(const Variant& chosen);
  void OnCardField(const Variant& field);
  void OnRowSelected(int event, IZRData* data);
  void PlaceWindow(const Variant& position);
  void Confirm();
  void Cancel();
  bool ForSchedule() const;

  hv::Ref<IOVListView> list_;
  Variant cards_;
  int selected_index_ = -1;
  std::string from_;
  ATL::CComPtr<IHVBorderDrawing> selection_outline_;
  Variant request_;
  COVListViewAdpaterPtr<CapacityCardView> adapter_{this, &CapacityCardView::GetItemCount,
                                                   &CapacityCardView::GetItemFrame};
};

// Where the picker's window goes: its left edge at `x`, its middle height at `y` less half its
// width, moved onto the screen of that size.
RECT PlaceCapacityCardWindow(RECT window, int x, int y, SIZE screen);
