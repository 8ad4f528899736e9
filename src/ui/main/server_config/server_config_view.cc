/*
 * Shows four fields, an address and a port for each of two servers, and keeps them in step with
 * the model. Texts and server values come from the model through subscriptions, and each edit,
 * click or Enter goes back to it as an action. The table kFields ties a field's elements to its
 * keys, and the loops for events, texts and values all run over it.
 */
#include "ui/main/server_config/server_config_view.h"

#include "contract/server_config.h"
#include "ui/controller/navigation_child_view_controller.h"
#include "ui/controller/page_route.h"
#include "uikit/helper/hv_helper_func.h"

using namespace contract::server_config;
namespace form = contract::account_form;

namespace {

const PageRoute<NavigationChildViewController<ServerConfigView, kModelId>> kRoute(
    contract::page::kServerConfig);

// One row per input: the id sent to the model, the names of the skin elements, and the keys under
// which the model supplies the label, the placeholder and the value. The element names have to
// match those in the skin.
struct ServerField {
  Field id;
  const wchar_t* label;
  const wchar_t* edit;
  const wchar_t* underline;
  const char* label_key;
  const char* placeholder_key;
  const char* value_key;
};

// Both ports share one label key and one placeholder key, but have value keys of their own. A new
// field needs a row here and its elements in the skin; the loops then pick it up.
constexpr ServerField kFields[] = {
    {Field::kInternalAddress, L"InternalServerTitleStatic", L"InternalServerInputEdit",
     L"InternalServerLine", kInternalLabel, kInternalPlaceholder, kInternalAddress},
    {Field::kInternalPort, L"InternalServerPortTitleStatic", L"InternalServerPortInputEdit",
     L"InternalServerPortLine", kPortLabel, kPortPlaceholder, kInternalPort},
    {Field::kExternalAddress, L"ExternalServerTitleStatic", L"ExternalServerInputEdit",
     L"ExternalServerLine", kExternalLabel, kExternalPlaceholder, kExternalAddress},
    {Field::kExternalPort, L"ExternalServerPortTitleStatic", L"ExternalServerPortInputEdit",
     L"ExternalServerPortLine", kPortLabel, kPortPlaceholder, kExternalPort},
};

}  // namespace

ServerConfigView::ServerConfigView(const Variant& /*params*/)
    : ServerPageView(contract::page::kServerConfig) {}

void ServerConfigView::SubscribeProperties(Model* model) {
  SubscribeValue(
      model, Property::kTexts, [this](const Variant& texts) { UpdateUI(texts); },
      "ui_data is nullptr.");
  SubscribeValue(
      model, Property::kServers, [this](const Variant& servers) { UpdateServerConfig(servers); },
      "param is nullptr.");
  // Subscribed directly, since a null text is accepted silently here and leaves the button as it
  // is, where SubscribeValue would log it.
  Subscribe(model, Property::kSignInText, [this](const Variant& text) {
    if (!text.IsNull()) Find<IHVButton>(L"LoginBtn")->SetText(text.AsWStr());
  });
  BindEnabled(model, Property::kSignInEnabled, L"LoginBtn");
}

hv::Ref<IHVFrame> ServerConfigView::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  return LoadSkin(
      L"platformxtml:AccountViewXML/ManualSettingServerConfig.xml|ManualSettingServerConfigWnd",
      host);
}

void ServerConfigView::OnActivate() {
  ServerPageView::OnActivate();
  // One handler serves both the button and the Enter key, so the two ways to sign in cannot drift
  // apart.
  const auto sign_in = [this] { SendAction(Action::kSignIn); };
  OnClick(L"LoginBtn", sign_in);
  OnClick(L"UseDomainLoginBtn", [this] { SendAction(Action::kUseDomain); });
  SubmitOnEnter(Find(L"ServerFields"), Find(L"LoginBtn"), sign_in);
  for (const ServerField& field : kFields) {
    const hv::Ref<IHVEdit> edit = Find<IHVEdit>(field.edit);
    // The handler outlives the loop, so it copies the edit and the field's id. Typing in the
    // internal port, for example, sends kInternalPort with the whole current text of that edit,
    // not just the change.
    On(edit, hv::event::kTextChanged, [this, edit, id = field.id] {
      SendAction(
          Action::kFieldChanged,
          Variant::Object({{form::kField, id}, {form::kContent, hv::helper::GetEditText(edit)}}));
    });
    UnderlineOnFocus(edit, field.underline);
  }
  // The cursor starts in the first field of the table.
  Find(L"InternalServerInputEdit")->SetFocus();
}

void ServerConfigView::UpdateUI(const Variant& texts) {
  Find<IHVStatic>(L"ManualSettingLoginTitleStatic")->SetText(texts.GetWStr(kTitle));
  Find<IHVButton>(L"UseDomainLoginBtn")->SetText(texts.GetWStr(kUseDomainText));
  for (const ServerField& field : kFields) {
    Find<IHVStatic>(field.label)->SetText(texts.GetWStr(field.label_key));
    Find<IHVEdit>(field.edit)->SetPlaceholder(texts.GetWStr(field.placeholder_key));
  }
}

// Writes the model's values over whatever the edits hold, in all four fields at once.
void ServerConfigView::UpdateServerConfig(const Variant& servers) {
  for (const ServerField& field : kFields) {
    Find<IHVEdit>(field.edit)->SetText(servers.GetWStr(field.value_key));
  }
}
