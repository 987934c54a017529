#pragma once
// g++ 12 reports -Wrestrict ("__builtin_memcpy ... may overlap") on strings built as
// "text" + std::string&& or assigned a short literal, when it inlines the copy at -O2: a false
// positive (GCC bugs 105329, 105651), no copy there overlaps. The lines where it arises go
// between these two, so the warning stays on everywhere else; other compilers have no such group.
#if defined(__GNUC__) && !defined(__clang__)
#define ADDON_GCC_RESTRICT_FALSE_POSITIVE_BEGIN \
    _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Wrestrict\"")
#define ADDON_GCC_RESTRICT_FALSE_POSITIVE_END _Pragma("GCC diagnostic pop")
#else
#define ADDON_GCC_RESTRICT_FALSE_POSITIVE_BEGIN
#define ADDON_GCC_RESTRICT_FALSE_POSITIVE_END
#endif
