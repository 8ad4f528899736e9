/*
 * Turns a skin reference, a file and an element's name joined by a bar, into elements. The named
 * node and the chain of <use> nodes around it become layers, innermost first, and an
 * ElementBuilder makes a new element from them or fills one the caller has. It then gives each
 * child node a builder of its own, one level deeper. Attributes and children are taken in layer
 * order, so a <use> adds to what it refers to and is applied after it. The first fault ends the
 * build, and the elements made on the way are destroyed.
 */
#include "skin/skin_builder.h"

#include <algorithm>
#include <array>

#include "basalt/strings.h"
#include "core/registry.h"
#include "skin/theme_file.h"

namespace hv {
namespace {

// Deeper than any real skin; ends one that uses itself.
constexpr int kMaxDepth = 48;

// What describes one element: the node that names its kind, then each <use> that led there. Kept
// in place, since every element of a skin has them.
class Layers {
 public:
  Layers() = default;
  explicit Layers(const SkinNode* node) : nodes_{node}, size_(1) {}

  // Before the others. False when there is no more room.
  bool PushFront(const SkinNode* node) {
    if (size_ == nodes_.size()) return false;
    // The range takes in one free slot, which the check above guarantees. With two nodes it spans
    // three slots: entries 0 and 1 move to 1 and 2, and slot 0 is free to overwrite.
    std::shift_right(nodes_.begin(), nodes_.begin() + size_ + 1, 1);
    nodes_[0] = node;
    ++size_;
    return true;
  }

  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  const SkinNode* front() const { return nodes_.front(); }
  const SkinNode* back() const { return nodes_[size_ - 1]; }
  auto begin() const { return nodes_.begin(); }
  auto end() const { return nodes_.begin() + size_; }

 private:
  std::array<const SkinNode*, kMaxDepth> nodes_ = {};
  size_t size_ = 0;
};

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

const SkinNode* FindNode(std::wstring_view skin) {
  const size_t bar = skin.rfind(L'|');
  if (bar == skin.npos) {
    basalt::ReportProblem("Malformed skin reference " + Quoted(basalt::ToUtf8(skin)));
    return nullptr;
  }
  const auto file = LoadSkinFile(skin.substr(0, bar));
  if (!file) return nullptr;

  const std::string name = basalt::ToUtf8(skin.substr(bar + 1));
  const SkinNode* node = file->Find(name);
  if (!node) file->root.Fail("no element named " + Quoted(name));
  // The node belongs to the parsed file, which LoadSkinFile's cache keeps after `file` goes out of
  // scope, until AddSkinSource drops that entry.
  return node;
}

// Empty, after a report, when a <use> leads nowhere.
Layers ResolveUses(const SkinNode* node) {
  Layers layers(node);
  while (node && node->tag == "use") {
    const std::wstring target = basalt::ToWide(node->Value("skin"));
    const bool other_file = target.find(L'|') != target.npos;
    // A target without a bar is looked up in the file of the <use>. In platformxtml:Menu.xml,
    // "Item" becomes "platformxtml:Menu.xml|Item", while "Common.xml|Item" becomes
    // "platformxtml:Common.xml|Item".
    node = FindNode(other_file ? L"platformxtml:" + target : node->file->path + L"|" + target);
    // A null node may be pushed here as well; the loop then ends and the return below discards the
    // layers.
    if (!layers.PushFront(node)) break;
  }
  return node ? layers : Layers();
}

bool IsWrapped(Element* element) { return element && element->self() != element; }

// Those of its styles, then its own. None, after a report, when a style is unknown.
std::optional<Style> AttributesOf(const SkinNode& node) {
  Style attributes;
  if (!AppendNamedStyles(node, Theme::Get().styles(), attributes)) return std::nullopt;
  for (const Attribute& attribute : node.attributes) {
    // On a tag other than <use>, "skin" is an ordinary attribute and is kept.
    const bool directive = attribute.Is("style") || (node.tag == "use" && attribute.Is("skin"));
    if (!directive) attributes.push_back(attribute);
  }
  return attributes;
}

// Those of its styles, then its own, as they stand in the files. False, after a report and before
// any visit, when a style is unknown.
template <typename Visit>
bool VisitAttributes(const SkinNode& node, Visit visit) {
  const std::vector<const Attribute*>* attributes = node.ResolvedAttributes();
  if (!attributes) return false;
  for (const Attribute* attribute : *attributes) {
    if (!visit(*attribute)) return false;
  }
  return true;
}

// For the module's classes, which read their own attributes and those of their children.
ATL::CComPtr<IZRData> CollectAttributes(const Layers& layers) {
  auto data = Util::Data::CreateZRData();
  for (const SkinNode* node : layers) {
    // Inner layers are written first and a <use> after them. A node with an unknown style adds
    // nothing, not even its own attributes.
    for (const Attribute& attribute : AttributesOf(*node).value_or(Style())) {
      data->SetString(basalt::ToWide(attribute.qualified_name()), attribute.AsString());
    }
  }
  return data;
}

// HV's own attributes are lower case with hyphens, which leaves these spellings to the module.
bool IsModuleAttribute(const Attribute& attribute) {
  // So "textPadding" and "text_padding" count as the module's, but "text-padding" does not.
  return std::ranges::any_of(attribute.qualified_name(),
                             [](char c) { return c == '_' || (c >= 'A' && c <= 'Z'); });
}

class ElementBuilder {
 public:
  ElementBuilder(Layers layers, IHVElement* parent, int depth)
      : layers_(std::move(layers)), parent_(parent), depth_(depth) {}

