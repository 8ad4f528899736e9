/*
 * Keeps a fixed list of meeting rooms, answers the queries of a chooser that narrows from city to
 * building to room, and tests SIP addresses. The constructor fills rooms_ once, with its texts
 * already resolved, and the const queries scan it and return copies. Cities and buildings are
 * matched by that resolved text, so a caller passes back the strings that Cities and Buildings
 * gave. IsSipNumber uses none of this state.
 */
#include "demo/invite/sip_rooms.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <utility>

#include "demo/core/text.h"

namespace demo {
namespace {

// The linear search keeps the order of first appearance, so cities and buildings are listed in the
// order of rooms_.
void AddUnique(std::vector<std::string>& list, const std::string& item) {
  if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

bool IsPartOfName(char c) {
  // isalnum is undefined for negative values, which a plain char can hold for bytes of 0x80 and
  // above; hence the cast.
  return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '-';
}

}  // namespace

SipRooms::SipRooms() {
  const auto room = [](const char* city, const char* building, const char* floor, const char* name,
                       const char* number) {
    // The floor goes first in the label because Rooms sorts by the number at its start.
    return SipRoom{.city = Text(city),
                   .building = Text(building),
                   .label = std::string(floor) + " " + Text(name),
                   .name = Text(name),
                   .number = number};
  };
  rooms_ = {
      room("IDS_DEMO_SIP_CITY_SEATTLE", "IDS_DEMO_SIP_BUILDING_HARBOR", "4F",
           "IDS_DEMO_SIP_ROOM_PIER", "4101@sip.orvane.example"),
      room("IDS_DEMO_SIP_CITY_SEATTLE", "IDS_DEMO_SIP_BUILDING_HARBOR", "4F",
           "IDS_DEMO_SIP_ROOM_LIGHTHOUSE", "4102@sip.orvane.example"),
      room("IDS_DEMO_SIP_CITY_SEATTLE", "IDS_DEMO_SIP_BUILDING_HARBOR", "7F",
           "IDS_DEMO_SIP_ROOM_BOARDROOM", "4701@sip.orvane.example"),
      room("IDS_DEMO_SIP_CITY_SEATTLE", "IDS_DEMO_SIP_BUILDING_UNION", "2F",
           "IDS_DEMO_SIP_ROOM_CEDAR", "5201@sip.orvane.example"),
      room("IDS_DEMO_SIP_CITY_SEATTLE", "IDS_DEMO_SIP_BUILDING_UNION", "3F",
           "IDS_DEMO_SIP_ROOM_SPRUCE", "5301@sip.orvane.example"),
      room("IDS_DEMO_SIP_CITY_SHANGHAI", "IDS_DEMO_SIP_BUILDING_BUND", "12F",
           "IDS_DEMO_SIP_ROOM_JADE", "6121@sip.orvane.example"),
      room("IDS_DEMO_SIP_CITY_SHANGHAI", "IDS_DEMO_SIP_BUILDING_BUND", "12F",
           "IDS_DEMO_SIP_ROOM_PEARL", "6122@sip.orvane.example"),
      room("IDS_DEMO_SIP_CITY_SHANGHAI", "IDS_DEMO_SIP_BUILDING_PUDONG", "30F",
           "IDS_DEMO_SIP_ROOM_SKYLINE", "6301@sip.orvane.example"),
      room("IDS_DEMO_SIP_CITY_BERLIN", "IDS_DEMO_SIP_BUILDING_SPREE", "1F",
           "IDS_DEMO_SIP_ROOM_LINDEN", "7101@sip.orvane.example"),
  };
}

std::vector<std::string> SipRooms::Cities() const {
  std::vector<std::string> cities;
  for (const SipRoom& room : rooms_) AddUnique(cities, room.city);
  return cities;
}

std::vector<std::string> SipRooms::Buildings(std::string_view city) const {
  std::vector<std::string> buildings;
  for (const SipRoom& room : rooms_) {
    if (room.city == city) AddUnique(buildings, room.building);
  }
  return buildings;
}

std::vector<SipRoom> SipRooms::Rooms(std::string_view city, std::string_view building) const {
  std::vector<SipRoom> rooms;
  for (const SipRoom& room : rooms_) {
    if (room.city == city && (building.empty() || room.building == building)) rooms.push_back(room);
  }
  // The label starts with the floor's number, which orders "12F" after "4F".
  std::ranges::sort(rooms, [](const SipRoom& a, const SipRoom& b) {
    // atoi stops at the first letter, so "12F" counts as 12; equal floors are then ordered by the
    // whole label, that is, by name.
    return std::pair(std::atoi(a.label.c_str()), a.label) <
           std::pair(std::atoi(b.label.c_str()), b.label);
  });
  return rooms;
}

bool IsSipNumber(std::string_view text) {
  const size_t at = text.find('@');
  const std::string_view user = text.substr(0, at);
  const std::string_view host =
      at == std::string_view::npos ? std::string_view() : text.substr(at + 1);
  const bool user_ok = !user.empty() && std::all_of(user.begin(), user.end(), IsPartOfName);
  // Without "@", find gives npos, the user is the whole text and no host is asked for, so "4101"
  // passes. "4101@" fails on its empty host, and "a@b@c" because the second "@" lands in the host.
  const bool host_ok = at == std::string_view::npos ||
                       (!host.empty() && std::all_of(host.begin(), host.end(), IsPartOfName));
  return user_ok && host_ok;
}

}  // namespace demo
