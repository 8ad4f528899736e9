/*
 * Builds one popup menu from rows of data, opens it at a toolbar button and reports what was
 * chosen and that it closed. The kind decides which property delivers the rows, which skins they
 * get and where a choice goes; the menu type decides which bar the menu hangs from. The rows must
 * have built the menu before NotifyParent() is called, or nothing opens. Board menus subscribe to
 * no property: their owner passes the rows to CreateItemFrame() and hears of choices through view
 * events.
 */
#include "ui/inmeeting/view/toolbar/toolbar_item_menu_view.h"

#include "ui/inmeeting/view/toolbar/menu_rows.h"
#include "ui/inmeeting/view/toolbar/toolbar_events.h"
#include "util/app_text.h"

namespace {

using namespace contract::toolbar_item_menu;
using namespace contract::toolbar_menu;

// The whiteboard's buttons lie this far inside their bar.
constexpr int kBoardButtonInset = 5;

constexpr toolbar_menu::RowSkin kRowSkins[] = {
    {kTitle, L"platformxtml:ToolbarItemMenu.xml|toolbarItemMenuItemTitle"},
    {kSeparator, L"platformxtml:ToolbarItemMenu.xml|toolbarItemMenuItemSeperator"},
    {kRecordContent, L"platformxtml:ToolbarItemMenu.xml|toolbarItemRecordMenuItem"},
    {kContent, L"platformxtml:ToolbarItemMenu.xml|toolbarItemMenuItem"},
    {kButton, L"platformxtml:ToolbarItemMenu.xml|toolbarItemMenuItem"},
};
// The menus of a board's own toolbar are light, as its other pop-ups are.
constexpr toolbar_menu::RowSkin kBoardRowSkins[] = {
    {kTitle, L"platformxtml:ToolbarItemMenu.xml|boardItemMenuItemTitle"},
    {kSeparator, L"platformxtml:ToolbarItemMenu.xml|boardItemMenuItemSeperator"},
    {kRecordContent, L"platformxtml:ToolbarItemMenu.xml|boardItemMenuItem"},
    {kContent, L"platformxtml:ToolbarItemMenu.xml|boardItemMenuItem"},
    {kButton, L"platformxtml:ToolbarItemMenu.xml|boardItemMenuItem"},
};

// Board menus differ in skin, in popup position and in how a choice is reported, so a new board
// kind has to be added here as well as in the handlers that compare kinds themselves.
bool IsOnBoard(contract::toolbar_item_menu::Kind kind) {
  using Kind = contract::toolbar_item_menu::Kind;
  return kind == Kind::kBoardCooperation || kind == Kind::kBoardClear;
}

// Used for title rows that ask for an icon. Kinds without a picture of their own give an empty
// path.
std::wstring_view TitleIconOf(Kind kind) {
  switch (kind) {
    case Kind::kShare:
      return L"platformres:app\\menu_Wnd\\screenshare.png";
    case Kind::kRecord:
      return L"platformres:app\\menu_Wnd\\menu_icon_record_default.png";
    case Kind::kShareCooperation:
      return L"platformres:app\\menu_Wnd\\cooperate_setting_icon.png";
    default:
      return {};
  }
}

struct Anchor {
  Kind kind;
  MenuType menu_type;
  std::wstring_view button;
};

// Looked up by kind and menu type together, so a pair that is not listed has no anchor and its
// menu does not open: kRecord has a row for kBottom but none for kTop.
constexpr Anchor kAnchors[] = {
    {Kind::kShare, MenuType::kBottom, L"shareMoreBtn"},
    {Kind::kShare, MenuType::kTop, L"shareMoreBtnTop"},
    {Kind::kRecord, MenuType::kBottom, L"recordMoreBtn"},
    {Kind::kRecordButton, MenuType::kBottom, L"recordButton"},
    {Kind::kBoardCooperation, MenuType::kBottom, L"cooperationButton"},
    {Kind::kBoardClear, MenuType::kBottom, L"clearButton"},
    {Kind::kShareCooperation, MenuType::kTop, L"shareCooperateBtnTop"},
};

}  // namespace

