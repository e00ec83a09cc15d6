/*
 * Provides a window for editing a RawDataEditor model's text directly. The boxes and the text edit
 * write each change into the model, and sync copies the model's text, selection, path, box texts
 * and button captions back after anything that changes the model. Search, replace and replace all
 * share runSearch, and every save path ends in saveTo, which checks, asks, saves and then emits
 * saved. File choices and messages go through EditorDialogs. Unsaved changes are guarded by
 * confirmDiscard before opening another file and before the window closes.
 */
#include "ui/RawDataEditorWindow.h"

#include "ui/ScreenGeometry.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTextCursor>

namespace kakitori {

namespace {

const QString kFontName = QStringLiteral("ＭＳ Ｐゴシック");
const QString kOpenFilter = QStringLiteral(
    "漢字ファイル(*.moj) (*.moj);;漢字ファイル(*.mojx) (*.mojx);;全てのファイル(*.*) (*)");
const QString kSaveFilter =
    QStringLiteral("漢字ファイル(*.moj) (*.moj);;すべてのファイル (*.*) (*)");

} // namespace

// CustomizeWindowHint with only the title and close hints leaves the window a title bar and a
// close button, without minimise or maximise.
RawDataEditorWindow::RawDataEditorWindow(RawDataEditor& model, EditorDialogs& dialogs,
                                         QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      m_model(model), m_dialogs(dialogs)
{
    setWindowTitle(QStringLiteral("データ修正ツール"));
    setFont(screenFont(kFontName, 9));
    setFixedSize(px(6945), px(5070));

    QPushButton* open = addButton(QStringLiteral("ファイルを開く"), pxRect(120, 40, 1815, 375));
    connect(open, &QPushButton::clicked, this, &RawDataEditorWindow::openFile);
    QPushButton* overwrite = addButton(QStringLiteral("上書き保存"), pxRect(2040, 40, 1695, 375));
    connect(overwrite, &QPushButton::clicked, this, &RawDataEditorWindow::overwrite);
    QPushButton* saveAs =
        addButton(QStringLiteral("名前を付けて保存"), pxRect(3840, 40, 1695, 375));
    connect(saveAs, &QPushButton::clicked, this, &RawDataEditorWindow::saveAs);
    // Exit goes through close(), so it meets the same unsaved-changes question in closeEvent as
    // the title bar's close button.
    QPushButton* exit = addButton(QStringLiteral("終了"), pxRect(5640, 40, 1215, 800));
    connect(exit, &QPushButton::clicked, this, &QWidget::close);

    m_pathLabel = new QLabel(this);
    m_pathLabel->setGeometry(pxRect(120, 480, 5415, 375));
    m_pathLabel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_pathLabel->setFont(screenFont(kFontName, 8.25));
    m_pathLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);

    m_searchBox = new QLineEdit(this);
    m_searchBox->setGeometry(pxRect(120, 960, 1215, 375));
    m_searchBox->setAccessibleName(QStringLiteral("検索する文字"));
    setBackgroundColour(m_searchBox, QPalette::Base, QColor(0xFF, 0xFF, 0x80));
    // Every keystroke reaches the model at once; sync writes the box only when the model's text
    // differs, so the two do not echo each other.
    connect(m_searchBox, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_model.setSearchText(text); });
    // The caption is left empty here; sync fills it from the model's searchCaption, and the
    // replace button likewise.
    m_searchButton = addButton(QString(), pxRect(1440, 960, 735, 375));
    setBackgroundColour(m_searchButton, QPalette::Button, QColor(0xE0, 0xE0, 0xE0));
    // One search action serves the button, Enter in the search box and the FindNext shortcut.
    const auto search = [this] { runSearch(&RawDataEditor::search); };
    connect(m_searchButton, &QPushButton::clicked, this, search);
    connect(m_searchBox, &QLineEdit::returnPressed, this, search);

