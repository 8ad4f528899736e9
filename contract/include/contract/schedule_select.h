#pragma once

#include "contract/model_id.h"

// The menu of scheduling choices that hangs under a button of another page (page::kScheduleSelect).
namespace contract::schedule_select {

inline constexpr ModelId kModelId{156};

enum class Action {
  kPick = 770030,  // The picked row as the menu shows it: kWording, kDesc, kChecked, kPickedValue.
};

enum class Property {
  kRows =
      770009,  // Array of rows: kRowWording, kRowDesc, kRowChecked, kRowValue. Replaces the rows.
};

// What the view named by contract::menu_page::kReportTo hears after a pick, with no argument.
enum class ReportEvent { kPicked = 100 };

struct Contract {
  using Action = schedule_select::Action;
  using Property = schedule_select::Property;
};

// The keys of a row of kRows.
inline constexpr int kRowValue = 770014;    // Any value, handed back under kPickedValue.
inline constexpr int kRowWording = 770015;  // String.
inline constexpr int kRowDesc = 770016;     // String; empty: the row has no information icon.
inline constexpr int kRowChecked = 770017;  // Bool: the current choice.

// The keys of a picked row.
inline constexpr char kWording[] = "wording";
inline constexpr char kDesc[] = "desc";
inline constexpr char kChecked[] = "checked";
inline constexpr int kPickedValue = 770034;

}  // namespace contract::schedule_select
