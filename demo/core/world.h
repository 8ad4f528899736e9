#pragma once

#include <filesystem>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

namespace demo {

// Owns the demo's plain objects: the account, the calendar, the meeting, the devices. Any class
// with a default constructor can be one, and is made when it is first asked for:
//
//   Account& account = World::Get<Account>();
//
// Objects go in the reverse order of their making, so one may keep a reference to another that it
// asked for in its constructor. A destructor asks for nothing. Main thread only.
class World {
 public:
  // Begins with a fresh world and announces its runtimes to the UI. A test passes a data folder of
  // its own; otherwise the UI names one at start-up.
  static void Start(const std::filesystem::path& data_directory = {});
  // For tests. The objects go as soon as the last model has.
  static void Stop();

  template <class Object>
  static Object& Get() {
    World& world = *Current();
    if (void* existing = world.Find(typeid(Object))) return *static_cast<Object*>(existing);
    const auto made = std::make_shared<Object>();
    world.objects_.emplace_back(typeid(Object), made);
    return *made;
  }

  // Holding the result keeps the objects alive beyond Stop.
  static const std::shared_ptr<World>& Current();

  ~World();

 private:
  void* Find(std::type_index type) const;

  std::vector<std::pair<std::type_index, std::shared_ptr<void>>> objects_;
};

namespace internal {
void RegisterService(void (*make)());
}  // namespace internal

// Has an object made as soon as the world starts. For those that serve a channel, which they do in
// their constructor. In the object's own source file:
//
//   const ServiceRegistration<MediaEngine> kRegistration;
template <class Object>
struct ServiceRegistration {
  ServiceRegistration() {
    internal::RegisterService([] { World::Get<Object>(); });
  }
};

}  // namespace demo
