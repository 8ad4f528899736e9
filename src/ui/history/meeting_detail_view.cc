#include "ui/history/meeting_detail_view.h"

#include "basalt/strings.h"
#include "contract/documents.h"
#include "contract/pages.h"
#include "contract/schedule.h"
#include "pages/controller_manager.h"
#include "ui/controller/page_route.h"
#include "ui/controller/view_controller.h"
#include "ui/document/document_controller.h"
#include "uikit/helper/hv_helper_func.h"

using namespace contract::meeting_detail;
using meeting_detail::ButtonLook;
using meeting_detail::ColorOf;
using meeting_detail::ItemAction;
using meeting_detail::MenuEntry;

namespace {

namespace list_event = uikit::list_event;
using framework::Variant;

// "show" shows the view's window and "close" disposes it; the history closes it when it goes.
using MeetingDetailController = ViewController<MeetingDetailView, kModelId>;
const PageRoute<MeetingDetailController> kRoute(contract::page::kMeetingDetail);

constexpr int kSubRowSpacing = 18;
constexpr int kKeyIndent = 28;
constexpr hv::Color kHighTextColor = 0xFF006FFF;
constexpr hv::Color kNormalTextColor = 0xFF9EA0A1;

// Every row is of one kind, so that any element the list recycles may serve any row.
constexpr int kRowKind = 1;

CellType CellTypeOf(const Variant& row) { return row.GetEnum<CellType>(kCellType, CellType{-1}); }

ButtonLook ActionButtonOf(const Variant& entry) {
  return {entry.GetWStr(kText), ColorOf(entry.GetStr(kColor)), entry.GetBool(kEnabled)};
}

std::optional<std::vector<MenuEntry>> MoreActionsOf(const Variant& row) {
  if (!row.GetBool(kHasMoreActions)) return std::nullopt;
  std::vector<MenuEntry> entries;
  for (const Variant& entry : row[kMoreActionItems].AsArray()) {
    entries.push_back({entry.GetWStr(kText), ColorOf(entry.GetStr(kColor))});
  }
  return entries;
}

void FillKeyValueRow(IMeetingDetailNormalItem& item, const Variant& row) {
  item.SetKey(row.GetWStr(kTitle));
  if (row.GetInt32(kId) == kPlainValue) {
    item.SetPlainValue(row.GetWStr(kContent));
  } else {
    item.SetValue(row.GetWStr(kContent), row.GetInt32(kId) == kGreenValue);
  }
  const bool centred = row.GetEnum<TitleAlign>(kTitleAlign) == TitleAlign::kCentre;
  item.SetKeyAlign(centred ? L"CENTER" : L"LEFTCENTER");
  item.SetKeyPadding(centred ? hv::Insets{} : hv::Insets{.left = kKeyIndent});
}

void FillButtonRow(IMeetingDetailMoreItem& item, const Variant& row) {
  item.SetTitle(row.GetWStr(kTitle));
  item.SetValue(row.GetWStr(kDesc));
  item.SetButton({row.GetWStr(kContent), ColorOf(row.GetStr(kColor)), row.GetBool(kEnable)});
}

void FillActionsRow(IMeetingDetailMuchMoreItem& item, const Variant& row) {
  item.SetTitle(row.GetWStr(kTitle));
  item.SetValue(row.GetWStr(kDesc));
  const Variant& actions = row[kActionItems];
  item.SetFirstButton(ActionButtonOf(actions[0]));
  item.SetSecondButton(ActionButtonOf(actions[1]));
  item.SetMoreActions(MoreActionsOf(row));
}

template <class Item, class Fill>
ATL::CComPtr<IHVFrame> ReuseAndFill(const uikit::ItemRequest& request, const Variant& row,
                                    Fill fill) {
  const auto item = request.ReuseOrCreate<Item>();
  if (item && !request.measuring) fill(*item, row);
  return item;
}

}  // namespace

namespace meeting_detail {

Variant ChosenAction(const Variant& row, IZRArray* index) {
  const size_t count = index ? index->Count() : 0;
  if (count == 1) return row[kActionItems][static_cast<size_t>(index->GetInt(0))];
  if (count == 2) return row[kMoreActionItems][static_cast<size_t>(index->GetInt(1))];
  return row;
}

int SpacingAfter(CellType cell_type) { return cell_type == CellType::kSubRow ? kSubRowSpacing : 0; }

}  // namespace meeting_detail

