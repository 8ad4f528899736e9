#pragma once

// The entries of the theme (resources/theme.xml) that code reads by name, through
// hv::theme::GetColor and hv::theme::GetFont; skins name them in their own attributes.
namespace contract::theme {

// Colours.
inline constexpr char kAccent[] = "accent";
inline constexpr char kAvatarVeil[] = "avatar-veil";
inline constexpr char kDanger[] = "danger";
inline constexpr char kHairline[] = "hairline";
inline constexpr char kPanel[] = "panel";
inline constexpr char kRowHover[] = "row-hover";
inline constexpr char kRowPressed[] = "row-pressed";
inline constexpr char kStage[] = "stage";
inline constexpr char kStageSpeaking[] = "stage-speaking";
inline constexpr char kStageVeil[] = "stage-veil";
inline constexpr char kSurface[] = "surface";
inline constexpr char kText[] = "text";
inline constexpr char kTextSecondary[] = "text-secondary";
inline constexpr char kWhite[] = "white";

// Styles.
inline constexpr char kDangerStyle[] = "danger";  // A button that ends or removes something.

// Fonts.
inline constexpr char kLabelFont[] = "label";
inline constexpr char kStrongFont[] = "strong";

}  // namespace contract::theme
