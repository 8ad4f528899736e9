/*
 * Decides how the layout button looks and when its window opens or closes. Refresh derives the
 * button from who is sharing, the cameras and the meeting's layout. The window is closed when a
 * layout is chosen, the share changes or the toolbar's hiding changes. LayoutWindow carries the
 * news from the window's lists, which note the time of closing there.
 */
#include <algorithm>
#include <string>

#include "contract/switch_layout.h"
#include "demo/meeting/toolbar_visibility.h"
#include "demo/status/layout_window.h"
#include "demo/video/stage_model.h"
#include "demo/video/stored_layouts.h"

namespace demo {
namespace {

using namespace contract::switch_layout;

// Pressing the button closes the open window; the click that ends that press does not reopen it.
constexpr int kPressMs = 300;

Variant DescribeButton(Mode mode, Kind kind, std::string_view text_id) {
  return Variant::Object({{ButtonKey::kShown, true},
                          {ButtonKey::kMode, mode},
                          {ButtonKey::kKind, kind},
                          {ButtonKey::kText, Text(text_id)}});
}

class LayoutButtonModel : public ModelOf<Contract, StageModel> {
 public:
  LayoutButtonModel() {
    On(Action::kLayoutButtonClicked, &LayoutButtonModel::OpenWindow);
    On(Action::kViewButtonClicked, [this] {
      // Flips only the strip between top and right; the rest of the layout stays.
      meeting_.layout.Set(&Layout::strip,
                          strip_on_top() ? Layout::Strip::kRight : Layout::Strip::kTop);
    });
    Watch(window_.layout_chosen, [this] {
      CloseWindow();
      // Drops a closing time noted so far, so that it does not hold back the next click on the
      // button.
      window_.closed_at_ms.reset();
    });
    Watch(meeting_.share.changed, &LayoutButtonModel::CloseWindow);
    Watch(World::Get<ToolbarVisibility>().hidden.changed, &LayoutButtonModel::CloseWindow);
  }

 private:
  bool strip_on_top() const { return meeting_.layout->strip == Layout::Strip::kTop; }

  void OnAttach() override { FollowMeeting(); }
  void Refresh() override { PublishChange(Property::kButton, Describe()); }

  void OpenWindow() {
    // With the window closed at 1000 ms, a click at 1200 is ignored and one at 1300 opens it
    // again. With no time noted the click opens it at once.
    if (window_.closed_at_ms && basalt::NowMs() - *window_.closed_at_ms < kPressMs) return;
    SendCommand(Property::kShowWindow, true);
  }

  void CloseWindow() { SendCommand(Property::kShowWindow, false); }

  Variant Describe() const {
    // A shared screen leaves only the place of the strip to choose.
    if (meeting_.other_is_sharing()) {
      // Decided before the tests below, so during another's share the button is shown in other
      // windows too, and with no camera on.
      return DescribeButton(Mode::kView, Kind::kGallery,
                            strip_on_top() ? "IDS_DEMO_LAYOUT_TOP" : "IDS_DEMO_LAYOUT_RIGHT")
          .Set(ButtonKey::kToolTip, Text("IDS_DEMO_LAYOUT_MOVE_STRIP"));
    }
    // An empty roster hides the button as well, since none_of is true for it.
    if (window_type() != contract::WindowType::kMain ||
        std::ranges::none_of(meeting_.roster.members(), &Member::camera_on)) {
      return Variant::Object({{ButtonKey::kShown, false}});
    }
    // Has to come before the stored layouts: choosing a presenter layout leaves stored_id as it
    // was, and that id must not name the button now.
    if (meeting_.layout->kind == Layout::Kind::kPresenter) {
      return DescribeButton(Mode::kLayout, Kind::kGallery, "IDS_DEMO_LAYOUT_PRESENTER");
    }
    // Null when no stored layout has this id, and then the button shows the plain grid.
    const StoredLayout* const stored = FindStoredLayout(meeting_.layout->stored_id);
    return stored ? DescribeButton(Mode::kLayout, Kind::kCustom, stored->name_id)
                  : DescribeButton(Mode::kLayout, Kind::kTile, "IDS_DEMO_LAYOUT_GRID");
  }

  LayoutWindow& window_ = World::Get<LayoutWindow>();
};

const ModelRegistration<LayoutButtonModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
