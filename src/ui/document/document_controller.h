#pragma once

#include <map>
#include <memory>
#include <string>

#include "ui/document/document_view.h"

// Keeps the documents windows, each under a key: contract::documents::kListWindow, or a
// document's id. The toolbar, the meeting's details and the schedule form open the list through
// it, and close them all. Main thread only.
class DocumentController final {
 public:
  static DocumentController& GetInstance();

  // Null unless that window is open.
  std::shared_ptr<DocumentView> FindView(const std::string& key) const;
  // A new window under `host`'s, hidden, in place of any that had the key.
  std::shared_ptr<DocumentView> CreateView(IHVFrame* host, const std::string& key);
  void CloseAllViews();

  // The list window with `arg` (a kListUrl and what the pages need), made when it is not open.
  // It loads its URL only when it is made.
  std::shared_ptr<DocumentView> OpenList(IHVFrame* host, const framework::Variant& arg);
  // The list window, if it is open.
  void CloseList();

 private:
  std::map<std::string, ViewHolder<DocumentView>> views_;
};
