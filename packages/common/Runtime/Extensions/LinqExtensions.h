#pragma once

// Sequence helpers: random picks, in-place bubble ordering by a 64-bit key, the entries with the
// smallest or largest key, and picks of a given number of elements from runs of equal keys.
//
// Every random choice comes from one process-wide XorShiftRandom that starts at 270369 and is never
// reseeded by the game, so a run draws the same picks whenever the same draws happen in the same order.
// Tests that need the start state put a fresh generator in place: LinqExtensions::Random() = {};
//
// Keys are compared the way the platform's default comparer does: with < and ==, except that for
// floating-point keys NaN equals NaN and sorts below every number (so sorting stays well defined).
// Elements are copied; picks without repetition remove the first element equal (==) to the one taken.
// Main thread only.

#include "engine/core/Exceptions.h"
#include "packages/common/Runtime/Extensions/XorShiftRandom.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <numeric>
#include <ranges>
#include <type_traits>
#include <utility>
#include <vector>

namespace Kelmora::Common::Extensions {

class LinqExtensions {
public:
    template <class Range>
    using ValueOf = std::ranges::range_value_t<Range>;
    template <class Range, class Selector>
    using KeyOf = std::decay_t<std::invoke_result_t<Selector&, const ValueOf<Range>&>>;
    template <class Range, class Selector>
    using KeySelectors = std::vector<std::function<KeyOf<Range, Selector>(const ValueOf<Range>&)>>;

    LinqExtensions() = delete;

    // The shared generator.
    static XorShiftRandom& Random();
    // An index below n from the shared generator; n beyond the 32-bit signed range is an
    // ArgumentOutOfRangeException.
    static std::size_t DrawIndex(std::size_t n);

    // One element at a drawn index. An empty source still draws (index 0) and then throws
    // ArgumentOutOfRangeException.
    template <std::ranges::forward_range Range>
    static ValueOf<Range> TakeRandom(const Range& source);

    // Up to `count` elements drawn without repetition, in draw order. A negative count throws
    // ArgumentOutOfRangeException.
    template <std::ranges::input_range Range>
    static std::vector<ValueOf<Range>> TakeRandom(const Range& source, int count);

    // Stable in-place ascending bubble sort of list[startIndex..] by key(element) (a signed 64-bit
    // number, computed again at every comparison); returns `list`.
    template <class List, class Key>
    static List& BubbleOrderBy(List& list, Key key) {
        return BubbleOrder(list, 0, key, false);
    }
    template <class List, class Key>
    static List& BubbleOrderBy(List& list, int startIndex, Key key) {
        return BubbleOrder(list, startIndex, key, false);
    }
    template <class List, class Key>
    static List& BubbleOrderByDescending(List& list, Key key) {
        return BubbleOrder(list, 0, key, true);
    }
    template <class List, class Key>
    static List& BubbleOrderByDescending(List& list, int startIndex, Key key) {
        return BubbleOrder(list, startIndex, key, true);
    }

    // Every element sharing the smallest (largest) key, in source order.
    template <std::ranges::input_range Range, class KeySelector>
    static std::vector<ValueOf<Range>> GetMinEntries(const Range& source, KeySelector keySelector) {
        return GetExtremeEntries(source, keySelector, false);
    }
    template <std::ranges::input_range Range, class KeySelector>
    static std::vector<ValueOf<Range>> GetMaxEntries(const Range& source, KeySelector keySelector) {
        return GetExtremeEntries(source, keySelector, true);
    }

    // At most `count` elements taken from consecutive runs whose keys (selector and every additional
    // selector) compare equal: a run that fits into what remains is taken whole in source order, a longer
    // run gives a random choice of exactly what remains, in draw order.
    template <std::ranges::input_range Range, class Selector>
    static std::vector<ValueOf<Range>> TakeFromGroups(const Range& source, int count, Selector selector,
                                                      const KeySelectors<Range, Selector>& additionals = {});

    // TakeFromGroups over the source stably ordered by selector, then by each additional selector in
    // turn, all ascending (all descending).
    template <std::ranges::input_range Range, class Selector>
    static std::vector<ValueOf<Range>>
    TakeFromGroupsOrderBy(const Range& source, int count, Selector selector,
                          const KeySelectors<Range, Selector>& additionals = {}) {
        return TakeFromOrderedGroups(source, count, selector, additionals, false);
    }
    template <std::ranges::input_range Range, class Selector>
    static std::vector<ValueOf<Range>>
    TakeFromGroupsOrderByDescending(const Range& source, int count, Selector selector,
                                    const KeySelectors<Range, Selector>& additionals = {}) {
        return TakeFromOrderedGroups(source, count, selector, additionals, true);
    }

