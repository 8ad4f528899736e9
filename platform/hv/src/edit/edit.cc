#include "edit/edit.h"

#include "core/registry.h"

namespace hv {
namespace {

const KindRegistration kEdit = RegisterKind<Edit, IHVEdit>("edit");

}  // namespace

std::vector<std::wstring> Edit::GetLines() {
  EnsureLayout();
  const std::wstring& text = model().text();
  const std::vector<xvisor::LineMetrics>& metrics = viewport().layout().Lines();

  std::vector<std::wstring> lines;
  for (size_t i = 0; i < metrics.size(); ++i) {
    const size_t start = metrics[i].range.start;
    const size_t end = i + 1 < metrics.size() ? metrics[i + 1].range.start : text.size();
    if (start < end) lines.push_back(text.substr(start, end - start));
  }
  return lines;
}

bool Edit::ApplyAttribute(const Attribute& attribute) {
  if (attribute.Is("password")) {
    SetPassword(attribute.AsBool());
  } else if (attribute.Is("digits-only")) {
    SetDigitsOnly(attribute.AsBool());
  } else if (attribute.Is("multi-line")) {
    SetMultiLine(attribute.AsBool());
  } else {
    return EditBase::ApplyAttribute(attribute);
  }
  return true;
}

}  // namespace hv
