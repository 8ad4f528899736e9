/*
 * Runs ParseNumber over a table of texts, once for uint64_t and once for int, and expects a value
 * only where the entire text is a number that the type can hold.
 */
#include "demo/core/text.h"

#include <gmock/gmock.h>

#include <cstdint>
#include <optional>

namespace demo {
namespace {

// What the models read back from their views: ids and ports that must be whole numbers.
TEST(ParseNumber, TakesOnlyAWholeNumberThatFits) {
  const struct {
    const char* text;
    std::optional<uint64_t> id;
    // The two results differ where the ranges do: 18446744073709551615 is the largest uint64_t but
    // far beyond int, while -1 fits int alone.
    std::optional<int> port;
  } kCases[] = {
      {"0", 0, 0},
      {"731540826", 731540826, 731540826},
      {"18446744073709551615", UINT64_MAX, std::nullopt},
      {"18446744073709551616", std::nullopt, std::nullopt},
      {"99999999999999999999999", std::nullopt, std::nullopt},
      {"-1", std::nullopt, -1},
      {"", std::nullopt, std::nullopt},
      {"12a", std::nullopt, std::nullopt},
      {" 12", std::nullopt, std::nullopt},
      {"12 ", std::nullopt, std::nullopt},
      {"+12", std::nullopt, std::nullopt},
      {"1.5", std::nullopt, std::nullopt},
  };
  for (const auto& c : kCases) {
    // Adds the text to a failure's message, as both expectations sit in one loop.
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ParseNumber<uint64_t>(c.text), c.id);
    EXPECT_EQ(ParseNumber<int>(c.text), c.port);
  }
}

}  // namespace
}  // namespace demo
