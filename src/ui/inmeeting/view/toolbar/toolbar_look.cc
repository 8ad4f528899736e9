/*
 * Dresses buttons with pictures, sizes and texts that depend on the state of the meeting. The
 * functions keep no state of their own and are shared by the parts of the toolbar, which pass in
 * the element to change.
 */
#include "ui/inmeeting/view/toolbar/toolbar_look.h"

#include "contract/toolbar.h"
#include "ui/inmeeting/meeting_picture.h"
#include "uikit/element/element_helpers.h"
#include "uikit/helper/hv_helper_func.h"
#include "util/app_text.h"

namespace toolbar_look {
namespace {

constexpr SIZE kSizeWithArrow = {56, 52};
constexpr SIZE kPlainSize = {68, 52};

}  // namespace

void SetIcons(IHVButton* button, const std::wstring& base, const Suffixes& suffixes) {
  // `base` L"x\\Icon" with L"_Hover" gives L"x\\Icon_Hover.png". The suffix is made a string
  // first, as a wstring and a view cannot be joined with +.
  const auto path = [&](std::wstring_view suffix) { return base + std::wstring(suffix) + L".png"; };
  hv::helper::SetButtonImages(button, path(suffixes[0]), path(suffixes[1]), path(suffixes[2]));
}

// Leaves the arrow itself to the caller, who must show or hide it to match. The button is 56 wide
// with an arrow and 68 without, so the arrow gets 12 of its width; the height stays 52.
void SetSplitButtonBackground(const hv::Ref<IHVButton>& button, bool with_arrow) {
  const std::wstring base = MeetingPicture(with_arrow ? L"arror_left_bg" : L"toolbar_icon_bg");
  button->SetStateBackground(hv::PointerState::kNormal, base + L"_normal.gft");
  button->SetStateBackground(hv::PointerState::kHover, base + L"_hover.gft");
  button->SetStateBackground(hv::PointerState::kPressed, base + L"_select.gft");
  button->SetSize(with_arrow ? kSizeWithArrow : kPlainSize);
}

// Text and colour are set even when the badge is hidden, so `badge` should carry both in either
// case.
void SetLimitFreeBadge(IHVElement* root, bool shown, const framework::Variant& badge) {
  hv::helper::SetChildHidden(root, L"limitFrame", !shown);
  const hv::Ref<IHVStatic> text = FindChildStatic(root, L"limitText");
  text->SetText(badge.GetWStr(contract::toolbar::kLimitFreeText));
  text->SetTextColor(util::app::ColorFromUtf8(badge.GetStr(contract::toolbar::kLimitFreeColor)));
}

}  // namespace toolbar_look
