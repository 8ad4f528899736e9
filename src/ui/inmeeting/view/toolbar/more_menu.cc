/*
 * Builds the more menu from the rows that the model sends. Request only sends an action; Open,
 * called with the rows, discards the previous menu, makes an item for each row, adds what the
 * row's id calls for and pops the menu up at the button of the matching bar. The emoji table and
 * the record menu are child views held beside the menu. They outlast its closing and are released
 * by Clear, which Open also runs first.
 */
#include "ui/inmeeting/view/toolbar/more_menu.h"

#include "ui/inmeeting/view/toolbar/emoji_select_panel_view.h"
#include "ui/inmeeting/view/toolbar/menu_rows.h"
#include "ui/inmeeting/view/toolbar/toolbar_item_menu_view.h"
#include "ui/inmeeting/view/toolbar/toolbar_look.h"
#include "uikit/helper/hv_helper_func.h"
#include "util/log.h"

namespace {

namespace feature = contract::toolbar::feature;
namespace item_menu = contract::toolbar_item_menu;
using contract::toolbar::Action;
using contract::toolbar::kHoverContent;
using contract::toolbar::kIsNew;
using contract::toolbar::kRowEnabled;
using contract::toolbar::kTitle;
using contract::toolbar::kUnreadText;
using contract::toolbar::MenuType;
using contract::toolbar::MoreRow;
using framework::Variant;

// Both bars name the elements alike but keep them in different files: kTop with "showMoreMenu"
// gives "platformxtml:ShareScreenToolbarWnd.xml|showMoreMenu". Any other type reads
// InMeetingWnd.xml.
std::wstring SkinOf(MenuType type, std::wstring_view element) {
  std::wstring file = type == MenuType::kTop ? L"platformxtml:ShareScreenToolbarWnd.xml|"
                                             : L"platformxtml:InMeetingWnd.xml|";
  return file.append(element);
}

void SetTitle(const hv::Ref<IHVMenuItem>& item, std::wstring_view title) {
  item->SetName(title);
  item->SetText(title);
}

// The text keeps clear of the marks at the row's end.
void ShowMarks(const hv::Ref<IHVMenuItem>& item, MenuType type, const Variant& row) {
  // The top bar's menu never shows this badge, whatever the row says.
  const bool limit_free =
      type == MenuType::kBottom && row.GetBool(contract::toolbar::kLimitFreeShown);
  toolbar_look::SetLimitFreeBadge(item, limit_free, row);
  hv::helper::SetChildHidden(item, L"newImage", !row.GetBool(kIsNew));

  const hv::Ref<IHVFrame> marks = FindChildFrame(item, L"marks");
  // Measured after the badge and the "new" image are set, since they may change the width.
  const int width = marks->GetWidth();
  hv::Insets padding = item->GetPadding();
  padding.right += width;
  item->SetPadding(padding);
  // The negative margin moves the marks into the padding just added. With marks 20 wide and a
  // padding of 8, the padding becomes 28 and the margin -20.
  marks->SetMargin({.right = -width});
}

}  // namespace

void MoreMenu::Request(MenuType type) {
  Variant request = Variant::Object({{contract::toolbar::kMenuType, type}});
  if (type == MenuType::kTop) {
    const std::wstring& unread = badges_.unread_text();
    // The unread text is empty when there is nothing to show, and the request then says "0". It is
    // sent as text because it can also be "99+".
    request.Set(kUnreadText, unread.empty() ? "0" : Variant(unread).AsStr());
  }
  bar_.Send(Action::kRequestMoreMenu, request);
}

void MoreMenu::Open(MenuType type, const Variant& rows) {
  Clear();
  const bool at_top = type == MenuType::kTop;
  menu_.Reset(CreateHVMenuByXtml(SkinOf(type, L"showMoreMenu"), at_top ? bar_.top : bar_.host));
  // By now the old menu is gone, so a skin that fails leaves no menu at all.
  if (!menu_) return;
  for (const Variant& row : rows.AsArray()) CreateMenuItem(type, row);
  // Attached before PopupAt, so that a close cannot slip by unheard.
  events_.AddEventHandler(menu_, hv::event::kMenuClosed, [this] { OnClosed(); });
  menu_->PopupAt(at_top ? bar_.TopButton(L"moreButtonTop") : bar_.Button(L"moreButton"), {},
                 toolbar_menu::PlacementOf(type));
}

void MoreMenu::Clear() {
  // The handlers go first, so that destroying an open menu does not run OnClosed and report a
  // close. The child views and the row then go before the menu that contains them.
  events_.Clear();
  emoji_table_.Reset();
  record_menu_.Reset();
  documents_row_.Reset();
  has_conditional_row_ = false;
  menu_.Reset();
}

