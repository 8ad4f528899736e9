/*
 * Looks documents up by id and plays the fetch of their files as a timer that sets `ready`.
 */
#include "demo/documents/meeting_documents.h"

#include <algorithm>

namespace demo {

const MeetingDocuments::Document* MeetingDocuments::Find(std::string_view id) const {
  const auto found = std::ranges::find(documents_, id, &Document::id);
  return found == documents_.end() ? nullptr : &*found;
}

void MeetingDocuments::Prepare() {
  // Further calls change nothing, so every window may ask.
  if (*ready || download_.IsRunning()) return;
  download_.StartOnce(kPrepareMs, [this] { ready.Set(true); });
}

}  // namespace demo