    // The platform's default comparison of two keys: negative, zero or positive.
    template <class Key>
    static int CompareKeys(const Key& left, const Key& right);
    template <class Key>
    static bool KeysEqual(const Key& left, const Key& right);

private:
    template <class List, class Key>
    static List& BubbleOrder(List& list, int startIndex, Key& key, bool descending);
    template <class Range, class KeySelector>
    static std::vector<ValueOf<Range>> GetExtremeEntries(const Range& source, KeySelector& keySelector,
                                                         bool largest);
    template <class Range, class Selector>
    static std::vector<ValueOf<Range>>
    TakeFromOrderedGroups(const Range& source, int count, Selector& selector,
                          const KeySelectors<Range, Selector>& additionals, bool descending);
    template <class T>
    static void RemoveFirstEqual(std::vector<T>& items, const T& item);
    template <class T>
    static void ReleaseGroup(std::vector<T>& group, std::vector<T>& result, int& remaining);
};

template <class Key>
int LinqExtensions::CompareKeys(const Key& left, const Key& right) {
    if constexpr (std::is_floating_point_v<Key>) {
        const bool leftNaN = std::isnan(left);
        const bool rightNaN = std::isnan(right);
        if (leftNaN || rightNaN) {
            return leftNaN == rightNaN ? 0 : (leftNaN ? -1 : 1);
        }
    }
    if (left < right) {
        return -1;
    }
    if (right < left) {
        return 1;
    }
    return 0;
}

template <class Key>
bool LinqExtensions::KeysEqual(const Key& left, const Key& right) {
    if constexpr (std::is_floating_point_v<Key>) {
        if (std::isnan(left) && std::isnan(right)) {
            return true;
        }
    }
    return left == right;
}

template <std::ranges::forward_range Range>
LinqExtensions::ValueOf<Range> LinqExtensions::TakeRandom(const Range& source) {
    const auto size = static_cast<std::size_t>(std::ranges::distance(source));
    const std::size_t index = DrawIndex(size);
    if (index >= size) {
        throw Engine::ArgumentOutOfRangeException("index");
    }
    return *std::ranges::next(std::ranges::begin(source), static_cast<std::ptrdiff_t>(index));
}

template <std::ranges::input_range Range>
std::vector<LinqExtensions::ValueOf<Range>> LinqExtensions::TakeRandom(const Range& source, int count) {
    using T = ValueOf<Range>;
    std::vector<T> working(std::ranges::begin(source), std::ranges::end(source));
    if (count < 0) {
        throw Engine::ArgumentOutOfRangeException("capacity");
    }
    std::vector<T> result;
    result.reserve(std::min(working.size(), static_cast<std::size_t>(count)));
    for (int taken = 0; taken < count && !working.empty(); ++taken) {
        T picked = working[DrawIndex(working.size())];
        RemoveFirstEqual(working, picked);
        result.push_back(std::move(picked));
    }
    return result;
}

template <class List, class Key>
List& LinqExtensions::BubbleOrder(List& list, int startIndex, Key& key, bool descending) {
    const auto count = static_cast<std::int64_t>(list.size());
    const std::int64_t start = startIndex;
    if (start < 0 && start <= count - 2) {
        throw Engine::ArgumentOutOfRangeException("startIndex");
    }
    using std::swap;
    for (std::int64_t pass = start; pass < count; ++pass) {
        for (std::int64_t i = start; i <= count - 2; ++i) {
            const auto at = static_cast<std::size_t>(i);
            const std::int64_t next = static_cast<std::int64_t>(key(list[at + 1]));
            const std::int64_t current = static_cast<std::int64_t>(key(list[at]));
            if (descending ? current < next : next < current) {
                swap(list[at], list[at + 1]);
            }
        }
    }
    return list;
}

template <class Range, class KeySelector>
std::vector<LinqExtensions::ValueOf<Range>>
LinqExtensions::GetExtremeEntries(const Range& source, KeySelector& keySelector, bool largest) {
    using T = ValueOf<Range>;
    using Key = KeyOf<Range, KeySelector>;
    struct Group {
        Key key;
        std::vector<T> members;
    };
    std::vector<Group> groups;
    for (const auto& element : source) {
        Key key = keySelector(element);
        auto found = std::find_if(groups.begin(), groups.end(),
                                  [&key](const Group& group) { return KeysEqual(group.key, key); });
        if (found == groups.end()) {
            groups.push_back(Group{std::move(key), {}});
            found = groups.end() - 1;
        }
        found->members.push_back(element);
    }
    if (groups.empty()) {
        return {};
    }
    std::size_t best = 0;
    for (std::size_t i = 1; i < groups.size(); ++i) {
        const int order = CompareKeys(groups[i].key, groups[best].key);
        if (largest ? order > 0 : order < 0) {
            best = i;
        }
    }
    return std::move(groups[best].members);
}

template <std::ranges::input_range Range, class Selector>
std::vector<LinqExtensions::ValueOf<Range>>
LinqExtensions::TakeFromGroups(const Range& source, int count, Selector selector,
                               const KeySelectors<Range, Selector>& additionals) {
    using T = ValueOf<Range>;
    std::vector<T> result;
    if (count < 1) {
        return result;
    }
    int remaining = count;
    std::vector<T> group;
    for (const auto& element : source) {
        if (group.empty()) {
            group.push_back(element);
            continue;
        }
        const T& first = group.front();
        bool sameGroup = CompareKeys(selector(first), selector(element)) == 0;
        for (std::size_t i = 0; sameGroup && i < additionals.size(); ++i) {
            sameGroup = CompareKeys(additionals[i](first), additionals[i](element)) == 0;
        }
        if (sameGroup) {
            group.push_back(element);
            continue;
        }
        ReleaseGroup(group, result, remaining);
        if (remaining == 0) {
            break;
        }
        group.push_back(element);
    }
    ReleaseGroup(group, result, remaining);
    return result;
}

template <class Range, class Selector>
std::vector<LinqExtensions::ValueOf<Range>>
LinqExtensions::TakeFromOrderedGroups(const Range& source, int count, Selector& selector,
                                      const KeySelectors<Range, Selector>& additionals, bool descending) {
    using T = ValueOf<Range>;
    using Key = KeyOf<Range, Selector>;
    if (count < 1) {
        return {};
    }
    std::vector<T> elements(std::ranges::begin(source), std::ranges::end(source));
    // Keys are computed once per element and level, as an ordering of the platform does.
    std::vector<std::vector<Key>> keys;
    keys.reserve(elements.size());
    for (const T& element : elements) {
        std::vector<Key> levels;
        levels.reserve(additionals.size() + 1);
        levels.push_back(selector(element));
        for (const auto& additional : additionals) {
            levels.push_back(additional(element));
        }
        keys.push_back(std::move(levels));
    }
    std::vector<std::size_t> order(elements.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&keys, descending](std::size_t left, std::size_t right) {
        for (std::size_t level = 0; level < keys[left].size(); ++level) {
            const int compared = CompareKeys(keys[left][level], keys[right][level]);
            if (compared != 0) {
                return descending ? compared > 0 : compared < 0;
            }
        }
        return false;
    });
    std::vector<T> ordered;
    ordered.reserve(elements.size());
    for (std::size_t index : order) {
        ordered.push_back(elements[index]);
    }
    return TakeFromGroups(ordered, count, selector, additionals);
}

template <class T>
void LinqExtensions::RemoveFirstEqual(std::vector<T>& items, const T& item) {
    auto found = std::find(items.begin(), items.end(), item);
    if (found != items.end()) {
        items.erase(found);
    }
}

template <class T>
void LinqExtensions::ReleaseGroup(std::vector<T>& group, std::vector<T>& result, int& remaining) {
    const int available = remaining;
    const std::size_t groupSize = group.size();
    if (available > 0) {
        const bool takeWhole = groupSize <= static_cast<std::size_t>(available);
        while (!group.empty()) {
            T picked = group[takeWhole ? 0 : DrawIndex(group.size())];
            RemoveFirstEqual(group, picked);
            result.push_back(std::move(picked));
            if (--remaining == 0) {
                break;
            }
        }
    }
    group.clear();
}

} // namespace Kelmora::Common::Extensions
