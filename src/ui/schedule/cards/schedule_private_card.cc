/*
 * Builds the compact card from its skin, fills it from a meeting item and handles its copy button
 * and description tip. BuildFrame has to succeed before Update, which looks up children of the
 * card. Update also stores the code and the tip text, and the click and hover handlers work from
 * these stored copies, not from the item.
 */
#include "ui/schedule/cards/schedule_private_card.h"

#include "basalt/strings.h"
#include "contract/schedule_complete.h"
#include "hv/events.h"
#include "uikit/element/element_helpers.h"
#include "uikit/helper/hv_helper_func.h"
#include "uikit/tips/tips_bubble.h"
#include "uikit/view/app_base_view.h"
#include "util/app_text.h"
#include "util/log.h"

using framework::Variant;
using namespace contract::schedule_complete;

namespace {

constexpr wchar_t kSkin[] = L"platformxtml:ScheduleComplete.xml|scheduleCardFrame";
constexpr char kWhiteFallback[] = "#ffffff";

// Pairs a static's name in the skin with the item key whose text it shows; Update fills the whole
// table in one call.
constexpr StaticTextKey kFields[] = {
    {L"Subject", kSubject},
    {L"DurationStatic", kDuration},
    {L"MeetingCode", kFormattedCode},
    {L"StartTime", kStartTime},
    {L"EndTime", kEndTime},
    {L"StartDate", kStartDate},
    {L"EndDate", kEndDate},
    {L"MeetingStateStatic", kStateText},
    {L"privatemeetingDesc", kPrivateDescription},
};

}  // namespace

SchedulePrivateCardSubView::SchedulePrivateCardSubView() = default;

SchedulePrivateCardSubView::~SchedulePrivateCardSubView() {
  // The listeners go before the bubble, so disposing it cannot lead back into the hover handlers.
  events_.Clear();
  if (bubble_) bubble_->Dispose();
}

hv::Ref<IHVFrame> SchedulePrivateCardSubView::BuildFrame(IHVFrame* host) {
  card_ = CreateHVFrameByXtml(kSkin, host);
  if (!card_) {
    ORVANE_LOG(Failure) << "create wnd err";
    return nullptr;
  }
  tips_anchor_ = FindChildFrame(card_, L"privatemeetingDescTooltips");
  events_.AddEventHandlerByName(card_, L"copyMeetingcodeBtn", hv::event::kClick,
                                &SchedulePrivateCardSubView::OnCopyMeetingCode);
  events_.AddEventHandler(tips_anchor_, hv::event::kPointerEnter,
                          &SchedulePrivateCardSubView::OnDescMouseEnter);
  events_.AddEventHandler(tips_anchor_, hv::event::kPointerLeave,
                          &SchedulePrivateCardSubView::OnDescMouseLeave);
  return card_;
}

void SchedulePrivateCardSubView::Update(const Variant& item) {
  SetChildStaticTextsFromVariant(card_, item, kFields);
  SetChildStaticTextColor(card_, L"MeetingStateStatic",
                          util::app::ColorFromUtf8(item.GetStr(kStateTextColor), kWhiteFallback));
  // The zone that the times read in, when they were chosen in one.
  const std::string zone = item.GetStr(kTimeZoneText);
  SetChildStaticText(card_, L"TimeZoneStatic", zone);
  hv::helper::SetChildHidden(card_, L"TimeZoneStatic", zone.empty());
  // And a series' rule, as the full card words it.
  const bool series = item.GetBool(kShowPeriodInfo);
  // The text is emptied as well as hidden, so the rule of an earlier item does not linger when the
  // card is updated with a single meeting.
  SetChildStaticText(card_, L"SeriesStatic", series ? item.GetStr(kRecurringRuleText) : "");
  hv::helper::SetChildHidden(card_, L"SeriesStatic", !series);
  // The copy button hands out the code just as the card shows it, formatting included.
  meeting_code_ = item.GetStr(kFormattedCode);
  tips_text_ = item.GetStr(kPrivateDescriptionTips);
  FindChildFrame(card_, L"Subject")->SetToolTip(item.GetWStr(kSubject));
}

void SchedulePrivateCardSubView::OnCopyMeetingCode() {
  hv::helper::CopyTextToClipboard(basalt::ToWide(meeting_code_));
  if (copy_callback_) copy_callback_(0);
}

void SchedulePrivateCardSubView::OnDescMouseEnter() {
  // Needs a tip text, a fresh entry of the pointer and an anchor that can show a bubble.
  if (!tips_text_.empty() && !bubble_shown_ && BubbleView::CanShowAt(tips_anchor_)) {
    const auto bubble = MakeView<TipsBubble>(nullptr);
    // The new bubble is stored before the old one is disposed, so the card holds one bubble at a
    // time.
    if (const auto previous = std::exchange(bubble_, bubble)) previous->Dispose();
    const std::wstring text = basalt::ToWide(tips_text_);
    bubble_ = TipsBubble::BuildBeside(bubble, {.host = tips_anchor_, .up = true, .text = text},
                                      tips_anchor_);
    // The card's window keeps the activation; handed to the tip and back as it hides, the
    // activation can be lost to no window on the way.
    bubble_->SetActivateOnShow(false);
    bubble_->ShowAt(tips_anchor_);
  }
  // Set even when no bubble came up: it marks that the pointer is inside. A tip text that arrives
  // during the stay therefore shows only after a leave and a new enter.
  bubble_shown_ = true;
}

void SchedulePrivateCardSubView::OnDescMouseLeave() {
  // Only hides the bubble; the object stays until the next one replaces it or the card is
  // destroyed.
  if (bubble_ && bubble_->root_frame()) bubble_->Hide();
  bubble_shown_ = false;
}
