#include "tests/every_screen/BadReplies.h"

#include "platform/base/Format.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"

#include <cctype>
#include <optional>
#include <random>

namespace {

enum class Fields
{
    All,
    Times,     // every time of day, or day and time, written as the server writes them
    Figures,   // with its account, symbol and codes intact, a row gets past the filters and into the sums
    Numbers,   // those of them that hold a number, each of which a screen must read whole
    OneFigure, // the first of them, in an otherwise sound reply
    Dates,     // every date given as yyyymmdd
    OneDate    // the first of them
};

bool IsDate(const CString& name, std::string_view value)
{
    constexpr std::size_t kDateDigits = 8;
    return ToUpper(name).find("DATE") != CString::npos && value.size() == kDateDigits &&
           value.find_first_not_of("0123456789") == CString::npos;
}

// A bank account or a branch code is digits and dashes too, but no number.
bool IsNumber(std::string_view value)
{
    if (value.starts_with('-'))
        value.remove_prefix(1);
    return !value.empty() && value.find('-') == std::string_view::npos && std::ranges::count(value, '.') <= 1;
}

// A field named as a code, a key, a moment or a kind holds digits that are no figure: an account, a branch, an order
// number, a date, a time, a month; an offset or a day-trade permission, each a digit that stands for a word.
bool IsCodeName(const CString& name)
{
    const CString upper = ToUpper(name);
    const auto inName = [&upper](const char* word) { return upper.find(word) != CString::npos; };
    constexpr const char* kCodeWords[] = {"STOCK", "SYMBOL", "DATE", "TIME",  "TYPE", "KIND",   "SIDE",    "STATE",
                                          "ACC",   "CODE",   "SEQ",  "MONTH", "YM",   "OFFSET", "NOWTRADE"};
    // "ID" and "No" end a key's name ("StockID", "OrderNo"), where "WBid" is a bid.
    constexpr const char* kKeyEnds[] = {"ID", "Id", "NO", "No"};
    return std::ranges::any_of(kCodeWords, inName) ||
           std::ranges::any_of(kKeyEnds, [&name](const char* end) { return name.ends_with(end); });
}

bool IsFigure(const CString& name, std::string_view value)
{
    return name.size() > 2 && value.find_first_not_of("-.,0123456789") == CString::npos && !IsCodeName(name);
}

// A time as the server writes it: hhmmss, hmmss where the hour has lost its zero, or yyyymmdd before it.
bool IsTime(const CString& name, std::string_view value)
{
    constexpr std::size_t kDateAndBlank = 9;
    if (value.size() > kDateAndBlank && value[kDateAndBlank - 1] == ' ')
        value.remove_prefix(kDateAndBlank);
    const bool digits = value.find_first_not_of("0123456789") == std::string_view::npos;
    return ToUpper(name).find("TIME") != CString::npos && digits && (value.size() == 5 || value.size() == 6);
}

bool IsSpoilt(Fields fields, const CString& name, std::string_view value)
{
    switch (fields) {
    case Fields::All:
        return true;
    case Fields::Times:
        return IsTime(name, value);
    case Fields::Figures:
        return IsFigure(name, value);
    case Fields::Numbers:
    case Fields::OneFigure:
        return IsFigure(name, value) && IsNumber(value);
    default:
        return IsDate(name, value);
    }
}

using Respell = std::function<CString(const CString& old)>;
// The value that an attribute is given in place of the one it holds, or nothing to leave the attribute out.
using Rewrite = std::function<std::optional<CString>(const CString& old)>;

// Gives those attributes a value made from the one they hold, or leaves them out with the blank before each.
CString WithAttributes(const CString& reply, Fields fields, const Rewrite& rewrite)
{
    CString spoilt;
    size_t copied = 0;
    const size_t body = reply.starts_with("<?") ? reply.find("?>") : 0;
    for (size_t equals = reply.find('=', body); equals != CString::npos; equals = reply.find('=', equals + 1)) {
        const char quote = reply[equals + 1];
        const size_t end = quote == '"' || quote == '\'' ? reply.find(quote, equals + 2) : CString::npos;
        if (end == CString::npos)
            continue;
        const size_t name = reply.find_last_of(" \n", equals) + 1;
        const CString field = reply.substr(name, equals - name);
        const CString old = reply.substr(equals + 2, end - equals - 2);
        if (!IsSpoilt(fields, field, old))
            continue;
        if (const std::optional<CString> value = rewrite(old)) {
            spoilt.append(reply, copied, equals + 2 - copied).append(*value);
            copied = equals = end;
        } else {
            spoilt.append(reply, copied, name > copied ? name - 1 - copied : 0);
            copied = end + 1;
            equals = end;
        }
        if (fields == Fields::OneFigure || fields == Fields::OneDate)
            break;
    }
    // A reply with no such field is the value alone, so that it cannot pass for a sound one; one that has no number
    // or date to spell otherwise, or none to leave out, stays as it is.
    if (copied == 0) {
        const bool kept = fields == Fields::Numbers || fields == Fields::Dates || fields == Fields::Times;
        return kept ? reply : rewrite(CString()).value_or(reply);
    }
    return spoilt.append(reply, copied);
}

CString WithValues(const CString& reply, Fields fields, const Respell& respell)
{
    return WithAttributes(reply, fields, [&respell](const CString& old) { return std::optional(respell(old)); });
}

CString WithoutFields(const CString& reply, Fields fields)
{
    return WithAttributes(reply, fields, [](const CString&) { return std::optional<CString>(); });
}

CString WithValue(const CString& reply, Fields fields, const CString& value)
{
    return WithValues(reply, fields, [&value](const CString&) { return value; });
}

// The same figure with its thousands grouped, and blanks around it: " -1,234,567.50 ".
CString Grouped(const CString& written)
{
    const CString figure = ReplaceAll(written, ",", "");
    const size_t sign = figure.starts_with('-') ? 1 : 0;
    const size_t point = std::min(figure.find('.'), figure.size());
    CString whole = figure.substr(sign, point - sign);
    constexpr size_t kGroup = 3;
    for (size_t comma = whole.size(); comma > kGroup; comma -= kGroup)
        whole.insert(comma - kGroup, ",");
    return " " + figure.substr(0, sign) + whole + figure.substr(point) + " ";
}

// The same figure in scientific notation, written by moving its point: "-1234.5" is "-1.2345e+03".
CString WithExponent(const CString& written)
{
    const CString figure = ReplaceAll(written, ",", "");
    const size_t sign = figure.starts_with('-') ? 1 : 0;
    const size_t point = std::min(figure.find('.'), figure.size());
    const CString whole = figure.substr(sign, point - sign);
    const CString fraction = point < figure.size() ? figure.substr(point + 1) : CString();
    if (whole.size() <= 1)
        return figure + "e+00";
    return figure.substr(0, sign) + whole.substr(0, 1) + "." + whole.substr(1) + fraction + "e+" +
           (whole.size() - 1 < 10 ? "0" : "") + std::to_string(whole.size() - 1);
}

CString RandomBytes(const CString& good)
{
    std::minstd_rand random(good.size());
    CString bytes(4096, '\0');
    std::ranges::generate(bytes, [&] { return static_cast<char>(random()); });
    return bytes;
}

// The first byte of a two-byte character, where the first value should end.
CString WithLoneLeadByte(CString reply)
{
    const size_t value = reply.find("=\"", reply.find("<Row"));
    return reply.insert(std::min(reply.find('"', value == CString::npos ? value : value + 2), reply.size()), "\xB3");
}

std::vector<BadReply> MakeBadReplies()
{
    std::vector<BadReply> replies = {
        {"empty", [](const CString&) { return CString(); }, BadReply::Check::Unreadable},
        {"cut off", [](const CString& good) { return good.substr(0, good.size() / 2); }, BadReply::Check::Unreadable},
        {"random bytes", RandomBytes},
        {"lone lead byte", WithLoneLeadByte},
    };
    const CString longValue(64 * 1024, '9');
    for (const CString& value :
         std::vector<CString>{"", "abc", "-1", "-2147483648", "1e308", "nan", "%s%n", longValue}) {
        replies.push_back({"every field " + value.substr(0, 20),
                           [value](const CString& good) { return WithValue(good, Fields::All, value); }});
    }
    for (const CString value : {"", "-1", "0", "2147483647", "-999999999999999", "999999999999999999", "1e308"}) {
        replies.push_back({"every figure " + value,
                           [value](const CString& good) { return WithValue(good, Fields::Figures, value); }});
    }
    const CString twentyNines(20, '9');
    for (const CString value : {"NaN", "1e308", twentyNines.c_str()}) {
        replies.push_back({"one figure " + value,
                           [value](const CString& good) { return WithValue(good, Fields::OneFigure, value); },
                           BadReply::Check::NoImpossibleFigure});
    }
    // Each is a figure read as its leading digits somewhere, or as a number where it is none.
    const std::pair<const char*, Respell> unreadable[] = {
        {"trailing text", [](const CString& old) { return old + "abc"; }},
        {"1e308", [](const CString&) { return CString("1e308"); }},
        {"NaN", [](const CString&) { return CString("NaN"); }},
        {"hex", [](const CString&) { return CString("0x4B1"); }},
    };
    for (const auto& [name, respell] : unreadable) {
        replies.push_back({CString("every number ") + name,
                           [respell](const CString& good) { return WithValues(good, Fields::Numbers, respell); },
                           BadReply::Check::Unreadable});
    }
    replies.push_back({"every date 20260230",
                       [](const CString& good) { return WithValue(good, Fields::Dates, "20260230"); },
                       BadReply::Check::Unreadable});
    // A screen that reads a time makes such a reply unreadable (as its reader's own tests show); one that only carries
    // it along shows it nowhere.
    for (const char* time : {"25:61:61", "256161"}) {
        replies.push_back({CString("every time ") + time,
                           [time](const CString& good) {
                               return WithValues(good, Fields::Times, [time](const CString& old) {
                                   return old.size() > 6 ? old.substr(0, 9) + time : CString(time);
                               });
                           },
                           BadReply::Check::NoImpossibleFigure});
    }
    replies.push_back({"one date 99999999",
                       [](const CString& good) { return WithValue(good, Fields::OneDate, "99999999"); },
                       BadReply::Check::NoImpossibleFigure});
    return replies;
}

} // namespace

