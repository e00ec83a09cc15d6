#pragma once

#include "editor/EditorDialogs.h"
#include "tools/RawDataEditor.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace kakitori {

// "データ修正ツール": shows a RawDataEditor and runs its buttons, with the questions, messages and
// file and font dialogs through the editor's dialog seam.
class RawDataEditorWindow : public QWidget {
    Q_OBJECT

public:
    RawDataEditorWindow(RawDataEditor& model, EditorDialogs& dialogs, QWidget* parent);

    QPlainTextEdit* textArea() const { return m_text; }

signals:
    // A save wrote path.
    void saved(const QString& path);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPushButton* addButton(const QString& caption, QRect place);
    void openFile();
    void overwrite();
    void saveAs();
    bool saveTo(const QString& path);
    void runSearch(QString (RawDataEditor::*operation)());
    void changeFont();
    void chooseTextSize(int index);
    void takeSelection();
    bool confirmDiscard(const QString& action);
    void report(const ProblemRead& read);
    void tell(const QString& message, EditorDialogs::Icon icon = EditorDialogs::Icon::Information);
    // Shows the model: its text (one undo step when it changed), selection, path and captions.
    void sync();

    RawDataEditor& m_model;
    EditorDialogs& m_dialogs;
    QLabel* m_pathLabel = nullptr;
    QLineEdit* m_searchBox = nullptr;
    QPushButton* m_searchButton = nullptr;
    QLineEdit* m_replacementBox = nullptr;
    QPushButton* m_replaceButton = nullptr;
    QComboBox* m_textSizes = nullptr;
    QPlainTextEdit* m_text = nullptr;
};

} // namespace kakitori
