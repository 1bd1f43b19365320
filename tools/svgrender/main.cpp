// Renders SVG drawings into pictures of the drawing's own size, in the
// format the output name asks for (PNG, ICO): the last step of the shell's
// artwork script. Usage: svgrender [--font=file.ttf ...] in.svg out.png
// [in.svg out.png ...]; the fonts named are there for the drawings' texts,
// as the program has them.
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    int first = 1;
    for (; first < argc && std::strncmp(argv[first], "--font=", 7) == 0; ++first)
        if (QFontDatabase::addApplicationFont(QString::fromLocal8Bit(argv[first] + 7)) < 0) {
            std::fprintf(stderr, "svgrender: cannot load the font %s\n", argv[first] + 7);
            return 1;
        }
    if (argc - first < 2 || (argc - first) % 2 != 0) {
        std::fprintf(stderr, "usage: svgrender [--font=file.ttf ...] in.svg out.png [in.svg out.png ...]\n");
        return 2;
    }
    for (int i = first; i + 1 < argc; i += 2) {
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
