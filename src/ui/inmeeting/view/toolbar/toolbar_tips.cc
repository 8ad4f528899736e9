#include "ui/inmeeting/view/toolbar/toolbar_tips.h"

#include "basalt/i18n.h"
#include "ui/inmeeting/in_meeting_events.h"
#include "uikit/dialog/title_content_buttons_dialog.h"
#include "uikit/tips/tips_bubble.h"
#include "util/log.h"
#include "util/shell/shell.h"
#include "util/text.h"

namespace {

using contract::toolbar::Action;
using contract::toolbar::kContent;
using contract::toolbar::kGuideCancelText;
using contract::toolbar::kGuideCommand;
using contract::toolbar::kGuideConfirmText;
using contract::toolbar::kGuideText;
using contract::toolbar::kGuideTitle;
using contract::toolbar::kMessage;
using contract::toolbar::kSender;
using contract::toolbar::kSenderLabel;
using contract::toolbar::kShow;
using contract::toolbar::kText;
using contract::toolbar::kTipsText;
using contract::toolbar::kTipsType;
using contract::toolbar::TipsType;
using framework::Variant;

constexpr int kAutoHideMs = 5000;

TipsType TypeOf(const Variant& tips) { return tips.GetEnum<TipsType>(kTipsType); }

std::wstring DescribeChatMessage(const Variant& prompt) {
  return prompt.GetWStr(kSender) + prompt.GetWStr(kSenderLabel) + L"\r" +
         util::ReplaceEmoji(prompt.GetWStr(kMessage), ZRLoadString(L"IDS_IM_EMOJILABEL"));
}

}  // namespace

POINT GetBubbleAnchor(const RECT& anchor, bool at_bottom) {
  return {anchor.left + hv::Width(anchor) / 2, at_bottom ? anchor.bottom : anchor.top};
}

// ---- What the model asks for --------------------------------------------------------------------

void ToolbarTips::OnMsgPrompt(const Variant& prompt) {
  const TipsType type = TypeOf(prompt);
  // Not the whole prompt, which may hold what the members write to each other.
  ORVANE_LOG(Trace) << "tips_type: " << type;
  const std::wstring text = prompt.GetWStr(kTipsText);
  switch (type) {
    case TipsType::kChatMessage:
      return ShowInPlaceOfLast(L"chatButton", DescribeChatMessage(prompt), type);
    case TipsType::kMoreHint:
      return ShowInPlaceOfLast(L"moreButton", text, type);
    case TipsType::kInvite:
      return ShowBubbleTips(bar_.Button(L"inviteButton"), /*below=*/false, text, type);
    case TipsType::kMembers:
      return ShowBubbleTips(ButtonInUse(L"memberButton"), bar_.sharing, text, type);
    case TipsType::kInterpretation:
    case TipsType::kInterpretationOver:
      return ShowBubbleTips(bar_.Button(L"simButton"), /*below=*/false, text,
                            TipsType::kInterpretation);
    case TipsType::kShareMenu:
      return ShowBubbleTips(bar_.Button(L"shareMoreBtn"), /*below=*/false, text, type);
    default:
      return;
  }
}

void ToolbarTips::OnMsgPromptDismiss(const Variant& prompt) {
  ORVANE_LOG(Trace) << prompt;
  if (TypeOf(prompt) == TipsType::kInterpretationOver) bar_.view.HideTipsBubble();
}

void ToolbarTips::OnMicHint(const Variant& tips) {
  ShowBubbleTips(ButtonInUse(L"micButton"), bar_.sharing, tips.GetWStr(kTipsText),
                 TipsType::kMicHint);
}

void ToolbarTips::OnMicTips(const Variant& tips) {
  ShowBubbleTips(ButtonInUse(L"micButton"), bar_.sharing, tips.GetWStr(kText), TypeOf(tips));
}

void ToolbarTips::OnAudioMenuTips(const Variant& tips) {
  if (!tips.GetBool(kShow)) return DropBubbles();
  ShowBubbleTips(ButtonInUse(L"audioMoreBtn"), bar_.sharing, tips.GetWStr(kText), TypeOf(tips));
}

void ToolbarTips::OnCooperationTips(const Variant& tips) {
  if (TypeOf(tips) != TipsType::kCooperation) return;
  ShowBubbleTips(bar_.TopButton(L"shareCooperateBtnTop"), bar_.sharing, tips.GetWStr(kTipsText),
                 TipsType::kCooperation);
}

void ToolbarTips::OnMoreFeatureTips(const Variant& tips) {
  if (TypeOf(tips) != TipsType::kMoreFeature) return;
  // The bottom bar's button is off the screen while the user shares.
  ShowBubbleTips(ButtonInUse(L"moreButton"), bar_.sharing, tips.GetWStr(kTipsText),
                 TipsType::kMoreFeature);
}

