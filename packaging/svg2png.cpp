// Renders an SVG picture into a square PNG: svg2png IN.svg SIZE OUT.png
// The build makes the icons' PNG sizes with it.
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fputs("usage: svg2png IN.svg SIZE OUT.png\n", stderr);
        return 2;
    }
    // The pictures have no text: drawing shapes into an image needs no
    // application object and no display.
    const QString in = QString::fromLocal8Bit(argv[1]);
    const QString out = QString::fromLocal8Bit(argv[3]);
    const int size = std::stoi(argv[2]);

    QSvgRenderer svg(in);
    if (!svg.isValid()) {
        std::fprintf(stderr, "svg2png: cannot read %s\n", argv[1]);
        return 1;
    }
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    svg.render(&painter);
    painter.end();
    if (!image.save(out, "PNG")) {
        std::fprintf(stderr, "svg2png: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
