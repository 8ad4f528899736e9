/*
 * Parses skin files into trees of SkinNode and caches them. LoadSkinFile takes the text from the
 * sources that AddSkinSource stored or else from the resources, lets Reader copy the parser's tree
 * into nodes that know their file and line, and then resolves the file's styles. A style is looked
 * up in the node's file first and in the outer map, the theme's, second. The theme's file goes
 * through SkinFile::Parse directly, because LoadSkinFile itself needs the finished Theme.
 */
#include "skin/skin_file.h"

#include <rapidxml/rapidxml.hpp>

#include <deque>

#include "basalt/diagnostics.h"
#include "basalt/resources.h"
#include "basalt/strings.h"
#include "hv/factory.h"
#include "skin/theme_file.h"

namespace hv {
namespace {

// Both by the path in lower case.
std::map<std::wstring, std::string> g_sources;
// A null entry marks a load that failed; the next LoadSkinFile for that path tries again.
std::map<std::wstring, std::shared_ptr<const SkinFile>> g_parsed;

// The pack knows skins by their file names alone.
std::wstring WithoutFolders(std::wstring_view path) {
  constexpr std::wstring_view kScheme = L"platformxtml:";
  const size_t slash = path.find_last_of(L"/\\");
  // "platformxtml:skins/Menu.xml" becomes "platformxtml:Menu.xml". A path without the scheme or
  // without a slash stays as it is.
  if (!path.starts_with(kScheme) || slash == path.npos) return std::wstring(path);
  return std::wstring(kScheme).append(path.substr(slash + 1));
}

std::optional<std::string> ReadSource(std::wstring_view path) {
  // Added sources win over the resources. They are matched by the whole path, folders included.
  if (const auto added = g_sources.find(basalt::FoldCase(path)); added != g_sources.end()) {
    return added->second;
  }
  const auto bytes = basalt::ReadResource(WithoutFolders(path));
  return bytes ? std::optional(std::string(bytes->text())) : std::nullopt;
}

// Turns the parser's tree, which points into its working copy of the text, into ours.
class Reader {
 public:
  Reader(SkinFile& file, std::string text) : file_(file), text_(std::move(text)) {
    // Collected before the parse, because rapidxml writes terminators and expanded entities into
    // the text and may overwrite line ends. The offsets ascend, as the binary search in NodeAt
    // needs.
    for (size_t at = 0; (at = text_.find('\n', at)) != text_.npos; ++at) line_ends_.push_back(at);
  }

  bool Read() {
    // On the heap, since a rapidxml document carries a large memory pool inside itself.
    const auto document = std::make_unique<rapidxml::xml_document<>>();
    try {
      // Without this flag rapidxml accepts a closing tag whose name differs from the opening one.
      document->parse<rapidxml::parse_validate_closing_tags>(text_.data());
    } catch (const rapidxml::parse_error& error) {
      return NodeAt(error.where<char>()).Fail(error.what());
    }
    if (!document->first_node()) return NodeAt(text_.data()).Fail("no root element");
    file_.root = Convert(*document->first_node());
    return true;
  }

 private:
  SkinNode NodeAt(const char* position) const {
    const size_t offset = position - text_.data();
    const auto lines_before = std::ranges::lower_bound(line_ends_, offset) - line_ends_.begin();
    return {.file = &file_, .line = static_cast<int>(lines_before) + 1};
  }

  SkinNode Convert(const rapidxml::xml_node<>& xml) const {
    SkinNode node = NodeAt(xml.name());
    node.tag = xml.name();
    for (auto* attribute = xml.first_attribute(); attribute;
         attribute = attribute->next_attribute()) {
      node.attributes.emplace_back(attribute->name(), attribute->value());
    }
    for (auto* child = xml.first_node(); child; child = child->next_sibling()) {
      // Drops text between the elements.
      if (child->type() == rapidxml::node_element) node.children.push_back(Convert(*child));
    }
    return node;
  }

