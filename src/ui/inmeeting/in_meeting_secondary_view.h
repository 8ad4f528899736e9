#pragma once

#include "ui/inmeeting/in_meeting_base_view.h"
#include "uikit/view/view_of.h"

// The meeting window for a second monitor: a status bar and a layout. Its params are its
// contract::secondary_window::kLeft and kTop; after that its model places it, and closes it.
class InMeetingSecondaryView
    : public ViewOf<contract::secondary_window::Contract, InMeetingBaseView> {
 public:
  InMeetingSecondaryView();
  ~InMeetingSecondaryView() override;

 private:
  void SubscribeProperties(Model* model) override;
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;
  void OnDeactivate() override;
  bool OnViewEvent(AppBaseView* sender, ViewEvent event, const Variant& argument,
                   Variant* reply) override;

  void OnCooperationToolBarVisible(const Variant& visible) override;
  void OnCloseBtnClicked() override;
  void OnCloseRequest() override;
  void OnSysCommand(UINT command) override;
  void OnPosChanged() override;

  void OnMeetingModeChanged(const Variant& mode);
  void CreateSimpleStatusBar();
  void OnToolbarsHidden(const Variant& hidden);
  void OnNeedUpdatePos();
  void OnPosUpdated(const Variant& rect);

  DWORD GetScreenFlags() const;

  DWORD screen_flags_ = 0;  // MONITORINFO's, of the monitor that the window was last seen on.
};
