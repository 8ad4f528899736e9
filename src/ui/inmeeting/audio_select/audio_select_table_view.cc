/*
 * The window holds three tabs and makes their pages through CreatePage, which the tab control
 * calls by way of page_factory_. Each page is a child view with its own model and sends its
 * caption up, where OnViewEvent puts it on the tab's button. The window's model decides which tabs
 * show, which is selected and when the page closes. An index means the same in kTabNames,
 * kTabIcons, tab_buttons_ and Tab, so their orders must agree.
 */
#include "ui/inmeeting/audio_select/audio_select_table_view.h"

#include "contract/pages.h"
#include "hv/events.h"
#include "pages/controller_manager.h"
#include "ui/inmeeting/audio_select/audio_concent_pstn_in_view.h"
#include "ui/inmeeting/audio_select/audio_select_events.h"
#include "ui/inmeeting/audio_select/local_audio_connect_view.h"
#include "ui/inmeeting/audio_select/pstn_connect_view.h"
#include "uikit/helper/hv_helper_func.h"
#include "util/log.h"
#include "util/text.h"

namespace {

using namespace contract::audio_select;

constexpr wchar_t kSkin[] = L"platformxtml:AudioSelectWnd.xml|AudioSelectWndNew";

// In the order of Tab, which is also the order of the skin's tab buttons.
constexpr std::array<const wchar_t*, 3> kTabNames = {L"MeetingCallBack", L"PstnCallIn",
                                                     L"ComputerAudio"};

struct TabIcons {
  const wchar_t* normal;
  const wchar_t* selected;
};
// Indexed like tab_buttons_; OnTabSelected takes one icon of each pair.
constexpr std::array<TabIcons, 3> kTabIcons = {{
    {L"res:app\\audio_select_wnd\\tab_icon_phonecall_default.png",
     L"res:app\\audio_select_wnd\\tab_icon_phonecall_selected.png"},
    {L"res:app\\audio_select_wnd\\tab_icon_callme_default.png",
     L"res:app\\audio_select_wnd\\tab_icon_callme_selected.png"},
    {L"res:app\\audio_select_wnd\\tab_icon_pc_audio_normal.png",
     L"res:app\\audio_select_wnd\\tab_icon_pc_audio_highlight.png"},
}};

}  // namespace

// Out of line, where the tabs' classes are whole.
AudioSelectTableView::AudioSelectTableView() = default;
AudioSelectTableView::~AudioSelectTableView() = default;

void AudioSelectTableView::Show(const Variant& params) {
  if (!window_) {
    ORVANE_LOG(Error) << "audio_select_wnd_  is nullptr.";
    return;
  }
  if (params.Has(kSelectedTab)) {
    // The cast folds two tests into one: -1 becomes 4294967295 and fails the range check like any
    // index too high. A hidden tab is not selected either, and the window then shows with the tab
    // it had.
    const auto index = static_cast<uint32_t>(params.GetInt32(kSelectedTab));
    if (index < tab_buttons_.size() && !tab_buttons_[index]->IsHidden()) {
      tabs_->SelectIndex(static_cast<int>(index));
    }
  }
  window_->Show(SW_SHOW);
  hv::helper::BringWindowToFront(window_);
}

void AudioSelectTableView::CloseWindow() {
  if (window_) window_->Close(0);
}

void AudioSelectTableView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kSelectTab, [this](const Variant& index) {
    if (index.IsInteger()) tabs_->SelectIndex(index.AsInt32());
  });
  Subscribe(model, Property::kClose, &AudioSelectTableView::OnClosePage);
  Subscribe(model, Property::kTabs, &AudioSelectTableView::OnTabListChanged);
}

hv::Ref<IHVFrame> AudioSelectTableView::BuildFrame(IHVFrame* /*host*/, const Variant& /*params*/) {
  if (window_) return window_.Get();
  window_ = LoadSkin<IHVStandardWin>(kSkin, parent_frame());
  if (!window_) return nullptr;
  // WS_EX_APPWINDOW gives the window its own button on the taskbar.
  window_->ModifyExStyle(0, WS_EX_APPWINDOW);
  hv::helper::CenterWindow(window_);

  tabs_ = Find<IHVTabControl>(L"AuidoSelectTabctrl");
  for (size_t index = 0; index < kTabNames.size(); ++index) {
    tab_buttons_[index] = FindChildTabButton(tabs_, kTabNames[index]);
  }
  // The container and the factory must be set before the loop below, whose selections make the
  // pages.
  tabs_->SetPageContainer(Find(L"PageContainer"));
  tabs_->SetPageFactory(page_factory_);
  // Each tab's page is made at once, so that its caption is right before it is first chosen.
  for (const Tab tab : {Tab::kCallMe, Tab::kDialIn, Tab::kComputerAudio}) {
    tabs_->SelectIndex(static_cast<int>(tab));
  }
  // The selection handler is attached only in OnActivate, so the icons are set by hand here. The
  // loop leaves ComputerAudio selected until the model or Show chooses another.
  OnTabSelected();
  return window_.Get();
}

