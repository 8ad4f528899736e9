#pragma once

#include "notes.h"
#include "uikit/view/hv_ui_view.h"
#include "uikit/view/view_of.h"

// A small dialog, modal over the window that owns it, with the note that its model keeps.
class NotesView : public ViewOf<contract::notes::Contract, HVUIView> {
 public:
  // Returns once the dialog has gone, and so answers that the page is over.
  bool Show(const Variant& params) override;

 private:
  void SubscribeProperties(Model* model) override;
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;

  void Save();

  hv::Ref<IHVEdit> edit_;
};
