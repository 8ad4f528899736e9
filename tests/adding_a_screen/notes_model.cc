// The demo's side of the worked example: in the product, a source file under demo/.
#include "demo/core/model.h"
#include "notes.h"

namespace demo {

// A plain object of the world, as demo/meeting/meeting.h is: what a back end would keep.
struct Notebook {
  void Write(std::string new_text) {
    text = std::move(new_text);
    changed.Emit();
  }

  std::string text = "Agenda";
  Signal<> changed;
};

class NotesModel : public ModelOf<contract::notes::Contract> {
 public:
  NotesModel() {
    On(Action::kSave,
       [this](const Variant& form) { notebook_.Write(form.GetStr(contract::notes::kText)); });
    Follow(notebook_.changed, [this] { Publish(Property::kText, notebook_.text); });
  }

 private:
  Notebook& notebook_ = World::Get<Notebook>();
};

const ModelRegistration<NotesModel> kRegistration(contract::notes::kModelId);

}  // namespace demo
