#pragma once

// Commands of contract::page::kSchedule that its documents and dialogs give it.
namespace contract::schedule {

inline constexpr char kDoModal[] = "do_modal";  // Bool: whether a modal window lies over the form.
inline constexpr char kUpdateDocList[] = "update_doc_list";       // What the list page sent.
inline constexpr char kUpdatePermission[] = "update_permission";  // The same.

}  // namespace contract::schedule