bool IsImpossibleFigure(const CString& shown)
{
    const CString upper = ToUpper(shown);
    constexpr const char* kImpossible[] = {
        "NAN",        "INF",      "E+",       "E308",  "1E30", "9223372036854775807", "99999999999999999999",
        "9999/99/99", "99999999", "25:61:61", "256161"};
    return std::ranges::any_of(kImpossible, [&](const char* text) { return upper.find(text) != CString::npos; });
}

const std::vector<SoundRespelling>& SoundRespellings()
{
    const auto marked = [](char mark) {
        return [mark](const CString& date) {
            return date.substr(0, 4) + mark + date.substr(4, 2) + mark + date.substr(6);
        };
    };
    // hh:mm:ss, or h:m:s with no zeros before its parts; a day before it written yyyy/mm/dd, or y/m/d likewise.
    const auto markedTime = [](bool zeros) {
        return [zeros](const CString& written) {
            const bool withDay = written.size() > 6;
            const int time = ToInt(withDay ? written.substr(9) : written);
            const CString clock =
                Format(zeros ? "%02d:%02d:%02d" : "%d:%d:%d", time / 10000, time / 100 % 100, time % 100);
            if (!withDay)
                return clock;
            const int day = ToInt(written.substr(0, 8));
            return Format(zeros ? "%04d/%02d/%02d " : "%d/%d/%d ", day / 10000, day / 100 % 100, day % 100) + clock;
        };
    };
    static const std::vector<SoundRespelling> respellings = {
        {"grouped", [](const CString& good) { return WithValues(good, Fields::Numbers, Grouped); }, Grouped, true},
        {"exponent", [](const CString& good) { return WithValues(good, Fields::Numbers, WithExponent); }, WithExponent},
        {"dates slashed", [marked](const CString& good) { return WithValues(good, Fields::Dates, marked('/')); },
         marked('/')},
        {"dates dashed", [marked](const CString& good) { return WithValues(good, Fields::Dates, marked('-')); },
         marked('-')},
        {"times marked",
         [markedTime](const CString& good) { return WithValues(good, Fields::Times, markedTime(true)); },
         markedTime(true)},
        {"times without zeros",
         [markedTime](const CString& good) { return WithValues(good, Fields::Times, markedTime(false)); },
         markedTime(false)},
    };
    return respellings;
}

