#pragma once

#include "editor/UserGuideModel.h"

#include <QTextBrowser>
#include <QWidget>

namespace kakitori {

// The guide's text with its pictures, as a browser the pictures are found for in the guide's
// own folder. Pictures wider than the page are shown narrower.
class GuideBrowser : public QTextBrowser {
    Q_OBJECT

public:
    using QTextBrowser::QTextBrowser;

    QVariant loadResource(int type, const QUrl& name) override;
};

// ヘルプ → 使い方ガイド: the teachers' guide in a window of its own. It shows the model's guide,
// which has been loaded.
class UserGuideWindow : public QWidget {
    Q_OBJECT

public:
    UserGuideWindow(UserGuideModel model, QWidget* parent);

    const UserGuideModel& model() const { return m_model; }
    QTextBrowser* browser() const { return m_browser; }

protected:
    // Esc closes the window, as it closes the help windows.
    void keyPressEvent(QKeyEvent* event) override;

private:
    UserGuideModel m_model;
    GuideBrowser* m_browser = nullptr;
};

} // namespace kakitori
