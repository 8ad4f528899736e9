// The events of the list view and the table view.
#pragma once

#include "basalt/data.h"

namespace uikit {

// The keys of their data.
namespace item_key {

inline constexpr wchar_t kIndex[] = L"nItemIndex";
// Out: a listener to a pointer event sets it to end the message's route.
inline constexpr wchar_t kHandled[] = L"bHandled";
// In a kRightClick that the keyboard raised for the chosen item: its menu belongs beside the item,
// not at the pointer.
inline constexpr wchar_t kByKeyboard[] = L"bByKeyboard";
// In a kInvoked: VK_RETURN or VK_SPACE.
inline constexpr wchar_t kKey[] = L"nKey";
// Only in kItemEvent: the id, the data and the sender of the item's own event.
inline constexpr wchar_t kNativeId[] = L"nNativeEventId";
inline constexpr wchar_t kNativeData[] = L"pNativeEventData";
inline constexpr wchar_t kNativeSender[] = L"pNativeEventSupporter";

}  // namespace item_key

inline constexpr int kNoItem = -1;

inline int ItemIndexOf(const IZRData* data) { return data->GetInt(item_key::kIndex, kNoItem); }
inline UINT KeyOf(const IZRData* data) { return static_cast<UINT>(data->GetInt(item_key::kKey)); }

// Of both controls. The pointer events come with kNoItem between the items.
namespace item_event {

inline constexpr int kLeftDown = 2048;
inline constexpr int kLeftUp = 2049;  // After the item was selected.
inline constexpr int kClick = 2050;
inline constexpr int kDoubleClick = 2051;
inline constexpr int kRightDown = 2052;
inline constexpr int kRightUp = 2053;  // After the item was selected.
inline constexpr int kRightClick = 2054;
inline constexpr int kTopReached = 2055;
inline constexpr int kBottomReached = 2056;
// Enter or Space on the chosen item of a list that the keyboard reaches, while the list has it.
inline constexpr int kInvoked = 2064;

// For a handler of all of them.
inline constexpr int kFirst = 2048;
inline constexpr int kLast = 2064;

}  // namespace item_event

namespace list_event {

using namespace item_event;
inline constexpr int kLeftEndReached = 2057;
inline constexpr int kRightEndReached = 2058;
inline constexpr int kItemEntered = 2059;
inline constexpr int kItemLeft = 2060;
inline constexpr int kItemSelected = 2061;  // Also for a click on the selected row.
inline constexpr int kItemDeselected = 2062;
inline constexpr int kItemEvent = 2063;  // A row's frame raised an event.

}  // namespace list_event

namespace table_event {

using namespace item_event;
inline constexpr int kItemEntered = 2057;
inline constexpr int kItemLeft = 2058;
inline constexpr int kItemSelected = 2059;
inline constexpr int kItemDeselected = 2060;
inline constexpr int kItemEvent = 2061;  // An item's frame raised an event.

}  // namespace table_event

}  // namespace uikit
