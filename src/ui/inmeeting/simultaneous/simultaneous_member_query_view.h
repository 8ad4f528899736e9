#pragma once

#include <string>

#include "contract/interpretation.h"
#include "ui/inmeeting/simultaneous/popup_list_view.h"
#include "uikit/view/view_of.h"

struct IHVEdit;

// The members whose name holds what the host types into an interpreter's name field, in a pop-up
// below that field. Picking one writes the name into the field and tells the setup window.
class SimultaneousMemberQueryView
    : public ViewOf<contract::interpretation::MemberQueryContract, PopupListView> {
 public:
  enum class Event {
    kMemberChosen = 6,  // The member object.
  };

  explicit SimultaneousMemberQueryView(IHVEdit* edit);

  IHVEdit* edit() const { return edit_; }
  // Shows the last results where the pop-up stands, leaving the keyboard with the edit.
  void Show() { ShowRows(/*activate=*/false); }
  // The first member whose nickname is `words` exactly, or null. The pop-up does not move.
  Variant QueryUserInfo(const std::string& words);
  // Asks the model whether the member can interpret; `request` is {kUserInfo, kRequestId}.
  void MemberCheckSupport(const Variant& request);

 private:
  void SubscribeProperties(Model* model) override;
  void OnActivate() override;

  int GetItemCount() override;
  ATL::CComPtr<IHVFrame> GetItemFrame(const uikit::ItemRequest& request) override;
  void OnRowClicked(int index) override;

  void OnSearchEditChange();
  void OnSimultaneousQueryMemberList(const Variant& members);
  void PlaceBelowEdit();

  hv::Ref<IHVEdit> edit_;
  Variant members_;
  Variant lookup_result_;
  std::string lookup_text_;
  bool show_ = true;  // False while QueryUserInfo waits for its answer.
};
