/*
 * Opens the message center's page from its entrance, and shows a red dot there while the inbox has
 * unread messages. The two models never call each other: attaching the reading model sets the
 * shared count to zero, and the entrance, which follows that count, publishes the dot from it.
 */
#include "contract/message_center.h"
#include "contract/pages.h"
#include "demo/core/model.h"
#include "demo/messages/inbox.h"
#include "demo/web/web_site.h"

namespace demo {
namespace {

using namespace contract::message_center_entrance;
namespace center = contract::message_center;

class EntranceModel : public ModelOf<Contract> {
 public:
  EntranceModel() {
    On(Action::kOpen, [this] {
      OpenPage(contract::page::kMessageCenter,
               Variant::Object({{center::kUrl, WebSite::kMessagesUrl},
                                {center::kTitle, Text("IDS_DEMO_MESSAGES_TITLE")}}));
    });
    Follow(inbox_.unread.changed, [this] { Publish(Property::kRedDot, *inbox_.unread > 0); });
  }

 private:
  Inbox& inbox_ = World::Get<Inbox>();
};

// While the message center is open, what comes in is read.
class ReadingModel : public Model {
 private:
  void OnAttach() override { World::Get<Inbox>().unread.Set(0); }
};

const ModelRegistration<EntranceModel> kEntrance(kModelId);
const ModelRegistration<ReadingModel> kReading(kReadingModelId);

}  // namespace
}  // namespace demo