void AudioSelectTableView::OnActivate() {
  On(window_, hv::event::kWindowClosing, [this](IZRData* event) {
    // The close is held back and handed to the model as an action. The window goes when the model
    // raises kClose, which reaches CloseWindow through the page's controller.
    event->SetBool(L"bCancelClose", true);
    SendAction(Action::kCloseWindow);
  });
  On(tabs_, hv::event::kTabSelectionChanged, &AudioSelectTableView::OnTabSelected);
  SendAction(Action::kShown, params());
}

bool AudioSelectTableView::OnViewEvent(AppBaseView* /*sender*/, ViewEvent event,
                                       const Variant& argument, Variant* /*reply*/) {
  const auto caption = event.As<AudioSelectEvent>();
  if (!caption) return false;
  const Tab tab = *caption == AudioSelectEvent::kCallMeCaption          ? Tab::kCallMe
                  : *caption == AudioSelectEvent::kComputerAudioCaption ? Tab::kComputerAudio
                                                                        : Tab::kDialIn;
  TabButton(tab)->SetText(argument.AsWStr());
  return false;
}

ATL::CComPtr<IHVFrame> AudioSelectTableView::CreatePage(IHVTabButton* tab, IHVFrame* container) {
  const std::wstring name = tab ? tab->GetName() : std::wstring();
  hv::Ref<IHVFrame> page;
  if (name == kTabNames[static_cast<size_t>(Tab::kCallMe)]) {
    // A page asked for again is the view made the first time, so its state survives a change of
    // tabs.
    if (!call_me_) call_me_ = MakeChild<PstnConnectView>(contract::call_me::kModelId, container);
    page = call_me_->root_frame();
  } else if (name == kTabNames[static_cast<size_t>(Tab::kDialIn)]) {
    if (!dial_in_) {
      dial_in_ = MakeChild<AudioConcentPstnInView>(contract::dial_in::kModelId, container);
    }
    page = dial_in_->root_frame();
  } else if (name == kTabNames[static_cast<size_t>(Tab::kComputerAudio)]) {
    if (!computer_audio_) {
      computer_audio_ =
          MakeChild<LocalAudioConnectView>(contract::computer_audio::kModelId, container);
    }
    page = computer_audio_->root_frame();
  }
  // Reached for a missing button or an unknown name, as well as for a view without a frame; the
  // caller then gets null.
  if (!page) ORVANE_LOG(Error) << "view is nullptr.";
  return ATL::CComPtr<IHVFrame>(page.Get());
}

void AudioSelectTableView::OnTabSelected() {
  const hv::Ref<IHVTabButton> selected(tabs_->GetSelectedButton());
  for (size_t index = 0; index < tab_buttons_.size(); ++index) {
    const bool is_selected = selected && tab_buttons_[index] == selected;
    tab_buttons_[index]->SetIcon(
        MakePlatformResPath(is_selected ? kTabIcons[index].selected : kTabIcons[index].normal));
  }
}

void AudioSelectTableView::OnTabListChanged(const Variant& tabs) {
  if (!tabs.IsArray()) return;
  // Hides all first, so the list names exactly the tabs that show: ids 0 and 2 leave PstnCallIn
  // hidden.
  for (const auto& button : tab_buttons_) button->SetHidden(true);
  for (const Variant& tab : tabs.AsArray()) {
    if (!tab.IsObject()) continue;
    // An entry without an id reads as -1 and is skipped, as is one past the last tab.
    const int id = tab.GetInt32(kId, -1);
    if (id >= 0 && id < static_cast<int>(tab_buttons_.size())) tab_buttons_[id]->SetHidden(false);
  }
}

void AudioSelectTableView::OnClosePage() {
  // Goes through the page and not straight to CloseWindow, so that the controller drops its view
  // as well.
  CallPage(contract::page::kAudioSelect, contract::command::kClose);
}

hv::Ref<IHVTabButton> AudioSelectTableView::TabButton(Tab tab) const {
  return tab_buttons_[static_cast<size_t>(tab)];
}
