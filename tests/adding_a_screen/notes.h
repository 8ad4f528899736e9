#pragma once

#include "contract/model_id.h"

// The worked example of "Adding a screen" in docs/architecture.md. In the product, this is
// contract/include/contract/notes.h: the page names its scheme itself, and contract/pages.h is
// left as it is.

namespace contract::page {

inline constexpr char kNotes[] = "orvane://page/notes";

}  // namespace contract::page

// page::kNotes, shown with {param::kParentFrame}, the frame of the window that owns the dialog. It
// shows kText; Save sends kSave and closes it, and Cancel only closes it.
namespace contract::notes {

inline constexpr ModelId kModelId{224};

enum class Action {
  kSave = 1,  // kText, as the user left it.
};

enum class Property {
  kText = 1,  // String: replaces what the edit holds.
};

struct Contract {
  using Action = notes::Action;
  using Property = notes::Property;
};

inline constexpr char kText[] = "text";

}  // namespace contract::notes
