#pragma once

#include "ui/update/update_window_view.h"

// Offers a new version. Its params are an update of contract/update.h.
class UpdateNotifyView : public UpdateWindowView {
 public:
  // Both run the window modally, and answer false when there is none.
  enum class Event {
    kRunOptional = 0,
    kRunMandatory = 1,  // Without the later button.
  };

  ~UpdateNotifyView() override;

  // Whether the last run ended by the user's choice, rather than by the client's quitting.
  bool IsAnswered() const { return answered_; }
  // Whether the user chose to update in the last run.
  bool IsAccepted() const { return accepted_; }

 private:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;
  bool OnViewEvent(AppBaseView* sender, ViewEvent event, const Variant& argument,
                   Variant* reply) override;

  void ShowDescription(const Variant& update);
  void Answer(bool accepted);

  bool answered_ = false;
  bool accepted_ = false;
};
