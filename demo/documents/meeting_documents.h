#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "basalt/timer.h"
#include "demo/meeting/observable.h"

namespace demo {

// The documents shared in meetings, and the files that their pages need on this computer, which
// the client fetches once. An object of the world.
class MeetingDocuments {
 public:
  struct Document {
    std::string id;
    std::string name;  // A text id of demo/resources/strings.
    bool editable = false;
  };

  // How documents open, as the editor menu offers it.
  enum class Editor { kInClient = 1, kInBrowser = 2 };

  static constexpr int kPrepareMs = 1500;

  const std::vector<Document>& documents() const { return documents_; }
  // Null for an unknown id.
  const Document* Find(std::string_view id) const;

  // Fetches the pages' files, unless that has begun already. `ready` tells when they are there.
  void Prepare();

  Observable<bool> ready;
  Observable<Editor> editor{Editor::kInClient};

 private:
  const std::vector<Document> documents_ = {
      {"agenda", "IDS_DEMO_DOCS_AGENDA", true},
      {"roadmap", "IDS_DEMO_DOCS_ROADMAP", true},
      {"minutes", "IDS_DEMO_DOCS_MINUTES", false},
  };
  basalt::Timer download_;
};

// The page of the document `id`.
std::string DocumentUrl(std::string_view id);

}  // namespace demo