namespace {

// A row is known by a key of its own where it has one of these fields: a fill's number, an order's id, a transaction's
// or an application's sequence, a standing order's number.
bool HasKeyField(std::string_view row)
{
    constexpr const char* kKeyFields[] = {"OMID", "OID", "SEQ", "SeqNo", "orderno"};
    return std::ranges::any_of(kKeyFields, [row](const char* field) {
        const CString attribute = CString(" ") + field + "=";
        return row.find(attribute) != std::string_view::npos;
    });
}

} // namespace

CString WithKeyedRowsTwice(const CString& reply)
{
    constexpr std::string_view kRow = "<Row";
    constexpr std::string_view kEmptyEnd = "/>";
    constexpr std::string_view kEnd = "</Row>";
    CString twice;
    size_t copied = 0;
    for (size_t row = reply.find(kRow); row != CString::npos; row = reply.find(kRow, row + 1)) {
        const char after = row + kRow.size() < reply.size() ? reply[row + kRow.size()] : '\0';
        if (after != ' ' && after != '>' && after != '/' && after != '\n')
            continue;
        const size_t close = reply.find('>', row);
        if (close == CString::npos)
            break;
        size_t end = close + 1;
        if (reply[close - 1] != kEmptyEnd.front()) {
            const size_t endTag = reply.find(kEnd, close);
            if (endTag == CString::npos)
                break;
            end = endTag + kEnd.size();
        }
        const std::string_view element(reply.data() + row, close - row);
        if (!HasKeyField(element))
            continue;
        twice.append(reply, copied, end - copied).append(reply, row, end - row);
        copied = row = end - 1;
    }
    return twice.append(reply, copied);
}

