#pragma once

#include <vector>

#include "framework/stateful_view_model.h"

namespace framework {

// What a tool needs to speak to any view in its model's name.
class FRAMEWORK_EXPORT ModelInspector {
 public:
  explicit ModelInspector(StatefulViewModel& model) : model_(model) {}

  std::vector<int> SubscribedProperties() const;
  // Null for a property that was never published.
  Variant CurrentValue(Id property) const;
  void SendCommand(Id property, Variant value) { model_.SendCommand(property, std::move(value)); }

 private:
  StatefulViewModel& model_;
};

}  // namespace framework
