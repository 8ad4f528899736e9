#include <gmock/gmock.h>

#include <string>

#include "contract/invite.h"
#include "contract/schedule_select.h"
#include "contract/whiteboard.h"
#include "support/demo/demo_world.h"
#include "support/demo/model_probe.h"

namespace demo {
namespace {

using framework::Variant;

// Every key of the object is a number, as the contract has it for a back end that sends numbers:
// a key written as a string of digits is another key, which nobody reads.
void ExpectIntegerKeys(const Variant& object, const std::string& what) {
  ASSERT_TRUE(object.IsObject()) << what;
  ASSERT_FALSE(object.empty()) << what;
  for (const auto& [key, value] : object.Members()) {
    EXPECT_TRUE(key.IsInteger()) << what << ": " << key;
  }
}

TEST(IntegerKeys, TheObjectsThatTheContractKeysByNumberHaveNumbersForKeys) {
  test::DemoWorld world;
  namespace select = contract::schedule_select;
  const auto menu = test::ModelProbe::Attach(select::kModelId, {select::Property::kRows});
  const Variant rows = menu->properties.Last(select::Property::kRows);
  ASSERT_FALSE(rows.AsArray().empty());
  ExpectIntegerKeys(rows.AsArray().front(), "a row of the schedule menu");

  namespace board = contract::whiteboard;
  const auto cooperation =
      test::ModelProbe::Attach(board::kCooperationModelId, {board::Property::kCooperationRect});
  ExpectIntegerKeys(cooperation->properties.Last(board::Property::kCooperationRect),
                    "the co-editing board's rectangle");

  namespace qr = contract::invite_qrcode;
  const auto code = test::ModelProbe::Attach(qr::kModelId, {qr::Property::kTexts});
  ExpectIntegerKeys(code->properties.Last(qr::Property::kTexts), "the QR page's texts");
}

}  // namespace
}  // namespace demo
