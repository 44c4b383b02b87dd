// Makes a view creatable by its class name. One line in the view's source file:
//
//   const ViewClass<CVorlViewAmtQuery> kClass{"CVorlViewAmtQuery", kAccountFamily, "額度查詢"};
#pragma once

#include "platform/ui/FormView.h"

template <class View>
struct ViewClass : CRuntimeClass
{
    // The family and the title are what a host's list of screens shows. The view is built from the further arguments,
    // so that twins can be one class under several names.
    template <class... Arguments>
    ViewClass(const char* name, Caption family, Caption title, Arguments... arguments)
        : CRuntimeClass(
              name, [arguments...] { return std::make_unique<View>(arguments...); }, family, title)
    {}

    // A base class, which no host lists.
    explicit ViewClass(const char* name) : ViewClass(name, {}, {}) {}
};
