/*
 * Shows a network check: its status and description, a row of buttons for what to do next, and the
 * lines of the result. The model's properties drive all three, and clicks go back to it as
 * actions. BuildFrame finds the lasting elements, while the button row and the result panel are
 * made at run time and replace the earlier panel of the same name. Copying is a round trip: the
 * click sends kCopy, and the text for the clipboard comes in through OnCopyContent.
 */
#include "ui/setting/network_detect/network_detect_view.h"

#include <algorithm>
#include <array>

#include "basalt/data.h"
#include "contract/pages.h"
#include "hv/drawing.h"
#include "hv/events.h"
#include "hv/panels.h"
#include "ui/controller/page_route.h"
#include "ui/controller/view_controller.h"
#include "uikit/element/element_helpers.h"
#include "uikit/helper/hv_helper_func.h"
#include "uikit/helper/ui_helper.h"
#include "util/log.h"

namespace {

using namespace contract::network_detector;

const PageRoute<ViewController<NetworkDetectView, kModelId>> kRoute(
    contract::page::kNetworkDetector);

constexpr wchar_t kWindowSkin[] = L"platformxtml:NetworkDetectWnd.xml|DetectNetworkWindow";
constexpr wchar_t kOpPanelSkin[] = L"platformxtml:NetworkDetectWnd.xml|DetectNetworkResultOpPanel";
constexpr wchar_t kOpButtonSkin[] =
    L"platformxtml:NetworkDetectWnd.xml|DetectNetworkResultOpButton";
constexpr wchar_t kDetailPanelSkin[] = L"platformxtml:NetworkDetectWnd.xml|DetectResultDetailPanel";
constexpr wchar_t kDetailLineSkin[] = L"platformxtml:NetworkDetectWnd.xml|DetectResultDetailItem";
constexpr wchar_t kDetailSubLineSkin[] =
    L"platformxtml:NetworkDetectWnd.xml|DetectResultDetailSubItem";
constexpr wchar_t kOpPanel[] = L"detectNetworkResultOpPanel";
constexpr wchar_t kDetailPanel[] = L"detectResultDetailPanel";
constexpr wchar_t kActionKey[] = L"action";

constexpr hv::Color kNormalColor = 0xFF939699;
constexpr hv::Color kHighlightColor = 0xFFFF3C33;
constexpr float kDescFontSize = 10.0F;

// One possible button of the row: name finds it in the panel, the two keys read its visibility and
// title from the model's data, and action is what a click sends.
struct OpButton {
  const wchar_t* name;
  const char* visible_key;
  const char* title_key;
  Action action;
  const wchar_t* style;
};

// In the order of the row.
constexpr std::array<OpButton, 3> kOpButtons = {{
    {L"quit_button", kQuitVisible, kQuitTitle, Action::kQuit, L"button-danger-normal"},
    {L"detect_button", kDetectVisible, kDetectTitle, Action::kDetect, L"button-primary-normal"},
    {L"close_button", kCloseVisible, kCloseTitle, Action::kClose, L"button-secondary-normal"},
}};

// Another type has no icon: the image is cleared rather than pointed at a picture that is not
// there.
std::wstring IconPath(int icon_type) {
  // The icon type is a position in this list: 0 gives monitoring and 2 abnormal, while -1 or 3
  // gives an empty path.
  constexpr std::array<const wchar_t*, 3> kIcons = {L"monitoring", L"success", L"abnormal"};
  if (icon_type < 0 || icon_type >= static_cast<int>(kIcons.size())) return {};
  return L"res:app\\setting_Wnd\\quality\\network\\" + std::wstring(kIcons[icon_type]) + L".png";
}

}  // namespace

namespace network_detect {

// Cuts the text into a plain, a highlighted and a plain run. Positions count from zero and stop is
// included: for 10 characters with start 3 and stop 5, end is 6 and the runs cover 0 to 2, 3 to 5
// and 6 to 9.
std::vector<DescRun> CutDescription(std::wstring_view text, int start, int stop) {
  const int length = static_cast<int>(text.size());
  // A start of 0 means no highlight, so the whole text is one plain run; the same goes for a stop
  // before the start and a start beyond the text.
  if (start < 1 || stop < start || start >= length) return {{std::wstring(text), false}};
  // A stop past the last character is cut to the length of the text, which leaves the third run
  // empty.
  const int end = std::min(stop + 1, length);
  return {{std::wstring(text.substr(0, start)), false},
          {std::wstring(text.substr(start, end - start)), true},
          {std::wstring(text.substr(end)), false}};
}

}  // namespace network_detect

