#include <algorithm>
#include <string>
#include <vector>

#include "contract/avatar.h"
#include "contract/schedule_form.h"
#include "contract/schedule_search.h"
#include "demo/core/model.h"
#include "demo/core/text.h"
#include "demo/schedule/member_directory.h"

namespace demo {
namespace {

// Names as a pasted list writes them.
std::string AsPasted(const std::vector<std::string>& names) {
  std::string list;
  for (const std::string& name : names) list += (list.empty() ? "" : "; ") + name;
  return list;
}

using namespace contract::schedule_search;

// The chips shown while the box is collapsed; the rest stand behind one more.
constexpr size_t kCollapsedChips = 5;
constexpr int kMostHosts = 10;
constexpr int kMostInvitees = 300;
constexpr int kSearchMaxLength = 200;

Variant Describe(const DirectoryMember& member) {
  return Variant::Object({{contract::avatar::kUserId, member.user_id},
                          {kNickname, member.nickname},
                          {kDepartment, member.department}});
}

// One member search box of a form, as the scheduling server answers it: suggestions from the
// organisation's directory and the members that the box has selected so far.
class MemberSearchModel : public ModelOf<Contract> {
 public:
  MemberSearchModel() {
    On(Action::kOpen, &MemberSearchModel::Open);
    On(Action::kQuery, &MemberSearchModel::Query);
    On(Action::kMeasureText, &MemberSearchModel::MeasureText);
    On(Action::kPickMember, [this](const Variant& item) {
      if (const DirectoryMember* member =
              FindDirectoryMember(item.GetStr(contract::avatar::kUserId)))
        Add({member});
    });
    On(Action::kRemove, &MemberSearchModel::Remove);
    On(Action::kToggleExpand, [this] {
      expanded_ = !expanded_;
      PublishMembers();
    });
    On(Action::kUpdateMemberList, [this](const Variant& data) { SetFromList(data[kMemberList]); });
    On(Action::kModify, [this](const Variant& meeting) {
      SetFromList(meeting[hosts() ? contract::schedule_form::kAppointedHostList : kInviteList]);
    });
    // Submitting shows the error again, should the box hold too many.
    On(Action::kComplete, [this] { PublishTip(); });
  }

 private:
  bool hosts() const { return user_type_ == UserType::kHost; }
  int most() const { return hosts() ? kMostHosts : kMostInvitees; }

  void Open(const Variant& request) {
    user_type_ = request.GetEnum<UserType>(kUserType, UserType::kInvitee);
    Publish(Property::kTexts,
            Variant::Object({{kSearchingText, Text("IDS_DEMO_SCHEDULE_SEARCHING")},
                             {kNotFoundText, Text("IDS_DEMO_SCHEDULE_NOT_FOUND")},
                             {kBatchText, Text("IDS_DEMO_SCHEDULE_BATCH")},
                             {kExpandText, Text("IDS_DEMO_SCHEDULE_EXPAND")},
                             {kCollapseText, Text("IDS_DEMO_SCHEDULE_COLLAPSE")}}));
    Publish(Property::kMaxLength, kSearchMaxLength);
    PublishMembers();
  }

  void Query(const Variant& query) {
    Publish(Property::kSearching, true);
    auto found = Variant::Array();
    for (const DirectoryMember* member : SearchDirectory(query.GetStr(kQueryKey))) {
      if (!IsSelected(*member)) found.Append(Describe(*member));
    }
    Publish(Property::kSuggestions, found);
  }

  // A list of names, pasted or typed up to its second semicolon, is recognised as a whole, and the
  // edit emptied.
  void MeasureText(Variant& query) {
    const std::string text = query.GetStr(kText);
    const int semicolons = CountSemicolons(text);
    query.Set(kSemicolonNum, semicolons);
    if (semicolons < 2) return;
    Publish(Property::kSearchMask, true);
    Add(RecogniseNames(text));
    // The edit is emptied: the names that matched nobody are not lost unseen.
    const std::vector<std::string> unknown = UnknownNames(text);
    if (!unknown.empty()) PublishTip(unknown);
    Publish(Property::kSearchMask, false);
  }

  void Add(const std::vector<const DirectoryMember*>& members) {
    for (const DirectoryMember* member : members) {
      if (!IsSelected(*member)) selected_.push_back(member);
    }
    PublishMembers();
  }

  void Remove(const Variant& item) {
    if (item.GetBool(kIsOmit)) {
      selected_.resize(std::min(selected_.size(), kCollapsedChips));
    } else {
      std::erase_if(selected_, [&](const DirectoryMember* member) {
        return member->user_id == item.GetStr(contract::avatar::kUserId);
      });
    }
    PublishMembers();
  }

  void SetFromList(const Variant& list) {
    selected_.clear();
    for (const Variant& item : list.AsArray()) {
      const DirectoryMember* member = FindDirectoryMember(item.GetStr(contract::avatar::kUserId));
      if (member && !IsSelected(*member)) selected_.push_back(member);
    }
    PublishMembers();
  }

  bool IsSelected(const DirectoryMember& member) const {
    return std::ranges::find(selected_, &member) != selected_.end();
  }

  void PublishMembers() {
    auto all = Variant::Array();
    for (const DirectoryMember* member : selected_) all.Append(Describe(*member));
    const bool collapsible = selected_.size() > kCollapsedChips + 1;
    auto shown = Variant::Array();
    for (size_t i = 0; i < selected_.size(); ++i) {
      if (collapsible && !expanded_ && i == kCollapsedChips) {
        shown.Append(Variant::Object({{kIsOmit, true}}));
        break;
      }
      shown.Append(all[i]);
    }
    Publish(Property::kSelectedMembers, shown);
    Publish(Property::kExpandButton, collapsible);
    Publish(Property::kExpanded, expanded_);
    Publish(Property::kMemberList, all);
    PublishTip();
  }

  // Too many members is the error that counts first; otherwise the names that were not found.
  void PublishTip(const std::vector<std::string>& unknown = {}) {
    const int count = static_cast<int>(selected_.size());
    const bool too_many = count > most();
    // The invitees are counted once, by the form under them, against the meeting's limit.
    const std::string tip =
        hosts() ? CountText(count, "IDS_DEMO_SCHEDULE_ONE_HOST", "IDS_DEMO_SCHEDULE_HOST_COUNT")
                : "";
    std::string error;
    if (too_many) {
      error =
          Text(hosts() ? "IDS_DEMO_SCHEDULE_TOO_MANY_HOSTS" : "IDS_DEMO_SCHEDULE_TOO_MANY_INVITEES",
               {std::to_string(most())});
    } else if (!unknown.empty()) {
      error = Text("IDS_DEMO_SCHEDULE_NAMES_NOT_FOUND", {AsPasted(unknown)});
    }
    Publish(Property::kSearchTip, Variant::Object({{kMemberTip, count ? tip : ""},
                                                   {kShowError, !error.empty()},
                                                   {kErrorTip, error}}));
  }

  UserType user_type_ = UserType::kInvitee;
  std::vector<const DirectoryMember*> selected_;
  bool expanded_ = false;
};

const ModelRegistration<MemberSearchModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
