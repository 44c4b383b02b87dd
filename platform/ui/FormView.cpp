/*
 * Hosts a form inside another window and keeps the registry that creates such views by name. A
 * CRuntimeClass enters itself on construction and leaves on destruction; CreateObject runs its
 * factory, and Create then attaches, hides and builds the view before OnCreate.
 */
#include "platform/ui/FormView.h"

#include "platform/ui/QtWindows.h"

#include <map>

namespace {

// Takes whatever room the host gives it, and demands none.
class CViewWidget : public QWidget
{
public:
    QSize minimumSizeHint() const override { return {0, 0}; }
    bool hasHeightForWidth() const override { return false; }
};

std::map<CString, const CRuntimeClass*>& Classes()
{
    // Built on first use, so a registration made during static initialisation finds the map ready.
    static std::map<CString, const CRuntimeClass*> classes;
    return classes;
}

} // namespace

CFormView::CFormView(Form form) : CFormWnd(new CViewWidget, nullptr, std::move(form)) {}

void CFormView::Create(CWnd* parent)
{
    SetParent(parent);
    if (parent && parent->GetWidget())
        GetWidget()->setParent(parent->GetWidget());
    ShowWindow(false);
    BuildForm(false);
    Dispatch([this] { OnCreate(); });
}

CRuntimeClass::CRuntimeClass(const char* name, Factory factory, Caption family, Caption title)
    : m_name(name), m_factory(std::move(factory)), m_family(family), m_title(title)
{
    // emplace leaves an existing entry alone, so a duplicate name is caught here and stops the
    // program.
    if (!Classes().emplace(m_name, this).second)
        qFatal("the view class %s is registered twice", name);
}

CRuntimeClass::~CRuntimeClass()
{
    Classes().erase(m_name);
}

const CRuntimeClass* CRuntimeClass::FromName(const CString& name)
{
    const auto found = Classes().find(name);
    return found == Classes().end() ? nullptr : found->second;
}

std::vector<const CRuntimeClass*> CRuntimeClass::Screens()
{
    std::vector<const CRuntimeClass*> screens;
    for (const auto& [name, viewClass] : Classes()) {
        if (!viewClass->GetFamily().empty())
            screens.push_back(viewClass);
    }
    return screens;
}

std::unique_ptr<CFormView> CRuntimeClass::CreateObject() const
{
    std::unique_ptr<CFormView> view = m_factory();
    // Set after the factory returns, so the view's constructor still sees an empty name.
    view->m_className = m_name;
    return view;
}
