#pragma once

namespace orvan::picture {

// What turns stored pixels into the picture as shown. The order follows the EXIF orientation
// values 1 to 8, each of which names the transform that brings its pixels upright.
enum class OrientationTransform {
    Identity,
    Mirror, // left and right exchanged
    Turn180,
    Flip, // top and bottom exchanged
    Transpose, // mirrored along the diagonal from the top-left corner
    Turn90, // clockwise
    Transverse, // mirrored along the diagonal from the top-right corner
    Turn270, // clockwise, a quarter turn to the left
};

// The transform that shows pixels stored with EXIF orientation `value` upright; values outside
// 1 to 8 mean upright already.
OrientationTransform transformForOrientation(int value);

// The transform that does `first` and then `then`.
OrientationTransform combined(OrientationTransform first, OrientationTransform then);

// The transform as the matrix that maps a point (x, y), measured from the picture's centre with y
// pointing down, to where it is shown: (xx·x + xy·y, yx·x + yy·y). Its entries are 0 and ±1.
struct TransformMatrix {
    int xx, xy, yx, yy;
    bool operator==(const TransformMatrix&) const = default;
};
TransformMatrix matrixOf(OrientationTransform transform);

// Whether width and height change places.
bool swapsSides(OrientationTransform transform);

} // namespace orvan::picture
