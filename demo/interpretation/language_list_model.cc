/*
 * Publishes the whole language table in its own order when the model is attached, looking up the
 * display names at that moment; it handles no actions and keeps no state.
 */
#include "contract/interpretation.h"
#include "demo/core/model.h"
#include "demo/interpretation/languages.h"

namespace demo {
namespace {

class LanguageListModel : public ModelOf<contract::interpretation::LanguageListContract> {
 private:
  void OnAttach() override {
    auto languages = Variant::Array();
    for (const Language& language : InterpretationLanguages())
      languages.Append(DescribeLanguage(language));
    Publish(Property::kLanguageList, languages);
  }
};

const ModelRegistration<LanguageListModel> kRegistration(
    contract::interpretation::kLanguageListModelId);

}  // namespace
}  // namespace demo
