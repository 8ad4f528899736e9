/*
 * Registers controllers that write the commands and queries they get into their owner, a
 * RecordingPages, instead of showing anything. Queries are answered at once from what AnswerQuery
 * has stored. The controllers keep a plain pointer to the owner, so its destructor stops the
 * routing and empties the container while the records still exist.
 */
#include "support/pages/recording_pages.h"

#include "pages/controller_manager.h"
#include "ui/controller/route_tables.h"

namespace test {

using framework::Variant;

class RecordingPages::Page : public framework::Controller {
 public:
  void Call(std::string_view action, Variant params) override {
    owner->commands_.emplace_back(scheme, action);
    owner->last_params_[scheme] = std::move(params);
  }
  Variant Query(std::string_view key, Variant params) override {
    owner->queries_.emplace_back(scheme, key);
    owner->last_query_params_[scheme] = std::move(params);
    // For a scheme without answers, the map's operator[] adds an empty Variant, and the key is
    // looked up in that.
    return owner->answers_[scheme][key];
  }

  // Filled in by Add once the container has made the page, and needed before the first Call or
  // Query.
  RecordingPages* owner = nullptr;
  std::string scheme;
};

RecordingPages::RecordingPages(std::initializer_list<std::string_view> schemes) {
  for (const std::string_view scheme : schemes) Add(scheme);
}

RecordingPages::~RecordingPages() {
  StopRouting();
  ControllerManager::GetInstance().Clear();
}

void RecordingPages::Add(std::string_view scheme) {
  ControllerManager& manager = ControllerManager::GetInstance();
  // When the registration is refused, nothing is changed. AnswerQuery counts on this, as it calls
  // Add each time, also for schemes that were added before.
  if (!manager.container().RegisterType<Page>(nullptr, scheme)) return;
  const auto page = std::static_pointer_cast<Page>(manager.Resolve(scheme));
  page->owner = this;
  page->scheme = scheme;
}

void RecordingPages::AnswerQuery(std::string_view scheme, std::string_view key, Variant answer) {
  Add(scheme);
  answers_[std::string(scheme)].Set(key, std::move(answer));
}

// Only the list is emptied: LastParams still answers with the latest parameters after this.
std::vector<RecordingPages::Command> RecordingPages::Take() { return std::exchange(commands_, {}); }

std::vector<RecordingPages::Command> RecordingPages::TakeQueries() {
  return std::exchange(queries_, {});
}

Variant RecordingPages::LastQueryParams(std::string_view scheme) {
  return last_query_params_[std::string(scheme)];
}

Variant RecordingPages::LastParams(std::string_view scheme) {
  return last_params_[std::string(scheme)];
}

}  // namespace test
