#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

#include "contract/capacity_card.h"
#include "contract/documents.h"
#include "contract/pages.h"
#include "contract/vote_list.h"
#include "contract/watermark.h"
#include "demo/account/account.h"
#include "demo/account/account_pages.h"
#include "demo/core/text.h"
#include "demo/schedule/form/schedule_form_model.h"
#include "demo/web/web_site.h"

namespace demo {
namespace {

using namespace contract::schedule_form;
namespace card = contract::capacity_card;

// Whether the user asked not to see the pay tips again, for as long as the client runs.
struct PayTipsChoice {
  bool dismissed = false;
};

// The UTF-16 units that a UTF-8 text takes, as the form counts a link's range.
int Utf16Length(std::string_view utf8) {
  int units = 0;
  for (const char byte : utf8) {
    const auto value = static_cast<unsigned char>(byte);
    if ((value & 0xC0) != 0x80) ++units;  // Not a continuation byte.
    if (value >= 0xF0) ++units;           // Beyond the basic plane: a surrogate pair.
  }
  return units;
}

// A free account's meetings are short; its pay tips say so, with a link to the plans.
Variant PayTips(bool shown) {
  if (!shown) return Variant::Object({{kPayTipsVisibility, false}});
  const std::string link = Text("IDS_DEMO_FORM_PAY_TIPS_LINK");
  const std::string text = Text("IDS_DEMO_FORM_PAY_TIPS", {link});
  const int start = Utf16Length(std::string_view(text).substr(0, text.find(link)));
  return Variant::Object({{kPayTipsVisibility, true},
                          {kDesc, text},
                          {kDescClickRangeStart, start},
                          {kDescClickRangeEnd, start + Utf16Length(link)},
                          {kNoMoreTips, Text("IDS_DEMO_FORM_PAY_TIPS_NO_MORE")}});
}

// The options as the server offers them: location, password, documents, watermark, live streaming,
// who may join, the vote, the pay tips and the capacity cards. A company account chooses who may
// join among three and has capacity cards; a personal one sees the pay tips.
class OptionsPart : public ScheduleFormPart {
 public:
  explicit OptionsPart(ScheduleFormModel& model) : ScheduleFormPart(model) {
    model.On(Action::kDocumentSetting, [this] {
      this->model().SendCommand(
          Property::kOpenDocuments,
          Variant::Object({{contract::documents::kListUrl, WebSite::kDocumentsUrl}}));
    });
    model.On(Action::kWatermarkSwitch, [this](const Variant& on) {
      this->model().Publish(Property::kWatermarkTypeShown, on.AsBool());
    });
    model.On(Action::kWatermarkSettings, [this] {
      auto params = Variant::Object();
      params.Set(contract::watermark::Key::kOpener, contract::page::kSchedule);
      this->model().OpenPage(contract::page::kWatermark, std::move(params));
    });
    model.On(Action::kVote, [this] {
      this->model().OpenPage(
          contract::page::kVoteList,
          Variant::Object({{contract::vote_list::kVoteUrl, WebSite::kVotesUrl}}));
    });
    model.On(Action::kClosePayTips, [this](const Variant& no_more) {
      if (no_more.AsBool()) World::Get<PayTipsChoice>().dismissed = true;
      this->model().Publish(Property::kPayTips, PayTips(false));
    });
    model.On(Action::kPayTipsLink, [this] {
      this->model().OpenPage(contract::page::kStandardWebview, PlansPageParams());
    });
    model.On(Action::kCapacityCardChange, [this] { OpenCapacityCards(); });
    model.On(Action::kCapacityCard, [this](const Variant& card_id) {
      const std::string id = card_id.AsStr();
      int chosen = 0;
      std::from_chars(id.data(), id.data() + id.size(), chosen);
      draft().request.capacity_card_id = chosen;
      PublishCapacityCard();
    });
    model.On(Action::kCapacityCardCancel, [this] {
      draft().request.capacity_card_id = 0;
      PublishCapacityCard();
    });
  }

