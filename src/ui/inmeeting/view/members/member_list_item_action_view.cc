/*
 * Runs the action buttons, the two menus and the rename dialog of the member that the pointer or
 * keyboard is on. SelectMember tells the model which member that is, and the model answers with
 * button states, menu entries, a nickname to edit or a report page. Choices go back as indices
 * into the lists last received. An open menu or dialog holds the member; when one ends,
 * EndHoldSoon follows, and OnRelease tells the listeners once nothing holds it any more.
 */
#include "ui/inmeeting/view/members/member_list_item_action_view.h"

#include <algorithm>
#include <string>
#include <utility>

#include "basalt/i18n.h"
#include "ui/toast/modify_nickname_toast.h"
#include "ui/webview/simple_webview_factory.h"
#include "uikit/helper/hv_helper_func.h"
#include "util/log.h"
#include "util/text.h"

namespace {

using namespace contract::member_actions;

constexpr wchar_t kSkin[] = L"platformxtml:InMeetingMemberView.xml|";
constexpr int kButtonPadding = 16;
constexpr int kButtonMinWidth = 56;
constexpr int kButtonHeight = 24;
constexpr char kReportWindow[] = "reportView";

// The keys under which the model's record holds one button's hidden flag and text.
struct ButtonKeys {
  const char* hidden;
  const char* text;
};

std::wstring Skin(std::wstring_view name) { return kSkin + std::wstring(name); }

// Each entry's name is its index, which its click sends.
template <typename OnChosen>
void FillMenu(IHVMenu* menu, const framework::Variant& entries, std::wstring_view item_skin,
              OnChosen on_chosen) {
  // Cleared first, because an open menu is filled again when its entries change.
  menu->RemoveAllItems();
  const auto& texts = entries.AsArray();
  for (int index = 0; index < std::ssize(texts); ++index) {
    const hv::Ref<IHVMenuItem> item = CreateHVMenuItemByXtml(item_skin, menu);
    // A skipped item leaves a gap in the numbers, so the index still matches the model's list.
    if (!item) continue;
    item->SetText(texts[index].AsWStr());
    item->SetName(std::to_wstring(index));
    on_chosen(item.Get(), index);
  }
}

}  // namespace

// A text 30 wide gives 46 and is raised to the least width, 56; one 60 wide gives 76.
int ActionButtonWidth(int text_width) {
  return std::max(text_width + kButtonPadding, kButtonMinWidth);
}

// The closed handlers capture `this`, so they are removed before the menus go.
MemberListItemActionView::~MemberListItemActionView() {
  EndMenu(action_menu_);
  EndMenu(right_click_menu_);
}

void MemberListItemActionView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kButtons, &MemberListItemActionView::LayOutButtons);
  Subscribe(model, Property::kMenuEntries, &MemberListItemActionView::OnMenuEntriesChanged);
  Subscribe(model, Property::kRenameDialog, &MemberListItemActionView::RunRenameDialog);
  Subscribe(model, Property::kReportPage, &MemberListItemActionView::OpenReportPage);
  Subscribe(model, Property::kRightClickEntries, [this](const Variant& entries) {
    // A null keeps the former entries.
    if (!entries.IsNull()) right_click_entries_ = entries;
  });
}

hv::Ref<IHVFrame> MemberListItemActionView::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  // The frame is built once; a second build would look up the buttons and connect their clicks
  // again.
  if (root_frame()) return root_frame();
  if (!LoadSkin(Skin(L"itemActionFrame"), host)) return nullptr;
  first_button_ = Find<IHVButton>(L"firstActionBtn");
  second_button_ = Find<IHVButton>(L"secondActionBtn");
  more_button_ = Find<IHVButton>(L"moreActionBtn");
  OnClick(first_button_, [this] { SendAction(Action::kFirstButton); });
  OnClick(second_button_, [this] { SendAction(Action::kSecondButton); });
  OnClick(more_button_, &MemberListItemActionView::OpenActionMenu);
  return root_frame();
}

