#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <set>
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
  // As a step does when the client has ended. `busy_ms` of real time pass while it starts, as
  // they do on a busy machine; the clock of the program stands still all the same.
  void Restart(int busy_ms = 0);

  // What a round did to each window, by its name, and how often each view was shown.
  std::string Tally() const;

 private:
  struct Reach {
    int opened = 0;
    int typed = 0;
    int pasted = 0;
    int dropped = 0;
    std::set<int> spoiled;     // Properties sent a value of the wrong kind.
    std::set<int> subscribed;  // Properties that its views subscribe to.
  };

  // As a rule a control of the active window. Null while no window is shown.
  ATL::CComPtr<IHVFrame> PickElement();
  // A shown edit that takes input, clicked so that it has the focus. Null when there is none.
  ATL::CComPtr<IHVFrame> FocusSomeEdit();
  void NoteShownWindows();
  std::string PointAtSomething();
  std::string RunInProgram(std::function<std::string(Dice&)> action);

  std::string Click();
  std::string DoubleClick();
  std::string RightClick();
  std::string Drag();
  std::string Stroke();
  std::string Wheel();
  std::string PressKey();
  std::string Type();
  std::string Resize();
  std::string Command();
  std::string MinimizeAll();
  std::string ShareFromMinimized();
  std::string TypeIntoEdit();
  std::string Paste();
  std::string Drop();
  std::string OpenPage();
  std::string Wait();
  std::string DemoEvent();
  std::string Join();
  std::string BadValue();

  const unsigned seed_;
  unsigned steps_ = 0;
  // Thrown anew for each step: how many throws a step takes depends on what it finds, which must
  // not change what the steps after it do.
  Dice dice_;
  // Files of odd names that drops name.
  std::filesystem::path files_;
  std::map<std::string, Reach> reach_;
  std::set<std::string> shown_;
  test::Client client_;
  test::Driver& user_ = client_.user;
  // Held from the first start on, starts included, so that a seed replays however long they take.
  basalt::ManualClock clock_;
};

}  // namespace monkey
