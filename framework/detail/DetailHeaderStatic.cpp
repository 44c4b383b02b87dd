#include "framework/detail/DetailHeaderStatic.h"

#include "platform/base/Big5.h"
#include "platform/base/StringTable.h"
#include "platform/ui/Palette.h"
#include "resources/common/Strings.h"

namespace {

constexpr FontStyle kBadgeFont{.bold = true, .height = 27};
constexpr int kBadgeFrame = 2;
constexpr int kGap = 6;
constexpr int kTextLines = 3;

struct Badge
{
    UINT text;
    PaletteColor frame;
    PaletteColor fill;
};

Badge BadgeOf(Side side)
{
    if (side == Side::Buy)
        return {IDS_SIDE_BUY, PaletteColor::BuyFrame, PaletteColor::BuyFill};
    if (side == Side::Sell)
        return {IDS_SIDE_SELL, PaletteColor::SellFrame, PaletteColor::SellFill};
    return {IDS_SIDE_UNKNOWN, PaletteColor::NeutralFrame, PaletteColor::BandTop};
}

// The two characters of the side, one above the other.
void DrawBadge(CDC& dc, const CRect& rect, Side side)
{
    const Badge badge = BadgeOf(side);
    const COLORREF color = GetColor(badge.frame);
    const CRect inner = rect.Deflated(kBadgeFrame, kBadgeFrame);
    dc.FillSolidRect(rect, color);
    dc.FillSolidRect(inner, GetColor(badge.fill));

    const CString text = LoadStringById(badge.text);
    const size_t half = Big5Length(text) / 2;
    const int middle = inner.top + inner.Height() / 2;
    dc.DrawText(LeftBig5(text, half), {inner.left, inner.top, inner.right, middle}, Align::Center, color, kBadgeFont);
    dc.DrawText(SkipBig5(text, half), {inner.left, middle, inner.right, inner.bottom}, Align::Center, color,
                kBadgeFont);
}

int BadgeWidth()
{
    return MeasureText("國", kBadgeFont).cx + 2 * kBadgeFrame + kGap;
}

} // namespace

CDetailHeaderStatic::CDetailHeaderStatic(CFormWnd* parent, ControlId id) : CPanel(parent, id)
{
    SetMinimumSize({BadgeWidth(), kTextLines * (MeasureText("國").cy + kGap)});
}

void CDetailHeaderStatic::SetHeaderText(DetailHeaderText text)
{
    m_text = std::move(text);
    Invalidate();
}

void CDetailHeaderStatic::OnPaint(CDC& dc, const CRect& client)
{
    const int badgeRight = client.left + BadgeWidth();
    DrawBadge(dc, {client.left, client.top, badgeRight, client.bottom}, m_text.side);

    const int height = client.Height() / kTextLines;
    const auto line = [&](int index, int indent = 0) {
        const int top = client.top + index * height;
        return CRect{badgeRight + 2 * kGap + indent, top, client.right, top + height};
    };
    dc.DrawText(m_text.dateAndAccount, line(0), Align::Left, kBlack);
    dc.DrawText(m_text.reference, line(0, MeasureText(m_text.dateAndAccount).cx + kGap), Align::Right, kBlack);
    dc.DrawText(m_text.product, line(1), Align::Left, kBlack);
    dc.DrawText(m_text.terms, line(2), Align::Left, kBlack);
}
