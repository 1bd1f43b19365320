// Renders SVG drawings into pictures of the drawing's own size, in the
// format the output name asks for (PNG, ICO): the last step of the shell's
// artwork script. Usage: svgrender in.svg out.png [in.svg out.png ...]
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 3 || argc % 2 != 1) {
        std::fprintf(stderr, "usage: svgrender in.svg out.png [in.svg out.png ...]\n");
        return 2;
    }
    for (int i = 1; i + 1 < argc; i += 2) {
        QSvgRenderer svg(QString::fromLocal8Bit(argv[i]));
        if (!svg.isValid()) {
            std::fprintf(stderr, "svgrender: cannot read %s\n", argv[i]);
            return 1;
        }
        QImage picture(svg.defaultSize(), QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        svg.render(&painter);
        painter.end();
        if (!picture.save(QString::fromLocal8Bit(argv[i + 1]))) {
            std::fprintf(stderr, "svgrender: cannot write %s\n", argv[i + 1]);
            return 1;
        }
    }
    return 0;
}
