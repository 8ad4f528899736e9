#pragma once

#include <cstdint>
#include <string>

namespace demo {

// What the statistics measure of the machine that the client runs on.
struct MachineFigures {
  int processors = 1;
  uint64_t memory_bytes = 0;      // Physical memory.
  int memory_load_percent = 0;    // Of it in use, by every program.
  uint64_t app_memory_bytes = 0;  // The client's working set.
  int cpu_percent = 0;            // Of all processors, since the reading before.
  int app_cpu_percent = 0;        // The client's part of it.
};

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

// "23 GB": physical memory as the system reports it, rounded to whole gigabytes.
std::string GigabytesText(uint64_t bytes);

// An object of the world. Each reading measures the processors' load since the one before.
class MachineMeter {
 public:
  MachineMeter();
  MachineFigures Read();

 private:
  ProcessorTimes last_;
};

}  // namespace demo
