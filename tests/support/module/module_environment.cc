#include <gtest/gtest.h>

#include "uikit/element/object_map.h"

namespace {

// Does for the tests what the client's start-up does for the product.
class ModuleEnvironment : public testing::Environment {
  void SetUp() override { uikit::PublishModuleClasses(); }
};

// GoogleTest takes ownership.
[[maybe_unused]] const auto* const kEnvironment =
    testing::AddGlobalTestEnvironment(new ModuleEnvironment);

}  // namespace
