#pragma once

#include <memory>
#include <string>

#include "contract/schedule_complete.h"
#include "ui/schedule/cards/calendar_choice.h"
#include "ui/schedule/cards/schedule_private_card.h"
#include "uikit/element/message_listener_helper.h"
#include "uikit/view/hv_ui_view.h"
#include "uikit/view/view_holder.h"
#include "uikit/view/view_of.h"

class InviteQrcodeView;

// The window that a newly scheduled meeting opens: the compact card of the meeting, its QR code
// and the way to add it to a calendar. It shares the meeting card's model.
class ScheduleInviteView : public ViewOf<contract::schedule_complete::Contract, HVUIView> {
 public:
  ScheduleInviteView();
  ~ScheduleInviteView() override;

  bool Show(const Variant& params) override;

 private:
  void SubscribeProperties(Model* model) override;
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;
  void OnDeactivate() override;
  void OnStateEntered(State state, const Variant& data) override;

  void OnInviteInfoUpdate(const Variant& texts);
  void CreateQrcodeView();
  void OnShowCalendarView(const Variant& description);
  void OnShareToCalendar(const Variant& share);
  void OnMessage(hv::Message& message);

  std::string meeting_code_;
  uint64_t meeting_id_ = 0;
  SchedulePrivateCardSubView private_card_;
  bool hovering_ = false;
  CalendarChoice calendar_;
  uikit::MessageListeners messages_{this};
  ViewHolder<InviteQrcodeView> qr_code_;
};
