/*
 * Compares header names letter by letter with ASCII capitals folded to lower case, so a map using
 * it treats "ETag" and "etag" as one key.
 */
#include "engine/web/WebHeaders.h"

#include <algorithm>

namespace Engine::Web {

namespace {
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
} // namespace

bool HeaderNameLess::operator()(std::string_view left, std::string_view right) const {
    return std::lexicographical_compare(left.begin(), left.end(), right.begin(), right.end(),
                                        [](char a, char b) { return Lower(a) < Lower(b); });
}

} // namespace Engine::Web
