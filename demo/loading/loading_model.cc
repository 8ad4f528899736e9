#include <optional>

#include "contract/loading.h"
#include "demo/account/account.h"
#include "demo/application/client.h"
#include "demo/core/model.h"

namespace demo {
namespace {

using contract::loading::Action;
using contract::loading::Property;
using contract::loading::State;

// The main window: the splash while the session is restored, then whichever page fits the account.
class LoadingModel : public ModelOf<contract::loading::Contract> {
 public:
  LoadingModel() {
    On(Action::kCloseRequested, &LoadingModel::Close);
    Watch(client_.main_window_requested,
          [this](bool shown) { SendCommand(Property::kShowWindow, shown); });
    Watch(client_.quit_requested, &LoadingModel::Quit);

    Publish(Property::kWindowTitle, Text("IDS_LOADING_WINDOW_TITLE"));
    Publish(Property::kSplash,
            Variant::Object({{contract::loading::kSlogan, Text("IDS_LOADING_SLOGAN")}}));
  }

 private:
  // The saved state is at hand, so the splash stays no longer than the start takes.
  void OnAttach() override { After(0, &LoadingModel::EndSplash); }

  void EndSplash() {
    Follow(account_.changed, &LoadingModel::ShowPageForAccount);
    client_.MarkStarted();
  }

  void ShowPageForAccount() {
    const State page = account_.signed_in() ? State::kSignedIn : State::kSignedOut;
    if (std::exchange(page_, page) != page) EnterState(page);
  }

  void Close() {
    if (client_.keeps_running()) return EnterState(State::kHidden);
    client_.Quit();
  }

  void Quit() { EnterState(State::kFinished); }

  Client& client_ = World::Get<Client>();
  Account& account_ = World::Get<Account>();
  std::optional<State> page_;
};

const ModelRegistration<LoadingModel> kRegistration(contract::loading::kModelId);

}  // namespace
}  // namespace demo
