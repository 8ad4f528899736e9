#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/attribute.h"

namespace hv {

struct SkinFile;

// A style's attributes, those of the styles it builds on first.
using Style = std::vector<Attribute>;
using StyleMap = std::map<std::string, Style, std::less<>>;

struct SkinNode {
  // Empty when it has no such attribute.
  std::string_view Value(std::string_view attribute) const;
  // Reports a fault with the node's file and line. Always false, for the caller to return.
  bool Fail(std::string_view what) const;
  // Those of its styles, then its own, as they stand in the files, without the ones that name
  // styles or skins. Found once, since every element made from the node applies them. Null, after
  // a report, when a style is unknown.
  const std::vector<const Attribute*>* ResolvedAttributes() const;

  const SkinFile* file = nullptr;
  int line = 0;
  std::string tag;
  std::vector<Attribute> attributes;
  std::vector<SkinNode> children;
  // ResolvedAttributes' answer, into the styles of this file and of the theme, which outlive it.
  mutable std::optional<std::vector<const Attribute*>> resolved_attributes;
};

struct SkinFile {
  // Null, after a report, for a missing or malformed file.
  static std::shared_ptr<SkinFile> Parse(std::wstring_view path);

  // The shallowest element of that name.
  const SkinNode* Find(std::string_view name) const;

  // Adds the file's <style> elements to `styles`; they may build on those of `outer`.
  bool ReadStyles(const StyleMap& outer);

  std::wstring path;
  SkinNode root;
  StyleMap styles;
};

// Parsed once. Null, after a report, for a faulty file.
std::shared_ptr<const SkinFile> LoadSkinFile(std::wstring_view path);

// Appends the styles that the node's "style" names. False, after a report, for an unknown one.
bool AppendNamedStyles(const SkinNode& node, const StyleMap& outer, Style& attributes);

// The pieces between separators, without empty ones.
std::vector<std::string_view> SplitWords(std::string_view text, char separator = ' ');
// The first of those pieces, which it takes from `text`. Empty when there is none left.
std::string_view NextWord(std::string_view& text, char separator = ' ');

}  // namespace hv
