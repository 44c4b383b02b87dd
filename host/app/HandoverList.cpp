/*
 * Shows hand-overs as rows and gives a waiting order back when the user activates its row. Add
 * turns a hand-over into a description and one row per order, and puts these above the older rows.
 * An order that waits is also copied into m_waiting, and its row carries the index of that copy.
 * The activation handler set up in the constructor uses the index to pass the order to the `enter`
 * callback.
 */
#include "host/app/HandoverList.h"

#include "platform/trade/OrderUtil.h"
#include "platform/trade/TradeFormatUtil.h"
#include "platform/ui/Palette.h"
#include "platform/ui/QtConvert.h"

#include <QHeaderView>
#include <QStyledItemDelegate>

namespace {

// The order must match the header labels in the constructor. Add also relies on time and kind
// being the first two, since it fills a new row from a list of just those texts.
enum ListColumn
{
    TimeColumn,
    KindColumn,
    AccountColumn,
    SymbolColumn,
    SideColumn,
    TypeColumn,
    PriceColumn,
    VolumeColumn,
    NoteColumn
};

constexpr int kWaitingIndexRole = Qt::UserRole;
constexpr int kNarrowestColumn = 72;
constexpr QSize kCellPadding{16, 4};

class CRoomyDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The columns are sized to their contents, so the padding widens them as well as raising the
    // rows.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return QStyledItemDelegate::sizeHint(option, index) + kCellPadding;
    }
};

// A waiting order can still be brought into the trade bar from its row. A batch always waits, an
// order for the host only with this one command.
bool IsWaiting(const Handover& handover)
{
    return handover.kind == HandoverKind::Batch ||
           (handover.kind == HandoverKind::HostOrder && handover.command == HostOrderCommand::ShowInOrderTab);
}

void ShowOrder(QTreeWidgetItem& row, const COrder& order)
{
    row.setText(AccountColumn, ToQt(order.accountText.empty() ? order.accountId : order.accountText));
    row.setText(SymbolColumn, ToQt(order.FormatSymbolString()));
    // Without a side there is no order to describe, only an account and a symbol, so the remaining
    // columns stay blank.
    if (order.side == Side::None)
        return;
    constexpr int kPieces = TypeText::TradeType | TypeText::OrderType | TypeText::Condition;
    row.setText(SideColumn, ToQt(COrderUtil::FormatBSString(order.side)));
    row.setForeground(SideColumn, ToQColor(order.side == Side::Buy ? kBuyColor : kSellColor));
    row.setText(TypeColumn, ToQt(IsFutOpt(order.dealKind) ? CTradeFormatUtil::FormatFutOptTypeString(order, kPieces)
                                                          : CTradeFormatUtil::FormatStockTypeString(order, kPieces)));
    row.setText(PriceColumn, ToQt(CTradeFormatUtil::FormatPrice(order)));
    row.setText(VolumeColumn, ToQt(CTradeFormatUtil::FormatVolume(order, order.volume)));
}

void AlignNumbers(QTreeWidgetItem& row)
{
    for (const int column : {PriceColumn, VolumeColumn})
        row.setData(column, Qt::TextAlignmentRole, ToQAlignment(Align::Right).toInt());
}

// Empty for a hand-over that is not listed.
CString DescribeHandover(const Handover& handover)
{
    switch (handover.kind) {
    case HandoverKind::HostOrder:
        return IsWaiting(handover) ? "待送委託" : "帶入下單列";
    case HandoverKind::NewOrder:
        return "已送出委託";
    case HandoverKind::SymbolLink:
        // A symbol link without an order gives an empty text, and Add then lists nothing.
        return handover.orders.empty() ? "" : "帶入下單列";
    case HandoverKind::Batch:
        return "待送委託";
    case HandoverKind::LinkOrders:
    case HandoverKind::OpenLink:
        return "連結畫面";
    case HandoverKind::Command:
        return "交易設定（由主程式提供）";
    default:
        return {};
    }
}

} // namespace

CHandoverList::CHandoverList(std::function<void(const COrder&)> enter, std::function<CTime()> now)
    : m_now(std::move(now))
{
    setHeaderLabels({"時間", "動作", "帳號", "商品", "買賣", "類別", "價格", "數量", ""});
    AlignNumbers(*headerItem());
    setItemDelegate(new CRoomyDelegate(this));
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAlternatingRowColors(true);
    header()->setMinimumSectionSize(kNarrowestColumn);
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The index is read from the time column, whichever column was activated. Rows that do not
    // wait have none and are ignored. Entries are never removed from m_waiting, so an index stays
    // valid as long as its row.
    connect(this, &QTreeWidget::itemActivated, [this, enter = std::move(enter)](const QTreeWidgetItem* row) {
        if (const QVariant index = row->data(TimeColumn, kWaitingIndexRole); index.isValid())
            enter(m_waiting[index.toInt()]);
    });
}

bool CHandoverList::Add(const Handover& handover)
{
    // The clock is read once, so all the rows of a batch carry the same time.
    const QStringList start{ToQt(m_now().Text(TimeWriting::TimeOfDay)), ToQt(DescribeHandover(handover))};
    if (start[KindColumn].isEmpty())
        return false;
    QList<QTreeWidgetItem*> rows;
    for (const COrder& order : handover.orders) {
        QTreeWidgetItem& row = *rows.emplace_back(new QTreeWidgetItem(start));
        AlignNumbers(row);
        // A link's "symbol" is whatever the linked screen is to look for.
        if (handover.kind == HandoverKind::LinkOrders)
            row.setText(NoteColumn, ToQt(order.symbol));
        else
            ShowOrder(row, order);
        if (IsWaiting(handover)) {
            row.setText(NoteColumn, "　按兩下帶入下單列");
            // The size before the push is the index that the order is about to get: the first
            // waiting order gets 0, the next 1.
            row.setData(TimeColumn, kWaitingIndexRole, static_cast<int>(m_waiting.size()));
            m_waiting.push_back(order);
        }
    }
    // A hand-over may be listed without any order, as an opened link can be; it still gets a row
    // with its time and kind.
    if (rows.isEmpty())
        rows.append(new QTreeWidgetItem(start));
    // Inserting the rows together keeps a batch in its own order at the top; inserting them singly
    // at 0 would reverse it. The tree owns the rows from here on.
    insertTopLevelItems(0, rows);
    scrollToTop();
    return true;
}
