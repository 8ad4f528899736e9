/*
 * Shows two language labels side by side and marks the chosen one with a blue frame. The
 * visibility of those frames is the only record of the choice here: a click reads it, flips it and
 * sends the new index, 0 for left and 1 for right. A value from the model sets visibility, side
 * and labels, and overrides what a click has shown.
 */
#include "ui/inmeeting/simultaneous/simultaneous_speak_switch_view.h"

#include <algorithm>

#include "contract/interpretation.h"
#include "hv/dpi.h"
#include "uikit/helper/hv_helper_func.h"
#include "util/log.h"

namespace {

using contract::interpretation::kLanguages;
using contract::interpretation::kSelectedIndex;
using contract::interpretation::kVisible;

constexpr int kLabelSpacing = 20;
constexpr int kSkinHalfWidth = 88;

constexpr hv::Color kSelectedText{0xFFFFFFFF};
constexpr hv::Color kUnselectedText{0xFF016EFF};

}  // namespace

hv::Ref<IHVFrame> SimultaneousSpeakSwitchView::BuildFrame(IHVFrame* /*host*/,
                                                          const Variant& /*params*/) {
  return LoadSkin(L"platformxtml:InmeetingWnd.xml|SwitchSimBtn", parent_frame());
}

void SimultaneousSpeakSwitchView::OnActivate() {
  On(root_frame(), hv::event::kClick, [this] { OnClick(); });
}

void SimultaneousSpeakSwitchView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kSpeakSwitch,
            &SimultaneousSpeakSwitchView::OnSimultaneousSpeakSwitchInfo);
}

void SimultaneousSpeakSwitchView::OnSimultaneousSpeakSwitchInfo(const Variant& info) {
  ORVANE_LOG(Trace) << "btn name: " << root_frame()->GetName()
                    << ", params: " << framework::VariantToString(info);
  root_frame()->SetHidden(!info.GetBool(kVisible));
  // Every index other than 0 marks the right side.
  Select(/*left=*/info.GetInt32(kSelectedIndex) == 0);

  const auto& languages = info[kLanguages].AsArray();
  // Without exactly two names the labels keep their text and widths, though visibility and side
  // are already updated.
  if (languages.size() != 2) return;
  const auto left = Find<IHVStatic>(L"LeftStatic");
  const auto right = Find<IHVStatic>(L"RightStatic");
  left->SetText(languages[0].AsWStr());
  right->SetText(languages[1].AsWStr());
  FitLabels(left, right);
}

// The model is not waited for; its next word holds.
void SimultaneousSpeakSwitchView::OnClick() {
  // A hidden LeftBlue means that the right side is chosen, so `left` is the side to be chosen
  // after the click.
  const bool left = Find(L"LeftBlue")->IsHidden();
  Select(left);
  const Variant choice = Variant::Object({{kSelectedIndex, left ? 0 : 1}});
  ORVANE_LOG(Trace) << "kActionSpeakSwitchClick: " << framework::VariantToString(choice);
  SendAction(Action::kSpeakSwitchClick, choice);
}

void SimultaneousSpeakSwitchView::Select(bool left) {
  Find(L"LeftBlue")->SetHidden(!left);
  Find(L"RightBlue")->SetHidden(left);
  // Comes last, because the colours are derived from whether LeftBlue is hidden.
  UpdateLabelColors();
}

void SimultaneousSpeakSwitchView::FitLabels(IHVStatic* left, IHVStatic* right) {
  const CDPIScaleIgnoreHelper device_pixels;
  const float scale = Util::HV::DPI::GetDPIScale();
  const int spacing = hv::dpi::Scaled(kLabelSpacing, scale);
  const int left_width = hv::helper::CalcLabelTextSize(left).cx + spacing;
  const int right_width = hv::helper::CalcLabelTextSize(right).cx + spacing;
  // At scale 1, texts 70 and 40 wide need 90 and 60 with their spacing. As 90 exceeds 88, each
  // half takes the width of its own label and the switch becomes 150 wide. If both need 88 or
  // less, no width is set.
  if (std::max(left_width, right_width) <= hv::dpi::Scaled(kSkinHalfWidth, scale)) return;

  for (const wchar_t* name : {L"LeftBlue", L"LeftStaticFrame"}) Find(name)->SetWidth(left_width);
  for (const wchar_t* name : {L"RightBlue", L"RightStaticFrame"}) Find(name)->SetWidth(right_width);
  root_frame()->SetWidth(left_width + right_width);
}

void SimultaneousSpeakSwitchView::UpdateLabelColors() {
  const bool left = !Find(L"LeftBlue")->IsHidden();
  Find<IHVStatic>(L"LeftStatic")->SetTextColor(left ? kSelectedText : kUnselectedText);
  Find<IHVStatic>(L"RightStatic")->SetTextColor(left ? kUnselectedText : kSelectedText);
}
