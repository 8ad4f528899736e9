#pragma once

#include "contract/model_id.h"

// The dialog that switches the meeting's watermark on or off and chooses its style. Its payloads
// are objects with integer keys, those of Key.
namespace contract::watermark {

inline constexpr ModelId kModelId{203};

enum class Action {
  kCancel = 457,       // No argument.
  kSwitch = 458,       // Bool: the switch's new state. A model takes it as "set", never "toggle".
  kCloseWindow = 459,  // No argument: the title bar's close button.
  kChooseStyle = 460,  // Integer: video_item::WatermarkType.
  kPay = 461,          // No argument.
  kConfirm = 462,      // {kConfirmedOn: bool, kConfirmedType: integer}.
  kShown = 463,        // The "show" params as they came, kOpener and its two companions included.
};

enum class Property {
  // Texts and state: kTitle to kPayButtonText, kOn, kType, kSwitchShown, kPayTipsShown,
  // kMultiTooltipShown with kMultiTooltip, kPayIconShown with kPayHoverText.
  kTexts = 418,
  kPayTips = 419,  // {kPayTipsShownNow: bool, kConfirmTooltip}.
};

struct Contract {
  using Action = watermark::Action;
  using Property = watermark::Property;
};

enum class Key {
  kOn = 422,                 // Bool: the watermark is on.
  kType = 423,               // Integer: video_item::WatermarkType.
  kMultiTooltip = 424,       // The multi button's tool tip, while kMultiTooltipShown.
  kPayHoverText = 425,       // The pay icon's bubble.
  kTitle = 426,              // The dialog's title.
  kStyleLabel = 427,         // Above the two styles.
  kSingleText = 428,         // The single style's button.
  kMultiText = 429,          // The tiled style's button.
  kShareTips = 430,          // Under the styles.
  kConfirmText = 431,        // The confirm button.
  kCancelText = 432,         // The cancel button.
  kSingleCaption = 433,      // Above the preview of the single style.
  kMultiCaption = 434,       // Above the preview of the tiled style.
  kSwitchShown = 435,        // Bool.
  kMultiTooltipShown = 436,  // Bool.
  kPayIconShown = 437,       // Bool.
  kSwitchText = 440,         // The switch's text.
  kPayTipsText = 441,        // The pay tips' text.
  kPayButtonText = 442,      // The pay tips' button.
  kPayTipsShown = 445,       // Bool: the pay tips show, and confirm is blocked.
  kPayTipsShownNow = 449,    // Bool: the same, in kPayTips.
  kConfirmTooltip = 450,     // Why confirm is blocked.
  kConfirmedOn = 466,        // In kConfirm.
  kConfirmedType = 467,      // In kConfirm.
  // In the "show" params: the opener's page scheme, whose window becomes the dialog's owner; the
  // meeting window's when missing. kOpenerExtra1 and kOpenerExtra2 only travel to kShown.
  kOpenerExtra1 = 471,
  kOpenerExtra2 = 472,
  kOpener = 473,
};

}  // namespace contract::watermark
