#pragma once
// What a drag does with its data when it is dropped: the effects a data source allows
// (combined) and the one a drag ends with.
using DROPEFFECT = unsigned long;

constexpr DROPEFFECT DROPEFFECT_NONE = 0;  // not dropped, refused, or cancelled
constexpr DROPEFFECT DROPEFFECT_COPY = 1;  // the target gets a copy; the source keeps its data
constexpr DROPEFFECT DROPEFFECT_MOVE = 2;  // the target gets the data; the source deletes its own
