/*
 * Builds the menu that locks a tile's member into a big tile or unlocks it, and carries out the
 * choice. The member comes from the page's context or from a later change of stream. OpenMenu
 * copies its id and sends the items, and Choose applies a lock to that copy.
 */
#include <string>
#include <string_view>

#include "contract/video_item.h"
#include "contract/video_lock.h"
#include "demo/core/model.h"
#include "demo/video/stage.h"

namespace demo {
namespace {

using namespace contract::lock_menu;
using contract::WindowType;

// An item's index is the window that it locks to.
class LockMenuModel : public ModelOf<Contract> {
 public:
  LockMenuModel() {
    On(Action::kSetStream,
       [this](const Variant& ids) { user_id_ = ids.GetStr(StreamKey::kUserId); });
    On(Action::kButtonClicked, [this] { OpenMenu(kFromButton); });
    On(Action::kTileRightClicked, [this] { OpenMenu("right_click"); });
    On(Action::kChoose, &LockMenuModel::Choose);
  }

 private:
  void OnAttach() override { user_id_ = context().GetStr(contract::video_item::kUserId); }

  void OpenMenu(std::string_view from) {
    auto items = Variant::Array();
    // Unlocking is always enabled. Locking is not while another member shares, as the shared
    // screen has the big tile then.
    const auto add = [&](std::string_view text_id, bool lock, WindowType window = {}) {
      items.Append(Variant::Object({{ItemKey::kIndex, window},
                                    {ItemKey::kLock, lock},
                                    {ItemKey::kEnabled, !lock || !meeting_.other_is_sharing()},
                                    {ItemKey::kText, Text(text_id)},
                                    {ItemKey::kFrom, from}}));
    };
    if (meeting_.layout->locked_member_id == user_id_) {
      add("IDS_DEMO_VIDEO_UNLOCK", /*lock=*/false);
    } else if (meeting_.window->has_secondary) {
      add("IDS_DEMO_VIDEO_LOCK_TO_MAIN", /*lock=*/true, WindowType::kMain);
      add("IDS_DEMO_VIDEO_LOCK_TO_SECOND", /*lock=*/true, WindowType::kSecondary);
    } else {
      add("IDS_DEMO_VIDEO_LOCK", /*lock=*/true, WindowType::kMain);
    }
    // Copied before the command goes out, so that a choice finds the member for whom the items
    // were made.
    menu_user_id_ = user_id_;
    SendCommand(Property::kOpenMenu, items);
  }

  void Choose(const Variant& choice) {
    // Unlocking needs neither the index nor the member, so it works even when the member has left.
    if (!choice.GetBool(ChoiceKey::kLock)) return UnlockMember(meeting_);
    // The member may have left while the menu was open. Locking to an id that is gone would count
    // as locked with nobody to show for it.
    if (!meeting_.roster.Find(menu_user_id_)) return;
    LockMember(meeting_, menu_user_id_, choice.GetEnum<WindowType>(ChoiceKey::kIndex));
  }

  Meeting& meeting_ = World::Get<Meeting>();
  std::string user_id_;
  std::string menu_user_id_;  // The tile may get another member while its menu is open.
};

const ModelRegistration<LockMenuModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
