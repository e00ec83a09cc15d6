#pragma once

#include "editor/EditorDialogs.h"
#include "tools/FileJoin.h"

#include <QWidget>

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace kakitori {

// "ファイル結合": shows a FileJoinModel and forwards the teacher's picks and buttons to it. A
// click in the file list, or Enter on its current entry, picks that file; the questions and
// messages go through the dialogs.
class FileJoinWindow : public QWidget {
    Q_OBJECT

public:
    FileJoinWindow(FileJoinModel& model, EditorDialogs& dialogs, QWidget* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void pick(const QString& name);
    void execute();
    void togglePreview();
    void reset();
    void chooseVersion(FileJoinModel::Version version);
    // Lists the folder's files anew, keeping the current entry where it still is.
    void refreshFiles();
    // Shows what the model holds: the picks, the preview, the extension, the window's height.
    void refresh();

    FileJoinModel& m_model;
    EditorDialogs& m_dialogs;
    QListWidget* m_files = nullptr;
    QListWidget* m_picked = nullptr;
    QLabel* m_extension = nullptr;
    QPushButton* m_previewButton = nullptr;
    QPlainTextEdit* m_preview = nullptr;
};

} // namespace kakitori