    m_replacementBox = new QLineEdit(this);
    m_replacementBox->setGeometry(pxRect(2280, 960, 1335, 375));
    m_replacementBox->setAccessibleName(QStringLiteral("置き換える文字"));
    setBackgroundColour(m_replacementBox, QPalette::Base, QColor(0xFF, 0xC0, 0x80));
    connect(m_replacementBox, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_model.setReplacement(text); });
    m_replaceButton = addButton(QString(), pxRect(3720, 960, 855, 375));
    const auto replace = [this] { runSearch(&RawDataEditor::replace); };
    connect(m_replaceButton, &QPushButton::clicked, this, replace);
    connect(m_replacementBox, &QLineEdit::returnPressed, this, replace);
    QPushButton* replaceAll = addButton(QStringLiteral("全置換"), pxRect(4680, 960, 855, 375));
    connect(replaceAll, &QPushButton::clicked, this,
            [this] { runSearch(&RawDataEditor::replaceAll); });

    m_textSizes = new QComboBox(this);
    m_textSizes->setGeometry(pxRect(5640, 960, 1215, 375));
    // No size is current at first, so the placeholder shows. The chosen index is cast straight to
    // RawDataEditor::TextSize in chooseTextSize, so the order of textSizeChoices must follow that
    // enum.
    m_textSizes->addItems(RawDataEditor::textSizeChoices());
    m_textSizes->setPlaceholderText(QStringLiteral("文字サイズ"));
    m_textSizes->setCurrentIndex(-1);
    connect(m_textSizes, &QComboBox::activated, this, &RawDataEditorWindow::chooseTextSize);

    QPushButton* font = addButton(QStringLiteral("フォント変更"), pxRect(120, 1440, 1215, 735));
    connect(font, &QPushButton::clicked, this, &RawDataEditorWindow::changeFont);
    auto* note = new QLabel(
        QStringLiteral(
            "データで指定してあるフォントがプリンターにない場合は印刷に反映されません。\n"
            "変更するフォントを指定してから、左の《フォント変更》をクッリクしてください。"),
        this);
    note->setGeometry(pxRect(1560, 1440, 5175, 735));
    note->setWordWrap(true);
    setPaletteColour(note, QPalette::WindowText, QColor(0x00, 0x80, 0x00));

    m_text = new QPlainTextEdit(this);
    m_text->setGeometry(pxRect(120, 2280, 6735, 2655));
    m_text->setFont(screenFont(kFontName, m_model.pointSize()));
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_text->setTabChangesFocus(true); // a page line has no tabs; Tab leaves the text
    // Mouse events arrive at the viewport and key events at the edit itself, so the filter watches
    // both to catch selections made either way.
    m_text->installEventFilter(this);
    m_text->viewport()->installEventFilter(this);
    connect(m_text, &QPlainTextEdit::textChanged, this,
            [this] { m_model.setText(m_text->toPlainText()); });
    // The selection is stored as start and end, with start never after end. Its direction is lost,
    // and sync always restores it with the anchor at start.
    connect(m_text, &QPlainTextEdit::cursorPositionChanged, this, [this] {
        const QTextCursor cursor = m_text->textCursor();
        m_model.setSelection({cursor.selectionStart(), cursor.selectionEnd()});
    });

    // The slot is a generic parameter, so member functions and the search lambda can both be bound
    // to a shortcut.
    const auto shortcut = [this](QKeySequence keys, auto slot) {
        connect(new QShortcut(keys, this), &QShortcut::activated, this, slot);
    };
    shortcut(QKeySequence::Open, &RawDataEditorWindow::openFile);
    shortcut(QKeySequence::Save, &RawDataEditorWindow::overwrite);
    shortcut(QKeySequence::FindNext, search);
    sync();
}

QPushButton* RawDataEditorWindow::addButton(const QString& caption, QRect place)
{
    auto* button = new QPushButton(caption, this);
    button->setGeometry(place);
    return button;
}

void RawDataEditorWindow::sync()
{
    // The selection is read before the text is replaced, because replacing it moves the edit's
    // cursor and cursorPositionChanged would overwrite the model's selection.
    const RawDataEditor::Selection selection = m_model.selection();
    // Replacing through a cursor that selects the whole document keeps the edit's undo history,
    // which setPlainText would clear. Equal text is skipped entirely.
    if (m_text->toPlainText() != m_model.text()) {
        QTextCursor all(m_text->document());
        all.select(QTextCursor::Document);
        all.insertText(m_model.text());
    }
    QTextCursor cursor = m_text->textCursor();
    // Setting the cursor emits cursorPositionChanged, which stores the same selection back in the
    // model.
    cursor.setPosition(int(selection.start));
    cursor.setPosition(int(selection.end), QTextCursor::KeepAnchor);
    m_text->setTextCursor(cursor);
    m_pathLabel->setText(m_model.pathLabel());
    // Each box is written only when it differs, so unchanged text is not fed back through
    // textChanged into the model.
    if (m_searchBox->text() != m_model.searchText())
        m_searchBox->setText(m_model.searchText());
    if (m_replacementBox->text() != m_model.replacement())
        m_replacementBox->setText(m_model.replacement());
    m_searchButton->setText(m_model.searchCaption());
    m_replaceButton->setText(m_model.replaceCaption());
}

void RawDataEditorWindow::tell(const QString& message, EditorDialogs::Icon icon)
{
    m_dialogs.inform(RawDataEditor::messageTitle(), message, icon);
}

void RawDataEditorWindow::report(const ProblemRead& read)
{
    // A failed read shows its error as a warning. The read's warnings follow one by one in either
    // case.
    if (!read.ok())
        tell(read.error, EditorDialogs::Icon::Warning);
    for (const QString& warning : read.warnings)
        tell(warning);
}

bool RawDataEditorWindow::confirmDiscard(const QString& action)
{
    // Nothing is asked when the model is unmodified. Otherwise the action's question is appended
    // to the unsaved-changes notice, and the user's answer decides.
    return !m_model.modified() ||
           m_dialogs.ask(RawDataEditor::messageTitle(),
                         QStringLiteral("保存されていない変更があります。") + action,
                         EditorDialogs::Icon::Warning);
}

