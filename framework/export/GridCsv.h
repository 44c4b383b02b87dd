// A grid as the text of a comma-separated file, in the order that its records were added rather than as sorted.
#pragma once

#include "platform/report/ReportCtrl.h"

// The header and then a line a record, children after their parent. A record that lacks a cell ends its line.
CString BuildGridCsv(const CQvtReportCtrl& grid);
