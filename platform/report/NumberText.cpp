#include "platform/report/NumberText.h"

#include "platform/base/Format.h"
#include "platform/base/Numbers.h"
#include "platform/base/QtText.h"
#include "platform/base/Text.h"

#include <QRegularExpression>
#include <charconv>
#include <cmath>

CString FormatCellNumber(double value, int leastDecimals)
{
    // A double holds some 15 digits, so the last decimals of a large amount are noise.
    constexpr double kLargeAmount = 1e9;
    constexpr int kLargeAmountDecimals = 2;
    int decimals = std::max(leastDecimals, std::abs(value) < kLargeAmount ? kMostCellDecimals : kLargeAmountDecimals);
    CString text = FormatDecimals(value, decimals);
    for (; decimals > leastDecimals && text.ends_with('0'); --decimals)
        text.pop_back();
    if (text.ends_with('.'))
        text.pop_back();
    return text;
}

double CaptionSortValue(std::string_view caption)
{
    const std::string_view text = TrimView(caption);
    const CString figure = ReplaceAll(text.substr(0, text.find_first_not_of("+-0123456789.,")), ",", "");
    const std::string_view number = std::string_view(figure).substr(figure.starts_with('+') ? 1 : 0);
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    return error == std::errc() && std::isfinite(value) ? value : 0;
}

std::optional<double> ParseTypedNumber(const CString& text, int mostDecimals)
{
    static const QRegularExpression kNumber(
        R"(^(?=\.?[0-9])(?:[0-9]{0,15}|[1-9][0-9]{0,2}(?:,[0-9]{3}){1,4})(?:\.([0-9]*?)0*)?$)");
    // A Chinese input method types full-width digits.
    const QString plain = ToQt(text).normalized(QString::NormalizationForm_KC).trimmed();
    const QRegularExpressionMatch match = kNumber.match(plain);
    if (!match.hasMatch() || match.capturedLength(1) > mostDecimals)
        return std::nullopt;
    return ToDouble("0" + ReplaceAll(FromQt(plain), ",", ""));
}
