/*
 * Lays out the members on stage as a page of seats, and publishes their places together with the
 * state of the page buttons. Turning a page, resizing the panel and changes of the meeting lead to
 * Refresh, which works everything out anew from the meeting, the panel's size and the page number.
 * The last two are kept here between calls.
 */
#include <algorithm>
#include <vector>

#include "contract/video_grid.h"
#include "contract/video_item.h"
#include "demo/meeting/toolbar_visibility.h"
#include "demo/video/seating.h"
#include "demo/video/stage.h"
#include "demo/video/stage_model.h"
#include "demo/video/stored_layouts.h"

namespace demo {
namespace {

using namespace contract::video_grid;

Variant DescribeSeat(int id, const RECT& place, const Member& member) {
  return Variant::Object({{SeatKey::kSeatId, id},
                          {SeatKey::kUserId, member.id},
                          {SeatKey::kStreamId, member.camera_stream_id()},
                          {SeatKey::kLeft, place.left},
                          {SeatKey::kTop, place.top},
                          {SeatKey::kWidth, place.right - place.left},
                          {SeatKey::kHeight, place.bottom - place.top}});
}

class GridModel : public ModelOf<Contract, StageModel> {
 public:
  GridModel() {
    On(Action::kPanelResized, &GridModel::Resize);
    On(Action::kPreviousPage, [this] { TurnPage(-1); });
    On(Action::kNextPage, [this] { TurnPage(+1); });
    On(Action::kPointerOnPageButton, [this] { toolbars_.ShowForAWhile(); });
    On(Action::kTileDoubleClicked, [this](const Variant& stream) {
      LockMember(meeting_, stream.GetStr(contract::video_item::kUserId), window_type());
    });
  }

 private:
  // A tile looks for what lies over it only once, so the window has to be complete first.
  void OnAttach() override {
    After(0, [this] {
      started_ = true;
      FollowMeeting();
    });
  }

  void Resize(const Variant& size) {
    panel_ = {size.GetInt32(PanelKey::kWidth), size.GetInt32(PanelKey::kHeight)};
    // A size that comes before the start is only kept, and the first Refresh then uses it.
    if (started_) Refresh();
  }

  void TurnPage(int pages) {
    // This may leave the range, as from page 0 to -1. Refresh brings it back, and does the same
    // when members have left and the page no longer exists.
    page_ += pages;
    Refresh();
  }

  void Refresh() override {
    const std::vector<const Member*> members = MembersOnStage(meeting_);
    const int count = static_cast<int>(members.size());
    const StoredLayout* const stored = FindStoredLayout(meeting_.layout->stored_id);
    // Must not be zero, as the page count divides by it: the clamp gives at least 1, and each
    // stored layout has at least two seats.
    const int per_page = stored ? static_cast<int>(stored->seats.size())
                                : std::clamp(meeting_.layout->tiles_per_page, 1, kMaxTilesPerPage);
    // With 30 members and 25 to a page this is 29 / 25 = 1, and that page starts at member 25 and
    // holds 5. With 25 members it is 24 / 25 = 0, and an empty stage has page 0 as well.
    const int last_page = std::max(count - 1, 0) / per_page;
    page_ = std::clamp(page_, 0, last_page);

    const int first = page_ * per_page;
    const int on_page = std::min(per_page, count - first);
    const std::vector<RECT> places =
        stored ? stored->Arrange(on_page, panel_) : ArrangeSeats(on_page, panel_);
    auto seats = Variant::Array();
    // Both ways of arranging return at most on_page places, and none for a panel that is too
    // small, so the index stays within the members.
    for (int id = 0; const RECT& place : places) {
      seats.Append(DescribeSeat(id, place, *members[first + id]));
      ++id;
    }
    PublishChange(Property::kSeats, seats);
    PublishChange(Property::kPreviousShown, last_page > 0);
    PublishChange(Property::kNextShown, last_page > 0);
    PublishChange(Property::kPreviousEnabled, page_ > 0);
    PublishChange(Property::kNextEnabled, page_ < last_page);
  }

  ToolbarVisibility& toolbars_ = World::Get<ToolbarVisibility>();
  bool started_ = false;
  SIZE panel_ = {};
  int page_ = 0;
};

const ModelRegistration<GridModel> kRegistration(kModelId);
const ModelRegistration<GridModel> kCustomRegistration(kCustomModelId);

}  // namespace
}  // namespace demo