framework::Variant ToolbarItemMenuView::ParamsOf(Kind kind, MenuType menu_type) {
  return Variant::Object({{kMenuType, menu_type}, {kKind, kind}});
}

// Keeps the menu type from the params, because CreateItemFrame() chooses the skin and parent by
// it. The frame is the menu itself, and null as long as no rows have built one.
hv::Ref<IHVFrame> ToolbarItemMenuView::BuildFrame(IHVFrame* /*host*/, const Variant& params) {
  menu_type_ = params.GetEnum(kMenuType, menu_type_);
  return menu_;
}

void ToolbarItemMenuView::SubscribeProperties(Model* model) {
  if (kind_ == Kind::kShare) {
    Subscribe(model, Property::kShareRows, &ToolbarItemMenuView::OnItemsChanged);
    Subscribe(model, Property::kCloseShareMenu, &ToolbarItemMenuView::CloseMenu);
  } else if (kind_ == Kind::kRecord) {
    Subscribe(model, Property::kRecordRows, &ToolbarItemMenuView::OnItemsChanged);
    Subscribe(model, Property::kCloseRecordMenu, &ToolbarItemMenuView::CloseMenu);
  } else if (kind_ == Kind::kRecordButton) {
    Subscribe(model, Property::kRecordButtonRows, &ToolbarItemMenuView::OnItemsChanged);
  } else if (kind_ == Kind::kShareCooperation) {
    Subscribe(model, Property::kShareCooperationRows, &ToolbarItemMenuView::OnItemsChanged);
  }
}

// The first rows build the menu. Rows that come while it exists close it instead of rebuilding it,
// so an opened menu does not change under the pointer.
void ToolbarItemMenuView::OnItemsChanged(const Variant& rows) {
  if (menu_) return CloseMenu();
  CreateItemFrame(rows);
}

void ToolbarItemMenuView::CloseMenu() { menu_->Close(IDCANCEL); }

void ToolbarItemMenuView::CreateItemFrame(const Variant& rows) {
  // Tested before the menu type, since board menus are opened as kBottom too and would otherwise
  // get the toolbar's dark skin.
  if (IsOnBoard(kind_)) {
    menu_ = LoadSkin<IHVMenu>(L"platformxtml:ToolbarItemMenu.xml|boardItemMenu", parent_frame());
  } else if (menu_type_ == MenuType::kBottom) {
    menu_ = LoadSkin<IHVMenu>(L"platformxtml:ToolbarItemMenu.xml|toolbarItemMenu", parent_frame());
  } else if (menu_type_ == MenuType::kTop) {
    menu_ = LoadSkin<IHVMenu>(L"platformxtml:ToolbarItemMenu.xml|toolbarItemMenuTop", top_frame_);
  } else {
    menu_ = LoadSkin<IHVMenu>(L"platformxtml:ToolbarItemMenu.xml|toolbarItemNormal", nullptr);
  }
  On(menu_, hv::event::kMenuClosed, &ToolbarItemMenuView::OnMenuClosed);
  for (const Variant& row : rows.AsArray()) AddRow(row);
}

void ToolbarItemMenuView::AddRow(const Variant& row) {
  const auto item = IsOnBoard(kind_) ? toolbar_menu::AppendRow(menu_, kBoardRowSkins, row)
                                     : toolbar_menu::AppendRow(menu_, kRowSkins, row);
  if (!item) return;
  DressRow(item, row);
  // The choice is described now and held by the handler, so `rows` need not outlive the building
  // of the menu.
  On(item, hv::event::kMenuItemChosen,
     [this, choice = toolbar_menu::DescribeChoice(row)] { OnMenuItemClicked(choice); });
}

