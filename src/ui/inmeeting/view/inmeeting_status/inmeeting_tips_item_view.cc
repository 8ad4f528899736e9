/*
 * Builds one tip card from the skin and redraws it from the model's descriptions. The cell type
 * decides which parts show and what value a click carries. The click handlers are added once, in
 * the constructor, and read the stored reports at the time of the click, so Update only has to
 * replace the reports. The card holds its owner by reference, and the owner must outlive it.
 */
#include "ui/inmeeting/view/inmeeting_status/inmeeting_tips_item_view.h"

#include <string>

#include "contract/status_tips.h"
#include "ui/inmeeting/meeting_picture.h"
#include "uikit/helper/hv_helper_func.h"
#include "uikit/helper/ui_helper.h"

namespace {

using namespace contract::status_tips;
using framework::Variant;
using hv::PointerState;

constexpr SIZE kBadgeSize = {29, 10};

// The live icon has a single picture, the others a set of three. Any value besides kLive and
// kClock gets the member picture.
void SetIconImages(IHVButton* button, Icon icon) {
  if (icon == Icon::kLive) {
    return ui_helper::SetButtonImage(button, MeetingPicture(L"topbar_icon_live_normal.png"));
  }
  const std::wstring stem = MeetingPicture(icon == Icon::kClock ? L"icon_time" : L"icon_member");
  hv::helper::SetButtonImages(button, stem + L"-1.png", stem + L"-2.png", stem + L"-3.png");
}

// All three pointer states get the same colour, so the caption does not change colour under the
// pointer.
void SetCaption(const hv::Ref<IHVButton>& button, const Variant& description, const char* text_key,
                const char* color_key) {
  button->SetText(description.GetWStr(text_key));
  const hv::Color color = ui_helper::GetColorFromVariant(description, color_key);
  for (const auto state : {PointerState::kNormal, PointerState::kHover, PointerState::kPressed}) {
    button->SetStateTextColor(state, color);
  }
}

}  // namespace

// The initializers depend on the order of the fields: the buttons are looked up in root_, and the
// icon's size is read before ShowIcon can replace it with the badge's.
InMeetingTipsItemView::InMeetingTipsItemView(AppBaseView& owner, IHVFrame* panel)
    : owner_(owner),
      root_(CreateHVFrameByXtml(L"platformxtml:InMeetingWnd.xml|statusPanelItem", panel)),
      icon_(FindChildButton(root_, L"icon")),
      title_(FindChildButton(root_, L"title")),
      action_(FindChildButton(root_, L"action")),
      close_(FindChildButton(root_, L"close")),
      icon_size_(icon_->GetSize()) {
  ReportClicks(icon_, button_report_);
  ReportClicks(action_, button_report_);
  ReportClicks(close_, dismiss_report_);
}

InMeetingTipsItemView::~InMeetingTipsItemView() { hv::helper::RemoveFrame(root_); }

// The handler keeps a reference to `report`, so it must be one of the card's fields and not a
// temporary. Update assigns new contents to the same field, and the next click sends those.
void InMeetingTipsItemView::ReportClicks(IHVButton* button, const Report& report) {
  events_.AddEventHandler(button, hv::event::kClick, [this, &report] {
    owner_.SendAction(framework::Id(report.action), report.value);
  });
}

void InMeetingTipsItemView::Update(const Variant& description) {
  if (!description.IsObject()) return;
  const auto type = description.GetEnum<CellType>(kCellType);
  const bool has_text = type != CellType::kIconOnly;
  const bool is_badge = type == CellType::kBadge;
  const bool has_data = type == CellType::kWithData;

  // kIconOnly shows the icon alone, kBadge the icon beside the title, and other types the title
  // without the icon. The action and close buttons need both a type with text and their own flag.
  icon_->SetHidden(has_text && !is_badge);
  title_->SetHidden(!has_text);
  action_->SetHidden(!has_text || !description.GetBool(kButtonVisible));
  close_->SetHidden(!has_text || !description.GetBool(kDismissVisible));
  SetCaption(title_, description, kHint, kHintColor);
  SetCaption(action_, description, kButtonText, kButtonColor);
  ShowIcon(description, is_badge);

  // Only a kWithData card sends values: its extra data with the button, kDismissedByUser with the
  // dismissal. Other types send the bare action.
  button_report_ = {description.GetInt32(kButtonAction),
                    has_data ? description[kExtraData] : Variant()};
  dismiss_report_ = {description.GetInt32(kDismissAction),
                     has_data ? Variant(kDismissedByUser) : Variant()};
}

// Size, margin and tips are set on each call, for other types too, because a card that was a badge
// may be reused for a description of another type.
void InMeetingTipsItemView::ShowIcon(const Variant& description, bool is_badge) {
  SetIconImages(icon_, description.GetEnum<Icon>(kIcon));
  icon_->SetSize(is_badge ? kBadgeSize : icon_size_);
  icon_->SetMargin({.left = is_badge ? title_->GetPadding().left : 0});
  const std::wstring tip = is_badge ? description.GetWStr(kHoverTip) : L"";
  icon_->SetToolTip(tip);
  title_->SetToolTip(tip);
}
