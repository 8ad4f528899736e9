/*
 * Shows one of two buttons as the model's layout info dictates, and makes or drops the layout
 * window on the model's word. A click just sends an action; the window opens when the show
 * property arrives as true. Hiding the button, a false show value, deactivation and a dismissing
 * message all end in CloseLayoutWindow.
 */
#include "ui/inmeeting/view/inmeeting_status/switch_layout_wnd/switch_layout_button_view.h"

#include "contract/switch_layout.h"
#include "ui/inmeeting/view/inmeeting_status/switch_layout_wnd/switch_layout_window.h"
#include "util/log.h"

namespace {

using namespace contract::switch_layout;

// The kind counts just in the kLayout and kView modes; another mode gets the default icon even for
// a gallery. Within those two, a kind that is neither gallery nor tile gets the custom icon.
std::wstring_view IconOf(Mode mode, Kind kind) {
  if (mode != Mode::kLayout && mode != Mode::kView) {
    return L"res:app\\conf_Wnd\\icon_screenmode_default.png";
  }
  if (kind == Kind::kGallery) return L"res:app\\conf_Wnd\\icon_gallery_layout.png";
  if (kind == Kind::kTile) return L"res:app\\conf_Wnd\\icon_tile_layout.png";
  return L"res:app\\conf_Wnd\\icon_custom_layout.png";
}

}  // namespace

SwitchLayoutButtonView::SwitchLayoutButtonView() = default;

SwitchLayoutButtonView::~SwitchLayoutButtonView() = default;

void SwitchLayoutButtonView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kButton, &SwitchLayoutButtonView::OnLayoutInfo);
  Subscribe(model, Property::kShowWindow, &SwitchLayoutButtonView::OnShowSwitchLayoutWindow);
}

hv::Ref<IHVFrame> SwitchLayoutButtonView::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  AdoptFrame(FindChildFrame(host, L"switchLayoutFrame"));
  layout_button_ = Find<IHVButton>(L"switchLayoutButton");
  view_button_ = Find<IHVButton>(L"switchViewButton");
  return root_frame();
}

void SwitchLayoutButtonView::OnActivate() {
  OnClick(layout_button_, [this] { SendAction(Action::kLayoutButtonClicked); });
  OnClick(view_button_, [this] { SendAction(Action::kViewButtonClicked); });
}

void SwitchLayoutButtonView::OnLayoutInfo(const Variant& info) {
  if (info.IsNull()) return;
  const bool shown = info.GetBool(ButtonKey::kShown);
  root_frame()->SetHidden(!shown);
  // The window is a child on this frame, so it is closed along with the button.
  if (!shown) return CloseLayoutWindow();

  const auto mode = info.GetEnum<Mode>(ButtonKey::kMode);
  // Any mode but kLayout takes the view button: for kView the layout button is hidden, and the
  // text, icon and tool tip go to view_button_.
  const bool opens_window = mode == Mode::kLayout;
  layout_button_->SetHidden(!opens_window);
  view_button_->SetHidden(opens_window);
  const hv::Ref<IHVButton>& button = opens_window ? layout_button_ : view_button_;
  button->SetText(info.GetWStr(ButtonKey::kText));
  button->SetIcon(MakePlatformResPath(IconOf(mode, info.GetEnum<Kind>(ButtonKey::kKind))));
  if (!opens_window) button->SetToolTip(info.GetWStr(ButtonKey::kToolTip));
}

void SwitchLayoutButtonView::OnShowSwitchLayoutWindow(const Variant& show) {
  ORVANE_LOG(Trace) << LogPrefix() << "show: " << show.AsBool();
  if (!show.AsBool()) return CloseLayoutWindow();

  // A window that still has its frame is reused. The listener is added just with a new one, so
  // that repeated shows don't register it twice for the same frame.
  if (!layout_window_.HasFrame()) {
    layout_window_ = MakeChild<SwitchLayoutWindow>(nullptr, root_frame(), params());
    messages_.AddListener(layout_window_->root_frame(),
                          &SwitchLayoutButtonView::OnLayoutWindowMessage);
  }
  layout_button_->SetToggled(true);
  layout_window_->ShowWindow();
}

void SwitchLayoutButtonView::OnLayoutWindowMessage(hv::Message& message) {
  const bool escaped = message.id == hv::MessageId::kKeyDown && message.key == VK_ESCAPE;
  const bool dismissed = escaped || message.id == hv::MessageId::kWindowDeactivated ||
                         message.id == hv::MessageId::kCloseRequest;
  // Escape or a lost activation isn't enough by itself: ShouldClose answers false while one of the
  // lists holds the window open.
  if (dismissed && layout_window_ && layout_window_->ShouldClose()) CloseLayoutWindow();
}

void SwitchLayoutButtonView::CloseLayoutWindow() {
  layout_window_.Reset();
  layout_button_->SetToggled(false);
}
