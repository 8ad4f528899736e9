/*
 * Sends the emoji list to the panel and routes the emoji chosen from it either into the chat or to
 * the user's reaction. The type of the latest list request is remembered and decides the route. A
 * choice that comes before any request counts as one from the toolbar.
 */
#include <string>

#include "contract/emoji_panel.h"
#include "demo/chat/chat.h"
#include "demo/core/model.h"
#include "demo/toolbar/reactions.h"

namespace demo {
namespace {

using namespace contract::emoji_panel;

class EmojiPanelModel : public ModelOf<Contract> {
 public:
  EmojiPanelModel() {
    OnDo(Action::kRequestList, [this](const Variant& type) {
      type_ = type.AsEnum<PanelType>();
      PublishList();
    });
    // The chat's quick-reply bar writes the emoji in the chat; the others react with it.
    OnDo(Action::kChosen, [this](const Variant& chosen) {
      // An index outside the table gives null, and the choice is dropped.
      const std::string* emoji = Reactions::Emoji(chosen.GetInt32(kIndex));
      if (!emoji) return;
      if (type_ == PanelType::kBulletChat) {
        World::Get<Chat>().Send(*emoji);
        return;
      }
      World::Get<Reactions>().Send(*emoji);
    });
    OnDo(Action::kBuilt, [] {});
  }

 private:
  void PublishList() {
    Variant emojis = Variant::Array();
    // Emoji() gives null past its last entry, which ends the loop.
    for (int index = 0; Reactions::Emoji(index); ++index) {
      emojis.Append(Variant::Object({{kIndex, index}, {kImagePath, Reactions::ImagePath(index)}}));
    }
    Publish(Property::kEmojis, emojis);
  }

  PanelType type_ = PanelType::kToolbar;
};

const ModelRegistration<EmojiPanelModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
