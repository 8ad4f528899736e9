/*
 * Keeps the zoom bar of a meeting window in step with the meeting, and turns menu choices into the
 * scale of the shared screen. Signals of the meeting's phase, roster and share all lead to
 * Refresh, which works out afresh whether the bar belongs on screen and publishes its contents.
 * The menu is built when it is opened, so it shows the scale that ScreenZoom holds at that moment.
 */
#include <cmath>

#include "contract/screen_zoom.h"
#include "contract/window_type.h"
#include "demo/core/model.h"
#include "demo/meeting/meeting.h"
#include "demo/video/screen_zoom.h"

namespace demo {
namespace {

using namespace contract::screen_zoom;

// The ratios on offer, in percent; 0 fits the screen into the tile.
constexpr int kFitId = 0;
constexpr int kRatios[] = {50, 100, 150, 200};
constexpr int kHeaderId = -1;

Variant Entry(int id, EntryType type, std::string text, bool checked = false) {
  return Variant::Object({{kEntryId, id},
                          {kEntryType, type},
                          {kEntryEnabled, true},
                          {kEntryPresent, true},
                          {kEntryChecked, checked},
                          {kEntryText, std::move(text)}});
}

// The bar of one meeting window over a screen that somebody else shares.
class ScreenZoomBarModel : public ModelOf<Contract> {
 public:
  ScreenZoomBarModel() {
    OnDo(Action::kOpenMenu, [this] { SendCommand(Property::kMenu, DescribeMenu()); });
    // A ratio's id is its percentage: 150 sets a scale of 1.5, and kFitId sets 0.
    OnDo(Action::kChoose,
         [this](const Variant& choice) { zoom_.scale.Set(choice.GetInt32(kChosenId) / 100.0); });
    for (Signal<>* signal :
         {&meeting_.phase_changed, &meeting_.roster.changed, &meeting_.share.changed}) {
      Watch(*signal, &ScreenZoomBarModel::Refresh);
    }
  }

 private:
  // The secondary window shows the members while somebody shares.
  void OnAttach() override {
    // A context without a window type counts as the main window.
    in_main_window_ = context().GetEnum(contract::kWindowType, contract::WindowType::kMain) ==
                      contract::WindowType::kMain;
    Refresh();
  }

  void Refresh() {
    const bool shown = in_main_window_ && meeting_.in_meeting() && meeting_.other_is_sharing();
    if (shown) {
      const Member* sharer = meeting_.roster.Find(meeting_.share->member_id);
      // A sharer who is not in the roster leaves the name empty; the bar still shows.
      const std::string title =
          Text("IDS_DEMO_ZOOM_VIEWING", {sharer ? sharer->name : std::string()});
      Publish(Property::kTitle,
              Variant::Object({{kTitleText, title}, {kTitleToolTip, title}, {kHasToolTip, true}}));
      Publish(Property::kIcons,
              Variant::Object({{kAudioShown, meeting_.share->with_sound}, {kRatioHidden, false}}));
      Publish(Property::kRatioShown, true);
    }
    // Visibility goes out only when it changes, after the contents, so a bar that appears already
    // has its title. As shown_ starts false, a first call with nothing to show publishes nothing.
    if (std::exchange(shown_, shown) == shown) return;
    Publish(Property::kBarShown, shown);
    if (!shown) SendCommand(Property::kCloseMenu, true);
  }

  Variant DescribeMenu() const {
    // The scale is a double, so it is matched within a tolerance: at 1.5 the 150 entry is checked.
    const auto checked = [this](int id) { return std::abs(*zoom_.scale - id / 100.0) < 1e-6; };
    Variant entries = Variant::Array(
        {Entry(kHeaderId, EntryType::kHeader, Text("IDS_DEMO_ZOOM_HEADER")),
         Entry(kFitId, EntryType::kChoice, Text("IDS_DEMO_ZOOM_FIT"), checked(kFitId)),
         Entry(kHeaderId, EntryType::kSeparator, {})});
    for (const int ratio : kRatios) {
      entries.Append(Entry(ratio, EntryType::kChoice, std::to_string(ratio) + "%", checked(ratio)));
    }
    return entries;
  }

  Meeting& meeting_ = World::Get<Meeting>();
  ScreenZoom& zoom_ = World::Get<ScreenZoom>();
  bool in_main_window_ = true;
  bool shown_ = false;
};

const ModelRegistration<ScreenZoomBarModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
