#pragma once

#include <optional>
#include <string>

#include "basalt/timer.h"
#include "monkey/dice.h"
#include "support/client/client.h"

namespace monkey {

// Works the whole client at random. Time passes only by its hand, so that a seed replays.
class Monkey {
 public:
  explicit Monkey(unsigned seed);
  ~Monkey();

  // Does one thing, and answers what.
  std::string Step();

 private:
  // As a rule a control of the topmost window. Null while no window is shown.
  ATL::CComPtr<IHVFrame> PickElement();
  std::string PointAtSomething();
  std::string RunInProgram(std::string (*action)(Dice&));

  std::string Click();
  std::string DoubleClick();
  std::string RightClick();
  std::string Drag();
  std::string Wheel();
  std::string PressKey();
  std::string Type();
  std::string Resize();
  std::string Command();
  std::string Wait();
  std::string DemoEvent();
  std::string Join();
  std::string BadValue();

  void StartClient();

  Dice dice_;
  test::Client client_;
  test::Driver& user_ = client_.user;
  std::optional<basalt::ManualClock> clock_;
};

}  // namespace monkey
