/*
 * Answers a request for the large view of an avatar with the picture and initials that LikenessOf
 * finds. No state is kept between requests: each is answered from its own data, first with the
 * loaded state and then with the picture command.
 */
#include "contract/avatar_preview.h"
#include "demo/avatar/likeness.h"
#include "demo/core/model.h"

namespace demo {
namespace {

using namespace contract::avatar_preview;

// A picture wins over initials; kGray is for neither.
Type TypeOf(const Likeness& likeness) {
  if (!likeness.picture.empty()) return Type::kLargePicture;
  return likeness.initials.empty() ? Type::kGray : Type::kNickname;
}

class AvatarPreviewModel : public ModelOf<Contract> {
 public:
  AvatarPreviewModel() { On(Action::kRequest, &AvatarPreviewModel::Answer); }

 private:
  void Answer(const Variant& request) {
    const Likeness likeness = LikenessOf(request);
    EnterState(State::kLoaded);
    SendCommand(Property::kPicture, Variant::Object({{kType, TypeOf(likeness)},
                                                     {kPath, likeness.picture},
                                                     {kNickname, likeness.initials}}));
  }
};

const ModelRegistration<AvatarPreviewModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
