/*
 * Collects a menu's rows and callbacks while a derived constructor runs, publishes the rows on
 * attach and runs the callback that a choice names. A content row's id is kFirstId plus its
 * callback's place in choices_, and the handler undoes that sum. Rows have to be added before the
 * attach, the one time they are published.
 */
#include "demo/toolbar/menu_model.h"

#include "contract/toolbar_menus.h"

namespace demo {
namespace {

using namespace contract::toolbar_menu;

// Clear of the ids that the views treat in a special way.
constexpr int kFirstId = 100;

}  // namespace

MenuModel::MenuModel(framework::Id rows_property, framework::Id choose_action)
    : rows_property_(rows_property) {
  On(choose_action, [this](const Variant& choice) {
    // Id 102 gives index 2, the third callback; ids below 100 or past the last callback do
    // nothing.
    const int index = choice.GetInt32(kSelectedId) - kFirstId;
    if (index >= 0 && index < std::ssize(choices_)) choices_[index]();
  });
}

void MenuModel::OnAttach() {
  // A submenu's model outlives its showing.
  if (context().GetEnum<MenuType>(kMenuType) != MenuType::kEmbedded) {
    toolbars_pin_ = World::Get<ToolbarVisibility>().Pin();
  }
  Publish(rows_property_, rows_);
}

void MenuModel::AddTitle(std::string_view text_id, Variant title_type) {
  rows_.Append(
      Variant::Object({{kRowType, kTitle}, {kText, Text(text_id)}, {kTitleType, title_type}}));
}

void MenuModel::AddSeparator() { rows_.Append(Variant::Object({{kRowType, kSeparator}})); }

Variant& MenuModel::AddRow(std::string text, bool checked, std::function<void()> choose) {
  // Titles and separators take no id, so the ids count content rows alone.
  const int id = kFirstId + static_cast<int>(choices_.size());
  choices_.push_back(std::move(choose));
  rows_.Append(Variant::Object(
      {{kRowType, kContent}, {kId, id}, {kText, std::move(text)}, {kChecked, checked}}));
  return rows_.MutableArray().back();
}

}  // namespace demo
