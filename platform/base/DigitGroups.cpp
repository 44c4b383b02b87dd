#include "platform/base/DigitGroups.h"

#include "platform/base/Text.h"

#include <algorithm>
#include <optional>

namespace {

constexpr int kMaxDecimals = 20;
constexpr std::size_t kDigitGroup = 3;

// A number taken apart as text, so that no digit is lost however long it is.
struct DecimalText
{
    CString sign;
    CString whole;
    CString fraction;
    CString suffix;
};

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A unit is a per cent sign or a word of Chinese; anything else behind digits is a date, a code or the like.
bool IsUnitSuffix(std::string_view suffix)
{
    constexpr unsigned char kFirstNonAscii = 0x80;
    suffix = TrimView(suffix);
    return suffix.empty() || suffix == "%" ||
           std::ranges::all_of(suffix, [](unsigned char c) { return c >= kFirstNonAscii; });
}

std::optional<DecimalText> SplitNumber(std::string_view text)
{
    DecimalText number;
    std::size_t at = 0;
    if (text.starts_with('-') || text.starts_with('+'))
        number.sign = text[at++];
    for (; at < text.size() && (IsDigit(text[at]) || (text[at] == ',' && !number.whole.empty())); ++at) {
        if (text[at] != ',')
            number.whole += text[at];
    }
    if (at < text.size() && text[at] == '.') {
        while (++at < text.size() && IsDigit(text[at]))
            number.fraction += text[at];
    }
    number.suffix = text.substr(at);
    if ((number.whole.empty() && number.fraction.empty()) || !IsUnitSuffix(number.suffix))
        return std::nullopt;
    return number;
}

// Halves away from zero.
void RoundTo(DecimalText& number, std::size_t decimals)
{
    bool carry = number.fraction.size() > decimals && number.fraction[decimals] >= '5';
    number.fraction.resize(decimals, '0');
    for (CString* digits : {&number.fraction, &number.whole}) {
        for (auto digit = digits->rbegin(); carry && digit != digits->rend(); ++digit) {
            carry = *digit == '9';
            *digit = carry ? '0' : static_cast<char>(*digit + 1);
        }
    }
    if (carry)
        number.whole.insert(0, 1, '1');
}

CString JoinNumber(DecimalText number)
{
    number.whole.erase(0, number.whole.find_first_not_of('0'));
    const bool zero = number.whole.empty() && number.fraction.find_first_not_of('0') == CString::npos;
    CString text = zero ? CString() : number.sign;
    if (number.whole.empty())
        text += '0';
    for (std::size_t i = 0; i < number.whole.size(); ++i) {
        if (i > 0 && (number.whole.size() - i) % kDigitGroup == 0)
            text += ',';
        text += number.whole[i];
    }
    if (!number.fraction.empty())
        text += '.' + number.fraction;
    return text + number.suffix;
}

// Whether the text is already as JoinNumber writes it: a sign only before a number other than zero, the whole part
// without a zero in front and grouped in threes, and digits after a point, with nothing around them. Most figures of
// a reply come so, and a long reply has one in every row.
bool IsGroupedAlready(std::string_view text)
{
    std::size_t at = text.starts_with('-') || text.starts_with('+') ? 1 : 0;
    const std::size_t wholeStart = at;
    while (at < text.size() && IsDigit(text[at]))
        ++at;
    const std::size_t lead = at - wholeStart;
    if (lead == 0 || lead > kDigitGroup || (text[wholeStart] == '0' && lead > 1))
        return false;
    bool nonZero = text[wholeStart] != '0';
    while (at < text.size() && text[at] == ',') {
        if (!nonZero || text.size() - at <= kDigitGroup)
            return false;
        for (std::size_t digit = at + 1; digit <= at + kDigitGroup; ++digit) {
            if (!IsDigit(text[digit]))
                return false;
        }
        at += kDigitGroup + 1;
        if (at < text.size() && IsDigit(text[at]))
            return false;
    }
    if (at < text.size()) {
        if (text[at] != '.' || at + 1 == text.size())
            return false;
        for (++at; at < text.size(); ++at) {
            if (!IsDigit(text[at]))
                return false;
            nonZero = nonZero || text[at] != '0';
        }
    }
    return wholeStart == 0 || nonZero;
}

} // namespace

CString GroupDigits(const CString& text, int decimals)
{
    if (decimals < 0 && IsGroupedAlready(text))
        return text;
    std::optional<DecimalText> number = SplitNumber(TrimView(text));
    if (!number)
        return text;
    if (decimals >= 0)
        RoundTo(*number, std::min(decimals, kMaxDecimals));
    return JoinNumber(std::move(*number));
}
