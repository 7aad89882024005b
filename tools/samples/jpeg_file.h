#pragma once

#include <QByteArray>
#include <QImage>

// JPEG bytes of the picture at the given quality; a greyscale image gives a one-component JPEG.
QByteArray encodeJpeg(const QImage& image, int quality);

// The JPEG with an APP1 segment of the given body right after its start marker, in place of a
// JFIF APP0 segment there (EXIF files carry APP1 first). Empty when the input is no JPEG or the
// body does not fit one segment.
QByteArray withApp1(const QByteArray& jpeg, const QByteArray& body);
