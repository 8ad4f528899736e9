/*
 * Fills a bubble with a meeting's details from one property of the model and copies the code or
 * the link on a click. Each change of the property rewrites the texts, hides rows without a value
 * and stores the two strings to copy. The click handlers read those strings at the time of the
 * click, so they need no renewal after a change.
 */
#include "ui/inmeeting/tips/meeting_info_tips.h"

#include "contract/meeting_info.h"
#include "uikit/helper/hv_helper_func.h"

using namespace contract::meeting_info;

namespace {

struct ElementKey {
  const wchar_t* element;
  const char* key;
};

// An entry added here needs a static of that name in the layout, since OnMeetingInfoChanged uses
// what Find returns at once.
constexpr ElementKey kTexts[] = {
    {L"Subject", kSubject},
    {L"CodeTitle", kCodeTitle},
    {L"Code", kCode},
    {L"HostNameTitle", kHostTitle},
    {L"HostName", kHost},
    {L"PasswordTitle", kPasswordTitle},
    {L"Password", kPassword},
    {L"PstnPasswordTitle", kDialInPasswordTitle},
    {L"PstnPassword", kDialInPassword},
    {L"UrlTitle", kLinkTitle},
    {L"Url", kLink},
    {L"ParticipateIdTitle", kParticipantIdTitle},
    {L"ParticipateId", kParticipantId},
    {L"InternalMeetingTips", kInternalNotice},
};

// The value decides, not its title: an empty kPassword hides PasswordFrame whatever kPasswordTitle
// holds.
constexpr ElementKey kOptionalRows[] = {
    {L"PasswordFrame", kPassword},
    {L"PstnPasswordFrame", kDialInPassword},
    {L"UrlFrame", kLink},
};

}  // namespace

void MeetingInfoTips::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kInfo, &MeetingInfoTips::OnMeetingInfoChanged);
}

hv::Ref<IHVFrame> MeetingInfoTips::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  LoadBubble(L"platformxtml:MeetingInfoBubbleWnd.xml|MeetingInfoBubble", host);
  return root_frame();
}

void MeetingInfoTips::OnActivate() {
  HoverBubble::OnActivate();
  OnClick(L"CodeCopy", [this] { Copy(code_to_copy_, Action::kCodeCopied); });
  OnClick(L"UrlCopy", [this] { Copy(link_to_copy_, Action::kLinkCopied); });
}

void MeetingInfoTips::SetPosition(POINT point) {
  constexpr int kGap = 5;
  // A point of {100, 40} puts the body at {100, 45}.
  MoveBodyTo({point.x, point.y + kGap});
}

void MeetingInfoTips::OnMeetingInfoChanged(const Variant& info) {
  if (info.IsNull()) return;
  for (const auto& [element, key] : kTexts) Find<IHVStatic>(element)->SetText(info.GetWStr(key));
  for (const auto& [row, key] : kOptionalRows) Find(row)->SetHidden(info.GetStr(key).empty());
  Find(L"InternalMeetingTips")->SetHidden(!info.GetBool(kIsInternal));
  if (info.GetEnum<CodeType>(kCodeType) == CodeType::kSpecial) {
    Find<IHVStatic>(L"limitText")->SetText(info.GetWStr(kSpecialCodeNotice));
    Find(L"limitFrame")->SetHidden(false);
  }
  code_to_copy_ = info.GetWStr(kCodeToCopy);
  link_to_copy_ = info.GetWStr(kLinkToCopy);
}

void MeetingInfoTips::Copy(const std::wstring& text, Action action_when_copied) {
  // The model hears of the copy only when the clipboard has taken the text.
  if (hv::helper::CopyTextToClipboard(text)) SendAction(action_when_copied);
}
