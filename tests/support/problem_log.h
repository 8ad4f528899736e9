#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "basalt/diagnostics.h"

namespace test {

// A missing skin, string, picture or element fails the test that meets it. A test that provokes
// one on purpose collects it here instead:
//
//   test::ProblemLog problems;
//   ZRLoadString(L"IDS_NONE");
//   EXPECT_THAT(problems.Take(), ElementsAre(HasSubstr("IDS_NONE")));
class ProblemLog {
 public:
  ProblemLog();
  ProblemLog(const ProblemLog&) = delete;
  ProblemLog& operator=(const ProblemLog&) = delete;
  // Passes on the problems that were not taken.
  ~ProblemLog();

  std::vector<std::string> Take();

 private:
  std::mutex mutex_;
  std::vector<std::string> problems_;
  basalt::ProblemObserver previous_;
};

}  // namespace test
