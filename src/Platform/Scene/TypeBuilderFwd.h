#pragma once
// The name of the field-description builder, for headers that declare a type's
// `static void Describe(TypeBuilder<T>& b);` and define it in their source file.

namespace Platform {

template <class T>
class TypeBuilder;

}  // namespace Platform
