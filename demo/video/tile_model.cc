/*
 * Describes one video tile: who is in it, whether the picture mirrors, and for the big tile also
 * panning, zoom and the watermark. The page names a member and a stream, and from then on Refresh
 * looks the member up again after changes of the meeting, the preferences or the zoom. The
 * stream's id, not the member, tells a shared screen from a camera.
 */
#include <string>

#include "contract/video_item.h"
#include "demo/application/preferences.h"
#include "demo/media/stream_id.h"
#include "demo/video/screen_zoom.h"
#include "demo/video/stage.h"
#include "demo/video/stage_model.h"
#include "demo/whiteboard/annotation_boards.h"

namespace demo {
namespace {

using namespace contract::video_item;

constexpr char kPanCursorPath[] = "platformres:app\\conf_Wnd\\zoom_pan.cur";
constexpr char kStageColor[] = "#121317";
// Lets the last cell fit however the display's scale rounds.
constexpr int kWatermarkSlack = 8;

// Rounds down to whole cells and keeps the slack on top. If a cell were 100 wide, a room of 530
// would give 522 / 100 * 100 + 8 = 508.
int WholeWatermarkCells(int room) {
  return (room - kWatermarkSlack) / kWatermarkCellSize * kWatermarkCellSize + kWatermarkSlack;
}

class TileModel : public ModelOf<Contract, StageModel> {
 public:
  TileModel() {
    // Does not refresh by itself, so the type counts from the next Refresh on. It has to be set
    // before the member is shown, because ShowState hands over the background colour only on
    // entering a state.
    On(Action::kSetType, [this](const Variant& type) { type_ = type.AsEnum<Type>(); });
    On(Action::kShowMember, &TileModel::ShowMember);
    On(Action::kWatermarkRoomChanged, &TileModel::SizeWatermark);
    Watch(zoom_.scale.changed, &TileModel::Refresh);
    Watch(preferences_.changed, &TileModel::Refresh);
    // The co-editing board comes and goes over the big tile, once the window has heard of it.
    Watch(World::Get<CooperationBoard>().sharer.changed, [this] {
      if (type_ == Type::kBig) After(0, [this] { SendCommand(Property::kOverlaysChanged); });
    });
    Publish(Property::kPanCursor, kPanCursorPath);
  }

 private:
  bool is_screen() const { return IsScreenStream(stream_id_); }

  void ShowMember(const Variant& ids) {
    user_id_ = ids.GetStr(kUserId);
    stream_id_ = ids.GetStr(kStreamId);
    // The first call also starts watching the meeting; later ones just refresh for the new ids.
    FollowMeeting();
  }

  void SizeWatermark(const Variant& room) {
    Publish(
        Property::kWatermarkSize,
        Variant::Object({{kWatermarkWidth, WholeWatermarkCells(room.GetInt32(kParentWidth))},
                         {kWatermarkHeight, WholeWatermarkCells(room.GetInt32(kParentHeight))}}));
  }

  void Refresh() override {
    // Looked up by id each time, since a pointer into the roster lasts only until the roster
    // changes.
    const Member* const shown = meeting_.roster.Find(user_id_);
    ShowState(shown ? State::kShown : State::kEmpty);
    if (!shown) {
      // False is what a disconnected member gets, so an empty tile does not pass for a lost
      // connection.
      PublishChange(Property::kMemberInfo, Variant::Object({{member::kStreamActive, true}}));
      return;
    }

    const bool is_me = user_id_ == meeting_.roster.me().id;
    // Only the user's own camera mirrors. A shared screen must not, or its text would read
    // backwards.
    const bool mirrors = is_me && !is_screen() && preferences_.Get(kMirrorVideo).AsBool(true);
    PublishChange(Property::kMemberInfo, Describe(*shown, is_me));
    PublishChange(Property::kMirror, mirrors);
    PublishChange(Property::kHasLockButton, type_ != Type::kBig && !meeting_.i_am_sharing());
    if (type_ != Type::kBig) return;
    PublishChange(Property::kPanEnabled, is_screen());
    // A camera in the big tile leaves the zoom as it was last published.
    if (is_screen()) PublishChange(Property::kZoomScale, *zoom_.scale);
  }

  // The room beside the big tile's picture blends into the stage.
  void ShowState(State state) {
    // Refresh runs after every change of the meeting, and most of them leave the state alone.
    // Without this check each would enter it again.
    if (GetCurrentState().state == static_cast<int>(state)) return;
    EnterState(state, type_ == Type::kBig ? Variant::Object({{kBackgroundColor, kStageColor}})
                                          : Variant());
  }

  Variant Describe(const Member& shown, bool is_me) const {
    using namespace member;
    // Marks the small tile of a member who is locked into the big one. An active share has the big
    // tile to itself, and a member who is there only as the active speaker is not marked.
    const bool in_big_tile = type_ == Type::kSmall && !meeting_.share->active() &&
                             shown.id == meeting_.layout->locked_member_id;
    const std::string name = is_me ? Text("IDS_DEMO_VIDEO_ME", {shown.name}) : shown.name;
    auto info = Variant::Object({
        {kUserId, shown.id},
        {kStreamId, stream_id_},
        {kNickname, WithSigns(shown, name)},
        {kHasVideo, shown.camera_on},
        {kStreamActive, shown.network != demo::NetworkQuality::kDisconnected},
        {kIsMainView, in_big_tile},
        {kSpeaking, shown.speaking()},
        {kHasMic, shown.audio_connected},
        {kHost, shown.is_host()},
        {kCoHost, shown.role == Role::kCoHost},
        {kHostTip, Text(shown.is_host() ? "IDS_DEMO_VIDEO_HOST" : "IDS_DEMO_VIDEO_CO_HOST")},
        {kNetwork, shown.network},
    });
    // Has to follow the list above, as it overwrites kNickname and kHasVideo: a screen has a
    // picture even when its sharer's camera is off.
    if (is_screen()) DescribeScreen(shown, info);
    DescribeWatermark(info);
    return info;
  }

  void DescribeScreen(const Member& sharer, Variant& info) const {
    using namespace member;
    info.Set(kIsScreen, true).Set(kHasVideo, true);
    info.Set(kNickname, Text("IDS_DEMO_VIDEO_SCREEN_OF", {sharer.name}));
    info.Set(kScreenTip, Text("IDS_DEMO_VIDEO_SHARING"));
    info.Set(kPaused, meeting_.share->paused);
    info.Set(kPauseText, Text("IDS_DEMO_VIDEO_PAUSED", {sharer.name}));
  }

  // Only the big tile has room for it, whether it shows a screen or a camera.
  void DescribeWatermark(Variant& info) const {
    using namespace member;
    if (type_ != Type::kBig || !meeting_.security->watermark) return;
    // The name is that of the user who is looking, not of the member in the tile, so the text
    // differs from one viewer to the next.
    info.Set(kWatermarkText, meeting_.info().code + ' ' + meeting_.roster.me().name);
    info.Set(kWatermarkType, meeting_.security->watermark_type);
  }

  ScreenZoom& zoom_ = World::Get<ScreenZoom>();
  Preferences& preferences_ = World::Get<Preferences>();
  Type type_ = Type::kSmall;
  std::string user_id_;
  std::string stream_id_;
};

const ModelRegistration<TileModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
