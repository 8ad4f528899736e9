#pragma once

#include "contract/model_id.h"

// The picker of a capacity card, which raises a meeting's member limit: the schedule form opens
// it beside its capacity text, the in-meeting tip cards over themselves. Its records have integer
// keys (Key below).
namespace contract::capacity_card {

inline constexpr ModelId kModelId{228};

enum class Action {
  kSelect = 450046,   // Int: the row the user selected, or deselected again.
  kConfirm = 450047,  // None: Confirm; the model names the card in Property::kChosen.
  kRequest = 450048,  // {Key::kCardList, Key::kSelectedCardId}: what the host gave.
};

enum class Property {
  kCards = 450009,      // [card]: {Key::kTitle ... Key::kHeadImage}.
  kSelection = 450010,  // Int: -1 takes the selection away, any other confirms the user's.
  kChosen = 450011,     // {Key::kCardId, Key::kCardItem}.
  kTitle = 450012,      // String: the window's title.
  kCardField = 450013,  // {Key::kRow, Key::kHeadImage}: a card's head picture arrived.
  kButtons = 450014,    // {Key::kConfirmText, Key::kCancelText}.
};

enum class Key {
  kTitle = 450019,         // String.
  kValidPeriod = 450020,   // String.
  kOrigin = 450021,        // String.
  kCapacity = 450022,      // Int64: 500, 1000 and 2000 have a picture.
  kExpiringSoon = 450023,  // Bool: a ribbon.
  kCardId = 450028,        // The chosen card's id.
  kCardItem = 450029,      // The chosen card.
  kRow = 450033,           // Uint32.
  kHeadImage = 450034,     // String, optional: the path of the card's head picture.
  kConfirmText = 450038,
  kCancelText = 450039,
  kSelectedCardId = 450051,  // String.
  kCardList = 450052,        // The host's cards.
};

struct Contract {
  using Action = capacity_card::Action;
  using Property = capacity_card::Property;
};

// What the host gives CapacityCardView::SetUiData.
inline constexpr char kFrom[] = "from";
inline constexpr char kFromScheduleMeeting[] = "schedule_meeting";
inline constexpr char kFromInMeeting[] = "in_meeting";
inline constexpr char kCardData[] = "card_data";
inline constexpr char kCardListKey[] = "card_list";
inline constexpr char kSelectedCardIdKey[] = "selected_card_id";
// Where CapacityCardView::Show puts the window, in screen pixels.
inline constexpr char kDstPosX[] = "dst_pos_x";
inline constexpr char kDstPosY[] = "dst_pos_y";
// The in-meeting host's view event kChosen.
inline constexpr char kChosenCardId[] = "card_id";
inline constexpr char kChosenCardItem[] = "card_item";

}  // namespace contract::capacity_card
