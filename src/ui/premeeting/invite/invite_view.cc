/*
 * Runs the tabbed invite window. BuildFrame loads and centres it and gives the tab control a
 * factory, through which CreatePage supplies the page of a tab; a page view is made on first use
 * and then reused. OnActivate sets the title, passes the launch params to the model, hooks the tab
 * buttons and selects a tab. Properties from the model retitle the panel and change which tabs are
 * offered, and the selection is then moved to a visible tab where needed. Deactivation drops the
 * page views.
 */
#include "ui/premeeting/invite/invite_view.h"

#include "basalt/i18n.h"
#include "contract/pages.h"
#include "contract/phone_invite.h"
#include "hv/events.h"
#include "hv/tabs.h"
#include "ui/inmeeting/pstn/pstn_invite_view.h"
#include "ui/premeeting/invite/copy_invite_view.h"
#include "ui/premeeting/invite/invite_events.h"
#include "ui/premeeting/invite/invite_qrcode_view.h"
#include "ui/premeeting/invite/sip_invite_view.h"
#include "uikit/element/element_helpers.h"
#include "uikit/helper/hv_helper_func.h"
#include "util/log.h"
#include "util/text.h"

namespace {

using namespace contract::invite;
namespace qrcode = contract::invite_qrcode;

constexpr wchar_t kSkin[] = L"platformxtml:InviteWnd.xml|InviteWnd";

// In the order of Tab, which is the order of the skin's tab buttons.
struct TabInfo {
  const wchar_t* name;
  const wchar_t* icon_stem;
};
// A name serves to find the button in BuildFrame and to recognise the tab in CreatePage and
// OnTabPushed, so it must match the skin exactly.
constexpr std::array<TabInfo, 4> kTabs = {{
    {L"ruvionTabBtn", L"ruvion"},
    {L"copyTabBtn", L"copylink"},
    {L"pstnTabBtn", L"callling"},
    {L"sipTabBtn", L"sip"},
}};

// The stem is the middle of the file name: copylink gives general_icon_copylink_highlight.png when
// pushed and general_icon_copylink_default.png otherwise.
std::wstring TabIcon(const TabInfo& tab, bool pushed) {
  return MakePlatformResPath(std::wstring(L"res:app\\invite_Wnd\\general_icon_") + tab.icon_stem +
                             (pushed ? L"_highlight.png" : L"_default.png"));
}

// The tab that a child_view_page names, if any.
std::optional<Tab> TabOfPage(std::string_view page) {
  if (page == kCopyPage) return Tab::kCopy;
  if (page == kPhonePage) return Tab::kPhone;
  if (page == kSipPage) return Tab::kSip;
  // The QR tab has no page name here, so Show leaves the current tab alone for any other name, an
  // empty one included.
  return std::nullopt;
}

}  // namespace

// Out of line, where the pages' classes are whole.
InviteView::InviteView() = default;
InviteView::~InviteView() = default;

void InviteView::Show(const Variant& params) {
  if (!window_) {
    ORVANE_LOG(Error) << "invite_view_wnd_ is nullptr.";
    return;
  }
  if (const auto tab = TabOfPage(params.GetStr(kChildViewPage))) {
    tabs_->SelectIndex(static_cast<int>(*tab));
  }
  window_->Show(SW_SHOW);
  hv::helper::BringWindowToFront(window_);
}

void InviteView::DoModal() {
  // A close command handled during the modal run makes the controller drop its view; this
  // reference keeps the object until RunModal has returned.
  const auto alive = shared_from_this();
  const HWND owner = parent_frame() ? parent_frame()->GetHwnd() : nullptr;
  if (window_) window_->RunModal(owner);
}

void InviteView::CloseWindow() {
  if (window_) window_->Close(0);
}

void InviteView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kPanelTitle,
            [this](const Variant& title) { SetPanelTitle(title.AsWStr()); });
  Subscribe(model, Property::kTabs, &InviteView::OnTabListChanged);
  Subscribe(model, Property::kTabsShown, &InviteView::OnTabStripChanged);
}

