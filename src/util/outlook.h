#pragma once

namespace util::outlook {

bool IsOutlookInstalled();

}  // namespace util::outlook
