#pragma once

// Commands of contract::page::kSchedule beside those of every page, and the keys of its params.
//
// "show" takes nothing to schedule a meeting; kFromWhere contract::schedule_complete::kFromHomeList
// or kFromMeeting with kMeetingId to show a scheduled meeting's card; the home model's params with
// contract::schedule_form::kModifyFrom to modify one; or contract::schedule_form::kWatermark,
// which is the watermark chooser's answer to the form and opens nothing.
namespace contract::schedule {

inline constexpr char kDoModal[] = "do_modal";  // Bool: whether a modal window lies over the form.
inline constexpr char kUpdateDocList[] = "update_doc_list";       // What the list page sent.
inline constexpr char kUpdatePermission[] = "update_permission";  // Bool: documents may be edited.
inline constexpr char kUpdateWatermark[] = "update_watermark";    // kWatermarkType.

inline constexpr char kModifyFrom[] = "modify_from";        // Int32: where a modification began.
inline constexpr char kWatermark[] = "watermark";           // Any: the chooser's answer to "show".
inline constexpr char kWatermarkType[] = "watermark_type";  // Uint32.

}  // namespace contract::schedule
