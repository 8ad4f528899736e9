#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "demo/core/model.h"
#include "demo/meeting/meeting.h"
#include "demo/meeting/toolbar_visibility.h"

namespace demo {

// The model of a menu at one of the toolbar's buttons. Its constructor adds the rows, each with
// what choosing it does.
class MenuModel : public Model {
 protected:
  MenuModel(framework::Id rows_property, framework::Id choose_action);

  void AddTitle(std::string_view text_id, Variant title_type);
  void AddSeparator();
  // The answer is the row, for adding keys; it lasts until the next is added.
  Variant& AddRow(std::string text, bool checked, std::function<void()> choose);

  Meeting& meeting_ = World::Get<Meeting>();

 private:
  void OnAttach() override;

  const framework::Id rows_property_;
  Variant rows_ = Variant::Array();
  std::vector<std::function<void()>> choices_;
  std::shared_ptr<void> toolbars_pin_;
};

// A MenuModel that speaks one contract: its rows go out as, and its choices come in as, that
// contract's property and action.
template <class Contract>
class MenuModelOf : public ModelOf<Contract, MenuModel> {
 protected:
  using Property = framework::PropertyOf<Contract>;
  using Action = framework::ActionOf<Contract>;

  MenuModelOf(Property rows_property, Action choose_action)
      : ModelOf<Contract, MenuModel>(rows_property, choose_action) {}
};

}  // namespace demo
