#pragma once

#include "framework/stateful_view_model.h"
#include "hv/frame.h"
#include "uikit/view/view_event.h"

class AppBaseView;
class ScheduleMeetingView;

// One section of the schedule form: the rows that it owns, their elements, properties and
// actions. The form makes every section, and calls each of these at its own step, in the order
// in which it holds them; what a section needs of the form, or of another section, it asks the
// form for.
class ScheduleFormSection {
 public:
  using Model = framework::StatefulViewModel;
  using Variant = framework::Variant;

  explicit ScheduleFormSection(ScheduleMeetingView& form) : form_(form) {}
  ScheduleFormSection(const ScheduleFormSection&) = delete;
  ScheduleFormSection& operator=(const ScheduleFormSection&) = delete;
  virtual ~ScheduleFormSection() = default;

  // Before the frame exists: values that arrive now are kept, as there is no element yet.
  virtual void SubscribeProperties(Model* /*model*/) {}
  // The form's elements exist; the section looks up and sets up its own.
  virtual void BuildFrame() {}
  // Binds the section's element events. Bindings made through the form go at deactivation.
  virtual void OnActivate() {}
  virtual void OnDeactivate() {}
  // A button went down on `target`, or the form scrolled (`target` null): the section closes its
  // pop-ups, unless `target` lies in one of them.
  virtual void ClosePopups(IHVElement* /*target*/) {}
  // The Schedule button was clicked: the section adds to the request, or replaces, the keys that
  // it owns. The form has written its own keys, with empty defaults for the sections' keys.
  virtual void CompleteRequest(Variant& /*request*/) {}
  // The form is being filled from a meeting that the user modifies, before it writes the subject
  // and the options; the section fills its own rows.
  virtual void Prefill(const Variant& /*meeting*/) {}
  // A view event that the form does not handle itself. True when it was the section's.
  virtual bool OnViewEvent(AppBaseView* /*sender*/, ViewEvent /*event*/,
                           const Variant& /*argument*/, Variant* /*reply*/) {
    return false;
  }

 protected:
  ScheduleMeetingView& form() const { return form_; }

 private:
  ScheduleMeetingView& form_;
};