hv::Ref<IHVFrame> NetworkDetectView::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  // The lookups below need the window, so a failure to create it ends the build with null.
  if (!CreateMainWnd(kWindowSkin, host)) return nullptr;
  result_scroll_ = Find<IHVScrollView>(L"detectResultDetailScrollView");
  op_frame_ = Find(L"detectNetworkResultOpFrame");
  copy_button_ = Find<IHVButton>(L"copyResultButton");
  return root_frame();
}

void NetworkDetectView::OnActivate() {
  OnClick(copy_button_.Get(), [this] { SendAction(Action::kCopy); });
}

void NetworkDetectView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kUiData, &NetworkDetectView::OnUiData);
  Subscribe(model, Property::kResultList, &NetworkDetectView::OnDetectResultList);
  Subscribe(model, Property::kCopyContent, &NetworkDetectView::OnCopyContent);
}

void NetworkDetectView::OnUiData(const Variant& data) {
  if (data.IsNull()) {
    ORVANE_LOG(Error) << "params is nullptr.";
    return;
  }
  // Data that comes before the frame exists is not kept here.
  if (!root_frame()) return;
  SetChildImagePath(root_frame(), L"detectStatusImage", IconPath(data.GetInt32(kIconType)));
  SetChildStaticText(root_frame(), L"detectStatusStatic", data.GetStr(kTitle));
  const bool with_desc = data.GetBool(kDescVisible);
  Find(L"detectResultPanel")->SetHidden(!with_desc);
  // While the description is hidden, its text and the copy button keep their former content.
  if (with_desc) ShowDescription(data);
  UpdateOpButtons(data);
}

void NetworkDetectView::ShowDescription(const Variant& data) {
  const hv::Ref<IHVTextView> text = Find<IHVTextView>(L"detectResultStatic");
  if (text) {
    // Runs are appended to what the view holds, so the previous description has to go first.
    text->ClearRuns();
    const ATL::CComPtr<IHVFont> font = hv::MakeFont();
    font->SetFace(L"Microsoft Yahei");
    font->SetSize(kDescFontSize);
    int index = 0;
    for (const network_detect::DescRun& run :
         network_detect::CutDescription(data.GetWStr(kDesc), data.GetInt32(kDescHighlightStart),
                                        data.GetInt32(kDescHighlightStop))) {
      if (!run.text.empty()) {
        text->AppendRun({run.text, run.highlighted ? kHighlightColor : kNormalColor, font,
                         std::to_wstring(index), L"arrow"});
      }
      // Counted for empty runs too, so a number stands for a place in the text: when there is a
      // highlight, it is run 1.
      ++index;
    }
  }
  copy_button_->SetHidden(!data.GetBool(kCopyVisible));
  copy_button_->SetText(data.GetWStr(kCopyTitle));
}

// Rebuilds the button row when a different set of buttons is wanted. Titles are read only during a
// rebuild.
void NetworkDetectView::UpdateOpButtons(const Variant& data) {
  const auto old_panel = FindOptionalChild<IHVStackPanel>(op_frame_, kOpPanel);
  // The same buttons keep their titles: only a change of which are shown rebuilds the row.
  if (old_panel && std::ranges::all_of(kOpButtons, [&](const OpButton& row) {
        // Presence in the panel is compared with the wanted visibility, button by button. A row of
        // detect and close stays as long as the data shows just these two, and is rebuilt once
        // quit joins them.
        return (FindOptionalChild<IHVButton>(old_panel, row.name) != nullptr) ==
               data.GetBool(row.visible_key);
      })) {
    return;
  }
  // The old panel goes before the new one is made, so two panels of this name are never side by
  // side. If the new one cannot be loaded, the row stays empty.
  if (old_panel) op_frame_->DelFrame(old_panel);
  const hv::Ref<IHVStackPanel> panel = CreateHVStackPanelByXtml(kOpPanelSkin);
  if (!panel) return;
  panel->SetName(kOpPanel);
  for (const OpButton& row : kOpButtons) {
    if (!data.GetBool(row.visible_key)) continue;
    const hv::Ref<IHVButton> button = CreateHVButtonByXtml(kOpButtonSkin);
    // A button that could not be made is missing from the panel, so the next data that wants it
    // finds a difference and rebuilds the row.
    if (!button) continue;
    const ATL::CComPtr<IZRData> bag = Util::Data::CreateZRData();
    // The action travels with the button, which lets one handler serve them all; OnOpButtonClick
    // reads it back under the same key.
    bag->SetInt(kActionKey, static_cast<int>(row.action));
    button->SetData(bag);
    // The margin from the skin is read before SetStyle and put back after it, so the style cannot
    // replace it.
    const hv::Insets margin = button->GetMargin();
    button->SetStyle(row.style);
    button->SetMargin(margin);
    // The check at the top of this method finds the button by this name next time.
    button->SetName(row.name);
    button->SetText(data.GetWStr(row.title_key));
    On(button.Get(), hv::event::kClick,
       [this](int, IHVFrame* sender, IZRData*) { OnOpButtonClick(sender); });
    panel->AddFrame(button, nullptr);
  }
  op_frame_->AddFrame(panel, nullptr);
}