// A window that is open already stays where the user left it.
bool MeetingDetailView::Show(const Variant& params) {
  ClosePeerPages();
  if (!window()) return false;
  SendDoAction(Action::kShown, params);
  if (!window()->IsVisible()) return HVUIView::Show(params);
  window()->BringToTop();
  return false;
}

void MeetingDetailView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kRows, &MeetingDetailView::OnRowsChanged);
  Subscribe(model, Property::kSubject, &MeetingDetailView::OnSubjectChanged);
  Subscribe(model, Property::kMeetingState, &MeetingDetailView::OnMeetingStateChanged);
  Subscribe(model, Property::kDocuments, &MeetingDetailView::OnDocsListChanged);
  Subscribe(model, Property::kEnterMeeting, &MeetingDetailView::OnEnterMeeting);
  Subscribe(model, Property::kViewTitle, &MeetingDetailView::OnViewTitleChanged);
  Subscribe(model, Property::kCopyText, &MeetingDetailView::OnCopyText);
}

// It belongs to the window that opened it, the history's, to which the system gives the keyboard
// back when it closes.
hv::Ref<IHVFrame> MeetingDetailView::BuildFrame(IHVFrame* host, const Variant& params) {
  IHVFrame* const opener = params.GetPtr<IHVFrame>(contract::param::kFrame);
  IHVFrame* const owner = opener && opener->GetWindow() ? opener->GetWindow() : host;
  if (!CreateMainWnd(L"platformxtml:MeetingDetailWnd.xml|MeetingDetailWnd", owner)) return nullptr;
  list_ = CreateElement<COVListView>(Find(L"DetailListFrame")).Get();
  list_->SetName(L"ListView");
  list_->SetFillParent();
  hv::Ref<IHVFrame>(list_->GetScrollBar(hv::Axis::kVertical))->SetStyle(L"vertscrollbar");
  list_->SetAdapter(adapter_);
  join_end_normal_ = Find<IHVButton>(L"JoinEndNormalBtn");
  join_end_high_ = Find<IHVButton>(L"JoinEndHighBtn");
  return root_frame();
}

void MeetingDetailView::OnActivate() {
  events_.AddEventHandler(list_, list_event::kFirst, list_event::kLast,
                          &MeetingDetailView::OnListEvent);
  list_->OnDataSetChanged(/*reset=*/true);
  for (const auto& button : {join_end_normal_, join_end_high_}) {
    OnClick(button.Get(), [this] { SendDoAction(Action::kJoinOrEnd); });
  }
}

// The sub rows stay until the view goes: their elements may be in the list still.
void MeetingDetailView::OnDeactivate() {
  rows_ = {};
  ClosePeerPages();
}

void MeetingDetailView::OnRowsChanged(const Variant& rows) {
  rows_ = rows;
  list_->OnDataSetChanged(/*reset=*/true);
}

// A long subject wraps; the list below it takes what room is left.
void MeetingDetailView::OnSubjectChanged(const Variant& subject) {
  const auto label = Find<IHVStatic>(L"Subject");
  label->SetText(subject.AsWStr());
  label->SetToolTip(subject.AsWStr());
}

void MeetingDetailView::OnMeetingStateChanged(const Variant& state) {
  switch (state.GetEnum<MeetingState>(kMeetingStateKey, MeetingState::kUnknown)) {
    case MeetingState::kRunning:
      join_end_high_->SetText(state.GetWStr(kAllText));
      join_end_high_->SetEnabled(true);
      hv::helper::SetButtonTextColor(join_end_high_, kHighTextColor);
      join_end_high_->SetHidden(false);
      join_end_normal_->SetHidden(true);
      break;
    case MeetingState::kEnded:
    case MeetingState::kCancelled:
      join_end_normal_->SetText(state.GetWStr(kAllText));
      join_end_normal_->SetEnabled(false);
      hv::helper::SetButtonTextColor(join_end_normal_, kNormalTextColor);
      join_end_normal_->SetHidden(false);
      join_end_high_->SetHidden(true);
      break;
    default:
      join_end_high_->SetHidden(false);
      join_end_normal_->SetHidden(false);
      break;
  }
  if (state.GetBool(kEnable)) join_end_high_->SetCursor(L"hand");
}