  SkinFile& file_;
  std::string text_;
  std::vector<size_t> line_ends_;
};

}  // namespace

std::string_view SkinNode::Value(std::string_view attribute) const {
  const auto found = std::ranges::find(attributes, attribute, &Attribute::qualified_name);
  return found != attributes.end() ? std::string_view(found->value()) : std::string_view();
}

bool SkinNode::Fail(std::string_view what) const {
  basalt::ReportProblem(basalt::ToUtf8(file->path) + ":" + std::to_string(line) + ": " +
                        std::string(what));
  return false;
}

const std::vector<const Attribute*>* SkinNode::ResolvedAttributes() const {
  // A failure is not remembered, so a node with an unknown style reports it again on the next
  // call.
  if (resolved_attributes) return &*resolved_attributes;
  // The Theme's constructor must not lead here, since entering Theme::Get() again during its
  // initialisation is undefined.
  const StyleMap& outer = Theme::Get().styles();
  std::vector<const Attribute*> resolved;
  for (std::string_view name : SplitWords(Value("style"))) {
    const StyleMap& named = file->styles.contains(name) ? file->styles : outer;
    const auto style = named.find(name);
    if (style == named.end()) {
      Fail("unknown style \"" + std::string(name) + "\"");
      return nullptr;
    }
    // These are addresses inside the style maps, so the styles must not change once a node has
    // been resolved.
    for (const Attribute& attribute : style->second) resolved.push_back(&attribute);
  }
  for (const Attribute& attribute : attributes) {
    const bool directive = attribute.Is("style") || (tag == "use" && attribute.Is("skin"));
    if (!directive) resolved.push_back(&attribute);
  }
  return &resolved_attributes.emplace(std::move(resolved));
}

std::shared_ptr<SkinFile> SkinFile::Parse(std::wstring_view path) {
  std::optional<std::string> text = ReadSource(path);
  if (!text) {
    basalt::ReportProblem("Missing skin " + basalt::ToUtf8(path));
    return nullptr;
  }
  // The nodes keep this object's address as their file, so it must stay where it is and not be
  // copied.
  const auto file = std::make_shared<SkinFile>();
  file->path = path;
  return Reader(*file, *std::move(text)).Read() ? file : nullptr;
}

const SkinNode* SkinFile::Find(std::string_view name) const {
  // Searches level by level, which is what makes the first match the shallowest. The root is the
  // starting point and is not itself a candidate.
  for (std::deque<const SkinNode*> pending = {&root}; !pending.empty(); pending.pop_front()) {
    for (const SkinNode& child : pending.front()->children) {
      if (child.tag != "style" && child.Value("name") == name) return &child;
      pending.push_back(&child);
    }
  }
  return nullptr;
}

bool SkinFile::ReadStyles(const StyleMap& outer) {
  for (const SkinNode& node : root.children) {
    if (node.tag != "style") continue;
    Style style;
    // The file's styles are read in order, so one can build on those above it but not on those
    // below. Its own attributes follow the inherited ones.
    if (!AppendNamedStyles(node, outer, style)) return false;
    for (const Attribute& attribute : node.attributes) {
      if (!attribute.Is("name") && !attribute.Is("style")) style.push_back(attribute);
    }
    if (!styles.emplace(node.Value("name"), std::move(style)).second) {
      return node.Fail("a second style named \"" + std::string(node.Value("name")) + "\"");
    }
  }
  return true;
}

std::shared_ptr<const SkinFile> LoadSkinFile(std::wstring_view path) {
  std::shared_ptr<const SkinFile>& cached = g_parsed[basalt::FoldCase(path)];
  if (cached) return cached;
  const auto file = SkinFile::Parse(path);
  if (file && file->ReadStyles(Theme::Get().styles())) cached = file;
  return cached;
}

bool AppendNamedStyles(const SkinNode& node, const StyleMap& outer, Style& attributes) {
  // Names are taken in order: "base big" appends the attributes of base, then those of big. When a
  // name is unknown, what the earlier ones gave stays in `attributes`.
  for (std::string_view name : SplitWords(node.Value("style"))) {
    const StyleMap& styles = node.file->styles.contains(name) ? node.file->styles : outer;
    const auto style = styles.find(name);
    if (style == styles.end()) return node.Fail("unknown style \"" + std::string(name) + "\"");
    attributes.insert(attributes.end(), style->second.begin(), style->second.end());
  }
  return true;
}

std::vector<std::string_view> SplitWords(std::string_view text, char separator) {
  std::vector<std::string_view> words;
  for (std::string_view word; !(word = NextWord(text, separator)).empty();) words.push_back(word);
  return words;
}

std::string_view NextWord(std::string_view& text, char separator) {
  while (!text.empty()) {
    const size_t length = std::min(text.find(separator), text.size());
    const std::string_view word = text.substr(0, length);
    // Takes the separator along with the piece. From " a  b" the first call skips an empty piece,
    // returns "a" and leaves " b"; the next returns "b" and leaves nothing.
    text.remove_prefix(std::min(length + 1, text.size()));
    if (!word.empty()) return word;
  }
  return {};
}

void AddSkinSource(std::wstring_view path, std::string_view xml) {
  g_sources[basalt::FoldCase(path)] = xml;
  // Makes the next LoadSkinFile parse the new text. Holders of the old file keep it, and the
  // Theme, which is read once, does not change.
  g_parsed.erase(basalt::FoldCase(path));
}

}  // namespace hv
