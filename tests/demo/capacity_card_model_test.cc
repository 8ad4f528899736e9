/*
 * Walks the capacity card picker through request, select and confirm in one sequence, in which
 * each step relies on the selection left by the one before.
 */
#include <gmock/gmock.h>

#include "contract/capacity_card.h"
#include "demo/core/world.h"
#include "demo/schedule/schedule_service.h"
#include "support/demo/demo_world.h"
#include "support/demo/model_probe.h"

namespace demo {
namespace {

using namespace contract::capacity_card;
using framework::Id;
using framework::Variant;
using test::ModelProbe;

TEST(CapacityCardModelTest, ListsTheCardsKeepsTheHostsChoiceAndNamesTheConfirmedOne) {
  test::DemoWorld world;
  const auto picker =
      ModelProbe::Attach(kModelId, {Property::kCards, Property::kSelection, Property::kChosen});
  const auto cards = World::Get<ScheduleService>().capacity_cards();
  auto request = Variant::Object();
  // The host names its card by id, as text, while kSelect takes a position in the list.
  request.Set(Key::kSelectedCardId, std::to_string(cards[1].id));
  picker->SendAction(Action::kRequest, request);
  EXPECT_EQ(picker->properties.Last(Id(Property::kCards)).AsArray().size(), cards.size());

  // The host's card stays chosen until the user picks another.
  picker->SendAction(Action::kConfirm);
  EXPECT_EQ(picker->properties.Last(Id(Property::kChosen)).GetStr(Key::kCardId),
            std::to_string(cards[1].id));

  picker->SendAction(Action::kSelect, 2);
  EXPECT_EQ(picker->properties.Last(Id(Property::kSelection)), 2);
  // Picking the selected position again clears the selection, which is published as -1.
  picker->SendAction(Action::kSelect, 2);
  EXPECT_EQ(picker->properties.Last(Id(Property::kSelection)), -1);
  // Empties the record, since the first confirmation already left a kChosen there; with no card
  // selected, the second must publish none.
  picker->properties.Take();
  picker->SendAction(Action::kConfirm);
  EXPECT_EQ(picker->properties.Count(Id(Property::kChosen)), 0);
}

}  // namespace
}  // namespace demo
