#pragma once

#include <string_view>

#include "ui/account/form_view.h"

// The base of the pages of a private deployment, each of which hosts a navigation bar.
class ServerPageView : public FormView {
 protected:
  explicit ServerPageView(std::string_view bar_name) : bar_name_(bar_name) {}

  void OnActivate() override;
  void OnDeactivate() override;

  // Like Subscribe, but a null value is only logged, with `complaint`.
  void SubscribeValue(Model* model, framework::Id property,
                      std::function<void(const Variant&)> handler,
                      const char* complaint = "pData is nullptr.");

 private:
  const std::string_view bar_name_;
};
