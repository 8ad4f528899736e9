/*
 * Drives the second meeting window: it publishes the layout that complements the main window's,
 * and moves the window onto its screen. The layout is worked out again when the share or the
 * layout of the meeting changes. The position is handled by an exchange with the view: OnAttach()
 * requests the rectangles, the kReportRects action brings them to MoveOntoScreen(), and that
 * answers with kRect.
 */
#include <algorithm>

#include "contract/in_meeting.h"
#include "demo/meeting/meeting.h"
#include "demo/meeting/meeting_window_model.h"

namespace demo {
namespace {

namespace window = contract::meeting_window;
using contract::secondary_window::Action;
using contract::secondary_window::Property;
using contract::secondary_window::RectKey;
using contract::secondary_window::ReportKey;

// How far the span from `low` to `high` has to move to lie between the limits.
int ShiftInto(int low, int high, int low_limit, int high_limit) {
  // With limits 0 to 1920, a span from 1800 to 2200 moves by -280 and one from -50 to 350 by 50.
  // If the span is longer than the limits, the outer max lets the low edge win, so the left or top
  // stays in view.
  return std::max(low_limit - low, std::min(0, high_limit - high));
}

// The second window shows the layout that the main one does not, on the monitor that the user is
// at.
class SecondaryWindowModel : public MeetingWindowModel<contract::secondary_window::Contract> {
 public:
  SecondaryWindowModel() {
    On(Action::kClose, [this] { meeting_.window.Set(&WindowState::has_secondary, false); });
    On(Action::kReportRects, &SecondaryWindowModel::MoveOntoScreen);
    // PublishLayout() reads both the share and the layout, so it has to hear of changes to either.
    Watch(meeting_.share.changed, &SecondaryWindowModel::PublishLayout);
    Follow(meeting_.layout.changed, &SecondaryWindowModel::PublishLayout);

    PublishWindow(window::Property::kTitle, meeting_.info().subject);
    PublishWindow(window::Property::kLayoutAvoidsToolbars, true);
  }

 private:
  void OnAttach() override { SendCommand(Property::kRequestRects); }

  void PublishLayout() {
    // While somebody else shares, the main window does not count as showing the grid even if that
    // layout is chosen, so the grid goes here.
    const bool main_has_grid =
        meeting_.layout->kind == Layout::Kind::kGrid && !meeting_.other_is_sharing();
    PublishWindow(window::Property::kLayout,
                  main_has_grid ? window::Layout::kPresenter : window::Layout::kGrid);
    PublishWindow(window::Property::kMode,
                  meeting_.i_am_sharing() ? window::Mode::kScreenShare : window::Mode::kNormal);
  }

  void MoveOntoScreen(const Variant& rects) {
    const int left = rects.GetInt32(ReportKey::kWindowLeft);
    const int top = rects.GetInt32(ReportKey::kWindowTop);
    const int right = rects.GetInt32(ReportKey::kWindowRight);
    const int bottom = rects.GetInt32(ReportKey::kWindowBottom);
    const int dx = ShiftInto(left, right, rects.GetInt32(ReportKey::kScreenLeft),
                             rects.GetInt32(ReportKey::kScreenRight));
    const int dy = ShiftInto(top, bottom, rects.GetInt32(ReportKey::kScreenTop),
                             rects.GetInt32(ReportKey::kScreenBottom));
    // Both edges of an axis move by the same amount, which keeps the window's size; a window that
    // already fits gets its own rectangle back.
    SendCommand(Property::kRect, Variant::Object({{RectKey::kLeft, left + dx},
                                                  {RectKey::kTop, top + dy},
                                                  {RectKey::kRight, right + dx},
                                                  {RectKey::kBottom, bottom + dy}}));
  }

  Meeting& meeting_ = World::Get<Meeting>();
};

const ModelRegistration<SecondaryWindowModel> kRegistration(contract::secondary_window::kModelId);

}  // namespace
}  // namespace demo