void NetworkDetectView::OnOpButtonClick(IHVFrame* sender) {
  const auto button = ATL::QueryAs<IHVButton>(sender);
  if (!button) {
    ORVANE_LOG(Error) << "btn is nullptr.";
    return;
  }
  IZRData* const bag = button->GetData();
  // A button without data gives -1, as does data that lacks the key.
  const auto action = static_cast<Action>(bag ? bag->GetInt(kActionKey, -1) : -1);
  // The test relies on the order of Action: the action of a new button has to lie between these
  // two.
  if (action < Action::kDetect || action > Action::kQuit) {
    ORVANE_LOG(Error) << "an error occurred.";
    return;
  }
  SendAction(action);
}

void NetworkDetectView::OnDetectResultList(const Variant& lines) {
  if (lines.IsNull()) {
    ORVANE_LOG(Error) << "params is nullptr.";
    return;
  }
  if (!result_scroll_) return;
  // None before the first result.
  if (const auto old = FindOptionalChild<IHVStackPanel>(result_scroll_, kDetailPanel)) {
    result_scroll_->DelFrame(old);
  }
  const hv::Ref<IHVStackPanel> panel = CreateHVStackPanelByXtml(kDetailPanelSkin);
  if (!panel) return;
  // The next result finds this panel by its name in order to remove it, or the lists would pile
  // up.
  panel->SetName(kDetailPanel);
  for (const Variant& line : lines.AsArray()) {
    // A line whose skin cannot be loaded is left out, and the others still appear.
    if (const hv::Ref<IHVFrame> made = MakeResultLine(line)) panel->AddFrame(made, nullptr);
  }
  // Attached once it is complete, so the scroll view never holds a half-filled panel.
  result_scroll_->AddFrame(panel, nullptr);
}

// Makes a detail line as a single text, and any other line as a title and a coloured value with a
// fold button that may be hidden.
hv::Ref<IHVFrame> NetworkDetectView::MakeResultLine(const Variant& line) {
  if (line.GetBool(kIsDetail)) {
    const hv::Ref<IHVStatic> detail = CreateByXtml<IHVStatic>(kDetailSubLineSkin);
    if (!detail) return nullptr;
    detail->SetText(line.GetWStr(kTitle));
    // The tooltip repeats the text, so a line too long for its space can still be read in full.
    detail->SetToolTip(line.GetWStr(kTitle));
    return detail;
  }
  const hv::Ref<IHVStackPanel> item = CreateHVStackPanelByXtml(kDetailLineSkin);
  if (!item) return nullptr;
  SetChildStaticText(item, L"detectResultItemKey", line.GetStr(kTitle));
  SetChildStaticText(item, L"detectResultItemValue", line.GetStr(kDesc));
  SetChildStaticTextColor(item, L"detectResultItemValue",
                          ui_helper::GetColorFromVariant(line, kDescColor));
  if (const hv::Ref<IHVButton> fold = FindChildButton(item, L"foldButton")) {
    fold->SetHidden(!line.GetBool(kFoldVisible));
    // Set before the listener is added, so showing the model's state is not taken for a toggle by
    // the user. The action itself names neither the line nor its new state.
    fold->SetToggled(line.GetBool(kIsFold));
    On(fold.Get(), hv::event::kToggled, [this] { SendAction(Action::kFold); });
  }
  return item;
}

void NetworkDetectView::OnCopyContent(const Variant& content) {
  if (content.IsNull()) {
    ORVANE_LOG(Error) << "params is nullptr.";
    return;
  }
  // No click is checked for here: any report that is not null goes to the clipboard.
  hv::helper::CopyTextToClipboard(content.AsWStr());
}
