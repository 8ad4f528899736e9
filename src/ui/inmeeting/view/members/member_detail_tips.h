#pragma once

#include <functional>

#include "uikit/element/message_listener_helper.h"
#include "uikit/element/timer_callback.h"
#include "uikit/view/app_view.h"

// The card beside a member's row that names the member, with the remark and the organisation. The
// member list owns one, places it and hands it each member; the card waits before it shows a new
// member, and a hide that the list asks for waits too, so that the pointer can move onto the card.
class MemberDetailTips : public AppView {
 public:
  // A new member shows after this; the one shown already is refreshed at once.
  static constexpr int kShowDelayMs = 600;

  // Called with kPointerEnter and kPointerLeave of the card.
  void SetMouseHoverCallback(std::function<void(hv::MessageId)> callback) {
    hover_callback_ = std::move(callback);
  }
  // In device pixels: the row's monitor, and the row's rectangle and corner on the screen. The card
  // lies beside the row once it knows its width.
  void SetPosition(const RECT& monitor, const RECT& row, POINT row_point);
  // A member's record, with the keys of contract::member_row.
  void Show(const Variant& record);
  void Hide(int delay_ms);
  // The pointer is on the card: a pending hide is forgotten.
  void MoveToTips();

  bool is_shown() const;
  // Shown, or about to show.
  bool is_due() const { return is_shown() || show_pending_; }

 private:
  enum Timer : ZRTimerId { kShowTimer = 1, kHideTimer = 2 };

  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;
  void OnDeactivate() override;

  void OnTimer(ZRTimerId id);
  void OnMessage(hv::Message& message);
  bool IsPointerOnCard() const;
  void WatchListWindow();
  void OnListWindowActivation(hv::Message& message);
  void UpdateContent();
  // The width that the texts want on a line each, in the skin's pixels.
  int WantedWidth();
  void UpdateWndSize(int wanted_width);

  CZRTimerCallbackPtr<MemberDetailTips> timers_{this, &MemberDetailTips::OnTimer};
  CHVMessageListenerHelper<MemberDetailTips> list_window_messages_{this};
  std::function<void(hv::MessageId)> hover_callback_;
  hv::Ref<IHVFrame> card_body_;
  Variant user_info_;
  bool hide_pending_ = false;
  bool show_pending_ = false;
  bool pointer_inside_ = false;
  RECT monitor_ = {};
  RECT row_ = {};
  POINT row_point_ = {};
};

// Where the card lies beside a row, in device pixels: to its right while the monitor has room
// for the card there, else to its left.
POINT PlaceMemberCard(const RECT& monitor, POINT row_point, const RECT& row, int card_width);
// The card's width: `wanted`, at least `least`, and at most the room that the monitor leaves on
// the roomier side of the row, so that the card never covers it, unless neither side has `least`.
// The right side takes a card narrower than its room, as the placement asks.
int FitCardWidth(const RECT& monitor, POINT row_point, const RECT& row, int least, int wanted);
// The top of a card of that height, centred on the row.
int CenterCardOnRow(POINT row_point, const RECT& row, int card_height);