// Ends the action menu without its closed handler, so no release is announced from here.
void MemberListItemActionView::OnDeactivate() {
  EndMenu(action_menu_);
  action_menu_entries_ = {};
}

void MemberListItemActionView::SelectMember(const Variant& member) {
  // While the dialog is open the selection stays, so that the new name goes to the member for whom
  // it was opened.
  if (!rename_dialog_open_) SendAction(Action::kSelectMember, member);
}

bool MemberListItemActionView::IsHoldingMember() const {
  // The action menu counts by its existence, since its closed handler drops it. The right-click
  // menu outlives its closing until the next one or the destructor, so it needs a flag.
  return action_menu_ || right_click_menu_open_ || rename_dialog_open_;
}

void MemberListItemActionView::OnRelease() {
  if (!IsHoldingMember()) SendViewEvent(Event::kReleased);
}

void MemberListItemActionView::LayOutButtons(const Variant& buttons) {
  if (buttons.IsNull()) return;
  const std::pair<IHVButton*, ButtonKeys> kButtons[] = {
      {first_button_, {kFirstButtonHidden, kFirstButtonText}},
      {second_button_, {kSecondButtonHidden, kSecondButtonText}},
      {more_button_, {kMoreButtonHidden, kMoreButtonText}},
  };
  // One font, the first button's, measures all three texts.
  const ATL::CComPtr<IHVFont> font = first_button_ ? first_button_->GetFont() : nullptr;
  for (const auto& [button, keys] : kButtons) {
    if (!button) continue;
    const std::wstring text = buttons.GetWStr(keys.text);
    button->SetText(text);
    button->SetHidden(buttons.GetBool(keys.hidden));
    button->SetSize({ActionButtonWidth(hv::helper::CalcTextSize(font, text).cx), kButtonHeight});
  }
}

void MemberListItemActionView::OnMenuEntriesChanged(const Variant& entries) {
  action_menu_entries_ = entries;
  // The model may answer after the menu has opened; the open menu then takes the new entries, so
  // that its indices fit them.
  if (action_menu_) FillActionMenu();
}

void MemberListItemActionView::OpenActionMenu() {
  // The closed handler goes with the old menu, so replacing it does not end the hold.
  EndMenu(action_menu_);
  action_menu_.Reset(CreateHVMenuByXtml(Skin(L"actionCtrlMenu"), MenuOwner()));
  if (!action_menu_) return;
  // Closing hides a menu; the next click makes a new one.
  On(action_menu_, hv::event::kMenuClosed, [this] {
    EndMenu(action_menu_);
    EndHoldSoon();
  });
  FillActionMenu();
  // Under the button and ending with it, or above it where the monitor has no room below, as every
  // menu of the client opens: rows near the panel's foot would push a menu off the monitor.
  action_menu_->PopupAt(more_button_, {}, hv::MenuPlacement::kBelowEnd);
}

void MemberListItemActionView::FillActionMenu() {
  FillMenu(action_menu_, action_menu_entries_, Skin(L"actionCtrlMenuItem"),
           [this](IHVMenuItem* item, int index) {
             OnClick(item, [this, index] { SendAction(Action::kChooseMenuEntry, index); });
           });
}

void MemberListItemActionView::CloseActionMenu() {
  // If closing already ran the closed handler, the menu is gone by now and EndMenu has nothing
  // left to remove.
  if (action_menu_) action_menu_->Close(IDCANCEL);
  EndMenu(action_menu_);
  EndHoldSoon();
}