void ToolbarTips::ShowMoreButtonTips(const Variant& tips) {
  // As for a badge, the window brings its bars back.
  bar_.view.SendViewEvent(in_meeting_event::Window::kBadgeShown, tips);
  const auto report = [this, toolbar = bar_.view.weak_from_this(), tips] {
    if (const auto alive = toolbar.lock()) bar_.Send(Action::kTipsClosed, tips);
  };
  bar_.view.ShowTipsBubble(
      tips.GetWStr(kContent), ButtonInUse(L"moreButton"),
      {.up = bar_.sharing, .only_in_foreground = true, .activate = true, .on_close = report});
}

void ToolbarTips::ShowGuideDialog(const Variant& guide) {
  const std::wstring command = guide.GetWStr(kGuideCommand);
  const auto answer = TitleContentButtonsDialog::ShowModal(
      guide.GetWStr(kGuideTitle), guide.GetWStr(kGuideText), guide.GetWStr(kGuideCancelText),
      guide.GetWStr(kGuideConfirmText), bar_.host);
  if (answer != contract::alert::Result::kPositive) return;
  util::shell().open({.target = command, .show = SW_HIDE});
}

// ---- The bubbles --------------------------------------------------------------------------------

hv::Ref<IHVButton> ToolbarTips::ButtonInUse(const std::wstring& name) const {
  return bar_.sharing ? bar_.TopButton(name + L"Top") : bar_.Button(name);
}

bool ToolbarTips::IsWindowInFront() const {
  return BubbleView::CanShowAt(bar_.view.root_frame()) &&
         GetWindowThreadProcessId(GetForegroundWindow(), nullptr) == GetCurrentThreadId();
}

void ToolbarTips::ShowInPlaceOfLast(std::wstring_view button, std::wstring_view text,
                                    TipsType type) {
  if (bar_.sharing) return;
  CloseBubbleTipsOfType(type);
  ShowBubbleTips(bar_.Button(button), /*below=*/false, text, type);
}

void ToolbarTips::ShowBubbleTips(IHVFrame* anchor, bool below, std::wstring_view text,
                                 TipsType type) {
  ORVANE_LOG(Trace) << "enter";
  const bool urgent = type == TipsType::kUrgent || type == TipsType::kCooperation;
  if (!anchor || !(urgent || IsWindowInFront())) {
    report_unshown_.Post(static_cast<ZRTimerId>(type));
    return;
  }

  const auto bubble = MakeChildOf<TipsBubble>(bar_.view, nullptr, anchor->GetWindow(),
                                              TipsBubble::MakeParams(below));
  bubble->SetContent(text);
  bubble->SetPosition(GetBubbleAnchor(anchor->GetScreenRect(), below || bottom_hidden_));
  if (type != TipsType::kMembers) bubble->SetAutoHideTimeout(kAutoHideMs);
  // It comes unasked, so it leaves the keyboard and any open menu alone.
  bubble->SetActivateOnShow(false);

  // A bubble calls back only while it lives; the toolbar may have gone before it.
  const auto call = [this, toolbar = bar_.view.weak_from_this(), sender = bubble.get(),
                     type](auto handler) {
    if (const auto alive = toolbar.lock()) (this->*handler)(*sender, type);
  };
  bubble->SetClickCallback([call] { call(&ToolbarTips::OnBubbleClicked); });
  bubble->SetCloseCallback([call] { call(&ToolbarTips::OnBubbleClosed); });

  entries_.push_back({bubble, anchor, type});
  IHVWin* const anchor_window = anchor->GetWindow();
  bubble->Show(anchor_window && anchor_window->IsTopMost());
}

void ToolbarTips::OnBubbleClicked(TipsBubble& bubble, TipsType type) {
  if (type != TipsType::kChatMessage && type != TipsType::kMoreHint) return;
  bubble.HideWithoutAnimation();
  bar_.Send(type == TipsType::kChatMessage ? Action::kChat : Action::kMoreHintClicked);
}

void ToolbarTips::OnBubbleClosed(TipsBubble& bubble, TipsType type) {
  std::erase_if(entries_, [&](const Entry& entry) { return entry.bubble.get() == &bubble; });
  if (bar_.view.is_active()) ReportClosed(type);
}

void ToolbarTips::OnAsyncCall(ZRTimerId id) { ReportClosed(static_cast<TipsType>(id)); }

void ToolbarTips::ReportClosed(TipsType type) {
  bar_.Send(Action::kTipsClosed, Variant::Object({{kTipsType, type}}));
}

void ToolbarTips::CloseBubbleTipsOfType(TipsType type) {
  // Each takes itself off the list as it goes.
  for (const Entry& entry : std::vector(entries_)) {
    if (entry.type == type) entry.bubble->Dispose();
  }
}

void ToolbarTips::DropBubbles() { std::exchange(entries_, {}); }

void ToolbarTips::SetBottomHidden(bool hidden) {
  if (std::exchange(bottom_hidden_, hidden) != hidden) RepositionBubbleTips();
}

void ToolbarTips::RepositionBubbleTips() {
  for (const Entry& entry : std::vector(entries_)) {
    entry.bubble->SetPosition(
        GetBubbleAnchor(entry.anchor->GetScreenRect(), bottom_hidden_ || bar_.sharing));
  }
}
