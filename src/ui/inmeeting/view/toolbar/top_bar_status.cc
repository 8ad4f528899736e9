/*
 * Puts network quality, its detail bubble and the collapsed strip into frames looked up by name
 * under `bar_.top`. State changes swap the picture of both network icons, detail changes open,
 * refresh or close the bubble, and strip changes set colour, dot, text and audio icon. State and
 * strip changes end in FitSmallBar, which derives the dot's margin and the strip's least width
 * from what is visible by then. Hover and the bubble's check request go out as actions through
 * `bar_`.
 */
#include "ui/inmeeting/view/toolbar/top_bar_status.h"

#include <algorithm>
#include <charconv>

#include "contract/network_details.h"
#include "ui/inmeeting/meeting_picture.h"
#include "ui/inmeeting/tips/network_quality_tips.h"
#include "ui/inmeeting/view/toolbar/toolbar_look.h"
#include "uikit/helper/hv_helper_func.h"

namespace {

using contract::toolbar::Action;
using contract::toolbar::kFromIcon;
using contract::toolbar::kHovered;
using contract::toolbar::kNetworkDisplayState;
using contract::toolbar::kSmallBarAlpha;
using contract::toolbar::kSmallBarAudio;
using contract::toolbar::kSmallBarColor;
using contract::toolbar::kSmallBarDot;
using contract::toolbar::kSmallBarText;

constexpr wchar_t kNetworkIcon[] = L"networkQualityIcon";
constexpr wchar_t kSmallNetworkIcon[] = L"tipsNetworkQualityIconSmallTop";

// The room for the dot and the strip's own ends.
constexpr int kSmallBarBaseWidth = 40;
constexpr hv::Insets kDotMarginAfterIcon = {6, 4, 0, 0};
constexpr hv::Insets kDotMarginAlone = {2, 4, 0, 0};

// Empty for a state that has none.
std::wstring NetworkPictureOf(int state) {
  constexpr const wchar_t* kNames[] = {L"great", L"normal", L"bad", L"disconnect"};
  // States count from 1 while the array counts from 0, so 3 picks kNames[2] and gives a name
  // ending in "bad.png", and 0 or 5 gives an empty path.
  if (state < 1 || state > std::ssize(kNames)) return {};
  return MeetingPicture(L"toolbar_network_quality_") + kNames[state - 1] + L".png";
}

}  // namespace

std::optional<hv::Color> ParseSmallBarColor(std::string_view rgb, double alpha) {
  if (rgb.size() != std::string_view("#RRGGBB").size()) return std::nullopt;
  const char* const end = rgb.data() + rgb.size();
  hv::Color color = 0;
  // Parsing has to reach the very end, so "#12x456" stops at the x and yields nothing.
  if (std::from_chars(rgb.data() + 1, end, color, /*base=*/16).ptr != end) return std::nullopt;
  // An alpha above 1 counts as 1, and zero, a negative or a NaN gives 0. The product is cut, not
  // rounded: 0.5 gives 127, so "#102030" becomes 0x7F102030.
  const auto opacity = static_cast<hv::Color>(alpha > 0 ? std::min(alpha, 1.0) * 255 : 0);
  return opacity << 24 | color;
}

TopBarStatus::TopBarStatus(ToolbarContext& bar) : bar_(bar) {}

// The bubble's callbacks hold `this`, so they have to be cleared before this object goes.
TopBarStatus::~TopBarStatus() { CloseNetworkBubble(); }

void TopBarStatus::OnNetworkStateChanged(const Variant& state) {
  const std::wstring picture = NetworkPictureOf(state.GetInt32(kNetworkDisplayState));
  for (const wchar_t* name : {kSmallNetworkIcon, kNetworkIcon}) {
    const hv::Ref<IHVImage> icon = FindChildImage(bar_.top, name);
    icon->SetHidden(picture.empty());
    icon->SetImagePath(picture);
  }
  FitSmallBar();
}

