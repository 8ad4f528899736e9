/*
 * Turns property changes of the status bar's model into changes of its controls, and sends clicks
 * and pointer moves back to the model as actions. Hovering over an icon opens nothing by itself:
 * the hover goes out as an action, and a bubble opens or closes when the matching property
 * changes. An icon and its open bubble both report the pointer, with a flag that tells them apart.
 * The handlers use the two icons without a test, so BuildFrame must have found them first. The
 * child views work inside the same bar and are made once it is loaded.
 */
#include "ui/inmeeting/view/inmeeting_status/inmeeting_status_view.h"

#include <array>
#include <string>

#include "contract/meeting_info.h"
#include "contract/network_details.h"
#include "contract/no_video_members.h"
#include "contract/status_bar.h"
#include "contract/status_tips.h"
#include "contract/switch_layout.h"
#include "ui/inmeeting/in_meeting_events.h"
#include "ui/inmeeting/meeting_picture.h"
#include "ui/inmeeting/tips/meeting_info_tips.h"
#include "ui/inmeeting/tips/network_quality_tips.h"
#include "ui/inmeeting/view/inmeeting_status/inmeeting_tips_view.h"
#include "ui/inmeeting/view/inmeeting_status/no_video_meeting_view.h"
#include "ui/inmeeting/view/inmeeting_status/switch_layout_wnd/switch_layout_button_view.h"
#include "uikit/helper/hv_helper_func.h"

namespace {

using namespace contract::status_bar;

// A stem like those in kNetworkIcons: SetIconLook adds "_normal.png" or "_hover.png" to it.
constexpr wchar_t kInfoIcon[] = L"info";
// Those of the states from 1 up.
constexpr std::array kNetworkIcons = {
    L"video_icon_network_quality_great", L"video_icon_network_quality_normal",
    L"video_icon_network_quality_bad", L"video_icon_network_quality_disconnect"};

// An icon whose bubble is open keeps its hover look.
void SetIconLook(const hv::Ref<IHVButton>& icon, const wchar_t* picture, bool bubble_open) {
  const std::wstring stem = MeetingPicture(picture);
  const std::wstring hover = stem + L"_hover.png";
  hv::helper::SetButtonImages(icon, bubble_open ? hover : stem + L"_normal.png", hover, hover);
  icon->SetToggled(bubble_open);
}

}  // namespace

InMeetingStatusView::InMeetingStatusView() = default;

InMeetingStatusView::~InMeetingStatusView() = default;

void InMeetingStatusView::SubscribeProperties(Model* model) {
  InMeetingStatusBaseView::SubscribeProperties(model);
  SubscribeValue(model, Property::kTime, &InMeetingStatusView::OnTimeChanged);
  SubscribeValue(model, Property::kTimeTip, &InMeetingStatusView::OnTimeTipChanged);
  SubscribeValue(model, Property::kTipsButtonTip,
                 [this](const Variant& tip) { Find(L"TipsButton")->SetToolTip(tip.AsWStr()); });
  SubscribeValue(model, Property::kNetwork, &InMeetingStatusView::OnNetworkChanged);
  SubscribeValue(model, Property::kNetworkDetails, &InMeetingStatusView::OnNetworkDetailsChanged);
  SubscribeValue(model, Property::kSharedAudio, &InMeetingStatusView::OnSharedAudioChanged);
  SubscribeValue(model, Property::kInfoBubble, &InMeetingStatusView::OnInfoBubbleChanged);
  SubscribeValue(model, Property::kMessage, &InMeetingStatusView::OnMessage);
  // Stored only, without touching the bar; it is read through ShouldShowQualityTips(), which
  // answers false until a value arrives.
  SubscribeValue(model, Property::kQualityTipsAllowed,
                 [this](const Variant& allowed) { quality_tips_wanted_ = allowed.AsBool(); });
}

// Each child is given the bar's own root frame, in which it looks up its controls by name. The
// window type is passed twice, as the child's parameters and in its model context.
template <typename View>
std::shared_ptr<View> InMeetingStatusView::ActivateChild(contract::ModelId model_id) {
  return MakeChild<View>(model_id, root_frame(), WithWindowType(), ModelContext{WithWindowType()});
}

