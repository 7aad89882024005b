// Writes the bundled sample folder: landscape and portrait pictures, a panorama, a greyscale
// picture and one with a camera's EXIF block and thumbnail, under mixed-case extensions.

#include "samples/exif_block.h"
#include "samples/jpeg_file.h"
#include "samples/scenes.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>

namespace {

constexpr int kQuality = 82;

bool write(const QDir& folder, const char* name, const QByteArray& jpeg)
{
    QFile file(folder.filePath(QString::fromLatin1(name)));
    // Empty bytes, from a failed encode or a rejected APP1 splice, are reported like a failed
    // write.
    if (jpeg.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(jpeg) != jpeg.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
        return false;
    }
    return true;
}

QByteArray withCameraData(const QImage& picture)
{
    Exposure exposure;
    exposure.make = "Orvan Samples";
    exposure.model = "Testkamera 1";
    exposure.taken = "2026:06:14 18:42:07";
    exposure.exposureDenominator = 125;
    exposure.fNumberTimes10 = 56;
    exposure.iso = 200;
    exposure.flash = 0x18; // automatic, did not fire
    exposure.pixels = picture.size();
    // The thumbnail fits 160×120 with its aspect kept, so 1024×768 gives exactly 160×120.
    const QImage thumbnail = picture.scaled(160, 120, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // If the thumbnail makes the segment too large, withApp1 returns empty bytes and write reports
    // the file as failed.
    return withApp1(encodeJpeg(picture, kQuality), exifSegment(exposure, encodeJpeg(thumbnail, 75)));
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_samples <output folder>\n");
        // Exit code 2 means wrong usage, and 1 means the folder or a file could not be written.
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(folder.path()))
        return 1;

    const QSize landscape(960, 640), portrait(640, 960);
    bool ok = true;
    // write is evaluated before && ok, so every file is still attempted after an earlier failure.
    ok = write(folder, "bergsee.jpg", encodeJpeg(mountainLake(landscape), kQuality)) && ok;
    ok = write(folder, "Abendrot.JPG", encodeJpeg(eveningLake(landscape), kQuality)) && ok;
    ok = write(folder, "wiese.jpeg", encodeJpeg(meadow(landscape), kQuality)) && ok;
    ok = write(folder, "Leuchtturm.Jpg", encodeJpeg(lighthouse(portrait), kQuality)) && ok;
    ok = write(folder, "blume.JPEG", encodeJpeg(flower(portrait), kQuality)) && ok;
    ok = write(folder, "panorama_alpen.jpg", encodeJpeg(alpinePanorama(QSize(2100, 600)), kQuality)) && ok;
    // Converting to Grayscale8 makes encodeJpeg produce a one-component JPEG.
    const QImage grey = forestRidges(landscape).convertToFormat(QImage::Format_Grayscale8);
    ok = write(folder, "wald_grau.jpg", encodeJpeg(grey, kQuality)) && ok;
    ok = write(folder, "kamera_exif.JPG", withCameraData(mountainLake(QSize(1024, 768)))) && ok;
    return ok ? 0 : 1;
}
