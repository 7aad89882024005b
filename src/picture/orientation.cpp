/*
 * Holds each of the eight orientation transforms as a 2 × 2 matrix of 0 and ±1. Transforms are
 * combined by multiplying their matrices and looking the product up in the table, and a side swap
 * is read off the matrix entries.
 */
#include "picture/orientation.h"

#include <array>

namespace orvan::picture {

namespace {

// In the order of the enumeration; combining transforms multiplies their matrices.
constexpr std::array<TransformMatrix, 8> kMatrices { {
    { 1, 0, 0, 1 }, // identity
    { -1, 0, 0, 1 }, // mirror
    { -1, 0, 0, -1 }, // 180°
    { 1, 0, 0, -1 }, // flip
    { 0, 1, 1, 0 }, // transpose
    { 0, -1, 1, 0 }, // 90°
    { 0, -1, -1, 0 }, // transverse
    { 0, 1, -1, 0 }, // 270°
} };

} // namespace

TransformMatrix matrixOf(OrientationTransform transform)
{
    return kMatrices[static_cast<std::size_t>(transform)];
}

OrientationTransform transformForOrientation(int value)
{
    if (value < 1 || value > 8)
        return OrientationTransform::Identity;
    // EXIF values 1 to 8 map straight onto the enumeration order: value 6 gives index 5, Turn90.
    return static_cast<OrientationTransform>(value - 1);
}

OrientationTransform combined(OrientationTransform first, OrientationTransform then)
{
    // `then` acts after `first`, so its matrix stands on the left: product = then · first.
    const TransformMatrix a = matrixOf(then);
    const TransformMatrix b = matrixOf(first);
    const TransformMatrix product { a.xx * b.xx + a.xy * b.yx, a.xx * b.xy + a.xy * b.yy,
        a.yx * b.xx + a.yy * b.yx, a.yx * b.xy + a.yy * b.yy };
    for (std::size_t i = 0; i < kMatrices.size(); ++i) {
        if (kMatrices[i] == product)
            return static_cast<OrientationTransform>(i);
    }
    return OrientationTransform::Identity; // unreachable: the eight form a closed group
}

bool swapsSides(OrientationTransform transform)
{
    return matrixOf(transform).xx == 0;
}

} // namespace orvan::picture
