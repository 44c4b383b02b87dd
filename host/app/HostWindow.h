// The host's main window: the list of screens, their tabs, what they hand over, and the trade bar.
#pragma once

#include "host/core/HostFrame.h"

class CHandoverList;
class CScreenList;
class CWarrantFilterPanel;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTabWidget;

class CHostWindow
{
public:
    CHostWindow(HostSettings settings, CSimulatedBroker& broker);
    ~CHostWindow();

    QWidget& Widget() const { return *m_frame.GetWidget(); }
    CHostFrame& Frame() { return m_frame; }

    // Brings the screen's tab to the front, opening it if need be.
    CViewBase& OpenScreen(const CString& className);

private:
    QWidget* MakeBanner();
    QWidget* MakeScreenArea();
    QWidget* MakeCloseButton(CViewBase& view);
    // The list of hand-overs under a band that folds it away or closes it; the next hand-over opens it again.
    QWidget* MakeHandoverPanel();
    void ShowConnection();
    void OnTabChanged();
    // Into the page of the tab in front, above its screen; or, while no tab is, out of sight.
    void PlaceFilterPanel(QWidget* holder);
    void OnHandover(const Handover& handover);
    void FollowLink(int linkKind, const std::vector<COrder>& orders);

    CSimulatedBroker& m_broker;
    CHostFrame m_frame;
    // These belong to the frame's widget.
    QLabel* m_connection = nullptr;
    QPushButton* m_switch = nullptr;
    CScreenList* m_screens = nullptr;
    QStackedWidget* m_area = nullptr;
    QTabWidget* m_tabs = nullptr;
    CHandoverList* m_handovers = nullptr;
    QWidget* m_handoverPanel = nullptr;
    int m_unfoldedHeight = 0; // the list's, while it is folded
    CWarrantFilterPanel* m_warrantFilters = nullptr;
};
