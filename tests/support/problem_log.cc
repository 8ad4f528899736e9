/*
 * Swaps the problem observer for one that collects texts under a lock, and swaps the former one
 * back at the end.
 */
#include "support/problem_log.h"

#include <utility>

namespace test {

ProblemLog::ProblemLog()
    : previous_(basalt::SetProblemObserver([this](const std::string& text) {
        const std::lock_guard lock(mutex_);
        problems_.push_back(text);
      })) {}

ProblemLog::~ProblemLog() {
  // Restored first, or the reports below would come back into problems_ and be lost.
  basalt::SetProblemObserver(std::move(previous_));
  for (std::string& text : Take()) basalt::ReportProblem(std::move(text));
}

std::vector<std::string> ProblemLog::Take() {
  const std::lock_guard lock(mutex_);
  return std::exchange(problems_, {});
}

}  // namespace test