  // Null, with nothing left behind, after a fault.
  Held<> Build() {
    // ResolveUses gives no layers when the node or the target of a <use> was not found, which has
    // been reported by then.
    if (layers_.empty()) return nullptr;
    const Held<> element = MakeForTag(*layers_.front());
    if (!element) return nullptr;

    const bool created = IsWrapped(element) ? CreateWrapper(*element) : CreateOwn(*element);
    if (created && BuildChildren(*element)) return element;
    element->self()->FinalDestroy();
    return nullptr;
  }

  // Fills an element that belongs to the caller, so a failure must undo what was added without
  // destroying the element itself.
  bool BuildInto(Element& element) {
    if (layers_.empty()) return false;
    const std::string& tag = layers_.front()->tag;
    // Set before the skin's attributes, so that a layout given there is applied later than the one
    // the tag implies.
    if (tag == "column" || tag == "row" || tag == "flow") element.ApplyAttribute({"layout", tag});

    const std::wstring name = element.GetName();
    const bool applied = ApplyAttributes(element, /*is_module_class=*/false);
    // The skin's own name may have replaced the caller's. An element called "ok" stays "ok" under
    // a skin called "Template", while one without a name takes the skin's.
    if (!name.empty()) element.SetName(name);
    if (!applied || FAILED(element.Create(parent_, AttributesForParent()))) return false;

    // Remembered so that a failure destroys the children this build added and spares those that
    // were there before it, including any that Create made.
    const auto children_before = element.GetChildren();
    if (BuildChildren(element)) return true;
    for (const auto& child : element.GetChildren()) {
      if (std::ranges::count(children_before, child) == 0) child->FinalDestroy();
    }
    if (IHVFrame* parent = parent_ ? element.GetParent() : nullptr)
      parent->DelFrame(element.self());
    return false;
  }

 private:
  static Held<> MakeForTag(const SkinNode& node) {
    // HV's own kinds come first, so a class of the theme with the same tag is not looked at.
    if (Held<> own = MakeElement(node.tag)) return own;

    ATL::CComPtr<IHVElement> object;
    if (const std::optional<GUID> class_id = Theme::Get().FindClass(node.tag)) {
      Util::HV::CreateObject(*class_id, __uuidof(IHVElement), object.ReceiveVoid());
    }
    // Reached both for a tag that the theme does not list and for a class whose object could not
    // be created.
    if (!object) node.Fail("unknown element <" + node.tag + ">");
    return Element::From(object);
  }

  bool CreateOwn(Element& element) {
    return ApplyAttributes(element, /*is_module_class=*/false) &&
           Check(element.Create(parent_, AttributesForParent()));
  }

