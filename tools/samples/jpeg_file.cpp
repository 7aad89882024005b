/*
 * encodeJpeg writes the image through QImageWriter into an in-memory buffer and yields empty bytes
 * on failure. withApp1 splices a new APP1 segment after the start marker and drops a leading APP0.
 */
#include "samples/jpeg_file.h"

#include <QBuffer>
#include <QImageWriter>

QByteArray encodeJpeg(const QImage& image, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    writer.setOptimizedWrite(true);
    return writer.write(image) ? bytes : QByteArray();
}

QByteArray withApp1(const QByteArray& jpeg, const QByteArray& body)
{
    const auto byte = [&jpeg](qsizetype i) { return static_cast<unsigned char>(jpeg.at(i)); };
    // The 16-bit length field counts its own two bytes, so the body may be at most 0xFFFD bytes.
    if (jpeg.size() < 4 || byte(0) != 0xFF || byte(1) != 0xD8 || body.size() > 0xFFFF - 2)
        return {};
    qsizetype rest = 2;
    if (byte(2) == 0xFF && byte(3) == 0xE0 && jpeg.size() >= 6) {
        // The APP0 length also includes its two length bytes, so the segment ends 2 + app0Length
        // bytes after its marker.
        const qsizetype app0Length = (byte(4) << 8) | byte(5);
        if (2 + 2 + app0Length > jpeg.size())
            return {};
        rest = 2 + 2 + app0Length;
    }
    const qsizetype length = body.size() + 2;
    QByteArray out = jpeg.left(2);
    out.append(char(0xFF));
    out.append(char(0xE1));
    out.append(char(length >> 8));
    out.append(char(length & 0xFF));
    out.append(body);
    out.append(jpeg.mid(rest));
    return out;
}