void MemberListItemActionView::ShowRightClickMenu(std::optional<POINT> at) {
  // Without entries no menu opens and the member is not held.
  if (right_click_entries_.AsArray().empty()) return;
  EndMenu(right_click_menu_);
  right_click_menu_.Reset(CreateHVMenuByXtml(Skin(L"rightClickMenu"), MenuOwner()));
  if (!right_click_menu_) return;
  FillMenu(right_click_menu_, right_click_entries_, Skin(L"rightClickMenuItem"),
           [this](IHVMenuItem* item, int index) {
             OnClick(item, [this, index] { SendAction(Action::kChooseRightClickEntry, index); });
           });
  On(right_click_menu_, hv::event::kMenuClosed, [this] {
    right_click_menu_open_ = false;
    EndHoldSoon();
  });
  // Set before the popup, so that a close during that call is not overwritten.
  right_click_menu_open_ = true;
  right_click_menu_->PopupAtPoint(at.value_or(hv::CursorPosition()));
}

// The view's own frame serves while it is in a window; otherwise the list's root frame does. Null
// when there is no list either, so callers must allow for that.
IHVFrame* MemberListItemActionView::MenuOwner() const {
  if (root_frame() && root_frame()->GetWindow()) return root_frame();
  const auto list = parent_view();
  return list ? list->root_frame().Get() : nullptr;
}

// Quietly: a menu that closes as it goes tells nobody.
void MemberListItemActionView::EndMenu(hv::OwnedMenu& menu) {
  // The handlers must go before the menu does, while the element still identifies them.
  if (menu) events_.RemoveElement(menu);
  menu.Reset();
}

void MemberListItemActionView::RunRenameDialog(const Variant& nickname) {
  // The exchange both tests and sets the flag, so a second nickname that arrives while the dialog
  // is open is ignored. A null returns before the flag is touched.
  if (nickname.IsNull() || std::exchange(rename_dialog_open_, true)) return;
  // DoModal returns only when the dialog ends, and the row may drop this view meanwhile; this
  // reference keeps the members used afterwards alive.
  const auto alive = shared_from_this();
  const hv::Ref<IHVWin> owner = MenuOwner() ? MenuOwner()->GetWindow() : nullptr;
  const auto dialog = MakeChild<ModifyNicknameToastView>(
      nullptr, owner,
      Variant::Object({{ModifyNicknameToastView::kNickname, nickname},
                       {ModifyNicknameToastView::kButtonText,
                        util::Utf16ToUtf8(ZRLoadString(L"COMFRIM_BUTTON_TEXT"))}}));
  const Variant answer = dialog->DoModal(owner);
  if (answer.GetInt32(ModifyNicknameToastView::kResult) != 0) {
    SendAction(Action::kRename, answer.GetStr(ModifyNicknameToastView::kNickname));
  }
  // Cleared only after the rename was sent, so that the member stays selected until then, and
  // before EndHoldSoon, since the flag itself counts as a hold.
  rename_dialog_open_ = false;
  EndHoldSoon();
}

void MemberListItemActionView::OpenReportPage(const Variant& page) {
  if (page.IsNull()) return;
  SimpleWebviewFactory& factory = SimpleWebviewFactory::GetInstance();
  std::shared_ptr<SimpleWebview> window = factory.FindView(kReportWindow);
  // The page is read only for a new window; one found under the name is just shown.
  if (!window) {
    window = factory.CreateView(kReportWindow);
    if (!window) return;
    const std::string url = page.GetStr(kReportUrl);
    window->LoadUrl(url);
    window->SetTitle(page.GetStr(kReportTitle));
    // The page's width and height are for its content, so the frame's share is added: 600 with a
    // frame of 16 makes 616.
    const SIZE frame = window->AdjustSizeForFrame();
    window->SetSize(
        {page.GetInt32(kReportWidth) + frame.cx, page.GetInt32(kReportHeight) + frame.cy});
    window->SetWindowFlag(false);
    window->SetCookie({.url = util::Utf8ToUtf16(url),
                       .name = page.GetWStr(kCookieKey),
                       .value = page.GetWStr(kCookieValue),
                       .domain = page.GetWStr(kReportDomain)});
  }
  window->Show();
}
