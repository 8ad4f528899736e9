#include "demo/share/desktop.h"
#include "demo/whiteboard/annotation_boards.h"
#include "demo/whiteboard/board_model.h"

namespace demo {
namespace {

namespace wb = contract::whiteboard;

// Clear, so that the shared screen shows through where nothing is drawn.
constexpr xvisor::Color kClearPaper = 0x00000000;
// Windows of other programs tell nobody when they move, so the back end looks at them.
constexpr int kWatchIntervalMs = 50;

HWND ToWindow(uint64_t handle) { return reinterpret_cast<HWND>(static_cast<uintptr_t>(handle)); }

// Where the share is on the screen: the shared window, or the whole shared screen.
std::optional<RECT> SharedArea(const ScreenShare& share) {
  if (share.window) {
    RECT rect{};
    if (!GetWindowRect(ToWindow(share.window), &rect)) return std::nullopt;
    return rect;
  }
  for (const Desktop::Screen& screen : World::Get<Desktop>().Screens()) {
    if (screen.id == share.monitor_id || (share.monitor_id.empty() && screen.primary)) {
      return screen.rect;
    }
  }
  return std::nullopt;
}

// The user's drawing over what they share, which follows the shared area.
class AnnotationModel : public BoardModel {
 public:
  AnnotationModel() : BoardModel(&BoardOf<AnnotationBoard>, kClearPaper) {
    On(Action::kOverlayMissing, [this] { board().Reset(); });
    Follow(annotation_.pointer_passes.changed,
           [this] { Publish(Property::kOverlayInput, !*annotation_.pointer_passes); });
  }

 private:
  void OnAttach() override {
    Look();
    watch_timer_.StartRepeating(kWatchIntervalMs, Guard(&AnnotationModel::Look));
  }

  void Look() {
    const std::optional<RECT> area = SharedArea(*meeting().share);
    if (!area || (seen_ && EqualRect(&*seen_, &*area))) return;
    seen_ = area;
    Publish(Property::kOverlayRect, Variant::Object({{wb::kLeft, area->left},
                                                     {wb::kTop, area->top},
                                                     {wb::kRight, area->right},
                                                     {wb::kBottom, area->bottom}}));
  }

  AnnotationBoard& annotation_ = World::Get<AnnotationBoard>();
  std::optional<RECT> seen_;
  basalt::Timer watch_timer_;
};

const ModelRegistration<AnnotationModel> kRegistration(wb::kAnnotationModelId);

}  // namespace
}  // namespace demo
