/*
 * Connects the live streaming window to LiveStream and the meeting: actions change the stream or
 * the window's own small state, and changes to the stream, the roster, the share or the meeting's
 * phase publish the affected properties anew. Actions that change the stream rely on
 * PublishStream, which follows its state. The pending slot and the form are not part of that
 * state, so ChooseSlot, OpenForm and SaveTarget publish them directly. Members are chosen by row
 * number, so PublishMembers keeps member_rows_ in step with the list it publishes.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "contract/live.h"
#include "demo/core/model.h"
#include "demo/live/live_stream.h"

namespace demo {
namespace {

using namespace contract::live;
using Phase = LiveStream::Phase;
using Push = LiveStream::Push;

// The weight of a push target's name, as the form counts it: two for each UTF-16 unit beyond
// ASCII.
constexpr int kNameMaxLength = 40;
constexpr char kStageText[] = "#F4F5F7";
constexpr char kStageAccent[] = "#5CA3FF";

// Counts by lead byte: 0xC0 to 0xEF starts a character of one UTF-16 unit, 0xF0 and above one of
// two, and continuation bytes, 0x80 to 0xBF, add nothing. "a" followed by the bytes C3 A9 weighs 1
// + 2 = 3, and twenty three-byte characters weigh exactly 40, the most that CheckTarget lets pass.
size_t NameWeight(std::string_view utf8) {
  size_t weight = 0;
  for (const char c : utf8) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80)
      weight += 1;
    else if (byte >= 0xF0)
      weight += 4;
    else if (byte >= 0xC0)
      weight += 2;
  }
  return weight;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.size() > prefix.size() && text.substr(0, prefix.size()) == prefix;
}

// The first fault of each field, or nothing: {error key, shown key, text id}.
struct FieldCheck {
  // The first two are keys of the form: error takes the text, and shown the flag that goes with
  // it. The pointers are not owned.
  const char* error;
  const char* shown;
  const char* text_id;
};

std::vector<FieldCheck> CheckTarget(const LiveStream::Target& target) {
  std::vector<FieldCheck> faults;
  if (target.title.empty()) {
    faults.push_back({kPushTitleError, kShowPushTitleError, "IDS_DEMO_LIVE_NAME_MISSING"});
  } else if (NameWeight(target.title) > kNameMaxLength) {
    faults.push_back({kPushTitleError, kShowPushTitleError, "IDS_DEMO_LIVE_NAME_TOO_LONG"});
  }
  if (!StartsWith(target.push_url, "rtmp://") && !StartsWith(target.push_url, "rtmps://")) {
    faults.push_back({kPushUrlError, kShowPushUrlError, "IDS_DEMO_LIVE_PUSH_URL_BAD"});
  }
  if (target.push_secret.empty()) {
    faults.push_back({kPushSecretError, kShowPushSecretError, "IDS_DEMO_LIVE_KEY_MISSING"});
  }
  if (!target.play_url.empty() && !StartsWith(target.play_url, "http://") &&
      !StartsWith(target.play_url, "https://")) {
    faults.push_back({kPlayUrlError, kShowPlayUrlError, "IDS_DEMO_LIVE_PLAY_URL_BAD"});
  }
  return faults;
}

// The host sets up the stream here. A click on a slot of the layout waits for a member; the
// next member chosen goes there. While the stream runs, changes to the layout wait for Confirm.
class LiveModel : public ModelOf<Contract> {
 public:
  LiveModel() {
    On(Action::kStartOrStop, &LiveModel::StartOrStop);
    On(Action::kConfirm, [this] { live_.ApplyLayout(); });
    // Nothing follows the agreement here, and once it is given a click asks nothing more.
    On(Action::kAgreement, [this] { AskToAgree([] {}); });
    // The stream's other settings are the service's web site's, which the demo does not have.
    On(Action::kAdvancedSettings, [this] { Toast(Text("IDS_DEMO_LIVE_ADVANCED_ON_WEB")); });
    On(Action::kRefreshMembers, [this] { PublishMembers(); });
    On(Action::kCopied, [this] { Toast(Text("IDS_DEMO_LIVE_COPIED")); });
    On(Action::kChooseSlot, &LiveModel::ChooseSlot);
    On(Action::kChooseMember, &LiveModel::ChooseMember);
    On(Action::kToggleOwnTarget, [this] { live_.SetOwnTarget(!live_.state->own_target); });
    // Only the id is taken from the request; the other fields start empty, and the target joins
    // the list when it is saved.
    On(Action::kAddTarget, [this](const Variant& target) {
      OpenForm({.id = target.GetStr(kPushId)}, /*existing=*/false);
    });
    On(Action::kEditTarget, &LiveModel::EditTarget);
    On(Action::kSaveTarget, &LiveModel::SaveTarget);
    On(Action::kDeleteTarget, [this](const Variant& target) {
      // The form is closed as well, since saving it afterwards would add the target again.
      live_.RemoveTarget(target.GetStr(kPushId));
      Publish(Property::kShowTargetForm, false);
    });
    On(Action::kToggleTarget,
       [this](const Variant& target) { live_.ToggleTarget(target.GetStr(kPushId)); });
    On(Action::kRetryTarget,
       [this](const Variant& target) { live_.Retry(target.GetStr(kPushId)); });

    Publish(Property::kWindowTitle, Text("IDS_DEMO_LIVE_WINDOW_TITLE"));
    Publish(Property::kCopyEnabled, true);
    Publish(Property::kMemberTips, Text("IDS_DEMO_LIVE_MEMBER_TIPS"));
    Publish(Property::kConfirmTitle, Text("IDS_DEMO_LIVE_CONFIRM"));
    Publish(Property::kConfirmLoading, false);
    Publish(Property::kShowTargetForm, false);
    Follow(meeting_.phase_changed, [this] {
      // A slot chosen in one phase must not take a member in the next, when LiveStream has reset
      // the layout.
      pending_slot_ = -1;
      PublishTexts();
      Publish(Property::kLiveLink, live_.viewing_link());
      Publish(Property::kCustomPushAvailable, meeting_.roster.me().is_host());
    });
    Follow(live_.state.changed, &LiveModel::PublishStream);
    Watch(meeting_.share.changed, &LiveModel::PublishPreview);
    Follow(meeting_.roster.changed, [this] {
      PublishMembers();
      PublishPreview();
    });
  }

 private:
  void PublishTexts() {
    const auto text = [](const char* id) { return Text(id); };
    Publish(Property::kTexts,
            Variant::Object({
                {kTitle, meeting_.info().subject},
                {kLiveName, Text("IDS_DEMO_LIVE_HOSTED_BY", {meeting_.roster.me().name})},
                {kPreviewTitle, text("IDS_DEMO_LIVE_LAYOUT")},
                {kAdvanceSettingTitle, text("IDS_DEMO_LIVE_ADVANCED")},
                {kAgreementTip, text("IDS_DEMO_LIVE_AGREEMENT_TIP")},
                {kAgreementContent, text("IDS_DEMO_LIVE_AGREEMENT")},
                {kRefreshTitle, text("IDS_DEMO_LIVE_REFRESH")},
                {kLiveCheckText, text("IDS_DEMO_LIVE_OWN_PAGE")},
                {kDefaultLiveTitle, text("IDS_DEMO_LIVE_DESTINATIONS")},
                {kCustomLiveTitle, text("IDS_DEMO_LIVE_CUSTOM")},
                {kCustomAddText, text("IDS_DEMO_LIVE_ADD")},
                {kFormTitle, text("IDS_DEMO_LIVE_FORM_TITLE")},
                {kFormBack, text("IDS_DEMO_LIVE_BACK")},
                {kFormNameTitle, text("IDS_DEMO_LIVE_NAME")},
                {kFormNameHint, text("IDS_DEMO_LIVE_NAME_HINT")},
                {kFormNameMaxLength, kNameMaxLength},
                {kFormPushUrlTitle, text("IDS_DEMO_LIVE_PUSH_URL")},
                {kFormPushUrlHint, text("IDS_DEMO_LIVE_PUSH_URL_HINT")},
                {kFormPushSecretTitle, text("IDS_DEMO_LIVE_KEY")},
                {kFormPushSecretHint, text("IDS_DEMO_LIVE_KEY_HINT")},
                {kFormPlayUrlTitle, text("IDS_DEMO_LIVE_PLAY_URL")},
                {kFormPlayUrlHint, text("IDS_DEMO_LIVE_PLAY_URL_HINT")},
                {kFormSave, text("IDS_DEMO_LIVE_SAVE")},
                {kFormDelete, text("IDS_DEMO_LIVE_DELETE")},
                {kSelectMemberTips, text("IDS_DEMO_LIVE_PICK_MEMBER")},
            }));
  }

  // ---- Starting and stopping --------------------------------------------------------------------

  void StartOrStop() {
    // One button serves both ways, and while the stream starts or stops a click does nothing. The
    // phase can change while a question is open, so Start and Stop in LiveStream test it again
    // when the answer comes.
    const Phase phase = live_.state->phase;
    if (phase == Phase::kLive) {
      return Confirm(
          Text("IDS_DEMO_LIVE_STOP_TITLE"), Text("IDS_DEMO_LIVE_STOP_CONTENT"),
          Text("IDS_DEMO_LIVE_STOP"), [this] { live_.Stop(); }, Ending::kYes);
    }
    if (phase != Phase::kOff) return;
    if (live_.state->agreed) return live_.Start();
    AskToAgree([this] { live_.Start(); });
  }

  // Runs the step at once if the terms are agreed to, else only after the host agrees. The step is
  // moved into the callback because the answer can come after this call has returned.
  void AskToAgree(std::function<void()> then) {
    if (live_.state->agreed) return then();
    Confirm(Text("IDS_DEMO_LIVE_TERMS_TITLE"), Text("IDS_DEMO_LIVE_TERMS"),
            Text("IDS_DEMO_LIVE_AGREE"), [this, then = std::move(then)] {
              live_.state.Set(&LiveStream::State::agreed, true);
              then();
            });
  }

  // The button by phase: off is blue with Start, starting is blue and loading without a title,
  // live is red with Stop, stopping is red and loading without a title. The targets, members and
  // preview are published with it because they too read the stream's state.
  void PublishStream() {
    const LiveStream::State& state = *live_.state;
    const bool busy = state.phase == Phase::kStarting || state.phase == Phase::kStopping;
    const bool on_air = state.phase == Phase::kLive;
    Publish(Property::kStartStyle,
            on_air || state.phase == Phase::kStopping ? StartStyle::kRed : StartStyle::kBlue);
    Publish(Property::kStartTitle,
            busy ? "" : Text(on_air ? "IDS_DEMO_LIVE_STOP" : "IDS_DEMO_LIVE_START"));
    // A running stream can be stopped even after its last destination was unchecked; one that is
    // off needs a destination to start.
    Publish(Property::kStartEnabled, !busy && (on_air || live_.has_destination()));
    Publish(Property::kStartLoading, busy);
    Publish(Property::kConfirmVisible, on_air);
    Publish(Property::kConfirmEnabled, state.layout != state.streamed_layout);
    Publish(Property::kOwnTarget, Variant::Object({{kIsChecked, state.own_target},
                                                   {kIsPlayUrlHidden, !state.own_target},
                                                   {kStatusVisible, on_air && state.own_target},
                                                   {kStatusText, Text("IDS_DEMO_LIVE_ON_AIR")}}));
    PublishTargets();
    PublishMembers();
    PublishPreview();
  }

  // ---- The layout -------------------------------------------------------------------------------

  void ChooseSlot(const Variant& slot) {
    // -1 stands in for a slot without a number and fails the range test below.
    const int index = slot.AsInt32(-1);
    if (index < 0 || index >= LiveStream::kSlots) return;
    // A second click on the waiting slot cancels the wait; a click on another slot moves it there.
    pending_slot_ = pending_slot_ == index ? -1 : index;
    PublishPreview();
    PublishMembers();
  }

  void ChooseMember(const Variant& row) {
    const size_t index = row.AsUint32();
    if (index >= member_rows_.size()) return;
    if (pending_slot_ < 0) return Toast(Text("IDS_DEMO_LIVE_PICK_SLOT_FIRST"));
    // Cleared before the layout changes, since the change publishes the preview and the members,
    // which would otherwise still show the slot as waiting.
    const int slot = std::exchange(pending_slot_, -1);
    live_.PutIntoSlot(slot, member_rows_[index]);
  }

  // Later tests win: the slot's member, then a share in the main slot, then the wait for a member.
  // Layout [A, B] with a share and slot 1 pending shows the share, then the waiting tip, then two
  // empty slots. The layout itself is not changed, so A is back when the share ends.
  void PublishPreview() {
    const LiveStream::State& state = *live_.state;
    auto slots = Variant::Array();
    for (int slot = 0; slot < LiveStream::kSlots; ++slot) {
      // Null, for a slot that holds nobody from the roster, shows as an empty slot.
      const Member* member = meeting_.roster.Find(state.layout[slot]);
      VideoType type = member ? VideoType::kVideo : VideoType::kNone;
      std::string tips = member ? member->name : "";
      if (slot == 0 && meeting_.share->active()) {
        type = VideoType::kShare;
        tips = Text("IDS_DEMO_LIVE_SHARED_SCREEN");
      }
      if (slot == pending_slot_) {
        type = VideoType::kWaitingForMember;
        tips = Text("IDS_DEMO_LIVE_CHOOSE");
      }
      slots.Append(Variant::Object({{kVideoType, type},
                                    {kTipsText, tips},
                                    {kTipsColor, slot == pending_slot_ ? kStageAccent : kStageText},
                                    {kIsFocus, slot == pending_slot_}}));
    }
    Publish(Property::kPreview, slots);
  }

  void PublishMembers() {
    const LiveStream::State& state = *live_.state;
    // With no slot pending, or an empty one, this is empty and no row becomes kChosen.
    const std::string waiting = pending_slot_ >= 0 ? state.layout[pending_slot_] : "";
    member_rows_.clear();
    auto rows = Variant::Array();
    for (const Member& member : meeting_.roster.members()) {
      const bool shown = std::ranges::find(state.layout, member.id) != state.layout.end();
      // With layout [A, B] and slot 1 pending, A is kChosenFixed, B is kChosen and a C outside the
      // layout is kSelectable; with no slot pending, B is kChosenFixed too.
      const CheckedState checked = !shown                 ? CheckedState::kSelectable
                                   : member.id == waiting ? CheckedState::kChosen
                                                          : CheckedState::kChosenFixed;
      // Pushed together with its row, so that the row number in ChooseMember finds the same
      // member.
      member_rows_.push_back(member.id);
      rows.Append(Variant::Object({{kNickname, member.name}, {kCheckedState, checked}}));
    }
    Publish(Property::kMembers,
            Variant::Object({{kNoMemberTips, rows.empty() ? Text("IDS_DEMO_LIVE_NO_MEMBERS") : ""},
                             {kMemberList, rows}}));
  }

  // ---- The host's own targets -------------------------------------------------------------------

  void PublishTargets() {
    const LiveStream::State& state = *live_.state;
    const bool busy = state.phase == Phase::kStarting || state.phase == Phase::kStopping;
    auto rows = Variant::Array();
    for (const LiveStream::Target& target : state.targets) {
      const bool failed = target.push == Push::kFailed;
      // An idle target also falls to the last text, which does not matter because kStatusVisible
      // is false for it.
      const char* status = target.push == Push::kLive         ? "IDS_DEMO_LIVE_ON_AIR"
                           : target.push == Push::kConnecting ? "IDS_DEMO_LIVE_CONNECTING"
                                                              : "IDS_DEMO_LIVE_PUSH_FAILED";
      rows.Append(Variant::Object({{kPushId, target.id},
                                   {kEnableOperate, !busy},
                                   {kTargetTitle, target.title},
                                   {kSettingText, Text("IDS_DEMO_LIVE_EDIT")},
                                   {kStatusVisible, target.push != Push::kIdle},
                                   {kStatusText, Text(status)},
                                   {kErrorVisible, failed},
                                   {kErrorTooltip, Text("IDS_DEMO_LIVE_PUSH_FAILED_TIP")},
                                   {kRetryVisible, failed},
                                   {kRetryText, Text("IDS_DEMO_LIVE_RETRY")},
                                   {kIsChecked, target.checked},
                                   {kIsPlayUrlHidden, target.play_url.empty()},
                                   {kPlayUrl, target.play_url}}));
    }
    // With kMostTargets of 3, two targets leave room and the third turns adding off.
    const bool room = state.targets.size() < LiveStream::kMostTargets;
    Publish(Property::kTargets,
            Variant::Object({{kEnableAdd, room},
                             {kAddTooltip, room ? "" : Text("IDS_DEMO_LIVE_TOO_MANY")},
                             {kTargetList, rows}}));
  }

  void EditTarget(const Variant& which) {
    // An id that is not in the list opens nothing.
    const std::string id = which.GetStr(kPushId);
    for (const LiveStream::Target& target : live_.state->targets) {
      if (target.id == id) return OpenForm(target, /*existing=*/true);
    }
  }

  void OpenForm(const LiveStream::Target& target, bool existing,
                const std::vector<FieldCheck>& faults = {}) {
    // Built from the target it is given, so a failed save brings back the typed values along with
    // their errors.
    auto form = Variant::Object({{kPushId, target.id},
                                 {kPushTitle, target.title},
                                 {kPushUrl, target.push_url},
                                 {kPushSecret, target.push_secret},
                                 {kPlayUrl, target.play_url},
                                 {kShowDelete, existing}});
    // Fields without a fault get no error keys at all.
    for (const FieldCheck& fault : faults) {
      form.Set(fault.error, Text(fault.text_id)).Set(fault.shown, true);
    }
    Publish(Property::kTargetForm, form);
    Publish(Property::kShowTargetForm, true);
  }

  // Without a form: Back.
  void SaveTarget(const Variant& form) {
    if (form.IsNull()) return Publish(Property::kShowTargetForm, false);
    const LiveStream::Target target{.id = form.GetStr(kPushId),
                                    .title = form.GetStr(kPushTitle),
                                    .push_url = form.GetStr(kPushUrl),
                                    .push_secret = form.GetStr(kPushSecret),
                                    .play_url = form.GetStr(kPlayUrl)};
    // The id decides between a new and a known target; here it matters only for the delete button
    // of a reopened form, since LiveStream::SaveTarget looks it up again.
    const bool existing = std::ranges::find(live_.state->targets, target.id,
                                            &LiveStream::Target::id) != live_.state->targets.end();
    const std::vector<FieldCheck> faults = CheckTarget(target);
    if (!faults.empty()) return OpenForm(target, existing, faults);
    live_.SaveTarget(target);
    Publish(Property::kShowTargetForm, false);
  }

  Meeting& meeting_ = World::Get<Meeting>();
  LiveStream& live_ = World::Get<LiveStream>();
  int pending_slot_ = -1;                 // The slot that waits for a member.
  std::vector<std::string> member_rows_;  // The member of each row, as last published.
};

const ModelRegistration<LiveModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