void RawDataEditorWindow::openFile()
{
    if (!confirmDiscard(QStringLiteral("変更を保存せずに別のファイルを開きますか？")))
        return;
    const auto path = m_dialogs.chooseFileToOpen(kOpenFilter);
    if (!path)
        return;
    // sync runs whether or not the read succeeded, showing whatever state open left in the model.
    report(m_model.open(*path));
    sync();
}

void RawDataEditorWindow::overwrite()
{
    const QString path = m_model.overwritePath();
    // An empty overwrite path opens no dialog; the user is told to use save-as instead.
    if (path.isEmpty()) {
        tell(QStringLiteral(
                 "保存先のファイルがありません。「名前を付けて保存」で保存してください。"),
             EditorDialogs::Icon::Warning);
        return;
    }
    saveTo(path);
}

void RawDataEditorWindow::saveAs()
{
    const auto path = m_dialogs.chooseFileToSave(m_model.currentPath(), kSaveFilter);
    if (!path)
        return;
    // Only an existing target asks for confirmation before saving; a new name goes straight to
    // saveTo.
    if (QFileInfo::exists(*path) &&
        !m_dialogs.ask(RawDataEditor::messageTitle(),
                       QStringLiteral("「%1」に上書き保存します。よろしいですか？")
                           .arg(QFileInfo(*path).fileName()),
                       EditorDialogs::Icon::Question))
        return;
    saveTo(*path);
}

bool RawDataEditorWindow::saveTo(const QString& path)
{
    // The order matters: a refusal stops with a warning, then a warning must be accepted, then the
    // save runs. Only a successful save emits saved, even when it also brings a warning.
    const RawDataEditor::SaveCheck check = m_model.checkSave(path);
    if (!check.refusal.isEmpty()) {
        tell(check.refusal, EditorDialogs::Icon::Warning);
        return false;
    }
    if (!check.warning.isEmpty() &&
        !m_dialogs.ask(RawDataEditor::messageTitle(),
                       check.warning + QStringLiteral("\nこのまま保存しますか？"),
                       EditorDialogs::Icon::Warning))
        return false;
    const ProblemSave result = m_model.save(path);
    if (!result.ok()) {
        tell(QStringLiteral("「%1」を保存できませんでした。\n").arg(QFileInfo(path).fileName()) +
                 result.error,
             EditorDialogs::Icon::Warning);
        return false;
    }
    if (!result.warning.isEmpty())
        tell(result.warning, EditorDialogs::Icon::Warning);
    emit saved(path);
    return true;
}

// operation is a RawDataEditor member returning a message; an empty message means nothing is
// shown. Focus goes to the text before sync sets the selection, and again after tell, so the text
// keeps focus after a message box.
void RawDataEditorWindow::runSearch(QString (RawDataEditor::*operation)())
{
    m_text->setFocus();
    const QString message = (m_model.*operation)();
    sync();
    if (!message.isEmpty())
        tell(message);
    m_text->setFocus();
}

void RawDataEditorWindow::changeFont()
{
    // The chosen font's name goes into the replacement box, whose textChanged hands it to the
    // model for the replace that follows.
    if (const auto chosen = m_dialogs.chooseFont(std::nullopt))
        m_replacementBox->setText(chosen->name);
}

void RawDataEditorWindow::chooseTextSize(int index)
{
    // index is the position in textSizeChoices; the text is redrawn at the model's point size for
    // it.
    m_model.setTextSize(RawDataEditor::TextSize(index));
    m_text->setFont(screenFont(kFontName, m_model.pointSize()));
}

void RawDataEditorWindow::takeSelection()
{
    m_model.takeSelectionAsSearchText();
    if (m_searchBox->text() != m_model.searchText())
        m_searchBox->setText(m_model.searchText());
}

bool RawDataEditorWindow::eventFilter(QObject* watched, QEvent* event)
{
    // A selection made with the mouse, or with Shift and the keys, goes into the search box.
    if ((watched == m_text->viewport() && event->type() == QEvent::MouseButtonRelease) ||
        (watched == m_text && event->type() == QEvent::KeyRelease &&
         static_cast<QKeyEvent*>(event)->key() == Qt::Key_Shift))
        takeSelection();
    // The base result is returned, so the watched events still reach the text edit.
    return QWidget::eventFilter(watched, event);
}

void RawDataEditorWindow::closeEvent(QCloseEvent* event)
{
    // Ignoring the event keeps the window open; otherwise the model's changes are discarded before
    // the window closes.
    if (!confirmDiscard(QStringLiteral("データ修正ツールを閉じますか？"))) {
        event->ignore();
        return;
    }
    m_model.discardChanges();
    QWidget::closeEvent(event);
}

} // namespace kakitori
