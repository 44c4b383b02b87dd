// What the grid shows in one cell, and how cells compare.
#pragma once

#include "platform/base/Types.h"

#include <optional>
#include <variant>
#include <vector>

// What a button in a row, or a view's order button, asks for.
enum class RowCommand
{
    None = 0,
    Cancel = 6901,
    Change = 6902,
    Reduce = 6903,
    Send = 6904,
    Apply = 6905,
    CancelApplication = 6906,
    Sell = 6907,
    Buy = 6908,
    Amend = 6909, // price and volume together
    Detail = 6914,
    CancelStanding = 6918, // withdraws an order that would stand beyond today
    Edit = 6952,
};

struct CellButton
{
    RowCommand command = RowCommand::None;
    CString text;                  // empty: the command's usual caption
    std::optional<COLORREF> color; // of the caption
    bool enabled = true;

    CString GetCaption() const;
};

struct CellCheck
{
    bool checked = false;
    bool enabled = true;
};

// Makes a cell look like an input field, and says what the user can do in it.
struct CellField
{
    bool typed = false;
    bool spin = false;
    bool dropDown = false;
};

// The places in a cell that take a click.
enum class CellPart
{
    Body,
    Button,
    Expander,
    StepUp,
    StepDown,
    DropDown
};

struct CellMetrics
{
    CString text; // a line break makes two lines
    std::optional<COLORREF> color;
    std::optional<COLORREF> background;
    bool bold = false;
    bool link = false;
    std::optional<CellCheck> check;
    std::vector<CellButton> buttons;
    std::optional<CellField> field;

    // The text; without one, the texts of the buttons that have their own.
    CString GetPlainText() const;
};

// Keys compare by kind first, then by value. A text key is made with Big5SortKey.
using SortKey = std::variant<std::monostate, std::string, std::int64_t, double>;

enum class SortDirection
{
    Descending = -1,
    None = 0,
    Ascending = 1
};
