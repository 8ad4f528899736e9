#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "contract/schedule_form.h"
#include "demo/core/model.h"
#include "demo/schedule/form/draft_meeting.h"

namespace demo {

class ScheduleFormModel;

// One section's share of the form's model, in a file of its own: in its constructor it adds the
// section's handlers and follows what the section shows, through the model's public surface.
//
//   class TimePart : public ScheduleFormPart {
//    public:
//     explicit TimePart(ScheduleFormModel& model) : ScheduleFormPart(model) {
//       model.On(Action::kSomething, [this](const Variant& value) { ... });
//     }
//   };
//   const ScheduleFormPartRegistration<TimePart> kPart;
class ScheduleFormPart {
 public:
  using Action = contract::schedule_form::Action;
  using Property = contract::schedule_form::Property;

  explicit ScheduleFormPart(ScheduleFormModel& model) : model_(model) {}
  ScheduleFormPart(const ScheduleFormPart&) = delete;
  ScheduleFormPart& operator=(const ScheduleFormPart&) = delete;
  virtual ~ScheduleFormPart() = default;

  // The form was opened anew (for a new meeting, or for the draft's appointment): the part
  // publishes what its section shows.
  virtual void OnOpened() {}
  // The request is being made: the part adds to it what the draft keeps of its section.
  virtual void CompleteRequest(MeetingRequest& /*request*/) {}
  // The part adds the texts and first values of its section to the form's UI data
  // (Property::kUiData), which the model publishes once all parts are made.
  virtual void AddUiData(Variant& /*ui_data*/) {}

 protected:
  ScheduleFormModel& model() const { return model_; }
  DraftMeeting& draft() const { return World::Get<DraftMeeting>(); }

 private:
  ScheduleFormModel& model_;
};

namespace internal {
using ScheduleFormPartFactory =
    std::function<std::unique_ptr<ScheduleFormPart>(ScheduleFormModel&)>;
void RegisterScheduleFormPart(ScheduleFormPartFactory factory);
}  // namespace internal

// Has the form's model make the part, in the part's own source file.
template <class Part>
struct ScheduleFormPartRegistration {
  ScheduleFormPartRegistration() {
    internal::RegisterScheduleFormPart(
        [](ScheduleFormModel& model) { return std::make_unique<Part>(model); });
  }
};

// The schedule form's model: it answers the request as the scheduling server would, refusing
// what the service refuses (the form then toasts the reason and keeps its input), and on success
// hands the meeting to the completion card. The sections' parts do the rest.
class ScheduleFormModel : public ModelOf<contract::schedule_form::Contract> {
 public:
  ScheduleFormModel();
  ~ScheduleFormModel() override;

  // For the parts.
  using Model::After;
  using Model::Alert;
  using Model::Follow;
  using Model::OpenPage;
  using Model::Route;
  using Model::SetLoading;
  using Model::Toast;
  using Model::Watch;
  using ModelOf::EnterState;
  using ModelOf::On;
  using ModelOf::OnDo;
  using ModelOf::Publish;
  using ModelOf::SendCommand;

 private:
  void Open(const Variant& params);
  void Submit(const Variant& request, bool modify);
  void ShowInvitation();
  void ShowChangedInvitation();
  std::optional<Variant> ScheduledItem() const;

  DraftMeeting& draft_ = World::Get<DraftMeeting>();
  ScheduleService& service_ = World::Get<ScheduleService>();
  std::vector<std::unique_ptr<ScheduleFormPart>> parts_;
  bool to_outlook_ = false;  // The calendar that the user chose for the new meeting.
  bool modified_ = false;    // Whether the meeting last saved was one that existed already.
};

}  // namespace demo
