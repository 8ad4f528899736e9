#include "ui/tray/tray_menu_view.h"

#include <string>

#include "contract/tray.h"
#include "contract/update.h"
#include "pages/controller_manager.h"
#include "util/log.h"
#include "util/text.h"

using namespace contract::tray_menu;
using contract::tray::Cursor;

namespace {

constexpr wchar_t kMenuSkin[] = L"platformxtml:TrayMenu.xml|TrayMenu";
constexpr wchar_t kItemSkin[] = L"platformxtml:TrayMenu.xml|TrayMenuItem";
constexpr wchar_t kSeparatorSkin[] = L"platformxtml:TrayMenu.xml|TrayMenuSeperator";
constexpr int kRedDotGap = 22;

// Empty for an id without an icon of its own: the row keeps the skin's.
std::wstring_view IconOf(uint32_t id) {
  switch (static_cast<EntryId>(id)) {
    case EntryId::kJoin:
      return L"platformres:app\\TrayMenu\\join.png";
    case EntryId::kQuickMeeting:
      return L"platformres:app\\TrayMenu\\flash.png";
    case EntryId::kSchedule:
      return L"platformres:app\\TrayMenu\\sche.png";
    case EntryId::kQuit:
      return L"platformres:app\\TrayMenu\\exit.png";
    case EntryId::kEndMeeting:
      return L"platformres:app\\TrayMenu\\end.png";
  }
  return {};
}

// The left margin of a row's red dot, in the row's content box, for a dot a little after the text.
int RedDotLeft(IHVMenuItem* item) {
  return item->GetTextRect().right - item->GetPadding().left + kRedDotGap;
}

}  // namespace

void TrayMenuView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kEntries, [this](const Variant& entries) { entries_ = entries; });
  Subscribe(model, Property::kCheckUpdate,
            [] { CallPage(contract::page::kUpgrade, contract::update::kCheckCommand); });
  Subscribe(model, Property::kRedDot, &TrayMenuView::OnRedDotChanged);
}

hv::Ref<IHVFrame> TrayMenuView::BuildFrame(IHVFrame* /*host*/, const Variant& params) {
  position_ = {static_cast<LONG>(params.GetUint32(Cursor::kX)),
               static_cast<LONG>(params.GetUint32(Cursor::kY))};
  if (!menu_) menu_ = LoadSkin<IHVMenu>(kMenuSkin, nullptr);
  return root_frame();
}

void TrayMenuView::OnActivate() { On(menu_, hv::event::kMenuClosed, &TrayMenuView::OnMenuClose); }

void TrayMenuView::Popup() {
  if (CreateMenu()) {
    menu_->PopupAtPoint(position_);
  } else {
    menu_->Close(0);
  }
}

bool TrayMenuView::CreateMenu() {
  if (!entries_.IsArray()) {
    ORVANE_LOG(Trace) << "menu_list_ is not array";
    return false;
  }
  RemoveItems();
  bool built = false;
  for (const Variant& entry : entries_.AsArray()) {
    const hv::Ref<IHVMenuItem> item = CreateEntry(entry);
    if (!item) continue;
    const uint32_t id = entry.GetUint32(Entry::kId);
    item->SetName(std::to_wstring(id));
    menu_->AppendItem(item);
    On(item, hv::event::kMenuItemChosen, [this, id] { SendAction(Action::kChosen, Variant(id)); });
    built = true;
  }
  // An icon on any row moves the text of all, so the dots are placed again once all are there.
  for (int index = 0; index < menu_->GetItemCount(); ++index) LayoutRedDot(menu_->GetItemAt(index));
  return built;
}

void TrayMenuView::RemoveItems() {
  for (int index = 0; index < menu_->GetItemCount(); ++index) {
    events_.RemoveElement(menu_->GetItemAt(index));
  }
  menu_->RemoveAllItems();
}

hv::Ref<IHVMenuItem> TrayMenuView::CreateEntry(const Variant& entry) {
  switch (entry.GetEnum<EntryKind>(Entry::kKind)) {
    case EntryKind::kSeparator:
      return CreateByXtml<IHVMenuItem>(kSeparatorSkin, menu_);
    case EntryKind::kItem: {
      const hv::Ref<IHVMenuItem> item = CreateByXtml<IHVMenuItem>(kItemSkin, menu_);
      item->SetText(util::Utf8ToUtf16(entry.GetStr(Entry::kText)));
      if (const std::wstring_view icon = IconOf(entry.GetUint32(Entry::kId)); !icon.empty()) {
        item->SetIcon(icon);
      }
      ShowRedDot(item, entry.GetBool(Entry::kRedDot));
      return item;
    }
  }
  return nullptr;
}

void TrayMenuView::ShowRedDot(IHVMenuItem* item, bool shown) {
  const hv::Ref<IHVImage> dot = FindChildImage(item, L"redDot");
  if (!dot) return;
  dot->SetHidden(!shown);
  if (shown) LayoutRedDot(item);
}

void TrayMenuView::LayoutRedDot(IHVMenuItem* item) {
  const auto dot = FindOptionalChild<IHVImage>(item, L"redDot");  // A separator has none.
  if (!dot || dot->IsHidden()) return;
  dot->SetMargin({.left = RedDotLeft(item)});
}

void TrayMenuView::OnRedDotChanged(const Variant& entry) {
  const std::wstring name = std::to_wstring(entry.GetUint32(Entry::kId));
  if (const hv::Ref<IHVMenuItem> item = menu_ ? menu_->FindItem(name) : nullptr) {
    ShowRedDot(item, entry.GetBool(Entry::kRedDot));
  }
}

// The menu stays, to be filled and opened again while the page lasts.
void TrayMenuView::OnMenuClose() {
  ORVANE_LOG(Trace) << "the tray menu closed";
  SendAction(Action::kClosed);
}
