/*
 * Keeps a badge in step with the number of raised hands and with the toolbar in use. The list
 * gives hand_count_, and kInfo then decides whether a badge is wanted; view events set on_top_ and
 * top_hidden_, by which ShowBadge picks the badge or makes it wait. Layout messages line the badge
 * up again when its members button moves, and a click on it opens the raised-hands page. shown_
 * pairs the messages to the window, one when a badge comes and one when it goes.
 */
#include "ui/inmeeting/view/handsup/handsup_tips_view.h"

#include <string>

#include "contract/handsup.h"
#include "contract/pages.h"
#include "pages/controller_manager.h"
#include "ui/inmeeting/in_meeting_events.h"
#include "uikit/helper/hv_helper_func.h"
#include "util/log.h"

using namespace contract::handsup;

void HandsupTipsView::Badge::Show() const {
  // This has to precede Place, which skips a hidden button.
  button->SetHidden(false);
  Place();
}

void HandsupTipsView::Badge::Place() const {
  if (!button || !members_button || button->IsHidden()) return;
  const CDPIScaleIgnoreHelper device_pixels;
  const RECT target = members_button->GetRectInWindow();
  const RECT own = button->GetRectInWindow();
  hv::Insets margin = button->GetMargin();
  // The sums are twice the centres, and the margin needs twice the distance, because a centred
  // button moves by half of what its left margin grows. A target from 300 to 340 and a badge from
  // 200 to 220 give 640 - 420 = 220, which moves the badge by 110, from centre 210 to 320. Once
  // they are aligned the difference is 0, so further calls change nothing.
  margin.left += (target.left + target.right) - (own.left + own.right);
  button->SetMargin(margin);
}

void HandsupTipsView::SubscribeProperties(Model* model) {
  // Only the count is kept here; the badges take it up when kInfo next arrives.
  Subscribe(model, Property::kHands,
            [this](const Variant& hands) { hand_count_ = hands.AsArray().size(); });
  Subscribe(model, Property::kInfo, &HandsupTipsView::OnHandsupInfoChanged);
}

hv::Ref<IHVFrame> HandsupTipsView::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  bottom_ = {FindChildButton(host, L"handsupButton"), FindChildFrame(host, L"memberButton")};
  top_ = {FindChildButton(top_frame_, L"handsupButtonTop"),
          FindChildFrame(top_frame_, L"memberButtonTop")};
  return nullptr;
}

void HandsupTipsView::OnActivate() {
  OnClick(bottom_.button, &HandsupTipsView::OpenPage);
  OnClick(top_.button, &HandsupTipsView::OpenPage);
  // Both windows are listened to, as either badge may be the one in use.
  messages_.AddListener(parent_frame(), &HandsupTipsView::OnLayoutMessage);
  messages_.AddListener(top_frame_, &HandsupTipsView::OnLayoutMessage);
}

bool HandsupTipsView::OnViewEvent(AppBaseView* /*sender*/, ViewEvent event,
                                  const Variant& /*argument*/, Variant* /*reply*/) {
  using Event = in_meeting_event::Badge;
  const auto badge_event = event.As<Event>();
  if (!badge_event) return false;
  switch (*badge_event) {
    case Event::kShareModeEntered:
      on_top_ = true;
      if (shown_) top_.Show();
      break;
    case Event::kShareModeLeft:
      on_top_ = false;
      // A badge that waited for the share toolbar must not turn up there after sharing has ended.
      top_pending_ = false;
      if (shown_) bottom_.Show();
      break;
    case Event::kShareToolbarFull:
      top_hidden_ = false;
      // Only a badge that was held back is shown here, and the wait ends with it.
      if (std::exchange(top_pending_, false)) ShowBadge();
      break;
    case Event::kShareToolbarSmall:
      top_hidden_ = true;
      // The small form has no members button for it to hang from.
      top_.button->SetHidden(true);
      // Remembers whether a badge was due up here, so that the full form brings back no badge that
      // nobody wanted.
      top_pending_ = shown_ && on_top_;
      break;
  }
  return true;
}

void HandsupTipsView::OnHandsupInfoChanged(const Variant& info) {
  if (info.IsNull()) return;
  if (!info.GetBool(kHost) || hand_count_ == 0) return HideBadges();

  // Both badges get the number, so a change of toolbar needs no new text.
  bottom_.button->SetText(std::to_wstring(hand_count_));
  top_.button->SetText(std::to_wstring(hand_count_));
  ShowBadge();
  // Going from one hand to two changes the text but sends nothing. The flag is also set while the
  // badge still waits for the full toolbar.
  if (std::exchange(shown_, true)) return;
  ORVANE_LOG(Trace) << "kShowingFloatWnd";
  SendViewEvent(in_meeting_event::Window::kBadgeShown);
}

void HandsupTipsView::ShowBadge() {
  if (on_top_ && top_hidden_) {
    top_pending_ = true;
    return;
  }
  (on_top_ ? bottom_ : top_).button->SetHidden(true);
  (on_top_ ? top_ : bottom_).Show();
}

void HandsupTipsView::HideBadges() {
  // Cleared ahead of the test below, so that no wait outlives the hands.
  top_pending_ = false;
  if (!std::exchange(shown_, false)) return;
  ORVANE_LOG(Trace) << "kDisposeFloatWnd";
  SendViewEvent(in_meeting_event::Window::kBadgeGone);
  bottom_.button->SetHidden(true);
  top_.button->SetHidden(true);
}

// The members button moves with the window's size, and when other buttons come and go.
void HandsupTipsView::OnLayoutMessage(hv::Message& message) {
  using enum hv::MessageId;
  if (message.id != kSizeChanged && message.id != kPositionChanged &&
      message.id != kVisibilityChanged) {
    return;
  }
  const Badge& badge = on_top_ ? top_ : bottom_;
  // Following a button that is out of sight would stretch the share toolbar without end.
  if (!shown_ || !badge.members_button->IsVisible()) return;
  if (message.sender == badge.members_button ||
      hv::helper::IsDescendantFrame(badge.members_button, message.sender)) {
    badge.Place();
  }
}

void HandsupTipsView::OpenPage() {
  const POINT cursor = hv::CursorPosition();
  CallPage(contract::page::kHandsup, contract::command::kShow,
           Variant::Object({{kPointerX, cursor.x}, {kPointerY, cursor.y}}));
}
