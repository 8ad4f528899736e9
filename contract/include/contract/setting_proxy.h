#pragma once

#include <cstdint>

#include "contract/model_id.h"

// The proxy tab of the settings window: a type of proxy, its server, port, user name and password,
// and one button that applies them. Every rule of the form is the model's; applying a proxy may
// restart the client.
namespace contract::setting_proxy {

inline constexpr ModelId kModelId{70};

enum class Action {
  kSelectType = 1,   // Unsigned: the index of the type chosen; 0xFFFFFFFF for none.
  kChangeField = 2,  // {kChangeFrom: a Field, kContent: the field's whole text}, after each change.
  kApply = 3,        // No argument: the main button was clicked.
};

enum class Property {
  kTexts = 80114,         // Object: kTypeTitle, kRestartTips, kTypeList and the fields' texts.
  kTypeEnabled = 80115,   // Bool.
  kSelectedType = 80116,  // Unsigned: the index of the type shown.
  kPort = 80117,          // {kContent, kEnable}.
  kServer = 80118,        // {kContent, kEnable}.
  kUsername = 80119,      // {kContent, kEnable}.
  kPassword = 80120,      // {kContent, kEnable}. Shown masked.
  kInformation = 80121,   // {kText, kColor: "#RRGGBB"}: a line under the form.
  kButtonStyle = 80122,   // Integer: ButtonStyle.
  kButton = 80123,        // {kTitle, kEnable, kLoading}.
  kRestart = 80124,       // Any: the client quits and is started again with the proxy applied.
};

struct Contract {
  using Action = setting_proxy::Action;
  using Property = setting_proxy::Property;
};

enum class Field { kServer = 0, kPort = 1, kUsername = 2, kPassword = 3 };

// Any other value is the main style.
enum class ButtonStyle { kMain = 0, kDanger = 2 };

inline constexpr uint32_t kNoType = 0xFFFFFFFF;

// Of kTexts.
inline constexpr char kTypeTitle[] = "type_title";
inline constexpr char kRestartTips[] = "restart_tips";
inline constexpr char kTypeList[] = "type_list";  // Array of {kTypeDesc}, in the list's order.
inline constexpr char kTypeDesc[] = "type_desc";
inline constexpr char kServerTitle[] = "ip_address_title";
inline constexpr char kServerPlaceholder[] = "ip_address_placeholder";
inline constexpr char kPortTitle[] = "port_title";
inline constexpr char kPortPlaceholder[] = "port_placeholder";
inline constexpr char kUsernameTitle[] = "username_title";
inline constexpr char kUsernamePlaceholder[] = "username_placeholder";
inline constexpr char kPasswordTitle[] = "password_title";
inline constexpr char kPasswordPlaceholder[] = "password_placeholder";

// Of the fields.
inline constexpr char kContent[] = "content";
inline constexpr char kEnable[] = "enable";
// Of kChangeField.
inline constexpr char kChangeFrom[] = "change_from";
// Of kInformation.
inline constexpr char kText[] = "text";
inline constexpr char kColor[] = "color";
// Of kButton.
inline constexpr char kTitle[] = "title";
inline constexpr char kLoading[] = "loading";

}  // namespace contract::setting_proxy
