/*
 * Shows a dot for the badge path that a view asks about until that path is clicked. The clicked
 * paths are kept in one shared, saved set, whose change signal makes each model publish its status
 * again.
 */
#include "contract/red_dot.h"
#include "demo/core/model.h"
#include "demo/core/saved_state.h"

namespace demo {
namespace {

using namespace contract::red_dot;

// Every badge is new until it is clicked, which is remembered over a restart.
class SeenBadges {
 public:
  bool Contains(const std::string& path) const { return seen_.GetBool(path); }

  void Add(const std::string& path) {
    if (Contains(path)) return;
    // Recorded before the signal goes out, since the listeners call Contains to work out their new
    // status.
    saved_state_.Save(kSection, seen_.Set(path, true));
    changed.Emit();
  }

  Signal<> changed;

 private:
  static constexpr char kSection[] = "seen_badges";

  SavedState& saved_state_ = World::Get<SavedState>();
  // Loaded through `saved_state_`, which must therefore stay declared above it.
  Variant seen_ = saved_state_.Load(kSection);
};

class RedDotModel : public ModelOf<Contract> {
 public:
  RedDotModel() {
    On(Action::kSetPath, &RedDotModel::SetPath);
    On(Action::kClicked, [this] { seen_.Add(path_); });
    Watch(seen_.changed, &RedDotModel::PublishStatus);
  }

 private:
  void SetPath(const Variant& request) {
    path_ = request.GetStr(kPath);
    PublishStatus();
  }

  void PublishStatus() {
    // An empty path, as before the first kSetPath, shows no dot.
    const bool is_new = !path_.empty() && !seen_.Contains(path_);
    Publish(Property::kStatus, Variant::Object({{kIsShown, is_new}, {kStyle, Style::kPoint}}));
  }

  SeenBadges& seen_ = World::Get<SeenBadges>();
  std::string path_;
};

const ModelRegistration<RedDotModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