void TopBarStatus::OnNetworkDetailChanged(const Variant& details) {
  if (!details.GetBool(contract::network_details::kVisible)) return CloseNetworkBubble();
  // Titles are set at opening only; an open bubble just takes new figures.
  if (!bubble_) return ShowNetworkBubble(details);
  bubble_->SetQualityValues(details);
}

void TopBarStatus::ShowNetworkBubble(const Variant& details) {
  bubble_.Reset();
  bubble_ =
      MakeChildOf<NetworkQualityTips>(bar_.view, nullptr, FindChildFrame(bar_.top, L"toolbarTop"));
  bubble_->SetTitleTexts(details);
  bubble_->SetQualityValues(details);
  bubble_->SetMouseHoverCallback([this](bool inside) { OnBubbleHover(inside); });
  bubble_->SetNetworkCheckCallback([this] { bar_.Send(Action::kCheckNetwork); });
  bubble_->ShowAt(FindChildFrame(bar_.top, kNetworkIcon));
}

void TopBarStatus::CloseNetworkBubble() {
  if (!bubble_) return;
  // It lives on while it fades, which may be longer than the toolbar does.
  bubble_->SetMouseHoverCallback(nullptr);
  bubble_->SetNetworkCheckCallback(nullptr);
  bubble_.Reset();
}

void TopBarStatus::OnNetworkIconHover(bool inside) { ReportHover(inside, /*from_icon=*/true); }

void TopBarStatus::OnBubbleHover(bool inside) {
  // Holds the toolbar's view until both calls are done, since `on_bubble_hover_` is still read
  // after the action went out.
  const auto alive = bar_.view.weak_from_this().lock();
  ReportHover(inside, /*from_icon=*/false);
  if (on_bubble_hover_) on_bubble_hover_(inside);
}

void TopBarStatus::ReportHover(bool inside, bool from_icon) {
  bar_.Send(Action::kNetworkHover, Variant::Object({{kHovered, inside}, {kFromIcon, from_icon}}));
}

void TopBarStatus::OnSmallTopBarChanged(const Variant& strip) {
  // A colour that does not parse keeps the former background, and a dot other than green or yellow
  // keeps the former picture.
  if (const auto color =
          ParseSmallBarColor(strip.GetStr(kSmallBarColor), strip.GetDouble(kSmallBarAlpha))) {
    hv::helper::SetBackgroundColor(FindChildFrame(bar_.top, L"toolbarSmallTop"), *color);
  }
  const std::wstring dot = strip.GetWStr(kSmallBarDot);
  if (dot == L"green" || dot == L"yellow") {
    FindChildImage(bar_.top, L"tipsIconSmallTop")
        ->SetImagePath(MeetingPicture(L"tips_dot_" + dot + L".png"));
  }
  SetChildStaticTextFromVariant(bar_.top, strip, L"tipsSmallTop", kSmallBarText);
  hv::helper::SetChildHidden(bar_.top, L"tipsAudioIconSmall", !strip.GetBool(kSmallBarAudio));
  FitSmallBar();
}

void TopBarStatus::FitSmallBar() {
  const hv::Ref<IHVStatic> text = FindChildStatic(bar_.top, L"tipsSmallTop");
  const hv::Ref<IHVFrame> network = FindChildFrame(bar_.top, kSmallNetworkIcon);
  const hv::Ref<IHVFrame> audio = FindChildFrame(bar_.top, L"tipsAudioIconSmall");

  // With 100 of text, text margins of 10 and a visible network icon of 16 with a left margin of 4,
  // the width is 40 + 10 + 100 + 4 + 16 = 170. Hidden icons add nothing.
  int width = kSmallBarBaseWidth + text->GetMargin().Width() + text->GetTextSize().cx;
  if (!network->IsHidden()) width += network->GetMargin().left + network->GetWidth();
  if (!audio->IsHidden()) width += audio->GetMargin().Width() + audio->GetWidth();

  FindChildFrame(bar_.top, L"tipsIconSmallTop")
      ->SetMargin(network->IsHidden() ? kDotMarginAlone : kDotMarginAfterIcon);
  // A least width, since the recording indicator needs room of its own there.
  FindChildFrame(bar_.top, L"toolbarSmallTop")->SetMinSize({width, 0});
}
