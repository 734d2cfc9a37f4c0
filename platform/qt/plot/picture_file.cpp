#include "picture_file.h"

#include "canvas.h"

#include <plot/texts.h>

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <QWidget>

#include <memory>

namespace platform::plot {

std::string pictureBytes(Canvas& canvas, const Scene& scene, const View& view, PictureType type, int width,
                         int height)
{
    const QSize size(width, height);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (type == PictureType::Svg) {
        // An SVG file keeps no clipping: the curves are cut at the plot
        // areas' edges before they are painted.
        canvas.setScene(clippedToView(scene, view));
        canvas.setView(view);
        {
            QSvgGenerator svg;
            svg.setOutputDevice(&buffer);
            svg.setSize(size);
            svg.setViewBox(QRect(QPoint(0, 0), size));
            svg.setTitle(QString::fromStdString(scene.panels.empty() ? scene.hint : scene.panels.front().title));
            svg.setDescription(QString());
            QPainter painter(&svg);
            painter.setRenderHint(QPainter::Antialiasing);
            canvas.render(painter, size);
        }
        canvas.setScene(scene);
        canvas.setView(view);
    } else {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setRenderHint(QPainter::TextAntialiasing);
            canvas.render(painter, size);
        }
        image.save(&buffer, "PNG");
    }
    return buffer.data().toStdString();
}

std::optional<std::string> writePictureFile(const Scene& scene, const View& view, const std::string& path, int width,
                                            int height)
{
    if (scene.failed)
        return scene.hint;
    const std::optional<PictureType> type = pictureTypeOf(path);
    if (!type)
        return std::string(texts::kPictureType);

    // "-platform offscreen" outranks QT_QPA_PLATFORM: no display is ever needed.
    static int argc = 3;
    static char name[] = "plot";
    static char option[] = "-platform";
    static char platformName[] = "offscreen";
    static char* argv[] = {name, option, platformName, nullptr};
    std::unique_ptr<QApplication> application;
    QtMessageHandler previous = nullptr;
    if (!QApplication::instance()) {
        // The toolkit's own remarks (a missing runtime folder and the like)
        // would mix with the program's output; failures are returned instead.
        previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        application = std::make_unique<QApplication>(argc, argv);
    }

    std::string bytes;
    {
        const std::unique_ptr<Canvas> canvas = makeChartCanvas();
        canvas->widget()->resize(width, height);
        canvas->setScene(scene);
        canvas->setView(view);
        bytes = pictureBytes(*canvas, scene, view, *type, width, height);
    }
    if (application) {
        application.reset();
        qInstallMessageHandler(previous);
    }
    if (bytes.empty())
        return std::string(texts::kPictureNotMade);
    return writeWholeFile(path, bytes);
}

}  // namespace platform::plot
