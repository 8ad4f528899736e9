/*
 * Compares one scroll step in a member list of 3,000 with the same step in a list of 100, which
 * serves as the floor. A step that costs the same whatever the length gives two equal figures. The
 * whole measurement runs inside one OnMainThread call, so the lists are built, scrolled and
 * painted there without waits.
 */
#include <string>

#include "bench/figures.h"
#include "bench/harness.h"
#include "demo/core/world.h"
#include "demo/meeting/meeting.h"
#include "demo/meeting/meeting_directory.h"
#include "ui/inmeeting/view/members/in_meeting_members_list_view.h"
#include "uikit/control/ov_list_view.h"

namespace bench {
namespace {

constexpr int kLargestMeeting = 3'000;

// The first `count` members, as the member panel hands them over.
framework::Variant MemberKeys(const demo::Roster& roster, int count) {
  // A roster shorter than `count` gives all its members.
  auto keys = framework::Variant::Array();
  for (const demo::Member& member : roster.members()) {
    if (static_cast<int>(keys.size()) == count) break;
    keys.Append(member.id);
  }
  return keys;
}

// The member panel's list of `keys`, in a window of its own whose left edge is at `left`.
class MemberList {
 public:
  MemberList(const framework::Variant& keys, int left)
      : window_(ShowSkin(R"(
            <window name="root" size="360 600"><frame name="contentPanel" size="fill"/></window>)",
                         left)),
        members_(MakeView<InMeetingMembersListView>(nullptr)) {
    members_->Init({}, FindChildFrame(window_, L"contentPanel"));
    members_->UpdateMemberList(keys);
    list_ = FindChildListView(window_, L"memberListView");
    // Starts a tenth of the way down, at item 300 of 3,000 or item 10 of 100. The UpdateWindow
    // after it paints now what would otherwise fall into the first timed step.
    list_->ScrollToItem(static_cast<int>(keys.size()) / 10);
    UpdateWindow(window_->GetHwnd());
  }
  ~MemberList() {
    members_->Dispose();
    window_->FinalDestroy();
  }
  MemberList(const MemberList&) = delete;
  MemberList& operator=(const MemberList&) = delete;

  // A step down, and its painting.
  double TimeScrollStep() {
    constexpr int kStep = 40;
    return TimeMs([&] {
      list_->SetScrollPos(list_->GetScrollPos() + POINT{0, kStep});
      UpdateWindow(window_->GetHwnd());
    });
  }

 private:
  hv::Ref<IHVFrame> window_;
  std::shared_ptr<InMeetingMembersListView> members_;
  hv::Ref<IOVListView> list_;
};

}  // namespace

void MeasureMembers() {
  OnMainThread([] {
    demo::Meeting& meeting = demo::World::Get<demo::Meeting>();
    meeting.Join({.code = demo::MeetingDirectory::kLargeCode});
    for (int i = static_cast<int>(meeting.roster.members().size()); i < kLargestMeeting; ++i) {
      meeting.roster.Add(demo::MakeColleague(i));
    }
    {
      MemberList small(MemberKeys(meeting.roster, 100), 0);
      MemberList large(MemberKeys(meeting.roster, kLargestMeeting), 400);
      ReportInTurn(
          "members", 60, [&] { return large.TimeScrollStep(); },
          [&] { return small.TimeScrollStep(); });
    }
    meeting.Leave();
  });
}

}  // namespace bench
