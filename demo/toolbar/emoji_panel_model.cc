#include <string>

#include "contract/emoji_panel.h"
#include "demo/core/model.h"

namespace demo {
namespace {

using namespace contract::emoji_panel;

class EmojiPanelModel : public ModelOf<Contract> {
 public:
  EmojiPanelModel() {
    OnDo(Action::kRequestList, [this] { PublishList(); });
    OnDo(Action::kChosen, [] {});  // Nobody is there to see the reaction.
    OnDo(Action::kBuilt, [] {});
  }

 private:
  void PublishList() {
    constexpr int kCount = 8;
    Variant emojis = Variant::Array();
    for (int index = 0; index < kCount; ++index) {
      const std::string path = "platformres:app\\emoji\\reaction_" + std::to_string(index) + ".png";
      emojis.Append(Variant::Object({{kIndex, index}, {kImagePath, path}}));
    }
    Publish(Property::kEmojis, emojis);
  }
};

const ModelRegistration<EmojiPanelModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
