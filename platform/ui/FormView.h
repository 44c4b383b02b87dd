// A form that lives inside a host's frame, and the list from which a host creates one by class name.
#pragma once

#include "platform/ui/FormWnd.h"

class CFormView : public CFormWnd
{
public:
    explicit CFormView(Form form);

    // Builds the form and calls OnCreate. The window starts hidden and may shrink to nothing; the host puts its
    // widget in place, shows it and then calls OnInitialUpdate.
    void Create(CWnd* parent);
    virtual void OnInitialUpdate() {}

    // The name that the view was created by.
    const CString& GetClassName() const { return m_className; }

protected:
    virtual void OnCreate() {}

private:
    friend class CRuntimeClass;
    CString m_className;
};

// Makes a view class creatable by name for as long as this object lives, which is while its library is loaded.
class CRuntimeClass
{
public:
    using Factory = std::function<std::unique_ptr<CFormView>()>;

    // A class without a family is a base class: it can be created, but no host lists it as a screen.
    CRuntimeClass(const char* name, Factory factory, Caption family = {}, Caption title = {});
    CRuntimeClass(const CRuntimeClass&) = delete;
    ~CRuntimeClass();

    static const CRuntimeClass* FromName(const CString& name);
    // The classes that have a family, by name.
    static std::vector<const CRuntimeClass*> Screens();

    std::unique_ptr<CFormView> CreateObject() const;
    const CString& GetName() const { return m_name; }
    CString GetFamily() const { return m_family.Text(); }
    CString GetTitle() const { return m_title.Text(); }

private:
    CString m_name;
    Factory m_factory;
    Caption m_family;
    Caption m_title;
};