const std::vector<BadReply>& BadReplies()
{
    static const std::vector<BadReply> replies = MakeBadReplies();
    return replies;
}

namespace {

// Each start tag of a row, given to `spoil` as the text between its name and its end: its attributes, and the slash
// of an empty element. Rows in rows too.
CString WithRowTags(const CString& reply, const std::function<CString(const CString& fields)>& spoil)
{
    constexpr std::string_view kRow = "<Row";
    CString spoilt;
    size_t copied = 0;
    for (size_t row = reply.find(kRow); row != CString::npos; row = reply.find(kRow, row + 1)) {
        const size_t fields = row + kRow.size();
        if (fields >= reply.size() || (reply[fields] != ' ' && reply[fields] != '\n'))
            continue;
        const size_t close = reply.find('>', fields);
        if (close == CString::npos)
            break;
        spoilt.append(reply, copied, fields - copied).append(spoil(reply.substr(fields, close - fields)));
        copied = row = close;
    }
    return spoilt.append(reply, copied);
}

// Each row, from its start tag to its end, as `rewrite` makes it; rows inside rows go with their row.
CString WithEachRow(const CString& reply, const std::function<CString(std::string_view row)>& rewrite)
{
    constexpr std::string_view kRow = "<Row";
    constexpr std::string_view kEnd = "</Row>";
    CString rewritten;
    size_t copied = 0;
    for (size_t row = reply.find(kRow); row != CString::npos; row = reply.find(kRow, row + 1)) {
        const size_t fields = row + kRow.size();
        if (fields >= reply.size() ||
            (reply[fields] != ' ' && reply[fields] != '\n' && reply[fields] != '/' && reply[fields] != '>'))
            continue;
        const size_t close = reply.find('>', fields);
        if (close == CString::npos)
            break;
        size_t end = close + 1;
        if (reply[close - 1] != '/') {
            const size_t endTag = reply.find(kEnd, close);
            if (endTag == CString::npos)
                break;
            end = endTag + kEnd.size();
        }
        rewritten.append(reply, copied, row - copied).append(rewrite(std::string_view(reply).substr(row, end - row)));
        copied = end;
        row = end - 1;
    }
    return rewritten.append(reply, copied);
}

// The row's start tag, for a row that holds others.
CString OpenedRow(std::string_view row)
{
    const std::string_view start = row.substr(0, row.find('>'));
    return CString(start.ends_with('/') ? start.substr(0, start.size() - 1) : start) + ">";
}

// The figure with a character reference in its middle: "985" as "9&#0;85".
std::function<CString(const CString&)> WithReferenceIn(const char* reference)
{
    return [reference](const CString& figure) {
        const size_t middle = (figure.size() + 1) / 2;
        return figure.substr(0, middle) + reference + figure.substr(middle);
    };
}

// The first attribute written again, after the others, with another value.
CString WithFirstFieldTwice(const CString& fields)
{
    const size_t name = fields.find_first_not_of(" \n");
    const size_t equals = fields.find('=', name);
    if (name == CString::npos || equals == CString::npos)
        return fields;
    const bool empty = fields.ends_with('/');
    return fields.substr(0, fields.size() - (empty ? 1 : 0)) + " " + fields.substr(name, equals - name) + "=\"7777\"" +
           (empty ? "/" : "");
}

// Each letter of each attribute's name in the other case; the values as they are.
CString WithNamesInOtherCase(CString fields)
{
    char quote = '\0';
    for (char& c : fields) {
        if (quote != '\0') {
            quote = c == quote ? '\0' : quote;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (std::isalpha(static_cast<unsigned char>(c))) {
            c = static_cast<char>(std::isupper(static_cast<unsigned char>(c)) ? std::tolower(c) : std::toupper(c));
        }
    }
    return fields;
}

} // namespace

const std::vector<FigureWithoutValue>& FiguresWithoutValue()
{
    static const std::vector<FigureWithoutValue> damages = {
        {"every figure empty", [](const CString& good) { return WithValue(good, Fields::Figures, ""); }},
        {"every figure --", [](const CString& good) { return WithValue(good, Fields::Figures, "--"); }},
        {"every figure missing", [](const CString& good) { return WithoutFields(good, Fields::Figures); }},
    };
    return damages;
}

bool IsZeroFigure(const CString& shown)
{
    CString figure = Trim(shown);
    if (figure.ends_with('%'))
        figure.pop_back();
    if (figure.starts_with('-') || figure.starts_with('+'))
        figure.erase(0, 1);
    const size_t point = std::min(figure.find('.'), figure.size());
    return figure.substr(0, point) == "0" && figure.find_first_not_of('0', point + 1) == CString::npos;
}

const std::vector<ShapeDamage>& ShapeDamages()
{
    using enum ShapeDamage::Reading;
    static const std::vector<ShapeDamage> damages = {
        {"a field twice", [](const CString& good) { return WithRowTags(good, WithFirstFieldTwice); }, Unreadable},
        {"names in another case", [](const CString& good) { return WithRowTags(good, WithNamesInOtherCase); },
         Unreadable},
        {"rows in another case",
         [](const CString& good) {
             return ReplaceAll(ReplaceAll(WithRowTags(good, [](const CString& fields) { return "\x01" + fields; }),
                                          "<Row\x01", "<row"),
                               "</Row>", "</row>");
         },
         Unreadable},
        // XML has no U+0000, nor the other control characters but tab, line feed and carriage return; a reader that
        // took the reference would cut the figure at it.
        {"a NUL reference in every figure of a row",
         [](const CString& good) {
             return WithRowTags(good, [](const CString& fields) {
                 return WithValues(fields, Fields::Numbers, WithReferenceIn("&#0;"));
             });
         },
         Unreadable},
        {"a control reference in every field of a row",
         [](const CString& good) {
             return WithRowTags(good, [](const CString& fields) {
                 return WithValues(fields, Fields::All, WithReferenceIn("&#x1B;"));
             });
         },
         Unreadable},
        {"a row of text before each",
         [](const CString& good) {
             return WithEachRow(good, [](std::string_view row) { return "<Row>1,000</Row>" + CString(row); });
         },
         Unreadable, true},
        {"each row inside a row without fields",
         [](const CString& good) {
             return WithEachRow(good, [](std::string_view row) { return "<Row>" + CString(row) + "</Row>"; });
         },
         Unreadable, true},
        {"each row inside a copy of itself",
         [](const CString& good) {
             return WithEachRow(good, [](std::string_view row) { return OpenedRow(row) + CString(row) + "</Row>"; });
         },
         Unreadable, true},
        {"an empty row before each",
         [](const CString& good) {
             return ReplaceAll(WithRowTags(good, [](const CString& fields) { return "\x01" + fields; }), "<Row\x01",
                               "<Row/><Row");
         },
         AsTheGoodOne},
    };
    return damages;
}
