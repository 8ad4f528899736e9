#include "ui/controller/page_route.h"

std::vector<RouteRow>& GetRouteRows() {
  static std::vector<RouteRow> rows;
  return rows;
}
