/*
 * Tells an avatar what to draw: a picture, else initials, else the default picture. Updates and
 * account changes both end in Draw, which enters the state only when the result differs from the
 * last one.
 */
#include <optional>

#include "contract/avatar.h"
#include "demo/account/account.h"
#include "demo/avatar/likeness.h"
#include "demo/core/model.h"

namespace demo {
namespace {

using namespace contract::avatar;

Variant DrawingOrder(const Likeness& likeness) {
  if (!likeness.picture.empty()) {
    return Variant::Object({{kShowType, ShowType::kPicture}, {kUri, likeness.picture}});
  }
  if (!likeness.initials.empty()) {
    return Variant::Object({{kShowType, ShowType::kNickname}, {kNickName, likeness.initials}});
  }
  return Variant::Object(
      {{kShowType, ShowType::kPicture}, {kUri, kDefaultVoip}, {kIsDefaultUri, true}});
}

class AvatarModel : public ModelOf<Contract> {
 public:
  AvatarModel() {
    On(Action::kUpdate, &AvatarModel::Update);
    Watch(World::Get<Account>().changed, [this] {
      // Before the first update data_ is empty, and LikenessOf would take that for the account.
      if (order_) Draw();
    });
  }

 private:
  void Update(const Variant& data) {
    // Tiles send their record whenever anything in it changes, the speaking level included.
    const bool calling_changed = data[kIsPhoneCalling] != data_[kIsPhoneCalling];
    data_ = data;
    // With the last order forgotten, Draw enters the state even if the likeness is the same,
    // because an empty optional differs from any order.
    if (calling_changed) order_.reset();
    Draw();
  }

  void Draw() {
    const Variant order = DrawingOrder(LikenessOf(data_));
    if (std::exchange(order_, order) != order) EnterState(State::kDraw, order);
  }

  Variant data_;
  std::optional<Variant> order_;
};

const ModelRegistration<AvatarModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
