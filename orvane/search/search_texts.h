#pragma once
// The search window's texts.
#include <string>

#include "orvane/search/search_ids.h"
#include "ui/window.h"

namespace search_texts {

// The choices of the scope list, in the order of the menu's commands, then all three.
inline constexpr const char* kScopes[] = {"资料", "文字", "人员", "全部"};
// The first column: what a record is.
inline constexpr const char* kCardKind = "资料卡";
inline constexpr const char* kNoteKind = "记事";
inline constexpr const char* kContactKind = "名片";

inline constexpr const char* kColumnKind = "类型";
inline constexpr const char* kColumnTitle = "标题/姓名";
inline constexpr const char* kColumnWhere = "位置";
inline constexpr const char* kColumnDate = "日期";
inline constexpr const char* kColumnLine = "匹配内容";

inline constexpr const char* kCaption = "搜索";
inline constexpr const char* kRecordGone = "这条记录已经不在了，或者无法读取。";

inline std::string Found(size_t count) { return "找到 " + std::to_string(count) + " 条"; }
inline std::string FirstShown(size_t count) { return "显示前 " + std::to_string(count) + " 条"; }
inline std::string Unreadable(int count) { return std::to_string(count) + " 个文件无法读取"; }
inline constexpr const char* kJoin = "，";

inline const ui::ItemTip kTips[] = {{IDC_SEARCH_COLLAPSE, "收起面板"}};

}  // namespace search_texts
