/*
 * Converts the estimate settings to and from two forms: a small XML document and an array of four
 * texts. Writing the XML goes through the texts, so both forms show the same digits. Both readers
 * share ReadSetting, which decides between a given value, a default and leaving the setting alone.
 */
#include "views/tw_margin/EstimateSettings.h"

#include "platform/base/Format.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/base/Xml.h"

namespace {

// How each setting is written, and where it is found in the file.
struct SettingForm
{
    const char* element;
    const char* format;
};

// The format also limits what survives saving: a lending rate of 0.12346 is written as 0.1235.
constexpr SettingForm kFeeRatio{"FEERATIO", "%.2f"};
constexpr SettingForm kMinimumFee{"MINFEE", "%d"};
constexpr SettingForm kDayTradeTaxRatio{"DAYTRADETAXRATIO", "%.2f"};
constexpr SettingForm kLendingRate{"LENDRATE", "%.4f"};

CString Element(const SettingForm& form, const CString& value)
{
    return Format("\t<%s Setting='%s' />\n", form.element, value);
}

// Nothing for a missing element; the empty text for an element without a value.
std::optional<CString> SettingOf(const XmlElement& root, const SettingForm& form)
{
    const XmlElement* element = root.Child(form.element);
    if (!element)
        return std::nullopt;
    return element->Attribute("Setting").value_or(CString{});
}

// Three cases: no text leaves the value as it was, an empty text sets the fallback, and anything
// else is converted.
void ReadSetting(const std::optional<CString>& text, double& value, double fallback)
{
    if (text)
        value = text->empty() ? fallback : ToDouble(*text);
}

void ReadSetting(const std::optional<CString>& text, int& value, int fallback)
{
    if (text)
        value = text->empty() ? fallback : ToInt(*text);
}

} // namespace

CString FormatEstimateSettings(const EstimateSettings& settings)
{
    // The texts are addressed by position: fee ratio, minimum fee, day trade tax ratio, lending
    // rate. ShowEstimateSettings and ReadEstimateSettingTexts must keep the same order.
    const EstimateSettingTexts texts = ShowEstimateSettings(settings);
    // Single quotes and no line break at the end, as the file has always been written.
    return "<?xml version='1.0' encoding='big5' ?>\n<Result>\n" + Element(kFeeRatio, texts[0]) +
           Element(kMinimumFee, texts[1]) + Element(kDayTradeTaxRatio, texts[2]) + Element(kLendingRate, texts[3]) +
           "</Result>";
}

EstimateSettings ReadEstimateSettings(std::string_view fileBytes, EstimateSettings settings)
{
    const std::optional<XmlElement> root = CXMLHelper::ParseXML(CXMLHelper::DecodeDocument(fileBytes));
    // A document that cannot be parsed, or has another root, returns the caller's settings
    // unchanged.
    if (!root || root->name != "Result")
        return settings;
    // A missing element keeps the value that the caller passed in, while an element with an empty
    // or absent Setting gets the default from here.
    const EstimateSettings defaults;
    ReadSetting(SettingOf(*root, kFeeRatio), settings.feeRatio, defaults.feeRatio);
    ReadSetting(SettingOf(*root, kMinimumFee), settings.minimumFee, defaults.minimumFee);
    ReadSetting(SettingOf(*root, kDayTradeTaxRatio), settings.dayTradeTaxRatio, defaults.dayTradeTaxRatio);
    ReadSetting(SettingOf(*root, kLendingRate), settings.lendingRate, defaults.lendingRate);
    return settings;
}

EstimateSettingTexts ShowEstimateSettings(const EstimateSettings& settings)
{
    return {Format(kFeeRatio.format, settings.feeRatio), Format(kMinimumFee.format, settings.minimumFee),
            Format(kDayTradeTaxRatio.format, settings.dayTradeTaxRatio),
            Format(kLendingRate.format, settings.lendingRate)};
}

EstimateSettings ReadEstimateSettingTexts(const EstimateSettingTexts& texts)
{
    EstimateSettings settings;
    const EstimateSettings defaults;
    // Trimmed text is present even when blank, so a field of nothing but spaces gives the default.
    ReadSetting(Trim(texts[0]), settings.feeRatio, defaults.feeRatio);
    ReadSetting(Trim(texts[1]), settings.minimumFee, defaults.minimumFee);
    ReadSetting(Trim(texts[2]), settings.dayTradeTaxRatio, defaults.dayTradeTaxRatio);
    ReadSetting(Trim(texts[3]), settings.lendingRate, defaults.lendingRate);
    return settings;
}
