/*
 * Turns page commands into calls on one VoteView, which is made on demand and dropped on close.
 * Call stores the origin of the request first, because EnsureView picks the host window by it.
 */
#include "ui/vote_wnd/vote_view_controller.h"

#include "contract/pages.h"
#include "contract/vote_list.h"
#include "ui/controller/page_route.h"

namespace {

namespace page = contract::page;
namespace command = contract::command;

const PageRoute<VoteViewController> kRoute(page::kVoteList);

}  // namespace

void VoteViewController::Call(std::string_view action, framework::Variant params) {
  if (!params.IsNull()) from_where_ = params.GetStr(contract::param::kFromWhere);
  if (action == command::kClose) return view_.Reset();
  if (action != command::kShow && action != command::kDoModal) return;
  EnsureView();
  // Comes before DoModal, which returns only when the window has gone.
  if (!params.IsNull()) view_->SetUrl(params.GetStr(contract::vote_list::kVoteUrl));
  if (action == command::kShow) return view_->Show();
  view_->DoModal();
}

void VoteViewController::EnsureView() {
  // A view that still has its frame keeps its first host, even if from_where_ has changed since.
  if (view_.HasFrame()) return;
  const char* host_page = from_where_ == page::kSchedule ? page::kSchedule : page::kInMeeting;
  const auto host = QueryPage(host_page, contract::query::kWindow).AsPtr<IHVWin>();
  view_ = MakeView<VoteView>(nullptr);
  view_->Init({}, host);
}
