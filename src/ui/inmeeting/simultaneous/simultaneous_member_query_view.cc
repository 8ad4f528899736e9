/*
 * Sends the text of a name field to the model as a search and lists the members that come back.
 * Typing, activation and QueryUserInfo use the same action, and the answers arrive in
 * OnSimultaneousQueryMemberList, which stores the members, looks for an exact nickname and decides
 * whether the list shows. lookup_text_ tells that handler which nickname to look for, and show_
 * keeps it from opening the list during a lookup. With a null edit the view still searches, but
 * has no field to listen to or write into.
 */
#include "ui/inmeeting/simultaneous/simultaneous_member_query_view.h"

#include "contract/avatar.h"
#include "hv/dpi.h"
#include "hv/edit.h"
#include "uikit/avatar/avatar_view_manager.h"
#include "util/log.h"
#include "util/text.h"

using namespace contract::interpretation;
using framework::Variant;

namespace {

constexpr int kGapBelowEdit = 5;

}  // namespace

SimultaneousMemberQueryView::SimultaneousMemberQueryView(IHVEdit* edit)
    : ViewOf(L"platformxtml:SimultaneousView.xml|SelectTranslatorMenuWnd",
             L"SimMemberQueryListView"),
      edit_(edit) {}

void SimultaneousMemberQueryView::SubscribeProperties(Model* model) {
  Subscribe(model, MemberQueryProperty::kMembers,
            &SimultaneousMemberQueryView::OnSimultaneousQueryMemberList);
}

void SimultaneousMemberQueryView::OnActivate() {
  if (!edit_) return;
  On(edit_, hv::event::kTextChanged, &SimultaneousMemberQueryView::OnSearchEditChange);
  messages_.AddMessageHandler(edit_, hv::MessageId::kKeyDown, [this](hv::Message& message) {
    if (OnFieldKey(message.key)) message.handled = true;
  });
  // A view made while the user types has missed the change that led to it, so the text already in
  // the field is searched for at once.
  SendAction(MemberQueryAction::kInput,
             Variant::Object({{kWords, util::Utf16ToUtf8(edit_->GetText())}}));
}

void SimultaneousMemberQueryView::OnSearchEditChange() {
  const std::string words = util::Utf16ToUtf8(edit_->GetText());
  if (words.empty()) return;
  SendAction(MemberQueryAction::kInput, Variant::Object({{kWords, words}}));
}

// The answer has to arrive within SendAction, because lookup_result_ is read right after it and
// show_ is false only that long.
Variant SimultaneousMemberQueryView::QueryUserInfo(const std::string& words) {
  lookup_text_ = words;
  show_ = false;
  SendAction(MemberQueryAction::kInput, Variant::Object({{kWords, words}}));
  show_ = true;
  return lookup_result_;
}

void SimultaneousMemberQueryView::MemberCheckSupport(const Variant& request) {
  ORVANE_LOG(Trace) << "Simultaneous::kActionMemberCheckSupport, params: "
                    << framework::VariantToString(request);
  SendAction(MemberQueryAction::kCheckSupport, request);
}

void SimultaneousMemberQueryView::OnSimultaneousQueryMemberList(const Variant& members) {
  members_ = members;
  // Cleared first, so that an answer without the exact nickname gives null and not the member of
  // an earlier lookup.
  lookup_result_ = {};
  if (!members.IsArray()) {
    RefillRows();
    return;
  }
  for (const Variant& member : members.AsArray()) {
    if (member.Has(kNickname) && member.GetStr(kNickname) == lookup_text_) {
      lookup_result_ = member;
      break;
    }
  }
  if (members.AsArray().empty()) {
    Hide();
  } else if (show_) {
    PlaceBelowEdit();
    ShowRows(/*activate=*/false);
    return;
  }
  RefillRows();
}

void SimultaneousMemberQueryView::PlaceBelowEdit() {
  if (!edit_) return;
  const CDPIScaleIgnoreHelper device_pixels;
  // At a scale of 1.5 the gap is 5 * 1.5 cut to 7 pixels, so an edit from 100 to 130 gives a
  // rectangle from 93 to 137.
  const int gap = static_cast<int>(kGapBelowEdit * hv::dpi::GetDPIScale());
  const RECT edit = edit_->GetScreenRect();
  PlaceBeside({edit.left, edit.top - gap, edit.right, edit.bottom + gap});
}

int SimultaneousMemberQueryView::GetItemCount() {
  return members_.IsArray() ? static_cast<int>(members_.AsArray().size()) : 0;
}

ATL::CComPtr<IHVFrame> SimultaneousMemberQueryView::GetItemFrame(
    const uikit::ItemRequest& request) {
  const auto row = request.ReuseOrLoad(L"platformxtml:SimultaneousView.xml|TranslatorMenuListItem");
  const Variant& member = members_[request.index];
  SetChildStaticTextFromVariant(row, member, L"BeginTimeSelectListItemStaic", kNickname);
  Variant avatar = member;
  avatar.Set(contract::avatar::kBig, false);
  AvatarViewManager& avatars = AvatarViewManager::GetInstance();
  const auto head = FindChildFrame(row, L"headFrame");
  // Looked up before EnsureAvatarFrame runs, so that only a row without an avatar asks for the
  // hover preview; a reused row has one already.
  const bool made = !FindOptionalChild<IHVFrame>(head, L"avatarView");
  if (made) avatar.Set(contract::avatar::kHoverShowsPreview, true);
  avatars.UpdateAvatar(avatars.EnsureAvatarFrame(head, avatar), avatar);
  return row;
}

void SimultaneousMemberQueryView::OnRowClicked(int index) {
  if (index < 0 || index >= GetItemCount()) return;
  // Held in a local, because writing the name starts a search whose answer replaces members_.
  const Variant member = members_[index];
  if (edit_) edit_->SetText(member.GetWStr(kNickname));
  // Sent after the text: the setup window's change handler stores a bare nickname in the row, and
  // the full member has to come later to stay.
  SendViewEvent(Event::kMemberChosen, member);
  Hide();  // The name written has searched again.
}
