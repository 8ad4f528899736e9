#include <string>

#include "contract/emoji_panel.h"
#include "demo/core/model.h"
#include "demo/toolbar/reactions.h"

namespace demo {
namespace {

using namespace contract::emoji_panel;

class EmojiPanelModel : public ModelOf<Contract> {
 public:
  EmojiPanelModel() {
    OnDo(Action::kRequestList, [this] { PublishList(); });
    OnDo(Action::kChosen, [](const Variant& chosen) {
      if (const std::string* emoji = Reactions::Emoji(chosen.GetInt32(kIndex))) {
        World::Get<Reactions>().Send(*emoji);
      }
    });
    OnDo(Action::kBuilt, [] {});
  }

 private:
  void PublishList() {
    Variant emojis = Variant::Array();
    for (int index = 0; Reactions::Emoji(index); ++index) {
      const std::string path = "platformres:app\\emoji\\reaction_" + std::to_string(index) + ".png";
      emojis.Append(Variant::Object({{kIndex, index}, {kImagePath, path}}));
    }
    Publish(Property::kEmojis, emojis);
  }
};

const ModelRegistration<EmojiPanelModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
