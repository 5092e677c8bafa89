// Arithmetic that stops at the limits of its type instead of overflowing. A saved game or a rule
// file can hold any value its fields can (a city store of 2^63 - 1, a yield of -2^31); the
// rules then compute with it as far as the type reaches and keep the nearest value it can hold.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace skyring {

inline int64_t SaturatingAdd(int64_t a, int64_t b) {
    int64_t sum;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

inline int64_t SaturatingSub(int64_t a, int64_t b) {
    int64_t difference;
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    return b < 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

inline int64_t SaturatingMul(int64_t a, int64_t b) {
    int64_t product;
    if (!__builtin_mul_overflow(a, b, &product)) return product;
    return (a < 0) == (b < 0) ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

// A real number as the nearest value of the integer type T; NaN becomes 0. Converting a real
// outside T's range directly is undefined.
template <typename T>
T SaturatingCast(long double value) {
    if (std::isnan(value)) return 0;
    if (value <= (long double)std::numeric_limits<T>::min()) return std::numeric_limits<T>::min();
    if (value >= (long double)std::numeric_limits<T>::max()) return std::numeric_limits<T>::max();
    return T(value);
}

// A wide integer as the nearest value of the narrower integer type T.
template <typename T>
T Clamped(int64_t value) {
    if (value < int64_t(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
    if (value > int64_t(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
    return T(value);
}

}  // namespace skyring
