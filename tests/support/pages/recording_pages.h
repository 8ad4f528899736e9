#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/variant.h"

namespace test {

// Stands in for the pages that a view or a controller calls. Routes that are registered later, as
// by RegisterMainRoutes, do not replace them. When it goes, it stops the routing and empties the
// controller container, real controllers included.
//
//   test::RecordingPages pages({contract::page::kJoin});
//   ...
//   EXPECT_THAT(pages.Take(), ElementsAre(Command(contract::page::kJoin, "show")));
class RecordingPages {
 public:
  // The scheme and the command.
  using Command = std::pair<std::string, std::string>;

  explicit RecordingPages(std::initializer_list<std::string_view> schemes = {});
  RecordingPages(const RecordingPages&) = delete;
  RecordingPages& operator=(const RecordingPages&) = delete;
  ~RecordingPages();

  void Add(std::string_view scheme);
  void AnswerQuery(std::string_view scheme, std::string_view key, framework::Variant answer);

  // The commands since the last call.
  std::vector<Command> Take();
  // Those of the page's latest command.
  framework::Variant LastParams(std::string_view scheme);
  // The same for the queries: the scheme and the key.
  std::vector<Command> TakeQueries();
  framework::Variant LastQueryParams(std::string_view scheme);

 private:
  class Page;

  std::vector<Command> commands_;
  std::map<std::string, framework::Variant> last_params_;
  std::map<std::string, framework::Variant> answers_;
  std::vector<Command> queries_;
  std::map<std::string, framework::Variant> last_query_params_;
};

}  // namespace test
