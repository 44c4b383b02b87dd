// The ways in which a good reply is spoilt.
#pragma once

#include "platform/base/Types.h"

#include <functional>
#include <vector>

struct BadReply
{
    CString name;
    std::function<CString(const CString& good)> spoil;
    enum class Check
    {
        Survived,
        NoImpossibleFigure,
        Unreadable // whatever the screen reads of it, the reply cannot pass for a sound one, empty or not
    };
    Check check = Check::Survived;
};

// What no cell may show of a damaged reply: a number that no server sends, or one that a reader has clamped.
bool IsImpossibleFigure(const CString& shown);

const std::vector<BadReply>& BadReplies();

// A sound reply written otherwise: each of its numbers as the same figure in another sound form.
struct SoundRespelling
{
    CString name;
    std::function<CString(const CString& good)> respell;
    std::function<CString(const CString& figure)> respellFigure; // what a number of the good reply became
    // Whether a cell may show the figure grouped as the reply wrote it, where the good reply's figure has no groups.
    bool keepsGroups = false;
};

const std::vector<SoundRespelling>& SoundRespellings();

// A sound reply whose shape is spoilt: its rows, or the names of their fields, written otherwise.
struct ShapeDamage
{
    CString name;
    std::function<CString(const CString& good)> spoil;
    enum class Reading
    {
        AsTheGoodOne, // the screen shows what it shows of the good reply, to the letter, and says nothing
        Unreadable    // the screen says that the reply cannot be read, and shows none of its rows
    };
    Reading reading = Reading::Unreadable;
    // Spoils rows of fields: a page's reply has one row, which holds the page's address or text and no field.
    bool ofFieldRows = false;
};

const std::vector<ShapeDamage>& ShapeDamages();

// A sound reply whose figures have no value: each of them empty, dashes, or left out of its row.
struct FigureWithoutValue
{
    CString name;
    std::function<CString(const CString& good)> spoil;
};

const std::vector<FigureWithoutValue>& FiguresWithoutValue();

// Whether a cell shows a figure of naught: "0", "0.00", "-0.0", "0%", "0,000.00" never, as grouping leaves no zero
// alone.
bool IsZeroFigure(const CString& shown);

// Every row of a reply that carries a key of its own brought twice, the second right after the first.
CString WithKeyedRowsTwice(const CString& reply);
