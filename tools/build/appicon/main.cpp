// Renders an SVG icon to <folder>/<size>x<size>/apps/<name>.png for each size.
// Usage: selvane_appicon <icon.svg> <folder> <name> <size>...
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

// Turns one SVG into square PNGs, one for each size argument, after checking the argument count
// and the SVG. It stops at the first bad size or failed save, so pictures already saved for
// earlier sizes stay on disk. Exit code 2 means bad arguments, 1 a file problem.
int main(int argc, char **argv)
{
    // Set before QGuiApplication is built, since that is when Qt picks its platform plugin;
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 5) {
        fprintf(stderr, "usage: selvane_appicon <icon.svg> <folder> <name> <size>...\n");
        return 2;
    }
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid()) {
        fprintf(stderr, "selvane_appicon: cannot read %s\n", argv[1]);
        return 1;
    }
    const QString folder = QString::fromLocal8Bit(argv[2]);
    const QString name = QString::fromLocal8Bit(argv[3]);
    for (int i = 4; i < argc; ++i) {
        // Text that is not a number becomes 0, which the range check rejects.
        const int size = QByteArray(argv[i]).toInt();
        if (size <= 0 || size > 1024) {
            fprintf(stderr, "selvane_appicon: bad size %s\n", argv[i]);
            return 2;
        }
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(0, 0, size, size));
        painter.end();
        // Size 48 fills both %2 marks, giving 48x48.
        const QString dir = QStringLiteral("%1/%2x%2/apps").arg(folder).arg(size);
        QDir().mkpath(dir);
        const QString path = dir + QLatin1Char('/') + name + QStringLiteral(".png");
        if (!image.save(path)) {
            fprintf(stderr, "selvane_appicon: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
