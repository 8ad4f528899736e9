/*
 * Feeds the statistics tab and the two pages inside it. The tab's model publishes its titles,
 * version and list of pages when it attaches, and opens the network detector's page when asked.
 * The page models wait for a snapshot to reach PublishCards and turn it into the texts of their
 * cards, keeping nothing between calls. Registrations at namespace scope tie each model to the id
 * in its contract.
 */
#include "contract/pages.h"
#include "contract/setting_quality.h"
#include "demo/core/model.h"
#include "demo/setting/quality_statistics.h"
#include "demo/update/versions.h"

namespace demo {
namespace {

using namespace contract::setting_quality;

// The statistics tab: its two pages, and the network check behind its button.
class SettingQualityModel : public ModelOf<Contract> {
 public:
  SettingQualityModel() {
    On(Action::kDetectNetwork, [this] { OpenPage(contract::page::kNetworkDetector); });
  }

 private:
  void OnAttach() override {
    // The selected index published below counts into this array, so index 0 means the general
    // page. Putting another page in front would change which one is shown first.
    auto tabs = Variant::Array();
    tabs.Append(
        Variant::Object({{kTitle, Text("IDS_DEMO_QUALITY_TAB_GENERAL")}, {kId, Page::kGeneral}}));
    tabs.Append(Variant::Object(
        {{kTitle, Text("IDS_DEMO_QUALITY_TAB_AUDIO_VIDEO")}, {kId, Page::kAudioVideo}}));
    Publish(Property::kUiData,
            Variant::Object({{kNetworkDetectVisible, true},
                             {kNetworkDetectTips, Text("IDS_DEMO_QUALITY_DETECT_TIPS")},
                             {kDetectButtonTitle, Text("IDS_DEMO_QUALITY_DETECT")},
                             {kVersionTitle, Text("IDS_DEMO_QUALITY_VERSION")},
                             {kVersion, kInstalledVersion},
                             {kTabs, std::move(tabs)},
                             {kSelectIndex, 0}}));
  }
};

// This kModelId comes from the using directive for setting_quality; the two page models below name
// their own contracts in full.
const ModelRegistration<SettingQualityModel> kRegistration(kModelId);

class QualityGeneralModel : public QualityFeedModel<contract::quality_general::Contract> {
  void PublishCards(const QualitySnapshot& snapshot) override {
    // The snapshot does not supply the processor and memory cards. One reading of the meter serves
    // both, so that they describe the same moment.
    const MachineFigures machine = World::Get<MachineMeter>().Read();
    Publish(Property::kCpu, DescribeCpu(machine));
    Publish(Property::kMemory, DescribeMemory(machine));
    Publish(Property::kInternet, DescribeInternet(snapshot));
  }
};

const ModelRegistration<QualityGeneralModel> kGeneralRegistration(
    contract::quality_general::kModelId);

class QualityAudioVideoModel : public QualityFeedModel<contract::quality_audio_video::Contract> {
  void PublishCards(const QualitySnapshot& snapshot) override {
    Publish(Property::kAudio, DescribeAudio(snapshot));
    Publish(Property::kVideo, DescribeVideo(snapshot));
    Publish(Property::kScreenSharing, DescribeScreenSharing(snapshot));
  }
};

const ModelRegistration<QualityAudioVideoModel> kAudioVideoRegistration(
    contract::quality_audio_video::kModelId);

}  // namespace
}  // namespace demo
