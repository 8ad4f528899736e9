#pragma once

#include "framework/controller.h"
#include "ui/inmeeting/audio_select/audio_select_table_view.h"
#include "uikit/view/view_holder.h"

// Serves page::kAudioSelect: one window, made on the first "show" and dropped by "close".
class AudioSelectViewController : public framework::Controller {
 public:
  void Call(std::string_view action, framework::Variant params) override;
  // query::kWindow: the window, while there is one.
  framework::Variant Query(std::string_view key, framework::Variant params) override;

 private:
  void EnsureView(const framework::Variant& params);

  ViewHolder<AudioSelectTableView> view_;
};
