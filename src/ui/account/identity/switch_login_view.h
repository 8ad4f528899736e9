#pragma once

#include "ui/account/identity/select_login_view.h"

// The identity cards for a user who is signed in. They open on the recommended identity.
class SwitchLoginView : public SelectLoginView {
 public:
  using SelectLoginView::SelectLoginView;

 private:
  void OnActivate() override;

  void SelectDefaultItem();
};
