/*
 * Narrows the choice of a room step by step: showing the window sends the cities, a city sends its
 * buildings with one building's rooms, and a building sends its rooms. The model remembers no
 * selection, so each request has to name the city, and the building where one is chosen. The lists
 * are read from the world's shared rooms at each request.
 */
#include "contract/invite.h"
#include "demo/core/model.h"
#include "demo/invite/sip_rooms.h"

namespace demo {
namespace {

using namespace contract::sip_room_choose;

Variant Strings(const std::vector<std::string>& items) {
  auto array = Variant::Array();
  for (const std::string& item : items) array.Append(item);
  return array;
}

// A room's label goes out as its id, beside the name and the number.
Variant RoomList(const std::vector<SipRoom>& rooms) {
  auto array = Variant::Array();
  for (const SipRoom& room : rooms) {
    array.Append(
        Variant::Object({{kRoomId, room.label}, {kRoomName, room.name}, {kNumber, room.number}}));
  }
  return array;
}

// The room chooser: a city lists its buildings and the rooms of the first, a building its own.
class SipRoomChooseModel : public ModelOf<Contract> {
 public:
  SipRoomChooseModel() {
    On(Action::kShown, [this] {
      SendCommand(Property::kLists, Variant::Object({{kCityList, Strings(rooms_.Cities())}}));
    });
    On(Action::kCitySelected, [this](const Variant& choice) {
      const std::string city = choice.GetStr(kCity);
      // A city without buildings yields an empty vector, on which front() would be undefined; the
      // room list is then sent empty, not left out.
      const std::vector<std::string> buildings = rooms_.Buildings(city);
      // The first building's rooms: a room picked before a building marks the first as its own.
      SendCommand(
          Property::kLists,
          Variant::Object(
              {{kBuildingList, Strings(buildings)},
               {kRoomList, buildings.empty() ? Variant::Array()
                                             : RoomList(rooms_.Rooms(city, buildings.front()))}}));
    });
    On(Action::kBuildingSelected, [this](const Variant& choice) {
      // Just the rooms are sent, as the cities and buildings stay the same. The lookup takes the
      // city and the building together.
      SendCommand(Property::kLists,
                  Variant::Object({{kRoomList, RoomList(rooms_.Rooms(choice.GetStr(kCity),
                                                                     choice.GetStr(kBuilding)))}}));
    });
  }

 private:
  void OnAttach() override {
    Publish(Property::kTexts, Variant::Object({{kTitle, Text("IDS_DEMO_SIP_CHOOSE_TITLE")},
                                               {kTips, Text("IDS_DEMO_SIP_CHOOSE_TIPS")},
                                               {kCancel, Text("IDS_DEMO_SIP_CHOOSE_CANCEL")},
                                               {kConfirm, Text("IDS_DEMO_SIP_CHOOSE_CONFIRM")}}));
  }

  const SipRooms& rooms_ = World::Get<SipRooms>();
};

const ModelRegistration<SipRoomChooseModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
