// A reply's figure that may have no value: a field left empty, blank or written as dashes says nothing, which a cell
// shows empty and which no figure made from it may take as 0.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The figure as ToDouble and ToInt64 read it, where the text holds a value; nothing for a field that has none. A text
// that is no figure marks the reply being read as unreadable, as those do.
std::optional<double> ToFigure(std::string_view text);
std::optional<std::int64_t> ToWholeFigure(std::string_view text);
// A count that an int holds, as ToInt reads it: a number beyond an int makes the reply unreadable.
std::optional<int> ToIntFigure(std::string_view text);

// A whole figure as a figure, for a sum or a cell of figures.
inline std::optional<double> WholeAsFigure(std::optional<std::int64_t> figure)
{
    return figure ? std::optional<double>(static_cast<double>(*figure)) : std::nullopt;
}

// The whole sum of the two figures that have a value, as a pair of fields that one column shows; nothing where
// neither has one.
std::optional<std::int64_t> GivenWholeSum(std::string_view first, std::string_view second);

// A figure kept as the server writes it: its text where it holds a value, empty where it has none ("--" included),
// so that no figure is shown for it. A text that is no figure marks the reply as ToFigure does.
std::string FigureAsWritten(std::string_view text);

// A sum of figures that leaves out those without a value; itself without one until one is added, so that a total of
// nothing is no total of 0.
class FigureSum
{
public:
    void Add(std::optional<double> figure)
    {
        if (figure) {
            m_sum += *figure;
            m_counted = true;
        }
    }
    std::optional<double> Value() const { return m_counted ? std::optional<double>(m_sum) : std::nullopt; }

private:
    double m_sum = 0;
    bool m_counted = false;
};