hv::Ref<IHVFrame> InMeetingStatusView::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  // Without the bar there is nothing to look up, so a failed load ends here, with both icons still
  // null and no child made.
  if (!LoadBar(L"platformxtml:InmeetingWnd.xml|TopStatusBar", host)) return nullptr;
  info_icon_ = Find<IHVButton>(L"meetingInfoIcon");
  network_icon_ = Find<IHVButton>(L"networkQualityIcon");
  // Only the information icon gets its look here. The network icon waits for UpdateNetworkIcon,
  // since its picture depends on a state that the model has yet to send.
  SetIconLook(info_icon_, kInfoIcon, /*bubble_open=*/false);

  no_video_view_ = ActivateChild<NoVideoMeetingView>(contract::no_video_members::kModelId);
  switch_layout_view_ = ActivateChild<SwitchLayoutButtonView>(contract::switch_layout::kModelId);
  tips_view_ = ActivateChild<InMeetingTipsView>(contract::status_tips::kModelId);
  return root_frame();
}

void InMeetingStatusView::OnActivate() {
  InMeetingStatusBaseView::OnActivate();
  ReportHoverOver(info_icon_, Action::kInfoHover);
  ReportHoverOver(network_icon_, Action::kNetworkHover);
  OnClick(L"TipsButton", [this] { SendAction(Action::kTips); });
  OnClick(L"stopShareScreenAudioButton", [this] { SendAction(Action::kStopSharedAudio); });
}

// The bubbles, which are shown at icons of the bar, go first, then the children in the reverse
// order of their making.
void InMeetingStatusView::OnDispose() {
  info_bubble_.Reset();
  network_bubble_.Reset();
  tips_view_.Reset();
  switch_layout_view_.Reset();
  no_video_view_.Reset();
}

void InMeetingStatusView::ReportHoverOver(IHVButton* icon, Action action) {
  On(icon, hv::event::kPointerEnter,
     [this, action] { SendHover(action, /*hovered=*/true, /*from_icon=*/true); });
  On(icon, hv::event::kPointerLeave,
     [this, action] { SendHover(action, /*hovered=*/false, /*from_icon=*/true); });
}

// The model needs both sources to follow the pointer: a move from an icon onto its bubble gives a
// leave with kFromIcon true and an enter with kFromIcon false, so it can tell that move from the
// pointer going away altogether.
void InMeetingStatusView::SendHover(Action action, bool hovered, bool from_icon) {
  SendAction(action, Variant::Object({{kHovered, hovered}, {kFromIcon, from_icon}}));
}

void InMeetingStatusView::OnTimeChanged(const Variant& time) {
  Find<IHVStatic>(L"timeTitleStatic")->SetText(time.GetWStr(kTime));
  Find(L"timeTitleFrame")->SetHidden(!time.GetBool(kVisible));
  // The whole value goes on even when the time is hidden, so a listener gets the text and the
  // visibility together.
  SendViewEvent(in_meeting_event::Window::kTime, time);
}

void InMeetingStatusView::OnTimeTipChanged(const Variant& tip) {
  Find(L"timeTitleFrame")->SetToolTip(tip.AsWStr());
  SendViewEvent(in_meeting_event::Window::kTimeToolTip, tip);
}

void InMeetingStatusView::OnSharedAudioChanged(const Variant& audio) {
  const bool sharing = audio.GetBool(kSharingAudio);
  const bool is_sender = audio.GetBool(kIsSender);
  const hv::Ref<IHVFrame> stop_button = Find(L"stopShareScreenAudioButton");
  const hv::Ref<IHVFrame> icon = Find(L"shareScreenAudioIcon");
  // The tips are touched only while sound is shared; otherwise both controls are hidden below and
  // keep their last tip.
  if (sharing) {
    stop_button->SetToolTip(audio.GetWStr(kSharingAudioTip));
    icon->SetToolTip(audio.GetWStr(kSharingAudioTip));
  }
  // At most one of the two shows: the sender gets the stop button, the others get the plain icon,
  // and without shared sound both are hidden.
  stop_button->SetHidden(!sharing || !is_sender);
  icon->SetHidden(!sharing || is_sender);
}

