#pragma once

#include "uikit/view/app_view.h"

// Where the menu's window goes, in device pixels: its bottom edge on the anchor, and centred over
// the button whose top-left corner the anchor is, but not past the sides of `area`, the part of the
// meeting window that the button lies in, where the anchor lies within it. A menu wider than the
// area keeps to its left side.
POINT LeaveMenuOrigin(POINT anchor, SIZE window, float dpi_scale, const RECT& area = {});

// The pop-up of the leave button, with the two ways out of a meeting: leaving it, and ending it
// for all. It tells its parent view which one the user chose (contract/leave_menu.h), and closes
// itself on a choice or when it loses the activation.
class LeaveMenuView : public AppView {
 public:
  ~LeaveMenuView() override;

  // True shows the window, and tells the parent; false hides it.
  void Show(bool show);

 private:
  enum class Entry { kLeave, kEnd, kOther };

  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;
  void OnDeactivate() override;

  bool CreateMenuWindow(const Variant& params);
  void PlaceMenuWindow(const Variant& params);
  Entry EntryOf(IHVFrame* element) const;
  void OnEntryMessage(hv::Message& message);
  void OnWindowFocusChanged(hv::Message& message);
  void OnKeyDown(hv::Message& message);

  hv::Ref<IHVWin> leave_menu_wnd_;
  // The entries' messages come in before the frames act on them.
  CHVMessageListenerHelper<LeaveMenuView> entry_messages_{this};
};
