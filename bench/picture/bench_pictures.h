#pragma once

#include <string>
#include <vector>

namespace orvan::bench {

// Generated benchmark pictures, written once into a folder under /tmp and reused by later runs.

// A photo-like 6000 × 4000 JPEG (smooth shading, edges, fine noise), 4:2:0, quality 90.
std::string largePhoto();
// Where largePhoto() keeps it.
std::string largePhotoPath();
// The same pixels behind an EXIF block whose IFD0 states `orientation`, as a camera held on its
// side writes them.
std::string largePhotoWithOrientation(int orientation);

// `count` 12-megapixel JPEGs (4000 × 3000); every second one carries a 160 × 120 embedded
// thumbnail in its EXIF block.
std::vector<std::string> twelveMegapixelSet(int count);

} // namespace orvan::bench