// An open documents window keeps its page and is only given the new params.
void MeetingDetailView::OnDocsListChanged(const Variant& documents) {
  const auto view = DocumentController::GetInstance().OpenList(root_frame(), documents);
  CallPage(contract::page::kSchedule, contract::schedule::kDoModal, Variant(true));
  view->SetEndScheduleModalOnClose();
}

void MeetingDetailView::OnEnterMeeting(const Variant& meeting) {
  CallPage(contract::page::kInMeeting, contract::command::kShow, meeting);
}

void MeetingDetailView::OnViewTitleChanged(const Variant& title) {
  const std::wstring text = title.GetWStr(kViewTitle);
  Find<IHVStatic>(L"title")->SetText(text);
  window()->SetTitle(text);
}

void MeetingDetailView::OnCopyText(const Variant& text) {
  hv::helper::CopyTextToClipboard(text.AsWStr());
}

void MeetingDetailView::ClosePeerPages() {
  CallPage(contract::page::kChatRecord, contract::command::kClose);
  CallPage(contract::page::kVoteList, contract::command::kClose);
  DocumentController::GetInstance().CloseList();
}

int MeetingDetailView::GetItemCount() const {
  return rows_.IsArray() ? static_cast<int>(rows_.size()) : 0;
}

bool MeetingDetailView::IsTrueItem(int /*index*/) const { return true; }

int MeetingDetailView::GetItemType(int /*index*/) const { return kRowKind; }

// Each row's gap is set as it is handed out: the list adds it below the row that it just got.
ATL::CComPtr<IHVFrame> MeetingDetailView::GetItemFrame(const uikit::ItemRequest& request) {
  if (request.index < 0 || request.index >= GetItemCount()) return nullptr;
  const Variant& row = rows_[request.index];
  const CellType type = CellTypeOf(row);
  ATL::CComPtr<IHVFrame> frame;
  switch (type) {
    case CellType::kKeyValue:
      frame = ReuseAndFill<CMeetingDetailNormalItem>(request, row, FillKeyValueRow);
      break;
    case CellType::kButton:
      frame = ReuseAndFill<CMeetingDetailMoreItem>(request, row, FillButtonRow);
      break;
    case CellType::kSubRow:
      frame = GetSubRowFrame(request, row);
      break;
    case CellType::kActions:
      frame = ReuseAndFill<CMeetingDetailMuchMoreItem>(request, row, FillActionsRow);
      break;
    case CellType::kSplit:
      frame = request.ReuseOrCreate<CMeetingDetailSplitItem>();
      break;
    default:
      return nullptr;
  }
  list_->SetItemSpacing(meeting_detail::SpacingAfter(type));
  return frame;
}

ATL::CComPtr<IHVFrame> MeetingDetailView::GetSubRowFrame(const uikit::ItemRequest& request,
                                                         const Variant& row) {
  std::shared_ptr<MeetingDetailSubView> view;
  if (dynamic_cast<CMeetingDetailSubItem*>(request.recycled)) {
    const auto found = sub_rows_.find(request.recycled);
    if (found != sub_rows_.end()) view = found->second;
  }
  if (!view) {
    if (!request.parent) return nullptr;
    view = MakeChild<MeetingDetailSubView>(contract::meeting_detail_sub::kModelId, request.parent,
                                           {}, row);
    if (!view->item()) return nullptr;
    sub_rows_[view->root_frame().Get()] = view;
  }
  if (!request.measuring) view->Update(row);
  return view->root_frame().Get();
}

void MeetingDetailView::OnListEvent(int event, IHVFrame* /*sender*/, IZRData* data) {
  if (event != list_event::kItemEvent) return;
  const int index = uikit::ItemIndexOf(data);
  if (index == uikit::kNoItem || index >= GetItemCount()) return;
  if (data->GetInt(uikit::item_key::kNativeId) != meeting_detail::kItemEvent) return;
  const ATL::CComPtr<IZRData> native = data->GetData(uikit::item_key::kNativeData);
  if (!native) return;
  const Variant& row = rows_[index];
  const int action = native->GetInt(meeting_detail::kActionKey);
  if (static_cast<ItemAction>(action) != ItemAction::kAction) {
    Variant argument = row;
    argument.Set(kOperateId, action);
    return SendDoAction(Action::kOpenRow, argument);
  }
  SendDoAction(Action::kRowAction, meeting_detail::ChosenAction(
                                       row, native->GetArray(meeting_detail::kActionIndexKey)));
}
