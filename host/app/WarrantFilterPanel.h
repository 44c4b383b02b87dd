// The host's small warrant filter panel: it builds a tab's settings and sends them to the open warrant screen, and
// asks that screen to save or load its tabs.
#pragma once

#include "platform/base/Types.h"

#include <QWidget>

class CViewBase;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;

class CWarrantFilterPanel : public QWidget
{
public:
    CWarrantFilterPanel();

    // Shows the panel for a screen that takes warrant filters, and hides it for any other.
    void Follow(CViewBase* view);
    // Sends the panel's settings as they stand.
    void OpenTab();

    // The folder screen takes the underlying, kind and issuers as a folder's criteria.
    void SendFolderCriteria();

    // Whether the screen of that class takes the panel's filters.
    static bool TakesFilters(const CString& className);

private:
    void OpenStockTab();
    void OpenExpertTab();

    CViewBase* m_view = nullptr;
    QLineEdit* m_underlying;
    QComboBox* m_kind;
    QLineEdit* m_issuers;
    QLineEdit* m_totalCap;
    QLineEdit* m_singleCap;
    QSpinBox* m_levels;
    QLineEdit* m_spreadHigh;
    QCheckBox* m_ioc;
    QCheckBox* m_futures;
    QCheckBox* m_allAccounts;
    QLineEdit* m_allot;
    QLabel* m_allotCaption; // goes with its field
    QCheckBox* m_liquidity;
    QCheckBox* m_withStock;
};
