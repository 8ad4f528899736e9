#pragma once

#include "ui/update/update_window_view.h"

// Says that there is nothing to update. Its params are those of Property::kAlreadyNewest.
class UpdateNotifyAleadyNewView : public UpdateWindowView {
 public:
  enum class Event {
    kRun = 0,  // Runs the window modally. False when there is none.
  };

  ~UpdateNotifyAleadyNewView() override;

 private:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;
  bool OnViewEvent(AppBaseView* sender, ViewEvent event, const Variant& argument,
                   Variant* reply) override;

  // The skin has the words on either side of the version.
  std::wstring DescribeVersion(const std::wstring& version) const;
};
