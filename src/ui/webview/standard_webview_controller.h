#pragma once

#include "framework/controller.h"
#include "ui/webview/standard_webview.h"

// Shows a URL in the standard web window, which it uses again while that is open. Only the user or
// the page closes it.
class StardandWebviewController : public framework::Controller {
 public:
  void Call(std::string_view action, framework::Variant params) override;

 protected:
  virtual std::shared_ptr<framework::StatefulViewModel> MakeWindowModel() const;

  ViewHolder<StandardWebView> view_;

 private:
  void Show(framework::Variant params);
};

// The same in a window that has no model of its own, and that obeys "close".
class MyCardListWebviewController : public StardandWebviewController {
 public:
  void Call(std::string_view action, framework::Variant params) override;

 private:
  std::shared_ptr<framework::StatefulViewModel> MakeWindowModel() const override { return nullptr; }
};
