#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace demo {

// Processor times, in 100 ns units: what the system and the client spent, and what passed.
struct ProcessorTimes {
  uint64_t idle = 0;
  uint64_t system = 0;  // Kernel and user time of all processors, idle included.
  uint64_t app = 0;     // Kernel and user time of the client.
};

// The part of the processors that was busy between two readings, and the client's part of it,
// in whole percent of all of them. A reading that does not go forward counts as idle.
struct ProcessorLoad {
  int total = 0;
  int app = 0;
};
ProcessorLoad LoadBetween(const ProcessorTimes& before, const ProcessorTimes& after);

// What the statistics measure of the machine that the client runs on.
struct MachineFigures {
  int processors = 1;
  uint64_t memory_bytes = 0;      // Physical memory.
  int memory_load_percent = 0;    // Of it in use, by every program.
  uint64_t app_memory_bytes = 0;  // The client's working set.
  // Of all processors over the last interval measured; none until one lies behind it.
  std::optional<ProcessorLoad> processor_load;
};

// The processors' times as read at a moment of the timers' clock, in milliseconds.
struct ProcessorSample {
  ProcessorTimes times;
  uint64_t at_ms = 0;
};

// Turns readings that come about once a second into the load of the last interval. A reading
// soon after the one that began the interval keeps the figure that was; one long after it, as
// when the statistics are opened again, begins a new interval, as the old one would show an old
// average: until the next, there is no figure.
class ProcessorMeter {
 public:
  static constexpr uint64_t kShortestIntervalMs = 500;
  static constexpr uint64_t kLongestIntervalMs = 5000;

  std::optional<ProcessorLoad> Take(const ProcessorSample& sample);

 private:
  std::optional<ProcessorSample> begun_;
  std::optional<ProcessorLoad> load_;
};

// "23 GB": physical memory as the system reports it, rounded to whole gigabytes.
std::string GigabytesText(uint64_t bytes);

// An object of the world. Each reading measures the processors' load as ProcessorMeter says.
class MachineMeter {
 public:
  MachineFigures Read();

 private:
  ProcessorMeter processors_;
};

}  // namespace demo
