#include "picture_file.h"

#include "canvas.h"

#include <plot/texts.h>

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <QWidget>

#include <array>
#include <memory>
#include <string>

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

namespace {

// The application a picture is painted in when the program has none: on the
// offscreen platform, quiet, for the time of one call.
class OffscreenApplication {
public:
    OffscreenApplication()
    {
        if (QApplication::instance())
            return;
        // The toolkit's own remarks (a missing runtime folder and the like)
        // would mix with the program's output; failures are returned instead.
        m_previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        m_quiet = true;
        // QApplication keeps argc and argv and may take out the options it
        // read, so each call gets its own.  "-platform offscreen" outranks
        // QT_QPA_PLATFORM: no display is ever needed.
        m_argv = {m_name.data(), m_option.data(), m_platform.data(), nullptr};
        m_argc = 3;
        m_application = std::make_unique<QApplication>(m_argc, m_argv.data());
    }
    ~OffscreenApplication()
    {
        m_application.reset();
        if (m_quiet)
            qInstallMessageHandler(m_previous);
    }
    OffscreenApplication(const OffscreenApplication&) = delete;
    OffscreenApplication& operator=(const OffscreenApplication&) = delete;

private:
    std::string m_name = "plot";
    std::string m_option = "-platform";
    std::string m_platform = "offscreen";
    std::array<char*, 4> m_argv{};
    int m_argc = 0;
    QtMessageHandler m_previous = nullptr;
    bool m_quiet = false;
    std::unique_ptr<QApplication> m_application;
};

}  // namespace

std::optional<std::string> writePictureFile(const Scene& scene, const View& view, const std::string& path, int width,
                                            int height)
{
    if (scene.failed)
        return scene.hint;
    const std::optional<PictureType> type = pictureTypeOf(path);
    if (!type)
        return texts::tr(texts::kPictureType);

    std::string bytes;
    {
        const OffscreenApplication application;
        const std::unique_ptr<Canvas> canvas = makeChartCanvas();
        canvas->widget()->resize(width, height);
        canvas->setScene(scene);
        canvas->setView(view);
        bytes = pictureBytes(*canvas, scene, view, *type, width, height);
    }
    if (bytes.empty())
        return texts::tr(texts::kPictureNotMade);
    return writeWholeFile(path, bytes);
}

}  // namespace platform::plot
