#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace demo {

// A meeting room with a device that joins meetings over SIP.
struct SipRoom {
  std::string city;
  std::string building;
  std::string label;  // As the chooser lists it: floor and name.
  std::string name;   // As the meeting shows the device.
  std::string number;
};

// The company's meeting rooms, by city and building. An object of the world.
class SipRooms {
 public:
  SipRooms();

  std::vector<std::string> Cities() const;
  std::vector<std::string> Buildings(std::string_view city) const;
  // Every room of the city when `building` is empty; by floor, and by name on a floor.
  std::vector<SipRoom> Rooms(std::string_view city, std::string_view building = {}) const;

 private:
  std::vector<SipRoom> rooms_;
};

// Whether the text is a SIP address that a device can be called at: a number or a user name, with
// an optional "@" and host.
bool IsSipNumber(std::string_view text);

}  // namespace demo