hv::Ref<IHVFrame> InviteView::BuildFrame(IHVFrame* /*host*/, const Variant& params) {
  if (window_) return window_.Get();
  auto* opener = params.GetPtr<IHVFrame>(contract::param::kParentFrame);
  auto* other = params.GetPtr<IHVFrame>(contract::param::kFrame);
  window_ = LoadSkin<IHVStandardWin>(kSkin, opener);
  if (!window_) return nullptr;
  // Gives the window a taskbar button of its own even when it has an owner.
  window_->ModifyExStyle(0, WS_EX_APPWINDOW);
  // The opener is preferred; kFrame serves only as a place to centre over and never becomes the
  // window's parent.
  if (IHVWin* over = hv::helper::GetTopFrameWindow(opener ? opener : other)) {
    hv::helper::CenterWindow(window_, over);
  } else {
    hv::helper::CenterWindow(window_);
  }

  tabs_ = Find<IHVTabControl>(L"inviteTabctrl");
  container_ = Find(L"tabPageContainer");
  for (size_t index = 0; index < kTabs.size(); ++index) {
    tab_buttons_[index] = FindChildTabButton(tabs_, kTabs[index].name);
    // All buttons start with the default icon; OnActivate later highlights the selected one.
    tab_buttons_[index]->SetIcon(TabIcon(kTabs[index], /*pushed=*/false));
  }
  tabs_->SetPageContainer(container_);
  tabs_->SetPageFactory(page_factory_);
  return window_.Get();
}

// The title names the meeting from the start, not once the copy tab has been shown.
void InviteView::OnActivate() {
  SetTitleFromParams();
  // The model gets the launch params whole; with null params it gets no kShown.
  if (!params().IsNull()) SendAction(Action::kShown, params());
  for (const auto& button : tab_buttons_) {
    // The captured raw pointer stays valid through tab_buttons_. Missing event data counts as not
    // pushed.
    On(button, hv::event::kTabPushedChanged, [this, tab = button.Get()](IZRData* data) {
      OnTabPushed(tab, data && data->GetBool(L"bPushed"));
    });
  }
  SelectFirstVisibleTab();
  // Called directly so that the selected button gets its highlight even if selecting it raised no
  // event.
  if (IHVTabButton* selected = tabs_->GetSelectedButton()) OnTabPushed(selected, true);
}

// The page functions test these holders, so a page asked for after this would be made anew.
void InviteView::OnDeactivate() {
  copy_.Reset();
  phone_.Reset();
  qr_code_.Reset();
  sip_.Reset();
}

// Reports every event as handled, including those it ignores and a title that is not a string.
bool InviteView::OnViewEvent(AppBaseView* /*sender*/, ViewEvent event, const Variant& argument,
                             Variant* /*reply*/) {
  if (event.As<InviteEvent>() == InviteEvent::kSipTabTitle && argument.IsString()) {
    tab_buttons_[static_cast<size_t>(Tab::kSip)]->SetText(argument.AsWStr());
  }
  return true;
}

// The button's name decides the page. A null tab, a name outside kTabs or a page view without a
// frame ends in a null page, which is logged and returned.
ATL::CComPtr<IHVFrame> InviteView::CreatePage(IHVTabButton* tab, IHVFrame* container) {
  const std::wstring name = tab ? tab->GetName() : std::wstring();
  hv::Ref<IHVFrame> page;
  if (name == kTabs[static_cast<size_t>(Tab::kCopy)].name) {
    page = CopyPage(container);
  } else if (name == kTabs[static_cast<size_t>(Tab::kPhone)].name) {
    page = PhonePage(container);
  } else if (name == kTabs[static_cast<size_t>(Tab::kQrCode)].name) {
    page = QrCodePage(container);
  } else if (name == kTabs[static_cast<size_t>(Tab::kSip)].name) {
    page = SipPage(container);
  }
  if (!page) ORVANE_LOG(Error) << "view is nullptr.";
  return ATL::CComPtr<IHVFrame>(page.Get());
}

// Like the phone and SIP pages, this one takes the container as its host on the first call only.
// Later calls return the same frame, so the page keeps its contents when the user comes back to
// the tab.
hv::Ref<IHVFrame> InviteView::CopyPage(IHVFrame* container) {
  if (!copy_)
    copy_ = MakeChild<CopyInviteView>(contract::copy_invite::kModelId, container, params());
  return copy_->root_frame();
}

hv::Ref<IHVFrame> InviteView::PhonePage(IHVFrame* container) {
  if (!phone_)
    phone_ = MakeChild<PstnInviteView>(contract::phone_invite::kModelId, container, params());
  return phone_->root_frame();
}

hv::Ref<IHVFrame> InviteView::SipPage(IHVFrame* container) {
  if (!sip_) sip_ = MakeChild<SipInviteView>(contract::sip_invite::kModelId, container, params());
  return sip_->root_frame();
}

