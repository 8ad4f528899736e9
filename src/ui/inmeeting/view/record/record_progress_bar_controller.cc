/*
 * Ties the page kTranscodeProgress to RecordProgressBarView and its model by constructing one
 * static route, which nothing here calls.
 */
#include "contract/record.h"
#include "ui/controller/page_route.h"
#include "ui/controller/view_controller.h"
#include "ui/inmeeting/view/record/record_progress_bar_view.h"

namespace {

using RecordProgressBarController =
    ViewController<RecordProgressBarView, contract::record_progress::kModelId>;

const PageRoute<RecordProgressBarController> kRoute(contract::page::kTranscodeProgress);

}  // namespace
