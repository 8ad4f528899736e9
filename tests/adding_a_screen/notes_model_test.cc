#include <gmock/gmock.h>

#include "notes.h"
#include "support/demo/demo_world.h"
#include "support/demo/model_probe.h"

namespace {

using namespace contract::notes;
using framework::Variant;

// The demo keeps the first model of an id: were the example's taken, this would fail.
TEST(NotesModel, ShowsTheNoteAndKeepsWhatIsSaved) {
  test::DemoWorld world;
  const auto view = test::ModelProbe::Attach(kModelId, {Property::kText});
  EXPECT_EQ(view->properties.Last(Property::kText), "Agenda");

  view->SendAction(Action::kSave, Variant::Object({{kText, "Agenda, then questions"}}));
  EXPECT_EQ(view->properties.Last(Property::kText), "Agenda, then questions");
  EXPECT_EQ(test::ModelProbe::Attach(kModelId, {Property::kText})->properties.Last(Property::kText),
            "Agenda, then questions");
}

}  // namespace
