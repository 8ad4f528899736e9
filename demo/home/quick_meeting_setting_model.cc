/*
 * Backs the settings of the quick meeting by reading and writing the world's QuickMeetingOptions,
 * so a change applies to the next quick meeting that is made from them. The switches are published
 * whenever the view reports that it is showing, while the personal code and the texts are
 * published once. For a copied code the model just confirms with a toast, but the invitation it
 * builds and writes to the clipboard itself.
 */
#include "basalt/strings.h"
#include "contract/pages.h"
#include "contract/quick_meeting_setting.h"
#include "demo/core/model.h"
#include "demo/home/quick_meeting_options.h"
#include "demo/invite/invitation.h"
#include "demo/meeting/meeting_directory.h"
#include "hv/clipboard.h"

namespace demo {
namespace {

using namespace contract::quick_meeting_setting;

class QuickMeetingSettingModel : public ModelOf<Contract> {
 public:
  QuickMeetingSettingModel() {
    // Both options are overwritten from one message, so the sender has to include the two values
    // even when a single switch moved.
    On(Action::kSetSwitches, [this](const Variant& switches) {
      options_.video_on = switches.GetBool(kVideoOn);
      options_.uses_personal_id = switches.GetBool(kUsePersonalId);
    });
    On(Action::kShowing, [this] {
      Publish(Property::kSwitches, Variant::Object({{kVideoOn, options_.video_on},
                                                    {kUsePersonalId, options_.uses_personal_id}}));
    });
    // The view has put it on the clipboard.
    On(Action::kPersonalIdCopied, [this] { Toast(Text("IDS_DEMO_INFO_CODE_COPIED")); });
    // The personal room's invitation goes on the clipboard, as the invite window's copy tab
    // puts it there; a failed write says nothing.
    On(Action::kCopyInvitation, [this] {
      const auto room = World::Get<MeetingDirectory>().Find(MeetingDirectory::kPersonalCode);
      if (!room) return;
      std::wstring text;
      // Windows clipboard text ends its lines with CR LF, so each line feed grows into two units:
      // "a\nb" goes from three units to four. Other units, surrogate halves included, are copied
      // as they are.
      for (const wchar_t unit : basalt::ToWide(InvitationText(InvitationNow(*room)))) {
        text += unit == L'\n' ? std::wstring(L"\r\n") : std::wstring(1, unit);
      }
      if (!hv::clipboard::PutText(nullptr, text)) return;
      Toast(Text("IDS_DEMO_INVITATION_COPIED"));
    });
    On(Action::kEditPersonalMeeting, [this] { OpenPage(contract::page::kPersonalMeetingSetting); });

    // A MeetingInfo with nothing but the code set is enough to reuse its formatting, so this needs
    // no directory lookup and works without a stored personal room.
    Publish(
        Property::kPersonalMeeting,
        Variant::Object({{kPersonalId,
                          MeetingInfo{.code = MeetingDirectory::kPersonalCode}.formatted_code()}}));
    Publish(Property::kTexts,
            Variant::Object({{kVideoText, Text("IDS_DEMO_QUICK_VIDEO")},
                             {kPersonalIdText, Text("IDS_DEMO_QUICK_PERSONAL")},
                             {kPersonalIdTip, Text("IDS_DEMO_QUICK_PERSONAL_TIP")},
                             {kCopyIdText, Text("IDS_DEMO_QUICK_COPY_ID")},
                             {kCopyInvitationText, Text("IDS_DEMO_QUICK_COPY_INVITATION")},
                             {kEditText, Text("IDS_DEMO_QUICK_EDIT")}}));
  }

 private:
  QuickMeetingOptions& options_ = World::Get<QuickMeetingOptions>();
};

const ModelRegistration<QuickMeetingSettingModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
