// The strip of controls across a view, and the layout that wraps them. Only for source files that use Qt.
#pragma once

#include <QLayout>
#include <QWidget>
#include <vector>

// Fills lines from the left and starts a new one when the width runs out. A spacer sends what follows it to the
// right. While all its items are hidden it has no height.
class CBandLayout : public QLayout
{
public:
    explicit CBandLayout(QWidget* band);
    ~CBandLayout() override;

    // An item that is tied to the one before it shares that item's line.
    void Add(QLayoutItem* item, bool tiedToPrevious);

    void addItem(QLayoutItem* item) override { Add(item, false); }
    int count() const override { return static_cast<int>(m_entries.size()); }
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;

    Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override { return {0, sizeHint().height()}; }
    void setGeometry(const QRect& rect) override;

private:
    struct Entry
    {
        QLayoutItem* item;
        bool tiedToPrevious;
    };
    struct Run;
    struct Arrangement;

    std::vector<Run> CollectRuns() const;
    Arrangement Arrange(int width) const;

    std::vector<Entry> m_entries;
};

class CBandWidget : public QWidget
{
public:
    CBandWidget(QWidget* parent, bool isTitle);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    bool m_isTitle;
};
