#pragma once

#include "contract/model_id.h"

// page::kLoading: the main window. It shows the splash, then hosts the guide page or the main page.
namespace contract::loading {

inline constexpr ModelId kModelId{102};

enum class Action {
  kCloseRequested = 4,  // The window stays until the model hides or disposes it.
};

enum class Property {
  kSplash = 340015,       // kSlogan; optional kSplashLogoPath, kCloudLogoPath ("res:app...").
  kWindowTitle = 340017,  // String.
  kShowWindow = 340018,   // Command. Bool: shows or hides the window.
};

enum class State {
  kSignedOut = 1,  // Shows the guide page.
  kSignedIn = 2,   // Shows the main page.
  kHidden = 6,
  kFinished = 7,  // Destroys the window, which ends the client.
};

struct Contract {
  using Action = loading::Action;
  using Property = loading::Property;
  using State = loading::State;
};

// Query. Pointer: the IHVFrame that hosts the guide page and the main page, lent.
inline constexpr char kContainerFrameQuery[] = "get_container_frame";

inline constexpr char kSlogan[] = "slogan";
inline constexpr char kSplashLogoPath[] = "splash_logo_path";
inline constexpr char kCloudLogoPath[] = "cloud_logo_path";

}  // namespace contract::loading
