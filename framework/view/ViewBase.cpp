#include "framework/view/ViewBase.h"

#include "framework/view/ViewClass.h"
#include "resources/common/Forms.h"

namespace {

const ViewClass<CViewBase> kClass{"CViewBase"};

} // namespace

CViewBase::CViewBase() : CViewBase(Form{IDD_VIEW_BASE}) {}

CViewBase::CViewBase(Form form) : CFormView(std::move(form)) {}

int CViewBase::GetConfigInt(ConfigKey key) const
{
    return m_config ? m_config->GetConfigInt(m_footerId, key) : kNotConfigured;
}

CString CViewBase::GetConfigText(ConfigKey key) const
{
    return m_config ? m_config->GetConfigText(m_footerId, key) : CString();
}