// The QR page hears nothing from this window and tells it nothing.
hv::Ref<IHVFrame> InviteView::QrCodePage(IHVFrame* container) {
  if (!qr_code_) {
    // InviteQrcodeView builds into its parent frame, so the container goes in the params and the
    // host stays null. Of the window's own params it gets just the meeting code.
    qr_code_ = MakeChild<InviteQrcodeView>(
        qrcode::kModelId, nullptr,
        Variant::Object({{contract::param::kParentFrame, container},
                         {qrcode::kMeetingCode, params().GetStr(kMeetingCode)},
                         {qrcode::kIsFromInvite, true}}));
  }
  return qr_code_->root_frame();
}

// The first rule that the params meet gives the title.
void InviteView::SetTitleFromParams() {
  const Variant& launch = params();
  if (launch.Has(kShareViewTitle)) {
    SetPanelTitle(launch.GetWStr(kShareViewTitle));
    tabs_->SetHidden(true);
    FindChild<IHVFrame>(root_frame(), L"tabsDivider")->SetHidden(true);
  } else if (launch.Has(kFormattedCode)) {
    SetMeetingCodeTitle(launch.GetStr(kFormattedCode));
  } else if (launch.Has(kMeetingShareTitle)) {
    SetPanelTitle(launch.GetWStr(kMeetingShareTitle));
  } else if (launch[kMeetingItem].Has(kFormattedCode)) {
    SetMeetingCodeTitle(launch[kMeetingItem].GetStr(kFormattedCode));
  }
}

void InviteView::SetMeetingCodeTitle(std::string_view formatted_code) {
  // Without this an empty code would leave the label standing alone as the title.
  if (formatted_code.empty()) return;
  SetPanelTitle(ZRLoadString(L"IDS_MEETING_CODE") + L" " + util::Utf8ToUtf16(formatted_code));
}

void InviteView::SetPanelTitle(std::wstring_view title) {
  FindChild<IHVStatic>(root_frame(), L"panelTitle")->SetText(title);
}

void InviteView::OnTabPushed(IHVTabButton* tab, bool pushed) {
  const std::wstring name = tab->GetName();
  for (const TabInfo& info : kTabs) {
    if (name == info.name) tab->SetIcon(TabIcon(info, pushed));
  }
  // The SIP model learns each time its tab is chosen.
  if (pushed && sip_ && name == kTabs[static_cast<size_t>(Tab::kSip)].name) {
    sip_->OnTabPushed();
  }
}

void InviteView::OnTabListChanged(const Variant& tabs) {
  if (!tabs.IsArray()) return;
  // Read before any button is touched, so that the user's choice can be restored if the new list
  // still has it.
  const int remembered = tabs_->GetSelectedIndex();
  bool remembered_listed = false;
  // Hiding all first makes a tab vanish when the new list leaves it out. With ids 0 and 3 listed,
  // only the first and last buttons show; a remembered index of 1 is then gone, and index 0 is
  // selected instead.
  for (const auto& button : tab_buttons_) button->SetHidden(true);
  for (const Variant& tab : tabs.AsArray()) {
    if (!tab.IsObject()) continue;
    // A missing id becomes -1 and is skipped, as is any id of 4 or more, which keeps the indexing
    // below in range.
    const int id = tab.GetInt32(kId, -1);
    if (id < 0 || id >= static_cast<int>(tab_buttons_.size())) continue;
    tab_buttons_[id]->SetHidden(false);
    tab_buttons_[id]->SetText(tab.GetWStr(kTitle));
    remembered_listed = remembered_listed || id == remembered;
  }
  if (remembered_listed) {
    tabs_->SelectIndex(remembered);
  } else {
    SelectFirstVisibleTab();
  }
}

void InviteView::OnTabStripChanged(const Variant& shown) {
  if (!shown.IsBool()) return;
  tabs_->SetHidden(!shown.AsBool());
  // Showing the strip returns to the first visible tab; hiding it leaves the current page in
  // place.
  if (shown.AsBool()) SelectFirstVisibleTab();
}

void InviteView::SelectFirstVisibleTab() {
  for (size_t index = 0; index < tab_buttons_.size(); ++index) {
    if (!tab_buttons_[index]->IsHidden()) return tabs_->SelectIndex(static_cast<int>(index));
  }
  // With all the buttons hidden, index 0 is still selected so that the window has a page.
  tabs_->SelectIndex(0);
}
