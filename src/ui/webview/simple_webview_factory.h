#pragma once

#include <map>
#include <memory>
#include <string>

#include "ui/webview/simple_webview.h"

// Keeps the simple web windows, each under a key, until the user closes them. Main thread only.
class SimpleWebviewFactory final : private SimpleWebviewDelegate {
 public:
  static SimpleWebviewFactory& GetInstance();

  // Null unless that window is open.
  std::shared_ptr<SimpleWebview> FindView(const std::string& key) const;
  // A hidden window, in place of any that had the key.
  std::shared_ptr<SimpleWebview> CreateView(const std::string& key);
  void CloseAllViews();

 private:
  void OnWebviewClosed(SimpleWebview* view) override;

  std::map<std::string, ViewHolder<SimpleWebview>> views_;
};
