#pragma once

#include <optional>

#include "contract/member_actions.h"
#include "hv/owned.h"
#include "uikit/element/timer_callback.h"
#include "uikit/view/view_of.h"

// The buttons that the member list shows on the row under the pointer, with the menu of its "more"
// button, the menu of a right click, the rename dialog and the report page. Its model says what
// each shows and when; the list says whom they serve.
class MemberListItemActionView : public ViewOf<contract::member_actions::Contract> {
 public:
  // To the list.
  enum class Event {
    kReleased = 0,  // Soon after the hold on a member ends: the rows may have moved meanwhile.
  };

  ~MemberListItemActionView() override;

  // A member's record or an invitee's entry. Ignored while the rename dialog is open, so that the
  // dialog's answer concerns the member that it was opened for.
  void SelectMember(const Variant& member);
  void CloseActionMenu();
  bool IsActionMenuOpen() const { return action_menu_ != nullptr; }
  // While one of its menus is open and while the rename dialog runs: what the user chooses there
  // concerns the member whom the menu was opened for, whatever the rows show meanwhile.
  bool IsHoldingMember() const;
  // Shows nothing while the model offers no entries. At the pointer, unless a place is given.
  void ShowRightClickMenu(std::optional<POINT> at = std::nullopt);

 private:
  void SubscribeProperties(Model* model) override;
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnDeactivate() override;

  void EndHoldSoon() { release_.Post(); }
  void OnRelease();
  void LayOutButtons(const Variant& buttons);
  void OnMenuEntriesChanged(const Variant& entries);
  void OpenActionMenu();
  void FillActionMenu();
  void RunRenameDialog(const Variant& nickname);
  void OpenReportPage(const Variant& page);

  // The menus belong to the window of the row that the buttons lie on, else to the list's.
  IHVFrame* MenuOwner() const;
  void EndMenu(hv::OwnedMenu& menu);

  hv::Ref<IHVButton> first_button_;
  hv::Ref<IHVButton> second_button_;
  hv::Ref<IHVButton> more_button_;
  hv::OwnedMenu action_menu_;
  hv::OwnedMenu right_click_menu_;
  Variant action_menu_entries_;
  Variant right_click_entries_;
  bool rename_dialog_open_ = false;
  bool right_click_menu_open_ = false;
  // After the choice that closes a menu has been sent.
  CZRAsyncCallbackPtr<MemberListItemActionView> release_{this,
                                                         &MemberListItemActionView::OnRelease};
};

// The width of an action button for its text's width.
int ActionButtonWidth(int text_width);
