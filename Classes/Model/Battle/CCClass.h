#pragma once

#include <typeinfo>

#include "Classes/Prelude.h"

namespace ombrelast {

/// An entry of the register that finds the name of a battle class by its run-time type. It builds nothing: see
/// `ManageObjectName` for that.
struct CCClass {
    /// Both are null for a class that is not registered. The type may be that of the class or of a pointer to it.
    static const CCClass* getClass(std::string_view name);
    static const CCClass* getClass(const std::type_info& type);
    /// Empty for a class that is not registered.
    static std::string_view getClassName(const std::type_info& type);

    std::string_view description;
};

}  // namespace ombrelast
