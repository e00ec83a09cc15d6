#include "ui/UserGuideWindow.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace kakitori {

namespace {

// The widest a picture is shown, in pixels: four sheets side by side in the guide's tables fit
// the window, which fits a small screen.
constexpr int kPictureWidth = 240;

} // namespace

QVariant GuideBrowser::loadResource(int type, const QUrl& name)
{
    // A document set from text has no address of its own, so the browser would look for a
    // relative name in the working folder: it is looked for in the search path first.
    QUrl found = name;
    if (name.isRelative() && name.scheme().isEmpty())
        for (const QString& folder : searchPaths())
            if (const QString path = QDir(folder).filePath(name.path()); QFileInfo(path).isFile()) {
                found = QUrl::fromLocalFile(path);
                break;
            }
    QVariant resource = QTextBrowser::loadResource(type, found);
    if (type != QTextDocument::ImageResource)
        return resource;
    QImage image = resource.value<QImage>();
    if (image.isNull()) {
        const QByteArray bytes = resource.toByteArray();
        if (!bytes.isEmpty())
            image.loadFromData(bytes);
    }
    if (image.isNull() || image.width() <= kPictureWidth)
        return resource;
    // Made narrower at the screen's resolution, so the picture stays sharp at any scale.
    const qreal ratio = devicePixelRatioF();
    image = image.scaledToWidth(qRound(kPictureWidth * ratio), Qt::SmoothTransformation);
    image.setDevicePixelRatio(ratio);
    return image;
}

UserGuideWindow::UserGuideWindow(UserGuideModel model, QWidget* parent)
    : QWidget(parent, Qt::Window), m_model(std::move(model))
{
    setWindowTitle(UserGuideModel::title());
    m_browser = new GuideBrowser(this);
    m_browser->setOpenExternalLinks(true);
    m_browser->setSearchPaths({m_model.pictureFolder()});
    m_browser->setMarkdown(m_model.markdown());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
    resize(1000, 720);
}

void UserGuideWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace kakitori
