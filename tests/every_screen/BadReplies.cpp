#include "tests/every_screen/BadReplies.h"

#include "platform/base/Text.h"

#include <random>

namespace {

enum class Fields
{
    All,
    Figures,   // with its account, symbol and codes intact, a row gets past the filters and into the sums
    OneFigure, // the first of them, in an otherwise sound reply
    OneDate    // the first date given as yyyymmdd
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

bool IsFigure(const CString& name, std::string_view value)
{
    const auto inName = [upper = ToUpper(name)](const char* word) { return upper.find(word) != CString::npos; };
    constexpr const char* kCodeWords[] = {"STOCK", "SYMBOL", "ID", "DATE", "TIME", "TYPE", "KIND", "SIDE", "STATE"};
    return name.size() > 2 && value.find_first_not_of("-.0123456789") == CString::npos &&
           std::ranges::none_of(kCodeWords, inName);
}

bool IsSpoilt(Fields fields, const CString& name, std::string_view value)
{
    switch (fields) {
    case Fields::All:
        return true;
    case Fields::Figures:
        return IsFigure(name, value);
    case Fields::OneFigure:
        return IsFigure(name, value) && IsNumber(value);
    default:
        return IsDate(name, value);
    }
}

// Gives those attributes this value. A reply without any is the value alone.
CString WithValue(const CString& reply, Fields fields, const CString& value)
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
        spoilt.append(reply, copied, equals + 2 - copied).append(value);
        copied = equals = end;
        if (fields == Fields::OneFigure || fields == Fields::OneDate)
            break;
    }
    return copied == 0 ? value : spoilt.append(reply, copied);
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
        "NAN", "INF", "E+", "E308", "1E30", "9223372036854775807", "99999999999999999999", "9999/99/99", "99999999"};
    return std::ranges::any_of(kImpossible, [&](const char* text) { return upper.find(text) != CString::npos; });
}

const std::vector<BadReply>& BadReplies()
{
    static const std::vector<BadReply> replies = MakeBadReplies();
    return replies;
}
