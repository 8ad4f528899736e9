#pragma once

#include <array>
#include <vector>

#include "contract/invite.h"
#include "uikit/control/item_adapter.h"
#include "uikit/control/ov_list_view.h"
#include "uikit/view/view_of.h"

// The modal window in which the user picks a meeting room for the SIP tab: the cities, the
// buildings of the chosen city and their rooms, side by side. The model answers each choice with
// the lists that follow from it. The selected row of the list last used is drawn in the accent.
class SipRoomChooseView : public ViewOf<contract::sip_room_choose::Contract> {
 public:
  SipRoomChooseView();
  ~SipRoomChooseView() override;

  // Runs the window modally. Afterwards: {kRoom, kSipNumber} of the confirmed room, or null.
  Variant DoModal();

 private:
  enum class Column { kNone = -1, kCities = 0, kBuildings = 1, kRooms = 2 };

  void SubscribeProperties(Model* model) override;
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;
  void OnDeactivate() override;
  void OnFrameDestoryed(IHVFrame* root) override;

  void OnListsChanged(const Variant& lists);
  void OnTextsChanged(const Variant& texts);
  void OnListEvent(Column column, int event, IZRData* data);
  void OnCitySelected(int index);
  void OnBuildingSelected(int index);
  void OnRoomSelected(int index);
  void SelectFirstBuildingIfNone();
  void SetCurrentFocusList(Column column);
  void OnConfirmButtonClick();

  int ItemCount(Column column) const;
  ATL::CComPtr<IHVFrame> BuildListItem(Column column, const uikit::ItemRequest& request);
  hv::Ref<IOVListView>& ListOf(Column column) { return lists_[static_cast<size_t>(column)]; }
  int& SelectedOf(Column column) { return selected_[static_cast<size_t>(column)]; }
  COVListViewAdpaterPtr<SipRoomChooseView> MakeAdapter(Column column);

  std::vector<Variant> cities_;
  std::vector<Variant> buildings_;
  std::vector<Variant> rooms_;
  std::array<hv::Ref<IOVListView>, 3> lists_;
  std::array<int, 3> selected_ = {-1, -1, -1};
  std::array<COVListViewAdpaterPtr<SipRoomChooseView>, 3> adapters_ = {
      MakeAdapter(Column::kCities), MakeAdapter(Column::kBuildings), MakeAdapter(Column::kRooms)};
  hv::Ref<IHVButton> confirm_;
  Variant selection_ = Variant::Object();
  Variant result_;
  bool programmatic_ = false;  // While the view itself selects a building.
  Column focused_ = Column::kNone;
};