void MoreMenu::CreateMenuItem(MenuType type, const Variant& row) {
  const Item item = CreateHVMenuItemByXtml(SkinOf(type, L"showMoreMenuItem"), menu_);
  if (!item) return;
  SetTitle(item, row.GetWStr(kTitle));
  ShowMarks(item, type, row);
  AddContent(item, row);
  // The choice is captured by value, as `rows` need not live as long as the menu.
  events_.AddEventHandler(item, hv::event::kMenuItemChosen,
                          [this, choice = toolbar_menu::DescribeChoice(row)] {
                            bar_.Send(Action::kMoreRowChosen, choice);
                          });
}

void MoreMenu::AddContent(const Item& item, const Variant& row) {
  // Rows with other ids need only their title, marks and click handler.
  switch (row.GetEnum<MoreRow>(contract::toolbar_menu::kId)) {
    case MoreRow::kChat:
      // The dot starts with the current unread text, and ToolbarBadges keeps it up to date from
      // then on.
      badges_.AddChatRowDot(item);
      EnableByList(item, feature::kChat);
      break;
    case MoreRow::kDocuments:
      documents_row_ = item;
      EnableByList(item, feature::kDocuments);
      break;
    case MoreRow::kEmoji:
      // When the feature is ruled out the row gets no submenu, so the table is not even built.
      if (EnableByList(item, feature::kEmoji)) AddEmojiTable(item);
      break;
    case MoreRow::kRecord:
      AddRecordMenu(item);
      break;
    case MoreRow::kConditional:
      // Set for an enabled row as well, since either state can go out of date while the menu is
      // open.
      has_conditional_row_ = true;
      if (!row.GetBool(kRowEnabled)) toolbar_menu::DisableRow(item, row.GetWStr(kHoverContent));
      break;
  }
}

bool MoreMenu::EnableByList(const Item& item, const std::string& feature) const {
  const Variant& list = buttons_.enable_list();
  // A feature that the list does not mention counts as enabled.
  if (list.GetBool(contract::toolbar::EnabledKey(feature), /*fallback=*/true)) return true;
  toolbar_menu::DisableRow(item, list.GetWStr(contract::toolbar::DisabledTipsKey(feature)));
  return false;
}

void MoreMenu::AddEmojiTable(const Item& item) {
  const auto submenu = CreateHVMenuByXtml(L"platformxtml:InMeetingWnd.xml|emojiMenu");
  const Item host = CreateHVMenuItemByXtml(L"platformxtml:InMeetingWnd.xml|emojiMenuItm", submenu);
  // The panel's parent is the submenu's only item, which is how FitHost comes to size it. The
  // callback merely logs, because the panel itself sends the choice to its model.
  emoji_table_ = MakeChildOf<EmojiSelectPanelView>(
      bar_.view, contract::emoji_panel::kModelId, host, {},
      EmojiSelectPanelView::PanelType::kMoreMenu, /*dark=*/false,
      [](int index) { ORVANE_LOG(Trace) << "emoji itm click:" << index; });
  item->SetSubMenu(submenu);
}

void MoreMenu::AddRecordMenu(const Item& item) {
  const auto model = orvane::GetAppViewModel(item_menu::kRecordModelId);
  // Set before the view is made, so that the view meets a model that already has the option.
  if (model) model->SetOption(item_menu::kEmbeddedOption);
  const Variant params =
      ToolbarItemMenuView::ParamsOf(item_menu::Kind::kRecord, MenuType::kEmbedded);
  const auto menu = MakeChildOf<ToolbarItemMenuView>(
      bar_.view, model, nullptr, params, ModelContext{params}, item_menu::Kind::kRecord);
  record_menu_ = menu;
  // The submenu is the view's own frame, so record_menu_ must hold the view for as long as the
  // item can open it.
  item->SetSubMenu(menu->GetMenuFrame());
}

void MoreMenu::SetDocumentsText(std::wstring_view text) { SetTitle(documents_row_, text); }

void MoreMenu::OnConditionChanged() {
  // The flag is up only between building a conditional row and the menu's close or Clear, so menu_
  // is set here. Closing the menu makes the user ask for new rows.
  if (has_conditional_row_) menu_->Close(IDCANCEL);
}

void MoreMenu::OnClosed() {
  documents_row_.Reset();
  // From here on OnConditionChanged leaves the closed menu alone.
  has_conditional_row_ = false;
  bar_.Send(Action::kMoreMenuClosed);
}
