// The screens by family, under their titles.
#pragma once

#include "host/core/HostSettings.h"

#include <QTreeWidget>
#include <functional>

class CScreenList : public QTreeWidget
{
public:
    // `open` gets the class name of the screen that the user picks.
    CScreenList(const HostSettings& settings, std::function<void(const CString&)> open);

    // An empty name marks none.
    void Mark(const CString& className);

    // Wide enough for every title in full, beside the scroll bar.
    QSize sizeHint() const override;

private:
    // Measured once: the list stays as it is made, and the layouts ask for its size again and again.
    int WidestTitle();

    std::map<CString, QTreeWidgetItem*> m_screens;
    int m_width = 0; // of the widest title, with its indentation and margins
};
