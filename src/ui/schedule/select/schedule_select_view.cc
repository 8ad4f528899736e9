/*
 * Shows a popup menu of the model's rows, centred on a point that the opener gives, and reports
 * the pick. The point comes through Show and the rows through OnInitUIData, in either order; both
 * keep what they got in members and end in PlaceMenu, which does nothing until a point is known. A
 * pick hides the window, then goes to the model and after that to the opener's view.
 */
#include "ui/schedule/select/schedule_select_view.h"

#include <algorithm>

#include "contract/pages.h"
#include "hv/dpi.h"
#include "pages/controller_manager.h"
#include "ui/controller/page_route.h"
#include "ui/controller/view_controller.h"
#include "ui/schedule/select/schedule_select_item.h"
#include "util/log.h"
#include "util/text.h"

using namespace contract::schedule_select;
using framework::Variant;
namespace menu_page = contract::menu_page;

namespace {

constexpr wchar_t kMenuSkin[] = L"platformxtml:ScheduleSelectView.xml|scheduleSelectMenuWnd";
constexpr wchar_t kItemSkin[] = L"platformxtml:ScheduleSelectView.xml|scheduleSelectMenuItm";
// This and the sizes below are logical units, which RelocateWindowPos scales.
constexpr int kMinMenuWidth = 132;
constexpr int kRowHeight = 26;
// The arrow above the rows and the fillers around them.
constexpr int kMenuChrome = 25;
constexpr SIZE kFillerSize = {1, 8};

const PageRoute<ViewController<ScheduleSelectView, kModelId>> kRoute(
    contract::page::kScheduleSelect);

// Renames a model row's keys to those that the item takes. The value goes on as it is, whatever
// its type.
Variant MakeInfo(const Variant& row) {
  return Variant::Object({{kWording, row.GetStr(kRowWording)},
                          {kDesc, row.GetStr(kRowDesc)},
                          {kChecked, row.GetBool(kRowChecked)},
                          {kPickedValue, row[kRowValue]}});
}

}  // namespace

hv::Ref<IHVFrame> ScheduleSelectView::BuildFrame(IHVFrame* /*host*/, const Variant& /*params*/) {
  auto menu = std::make_shared<ScrollMenu>();
  const std::weak_ptr<AppBaseView> weak = weak_from_this();
  // The menu belongs to the view, so its callback holds the view weakly: a strong pointer would
  // make a cycle.
  menu->Create(util::Utf16ToUtf8(kMenuSkin), [this, weak] {
    if (weak.lock()) menu_.reset();
  });
  if (!menu->window()) {
    ORVANE_LOG(Failure) << "create wnd err";
    return {};
  }
  // Kept only once its window exists, so OnInitUIData and RelocateWindowPos can take a null menu_
  // as nothing to fill or place.
  menu_ = std::move(menu);
  main_wnd_ = menu_->window();
  return AdoptFrame(main_wnd_);
}

void ScheduleSelectView::OnActivate() { WatchHostWindow(); }

void ScheduleSelectView::OnDeactivate() { host_messages_.Clear(); }

void ScheduleSelectView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kRows, &ScheduleSelectView::OnInitUIData);
}

bool ScheduleSelectView::Show(const Variant& params) {
  target_view_ = params.GetInt64(menu_page::kReportTo);
  show_params_ = params;
  WatchHostWindow();
  // Shown only where it was asked for: the rows may have come before the point.
  PlaceMenu();
  return false;
}

// A click in the page that opened the menu closes it, before what was clicked hears of it: the
// menu's own arrow opens it again.
void ScheduleSelectView::WatchHostWindow() {
  // Show and OnActivate both come here, so the old listener goes first; otherwise one click would
  // be handled twice.
  host_messages_.Clear();
  IHVFrame* const host = parent_frame();
  if (!host || !host->GetWindow()) return;
  host_messages_.AddPreListener(host->GetWindow(), &ScheduleSelectView::OnWindowMessage);
}

void ScheduleSelectView::OnInitUIData(const Variant& rows) {
  if (!menu_) return;
  int width = kMinMenuWidth;
  std::vector<std::shared_ptr<ScrollMenuItm>> items;
  const std::weak_ptr<AppBaseView> weak = weak_from_this();
  for (const Variant& row : rows.AsArray()) {
    auto item = std::make_shared<ScheduleSelectItem>(
        [this, weak](const Variant& info) {
          // The locked pointer keeps the view alive until OnPicked returns.
          if (const auto alive = weak.lock()) OnPicked(info);
        },
        kItemSkin);
    if (const int result = item->Create(); result != 0) {
      ORVANE_LOG(Failure) << "create the itm failed, ret:" << result;
      // A row that fails ends the list; the rows before it are still shown.
      break;
    }
    item->SetInfo(MakeInfo(row));
    items.push_back(std::move(item));
  }
  menu_->SetItems(items);
  // Measured in the menu, whose fonts the rows take.
  for (const auto& item : items) {
    // Rows of 90 and 160 give 160, rows of 90 and 100 give the minimum of 132.
    width = std::max(width, static_cast<ScheduleSelectItem&>(*item).GetItemWidth());
  }
  menu_width_ = width;
  row_count_ = static_cast<int>(items.size());
  PlaceMenu();
}

void ScheduleSelectView::PlaceMenu() {
  const Variant& params = show_params_.IsNull() ? this->params() : show_params_;
  if (!params.Has(menu_page::kX) || !params.Has(menu_page::kY)) return;
  RelocateWindowPos(params.GetInt32(menu_page::kX), params.GetInt32(menu_page::kY), menu_width_,
                    row_count_);
}

void ScheduleSelectView::RelocateWindowPos(int x, int y, int width, int count) {
  if (!main_wnd_ || !menu_) {
    ORVANE_LOG(Failure) << "frame is null";
    return;
  }
  const CDPIScaleIgnoreHelper device_pixels;
  for (const wchar_t* filler : {L"firstFiller", L"lastFiller"}) {
    FindChildFrame(root_frame(), filler)->SetSize(Util::HV::DPI::Scale(kFillerSize));
  }
  // The point is the middle of the top edge and is not scaled, unlike the sizes. At a scale of 1,
  // x 500, width 132 and 3 rows give left 434, right 566 and a height of 26 * 3 + 25 = 103.
  const int left = x - Util::HV::DPI::Scale(width / 2);
  RECT rect = {left, y, left + Util::HV::DPI::Scale(width),
               y + Util::HV::DPI::Scale(kRowHeight * count + kMenuChrome)};
  menu_->TrackMenu(rect);
}

void ScheduleSelectView::OnPicked(const Variant& info) {
  // Out of the way at once; the opener closes the page, which the row's click must outlive.
  main_wnd_->Show(SW_HIDE);
  SendAction(Action::kPick, info);
  // The opener is looked up only now, from the number that Show kept. When the cast gives null the
  // event is left out, but the model already has the pick.
  auto* const target =
      dynamic_cast<AppBaseView*>(framework::ViewIdentity::FromContext(target_view_));
  if (target) SendViewEventTo(target, ReportEvent::kPicked);
}

void ScheduleSelectView::OnWindowMessage(hv::Message& message) {
  if (message.id != hv::MessageId::kClick && message.id != hv::MessageId::kNonClientDown) return;
  CallPage(contract::page::kScheduleSelect, contract::command::kClose);
}
