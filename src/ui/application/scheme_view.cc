#include "ui/application/scheme_view.h"

#include <utility>

#include "contract/channels.h"
#include "contract/guide.h"
#include "contract/router.h"
#include "contract/scheme_launch.h"
#include "pages/controller_manager.h"

namespace page = contract::page;
namespace router = contract::router;

void SchemeView::HandleScheme(Variant request) {
  if (!request.GetBool(contract::scheme_launch::kHandle)) return;
  const std::string url = request.GetStr(contract::scheme_launch::kSchemeUrl);
  if (contract::scheme_launch::IsSsoAnswerUrl(url) &&
      !request[contract::guide::kSsoAuthCode].empty()) {
    return SignInWithAnswer(request);
  }
  request.Set(contract::param::kFromWhere, page::kScheme);
  CallPage(page::kInMeeting, contract::command::kShow, std::move(request));
}

void SchemeView::SignInWithAnswer(const Variant& request) {
  framework::IChannel* channel = orvane::GetAppChannel(contract::Channel::kRouter);
  SendRouterEvent(channel, Variant::Object({{router::kScheme, page::kGuide}}));
  SendRouterEvent(channel, Variant::Object({{router::kScheme, page::kGuide},
                                            {router::kMethod, contract::scheme_launch::kSsoLogin},
                                            {router::kParam, request}}));
  CallPage(page::kLoading, contract::command::kBringToTop);
}
