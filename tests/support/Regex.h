#pragma once
// <regex> for tests. g++ 12 with the sanitizers (-O2) takes the std::function members that
// std::regex's compiler moves for uninitialised (-Wmaybe-uninitialized inside <regex>, a false
// positive); only <regex> is exempted, the warning stays on for the code that includes this.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <regex>  // IWYU pragma: export
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
