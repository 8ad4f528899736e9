/*
 * Fills the dial-in tab from its model and reports the chosen area back by index. The texts and
 * the area list come together in kData, the phone number and the panel's visibility separately, so
 * choosing an area can change the number without a new list. The tab's caption goes up to the
 * window, which owns the tab button.
 */
#include "ui/inmeeting/audio_select/audio_concent_pstn_in_view.h"

#include <utility>

#include "hv/events.h"
#include "ui/inmeeting/audio_select/audio_select_events.h"

namespace {

using namespace contract::dial_in;

constexpr wchar_t kSkin[] = L"platformxtml:AudioSelectWnd.xml|PstnInTabFrame";

// The statics that show a text of the data object as it is.
constexpr std::pair<const wchar_t*, const char*> kTexts[] = {
    {L"descriptionText", kDescription},
    {L"recommendText", kRecommend},
    {L"title_area", kTitleArea},
    {L"title_number", kTitleNumber},
    {L"title_meeting_code", kTitleMeetingCode},
    {L"meeting_code", kMeetingCode},
    {L"title_id", kTitleId},
    {L"id", kUserId},
};

}  // namespace

hv::Ref<IHVFrame> AudioConcentPstnInView::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  return LoadSkin(kSkin, host);
}

void AudioConcentPstnInView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kData, &AudioConcentPstnInView::OnDataChanged);
  Subscribe(model, Property::kNumber, [this](const Variant& number) {
    // Null leaves the number shown before.
    if (!number.IsNull())
      FindChild<IHVStatic>(root_frame(), L"number_code")->SetText(number.AsWStr());
  });
  Subscribe(model, Property::kAreaPanelShown, [this](const Variant& shown) {
    // A value that is no boolean leaves the panel as it is.
    if (shown.IsBool()) FindChildFrame(root_frame(), L"AreaPanel")->SetHidden(!shown.AsBool());
  });
}

void AudioConcentPstnInView::OnActivate() {
  On(L"area_list", hv::event::kComboSelectionChanged, &AudioConcentPstnInView::OnAreaSelected);
}

void AudioConcentPstnInView::OnAreaSelected() {
  const int index = Find<IHVComboBox>(L"area_list")->GetCurSel();
  SendAction(Action::kChooseArea, static_cast<uint32_t>(index));
}

void AudioConcentPstnInView::OnDataChanged(const Variant& data) {
  // Data can do nothing before the skin is loaded.
  if (!root_frame()) return;
  SendViewEvent(AudioSelectEvent::kDialInCaption, data.GetStr(kTabTitle));
  for (const auto& [name, key] : kTexts)
    SetChildStaticTextFromVariant(root_frame(), data, name, key);

  // The list is the model's, whole: indexes shown and reported are those of its array.
  const hv::Ref<IHVComboBox> areas = Find<IHVComboBox>(L"area_list");
  // Old entries go first, or each publication would add to them; the selection comes last because
  // its index needs the new entries.
  areas->ClearItems();
  for (const Variant& area : data[kAreaList].AsArray()) areas->AddItem(area.AsWStr());
  areas->SetCurSel(static_cast<int>(data.GetUint32(kSelectIndex)));
}
