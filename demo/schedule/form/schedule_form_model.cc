#include "demo/schedule/form/schedule_form_model.h"

#include <ctime>

#include "contract/schedule_search.h"

namespace demo {

using namespace contract::schedule_form;

namespace {

std::vector<internal::ScheduleFormPartFactory>& PartFactories() {
  static std::vector<internal::ScheduleFormPartFactory> factories;
  return factories;
}

std::vector<std::string> Names(const Variant& members) {
  std::vector<std::string> names;
  for (const Variant& member : members.AsArray()) {
    names.push_back(member.GetStr(contract::schedule_search::kNickname));
  }
  return names;
}

std::vector<Interpreter> Interpreters(const Variant& rows) {
  std::vector<Interpreter> interpreters;
  for (const Variant& row : rows.AsArray()) {
    Interpreter& one = interpreters.emplace_back(
        Interpreter{.phone_area = row.GetStr(kPhoneArea), .phone_no = row.GetStr(kPhoneNo)});
    for (const Variant& language : row[kLanguageList].AsArray()) {
      one.languages.push_back(language.GetStr(kLanguage));
    }
  }
  return interpreters;
}

}  // namespace

namespace internal {
void RegisterScheduleFormPart(ScheduleFormPartFactory factory) {
  PartFactories().push_back(std::move(factory));
}
}  // namespace internal

ScheduleFormModel::ScheduleFormModel() {
  On(Action::kOpenMeeting, &ScheduleFormModel::Open);
  On(Action::kSchedule, [this](const Variant& request) { Submit(request, /*modify=*/false); });
  On(Action::kModify, [this](const Variant& request) { Submit(request, /*modify=*/true); });
  Publish(Property::kMaxSubjectLength, int64_t{ScheduleService::kMaxSubjectWeight});
  for (const auto& make : PartFactories()) parts_.push_back(make(*this));
  draft_.Reset();
  for (const auto& part : parts_) part->OnOpened();
}

ScheduleFormModel::~ScheduleFormModel() = default;

void ScheduleFormModel::Open(const Variant& params) {
  const Variant& item = params.Has(kMeetingItem) ? params[kMeetingItem] : params;
  draft_.Reset();
  draft_.appointment_id = static_cast<uint64_t>(item.GetInt64(kMeetingId));
  if (const ScheduledMeeting* meeting = service_.Find(draft_.appointment_id)) {
    draft_.request = meeting->request;
  }
  for (const auto& part : parts_) part->OnOpened();
}

void ScheduleFormModel::Submit(const Variant& form, bool modify) {
  MeetingRequest request = draft_.request;
  request.subject = form.GetStr(kSubject);
  request.location = form.GetStr(kLocation);
  request.password = form.GetBool(kNeedPassword) ? form.GetStr(kPassword) : std::string();
  request.begin = static_cast<std::time_t>(form.GetInt64(kBeginTime));
  request.end = static_cast<std::time_t>(form.GetInt64(kEndTime));
  request.invitees = Names(form[kInviteList]);
  request.hosts = Names(form[kAppointedHostList]);
  request.interpreters =
      form.GetBool(kSiEnable) ? Interpreters(form[kSiMemberList]) : std::vector<Interpreter>();
  for (const auto& part : parts_) part->CompleteRequest(request);
  const uint64_t appointment_id =
      modify ? static_cast<uint64_t>(form.GetInt64(kMeetingId)) : uint64_t{0};

  EnterState(State::kLoading);
  After(kServerDelayMs, [this, request, appointment_id, modify] {
    const std::time_t now = std::time(nullptr);
    const ScheduleService::Answer answer =
        modify ? service_.Modify(appointment_id, request, now) : service_.Schedule(request, now);
    if (!answer.meeting) {
      EnterState(State::kFailed,
                 Variant::Object({{kErrorMessage, ScheduleService::RefusalText(answer.refusal)}}));
      return;
    }
    draft_.request = answer.meeting->request;
    draft_.appointment_id = answer.meeting->appointment_id;
    EnterState(State::kUpdated,
               Variant::Object(
                   {{kMeetingItem,
                     Variant::Object(
                         {{kMeetingId, static_cast<int64_t>(answer.meeting->appointment_id)}})}}));
  });
}

const ModelRegistration<ScheduleFormModel> kRegistration(kModelId);

}  // namespace demo
