#include "contract/documents.h"
#include "demo/core/model.h"
#include "demo/documents/meeting_documents.h"

namespace demo {
namespace {

using namespace contract::documents;

// Also the model of the standard web window and of the debug window, which send it nothing.
class DocumentsWindowModel : public ModelOf<Contract> {
 public:
  DocumentsWindowModel() {
    On(Action::kPrepare, [this] { documents_.Prepare(); });
    On(Action::kQueryState, [this] {
      asked_ = true;
      Publish(Property::kCaptionPrefix, Text("IDS_DEMO_DOCS_CAPTION_PREFIX"));
      PublishReady();
    });
    Watch(documents_.ready.changed, [this] {
      if (asked_) PublishReady();
    });
  }

 private:
  void PublishReady() { Publish(Property::kReady, *documents_.ready); }

  bool asked_ = false;
  MeetingDocuments& documents_ = World::Get<MeetingDocuments>();
};

const ModelRegistration<DocumentsWindowModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
