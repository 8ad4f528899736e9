#pragma once

#include <string>

#include "framework/controller.h"
#include "ui/vote_wnd/vote_view.h"

// Shows the vote page, over the window of the page that asks for it.
class VoteViewController : public framework::Controller {
 public:
  void Call(std::string_view action, framework::Variant params) override;

 private:
  void EnsureView();

  ViewHolder<VoteView> view_;
  std::string from_where_;
};
