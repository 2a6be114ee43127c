/*
 * Evaluates a comparison whose operator is picked at run time, and ties each operator to the name
 * asset files use. The switch compiles in full for each T, so T must offer ==, >, >=, < and <=
 * even where Equal alone is asked for.
 */
#pragma once

#include "engine/assets/EnumNames.h"

namespace Engine {

// How a compare condition relates its variable to its value. In files by name.
enum class ComparisonOperator { Equal, NotEqual, Greater, GreaterOrEqual, Less, LessOrEqual };

// Whether `left op right` holds.
template <class T>
bool CompareValues(const T& left, ComparisonOperator op, const T& right) {
    switch (op) {
    case ComparisonOperator::Equal:
        return left == right;
    case ComparisonOperator::NotEqual:
        // Built from == so that T needs no != of its own; a NaN float counts as NotEqual even to
        // itself.
        return !(left == right);
    case ComparisonOperator::Greater:
        return left > right;
    case ComparisonOperator::GreaterOrEqual:
        return left >= right;
    case ComparisonOperator::Less:
        return left < right;
    case ComparisonOperator::LessOrEqual:
        return left <= right;
    }
    // Reached by a value outside the enumerators, such as one cast from an integer.
    return false;
}

} // namespace Engine

ENGINE_ENUM_NAMES(Engine::ComparisonOperator, {Engine::ComparisonOperator::Equal, "Equal"},
                  {Engine::ComparisonOperator::NotEqual, "NotEqual"},
                  {Engine::ComparisonOperator::Greater, "Greater"},
                  {Engine::ComparisonOperator::GreaterOrEqual, "GreaterOrEqual"},
                  {Engine::ComparisonOperator::Less, "Less"},
                  {Engine::ComparisonOperator::LessOrEqual, "LessOrEqual"})
