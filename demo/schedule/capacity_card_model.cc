/*
 * Lists the capacity cards and remembers the picked row until the choice is confirmed. A request
 * rebuilds the list and looks for the card that the form already holds, a click moves or clears
 * the selection, and a confirmation publishes the card's id with its item. Listing and confirming
 * each ask the service for the cards, so a row means something only in the order in which the
 * service returns them.
 */
#include <string>

#include "contract/capacity_card.h"
#include "demo/core/model.h"
#include "demo/core/text.h"
#include "demo/schedule/schedule_service.h"

namespace demo {
namespace {

using namespace contract::capacity_card;

// The account's capacity cards, as the server lists them for the picker.
class CapacityCardModel : public ModelOf<Contract> {
 public:
  CapacityCardModel() {
    On(Action::kRequest, &CapacityCardModel::List);
    On(Action::kSelect, [this](const Variant& row) {
      // A second click on the chosen card takes it away again.
      const int index = row.AsInt32();
      // With row 2 selected, a click on 2 gives -1 and a click on 3 gives 3.
      selected_ = index == selected_ ? -1 : index;
      Publish(Property::kSelection, selected_);
    });
    On(Action::kConfirm, &CapacityCardModel::Choose);
    Publish(Property::kTitle, Text("IDS_DEMO_CAPACITY_TITLE"));
    auto buttons = Variant::Object();
    buttons.Set(Key::kConfirmText, Text("IDS_DEMO_OK"))
        .Set(Key::kCancelText, Text("IDS_DEMO_CANCEL"));
    Publish(Property::kButtons, buttons);
  }

 private:
  static Variant CardItem(const CapacityCard& card) {
    const std::string capacity = std::to_string(card.capacity);
    auto item = Variant::Object();
    item.Set(Key::kTitle, Text("IDS_DEMO_CAPACITY_CARD", {capacity}))
        .Set(Key::kValidPeriod, ValidityText(card))
        .Set(Key::kOrigin, Text("IDS_DEMO_CAPACITY_ORIGIN"))
        .Set(Key::kCapacity, static_cast<int64_t>(card.capacity))
        .Set(Key::kExpiringSoon, card.expiring_soon);
    return item;
  }

  void List(const Variant& request) {
    const auto cards = World::Get<ScheduleService>().capacity_cards();
    const std::string selected_id = request.GetStr(Key::kSelectedCardId);
    auto items = Variant::Array();
    // Cleared before the search, so that an id matching no card leaves nothing selected instead of
    // a row from the previous list.
    selected_ = -1;
    for (size_t index = 0; index < cards.size(); ++index) {
      items.Append(CardItem(cards[index]));
      if (std::to_string(cards[index].id) == selected_id) selected_ = static_cast<int>(index);
    }
    Publish(Property::kCards, items);
  }

  void Choose() {
    const auto cards = World::Get<ScheduleService>().capacity_cards();
    // Confirming without a selection publishes nothing. The upper bound is tested against the
    // cards fetched just now, not the list that was shown.
    if (selected_ < 0 || static_cast<size_t>(selected_) >= cards.size()) return;
    auto chosen = Variant::Object();
    chosen.Set(Key::kCardId, std::to_string(cards[selected_].id))
        .Set(Key::kCardItem, CardItem(cards[selected_]));
    Publish(Property::kChosen, chosen);
  }

  // The row in the list's order, counted from 0, or -1 for none.
  int selected_ = -1;
};

const ModelRegistration<CapacityCardModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