void InMeetingStatusView::OnMessage(const Variant& message) {
  // A message without kShowTimeMs falls back to kNoAutoHide. A click hides the bubble in either
  // case.
  ShowTipsBubble(message.GetWStr(kContent), info_icon_,
                 {.up = true,
                  .only_in_foreground = true,
                  .activate = true,
                  .auto_hide_ms = message.GetInt64(kShowTimeMs, kNoAutoHide),
                  .on_click = [this] { HideTipsBubble(); }});
}

void InMeetingStatusView::OnNetworkChanged(const Variant& network) {
  // Kept in a field because the icon is also redrawn when the bubble opens or closes, and no state
  // comes with that change.
  network_state_ = network.GetInt32(kNetworkState);
  UpdateNetworkIcon();
}

// Invisible details drop the bubble, visible ones fill the open bubble or open a new one. An open
// bubble is updated in place, so it neither flickers nor loses its position when the values
// change.
void InMeetingStatusView::OnNetworkDetailsChanged(const Variant& details) {
  if (!details.GetBool(contract::network_details::kVisible)) {
    network_bubble_.Reset();
  } else if (network_bubble_) {
    network_bubble_->SetQualityValues(details);
  } else {
    OpenNetworkBubble(details);
  }
  // Has to follow the branches above, as the icon's look depends on whether network_bubble_ holds
  // a bubble by now.
  UpdateNetworkIcon();
}

void InMeetingStatusView::OpenNetworkBubble(const Variant& details) {
  network_bubble_.Reset();
  // Made with no model id, unlike the information bubble: this view hands it the texts and values
  // and passes its reports on.
  const auto bubble = MakeChild<NetworkQualityTips>(nullptr, root_frame(), Variant::Object());
  network_bubble_ = bubble;
  // The titles are set only on opening; later details change the values alone. Both are set before
  // ShowAt, so the bubble appears already filled.
  bubble->SetTitleTexts(details);
  bubble->SetQualityValues(details);
  bubble->SetMouseHoverCallback(
      [this](bool inside) { SendHover(Action::kNetworkHover, inside, /*from_icon=*/false); });
  bubble->SetNetworkCheckCallback([this] { SendAction(Action::kCheckNetwork); });
  bubble->ShowAt(network_icon_);
}

void InMeetingStatusView::UpdateNetworkIcon() {
  // States count from 1 and the array from 0: state 1 takes the first picture, state 4 the last.
  // State 0, the initial value, and anything else outside 1 to 4 hide the icon, which also keeps
  // the index below in range.
  const bool known = network_state_ >= 1 && network_state_ <= std::ssize(kNetworkIcons);
  network_icon_->SetHidden(!known);
  if (!known) return;
  SetIconLook(network_icon_, kNetworkIcons[network_state_ - 1], static_cast<bool>(network_bubble_));
}

void InMeetingStatusView::OnInfoBubbleChanged(const Variant& bubble) {
  if (bubble.GetBool(kVisible)) return ShowInfoBubble();
  SetIconLook(info_icon_, kInfoIcon, /*bubble_open=*/false);
  info_bubble_.Reset();
}

// The bubble is made once and kept until the model hides it, so a repeated request shows the same
// one again.
void InMeetingStatusView::ShowInfoBubble() {
  if (!info_bubble_) {
    info_bubble_ = MakeChild<MeetingInfoTips>(contract::meeting_info::kModelId, root_frame(),
                                              Variant::Object());
    info_bubble_->SetMouseHoverCallback(
        [this](bool inside) { SendHover(Action::kInfoHover, inside, /*from_icon=*/false); });
  }
  // Tested before the icon changes, so that a bubble which cannot be shown does not light the icon
  // up.
  if (!BubbleView::CanShowAt(info_icon_)) return;
  SetIconLook(info_icon_, kInfoIcon, /*bubble_open=*/true);
  info_bubble_->ShowAt(info_icon_);
}
