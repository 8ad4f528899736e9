#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "uikit/control/item_adapter.h"
#include "uikit/control/ov_list_view.h"
#include "uikit/view/app_view.h"

// A department as its row shows it: the head, cut where it must be, and the last eight UTF-16
// units, which stay in view. A department shorter than that has no tail.
std::pair<std::wstring, std::wstring> SplitDepartmentTail(std::wstring_view department);

// The pop-up under a member search edit. It shows that the model is searching, that nothing was
// found, or the members found, with avatar, nickname and department; the arrow keys move a
// highlight that Enter picks, as a click does. It has no model: its owner feeds, sizes and places
// it, and hears the pick.
class ScheduleInviteMenu : public AppView {
 public:
  enum class Face { kSearching = 0, kResults = 1, kNotFound = 2 };
  // The index of the row and its member object.
  using PickedCallback = std::function<void(int, const Variant&)>;

  ~ScheduleInviteMenu() override;

  // Null changes nothing.
  void SetQueryList(const Variant* list);
  void SetHighlightIndex(int index) { highlight_ = index; }
  int highlight_index() const { return highlight_; }
  void SetState(Face face);
  Face GetState() const;
  void SetSearchingText(const std::string& text);
  void SetNotFoundText(const std::string& text);
  // Showing takes the highlight away and leaves the keyboard where it is.
  void ShowPopup(bool show);
  bool IsPopupHidden() const;
  // The up and down arrows and Enter; other keys only refresh the rows.
  void HandleNavigationKey(int64_t key);
  void SetPickedCallback(PickedCallback callback) { picked_ = std::move(callback); }

 private:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnDeactivate() override;

  int GetItemCount() const;
  ATL::CComPtr<IHVFrame> GetItemFrame(const uikit::ItemRequest& request);
  void FillAvatar(IHVFrame* row, const Variant& member);
  void FillDepartment(IHVFrame* row, const Variant& member);
  void OnItemSelected(IZRData* data);
  void Pick(int index);
  void RefreshRows();

  hv::Ref<IOVListView> list_;
  COVListViewAdpaterPtr<ScheduleInviteMenu> adapter_{this, &ScheduleInviteMenu::GetItemCount,
                                                     &ScheduleInviteMenu::GetItemFrame};
  Variant query_list_;
  int highlight_ = uikit::kNoItem;
  PickedCallback picked_;
};