  // The attributes are applied last, so that they win over the skin that the class loads itself.
  bool CreateWrapper(Element& element) {
    const auto attributes = CollectAttributes(layers_);
    element.self()->SetMetadata(attributes);
    return Check(element.self()->Create(parent_, attributes)) &&
           ApplyAttributes(element, /*is_module_class=*/true);
  }

  bool Check(HRESULT creation) const {
    return SUCCEEDED(creation) ||
           layers_.back()->Fail("<" + layers_.front()->tag + "> could not be created");
  }

  ATL::CComPtr<IZRData> AttributesForParent() const {
    // Null unless the parent is of a module's class, since those read the attributes of their
    // children.
    return IsWrapped(Element::From(parent_)) ? CollectAttributes(layers_) : nullptr;
  }

  bool ApplyAttributes(Element& element, bool is_module_class) const {
    const bool in_module_class = IsWrapped(Element::From(parent_));
    for (const SkinNode* node : layers_) {
      const bool applied = VisitAttributes(*node, [&](const Attribute& attribute) {
        // The attribute object is shared by the elements built from this node and keeps its
        // validity mark, so a mark left by an earlier element must be cleared before it is applied
        // again.
        attribute.ResetValidity();
        // The element tries the attribute first. One it does not know still passes on a module's
        // class, which got it through CollectAttributes, or on a child of such a class if it is
        // spelled the module's way.
        const bool known = element.ApplyAttribute(attribute) || is_module_class ||
                           (in_module_class && IsModuleAttribute(attribute));
        if (!known) return node->Fail("unknown attribute " + Quoted(attribute.qualified_name()));
        if (!attribute.valid()) {
          return node->Fail("malformed " + attribute.qualified_name() + "=" +
                            Quoted(attribute.value()));
        }
        return true;
      });
      if (!applied) return false;
    }
    element.InvalidateLayout();
    return true;
  }

  bool BuildChildren(Element& element) const {
    // Elements at depths 0 to 47 pass. One at depth 48 fails even without children, which ends a
    // skin whose children lead back to itself.
    if (depth_ == kMaxDepth) return layers_.back()->Fail("elements are nested too deeply");
    size_t count = 0;
    for (const SkinNode* node : layers_) count += node->children.size();
    if (count > 0) element.ReserveChildren(count);
    // The children of the innermost node come first, then those that each <use> adds.
    for (const SkinNode* node : layers_) {
      for (const SkinNode& child : node->children) {
        // A child that fails has cleaned up after itself; the false travels up so that the
        // elements above it are destroyed in turn.
        if (!ElementBuilder(ResolveUses(&child), element.self(), depth_ + 1).Build()) return false;
      }
    }
    // Runs once the children are complete, also when there are none, but not after a failure.
    element.OnSkinLoaded();
    return true;
  }

  const Layers layers_;
  IHVElement* const parent_;
  const int depth_;
};

ElementBuilder BuilderFor(std::wstring_view skin, IHVElement* parent) {
  return ElementBuilder(ResolveUses(FindNode(skin)), parent, /*depth=*/0);
}

}  // namespace

HRESULT LoadSkinInto(std::wstring_view skin, Element& element, IHVElement* parent) {
  // Holds the element through the build, even if code that runs meanwhile lets go of it.
  const Held<> alive(&element);
  const CDPIScaleIgnoreResetHelper logical_units;
  return BuilderFor(skin, parent).BuildInto(element) ? S_OK : E_FAIL;
}

}  // namespace hv

HRESULT Util::HV::RawCreateHVElementByXtml(std::wstring_view skin,
                                           ATL::CComPtr<IHVElement>& element, IHVElement* parent) {
  // An element passed in is filled in place; otherwise a new one is made, and `element` is
  // assigned after success alone.
  if (element) return hv::LoadSkinInto(skin, *hv::Element::From(element), parent);

  const CDPIScaleIgnoreResetHelper logical_units;
  const hv::Held<> built = hv::BuilderFor(skin, parent).Build();
  if (!built) return E_FAIL;
  element = built->self();
  return S_OK;
}
