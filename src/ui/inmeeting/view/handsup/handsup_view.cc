/*
 * Runs the raised-hands window as a page, which is reached by commands to
 * contract::page::kHandsup. The model's list, the host flag and the texts are stored in hands_,
 * is_host_ and texts_, and Reload makes the table read them again through GetItemCount and
 * GetItemFrame. A press in a row comes back as that row's event, and Answer turns it into an
 * action that carries the user's id.
 */
#include "ui/inmeeting/view/handsup/handsup_view.h"

#include <algorithm>

#include "contract/handsup.h"
#include "pages/controller_manager.h"
#include "ui/controller/page_route.h"
#include "ui/controller/view_controller.h"
#include "ui/inmeeting/view/handsup/handsup_view_item.h"
#include "uikit/element/standard_wnd_impl.h"
#include "uikit/helper/hv_helper_func.h"
#include "uikit/view/topmost_windows.h"

namespace {

using namespace contract::handsup;

constexpr SIZE kCell = {494, 48};
constexpr int kCellGap = 10;

using HandsupController = ViewController<HandsupView, kModelId>;
// No code here names this object again: constructing it is what ties the page to its controller.
const PageRoute<HandsupController> kRoute(contract::page::kHandsup);

}  // namespace

void HandsupView::SubscribeProperties(Model* model) {
  // Stored without a reload; the table reads the new list when kInfo arrives or another Reload
  // runs.
  Subscribe(model, Property::kHands, [this](const Variant& hands) { hands_ = hands; });
  Subscribe(model, Property::kInfo, &HandsupView::OnHandsupInfoChanged);
  Subscribe(model, Property::kClose,
            [] { CallPage(contract::page::kHandsup, contract::command::kClose); });
  Subscribe(model, Property::kTitle, [this](const Variant& title) {
    Find<IHVStatic>(L"title")->SetText(title.AsWStr());
    window()->SetTitle(title.AsWStr());
  });
  Subscribe(model, Property::kRejectAllShown, [this](const Variant& shown) {
    // A value that is not a bool, such as null, leaves the button as it is.
    if (shown.IsBool()) Find(L"rejectAllButton")->SetHidden(!shown.AsBool());
  });
  BindText(model, Property::kEmptyText, L"NoUserTextStatic");
}

hv::Ref<IHVFrame> HandsupView::BuildFrame(IHVFrame* /*host*/, const Variant& /*params*/) {
  // The window has to be adopted before window() and Find are used below.
  if (!AdoptFrame(CreateStandardWnd(L"platformxtml:handsupControlWnd.xml|handsupControlWnd"))) {
    return nullptr;
  }
  hv::helper::CenterWindow(window());

  table_ = CreateElement<COVTableView>(Find(L"handsupView")).Get();
  table_->SetName(L"HandsupTableView");
  table_->SetFillParent();
  table_->SetItemSize(kCell.cx, kCell.cy, kCellGap, kCellGap);
  table_->SetAdapter(adapter_);
  return root_frame();
}

void HandsupView::OnActivate() {
  OnClick(L"rejectAllButton", [this] { SendAction(Action::kRejectAll); });
  // Brings the table and the empty notice in line with whatever has been stored by now, even if
  // that is nothing.
  Reload();
}

bool HandsupView::Show(const Variant& /*params*/) {
  window()->Show(SW_SHOWNORMAL);
  BringFrameWindowToTop(root_frame());
  return false;
}

void HandsupView::OnStateEntered(State state, const Variant& data) {
  if (state != State::kTexts) return;
  texts_ = data;
  SetChildButtonTextFromVariant(root_frame(), texts_, L"rejectAllButton", kRejectAllText);
  // Rows take their button texts from texts_ when they are filled, so they have to be filled
  // again.
  Reload();
}

void HandsupView::OnHandsupInfoChanged(const Variant& info) {
  is_host_ = info.GetBool(kHost);
  Reload();
}

void HandsupView::Reload() {
  table_->OnDataSetChanged(/*reset=*/false);
  // The notice follows the same count as the rows, so it also shows to someone who is not the host
  // while hands are up.
  Find(L"noUserFrame")->SetHidden(GetItemCount() > 0);
}

// Three raised hands give the host 3 rows and anybody else 0, so losing the host role empties the
// table at the next Reload.
int HandsupView::GetItemCount() const {
  return is_host_ ? static_cast<int>(hands_.AsArray().size()) : 0;
}

ATL::CComPtr<IHVFrame> HandsupView::GetItemFrame(const uikit::ItemRequest& request) {
  const auto row = request.ReuseOrCreate<CZRHandsupViewItem>();
  if (!row) return nullptr;
  // A reused row still has its former member, so member and texts are set on each request.
  row->SetMember(hands_[request.index]);
  row->SetButtonTexts(texts_);
  // The id is read from the row at the time of the press. A row that has been given another member
  // since then answers for the one it shows now.
  On(row, CZRHandsupViewItem::kAgreeEvent,
     [this, &sender = *row] { Answer(Action::kAgree, sender.user_id()); });
  On(row, CZRHandsupViewItem::kRejectEvent,
     [this, &sender = *row] { Answer(Action::kReject, sender.user_id()); });
  return row;
}

void HandsupView::Answer(Action action, const std::string& user_id) {
  // The list may be newer than the row. If hands_ now has "b" and "c", a press on a row still
  // filled for "a" finds no match.
  const bool is_raised = std::ranges::any_of(
      hands_.AsArray(), [&](const Variant& hand) { return hand.GetStr(kUserId) == user_id; });
  if (is_raised) SendAction(action, Variant::Object({{kUserId, user_id}}));
}