  void OnOpened() override {
    const bool company = World::Get<Account>().identity() == Account::Identity::kCompany;
    ScheduleFormModel& form = model();
    // A new meeting starts under the subject that the server gives a blank one.
    if (draft().appointment_id == 0)
      form.Publish(Property::kDefaultSubject, ScheduleService::DefaultSubject());
    form.Publish(Property::kLocationShown, true);
    form.Publish(Property::kPasswordShown, true);
    form.Publish(Property::kPasswordPattern,
                 Variant::Object({{kPattern, ScheduleService::kPasswordFilter}}));
    form.Publish(Property::kWatermarkShown, true);
    form.Publish(Property::kWatermarkTypeShown, false);
    // The choice of three replaces the switch, which it hides.
    form.Publish(Property::kLoginOnlyShown, !company);
    if (company) form.Publish(Property::kMembership, true);
    form.Publish(Property::kLive, Variant::Object({{kShowMeetingLive, true},
                                                   {kCheckboxTitle, Text("IDS_DEMO_FORM_LIVE")},
                                                   {kChecked, false},
                                                   {kTitle, Text("IDS_DEMO_FORM_LIVE_NOTE")}}));
    form.Publish(Property::kLiveFaceRecognition,
                 Variant::Object({{kEnableLive, true}, {kShowLiveFace, false}}));
    form.Publish(Property::kPrivateDocuments, true);
    form.Publish(Property::kDocumentOptions,
                 Variant::Object({{kEnableInterpretation, true}, {kEnableDocuments, true}}));
    form.Publish(Property::kPrivateDocumentTitle, Variant::Object({{kVisible, false}}));
    form.Publish(Property::kVoteEntry,
                 Variant::Object({{kShowVoteEntry, true},
                                  {kVoteMessage, Text("IDS_DEMO_FORM_VOTE_ADD")},
                                  {kShowLimitFreeIcon, true},
                                  {kLimitFreeTips, Text("IDS_DEMO_FORM_FREE")},
                                  {kLimitFreeTipsColor, "#ffffff"}}));
    form.Publish(Property::kPayTips, PayTips(!company && !World::Get<PayTipsChoice>().dismissed));
    form.Publish(Property::kCalendarChoiceShown, true);
    PublishCapacityCard();
  }

 private:
  // The cards belong to a company account; the text names the one chosen, or the plain limit.
  void PublishCapacityCard() {
    const ScheduleService& service = World::Get<ScheduleService>();
    const bool company = World::Get<Account>().identity() == Account::Identity::kCompany;
    const int chosen = draft().request.capacity_card_id;
    std::string text = Text("IDS_DEMO_FORM_CARD_NONE");
    for (const CapacityCard& one : service.capacity_cards()) {
      if (one.id == chosen)
        text = Text("IDS_DEMO_FORM_CARD_CHOSEN", {std::to_string(one.capacity)});
    }
    ScheduleFormModel& form = model();
    form.Publish(Property::kCapacityCardText, text);
    form.Publish(Property::kCapacityCardState,
                 Variant::Object({{kVisible, true},
                                  {kClickable, company && chosen == 0},
                                  {kHoverTips, Text("IDS_DEMO_FORM_CARD_COMPANY_ONLY")},
                                  {kCancellable, chosen != 0},
                                  {kReselectable, chosen != 0}}));
  }

  void OpenCapacityCards() {
    if (World::Get<Account>().identity() != Account::Identity::kCompany) return;
    model().SendCommand(Property::kCapacityCardPopup,
                        Variant::Object({{card::kCardListKey, Variant::Array()},
                                         {card::kSelectedCardIdKey,
                                          std::to_string(draft().request.capacity_card_id)}}));
  }
};

const ScheduleFormPartRegistration<OptionsPart> kPart;

}  // namespace
}  // namespace demo