// Adds what depends on the row's data and not on its skin. A missing kEnabled counts as true. A
// disabled state is handled here for one conditional id per row family, and record rows bring
// their explanation under a different key than the others.
void ToolbarItemMenuView::DressRow(const hv::Ref<IHVMenuItem>& item, const Variant& row) const {
  const std::string type = row.GetStr(kRowType);
  const int id = row.GetInt32(kId);
  const bool enabled = row.GetBool(kEnabled, /*fallback=*/true);
  if (type == kTitle) {
    if (row.GetInt32(kTitleType) == kTitleWithIcon) item->SetIcon(TitleIconOf(kind_));
    item->SetToolTip(row.GetWStr(kToolTips));
  } else if (type == kRecordContent) {
    if (id == kConditionalRecordRow && !enabled) {
      toolbar_menu::DisableRow(item, row.GetWStr(kHoverTips));
    }
  } else if (type != kSeparator && id == kConditionalRow && !enabled) {
    toolbar_menu::DisableRow(item, row.GetWStr(kDisabledTip));
  }
  // Comes last and applies to whichever row type carries a colour, disabled rows included.
  if (row.Has(kTextColor)) item->SetTextColor(util::app::ColorFromUtf8(row.GetStr(kTextColor)));
}

// Names are looked up in the bar that the menu type stands for, which for a board menu is the
// frame it was made under. Null if the pair is not in kAnchors or the bar has no such button.
hv::Ref<IHVButton> ToolbarItemMenuView::FindAnchorButton() const {
  const hv::Ref<IHVFrame>& bar = menu_type_ == MenuType::kBottom ? parent_frame() : top_frame_;
  for (const Anchor& anchor : kAnchors) {
    if (anchor.kind == kind_ && anchor.menu_type == menu_type_) {
      return FindChildButton(bar, anchor.button);
    }
  }
  return nullptr;
}

void ToolbarItemMenuView::NotifyParent() {
  // The owner may let go of this view while it handles the events sent from here on, and the popup
  // still needs menu_ afterwards. This reference holds the view until the method returns.
  const auto alive = shared_from_this();
  const hv::Ref<IHVButton> anchor = FindAnchorButton();
  // Checked before the event, so the parent is not told of an opening that does not take place.
  if (!menu_ || !anchor) return;
  SendViewEvent(ToolbarEvent::kItemMenuOpened, menu_type_);
  PopupAtButton(anchor);
}

void ToolbarItemMenuView::PopupAtButton(IHVFrame* anchor) {
  // Moves the anchor's rectangle up by the inset, so that the menu clears the edge of the bar and
  // not just the button: 5 at normal scaling, 10 at double.
  const int lift = IsOnBoard(kind_) ? hv::dpi::Scaled(kBoardButtonInset) : 0;
  menu_->PopupAt(anchor, hv::Offset(anchor->GetScreenRect(), {0, -lift}),
                 toolbar_menu::PlacementOf(menu_type_));
}

void ToolbarItemMenuView::OnMenuItemClicked(const Variant& choice) {
  // A board menu hands the choice to its parent, the whiteboard's toolbar. The other kinds send it
  // to their own model.
  if (kind_ == Kind::kBoardCooperation) {
    SendViewEvent(ToolbarEvent::kBoardCooperationChosen, choice);
  } else if (kind_ == Kind::kBoardClear) {
    SendViewEvent(ToolbarEvent::kBoardClearChosen, choice);
  } else {
    SendAction(kind_ == Kind::kShareCooperation ? Action::kChooseCooperation : Action::kChoose,
               choice);
  }
}

void ToolbarItemMenuView::OnMenuClosed() {
  if (kind_ == Kind::kBoardCooperation) {
    SendViewEvent(ToolbarEvent::kBoardCooperationClosed, menu_type_);
  } else if (kind_ == Kind::kBoardClear) {
    SendViewEvent(ToolbarEvent::kBoardClearClosed, menu_type_);
  }
  // Must stay last: the owner disposes this view on it, so the board's own closing event goes out
  // first and no member may be used after it.
  SendViewEvent(ToolbarEvent::kItemMenuClosed, menu_type_);
}
