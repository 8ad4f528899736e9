#pragma once

#include "contract/model_id.h"

// The history chart of a statistics card (page::kQualityChart), drawn by a web page in the window.
// The page's params carry kCardType, which the window reports when it opens.
namespace contract::quality_chart {

inline constexpr ModelId kModelId{74};

enum class Action {
  kShowCard = 0,    // Int64: the card type of the params, a quality_card::Card.
  kSelectTab = 1,   // Unsigned integer: the index of the tab that the user chose.
  kPageLoaded = 2,  // None: the chart page can take the data now.
};

enum class Property {
  kChartData = 80215,  // String: a script for the chart page to run.
  kChartUrl = 80216,   // String: the address of the chart page.
  kUiData = 80217,     // {kTitle, kTabVisible, kTabTitleList (strings), kSelectIndex}.
};

struct Contract {
  using Action = quality_chart::Action;
  using Property = quality_chart::Property;
};

inline constexpr char kCardType[] = "card_type";  // Of the params: Int64.
inline constexpr char kTitle[] = "title";
inline constexpr char kTabVisible[] = "tab_visible";  // Bool: false leaves the tabs as they are.
inline constexpr char kTabTitleList[] = "tab_title_list";
inline constexpr char kSelectIndex[] = "select_index";

}  // namespace contract::quality_chart
