/*
 * Shows a FileJoinModel in a fixed tool window and holds no state of its own beyond what its
 * widgets display. Each user action makes one model call and then calls refresh, which redraws the
 * picks, preview, extension, preview caption and window height from the model. refreshFiles lists
 * the folder again only where the file list can change: at start, on a version switch and after a
 * file is written. The overwrite question and the messages go through EditorDialogs, but the model
 * decides their text and whether there is any.
 */
#include "ui/FileJoinWindow.h"

#include "ui/ScreenGeometry.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace kakitori {

namespace {

const QString kTitle = QStringLiteral("ファイル結合");
const QString kFaceName = QStringLiteral("ＭＳ Ｐゴシック");
// The designed heights include the title bar and the borders; the room inside is this much less.
constexpr int kCaptionAndBorders = 405;

// Each helper makes a child at a fixed place; the parent owns it through Qt's object tree, so
// nothing here deletes it.
QLabel* addLabel(QWidget* parent, const QString& text, const QRect& place)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(place);
    return label;
}

QGroupBox* addFrame(QWidget* parent, const QString& title, const QRect& place)
{
    auto* frame = new QGroupBox(title, parent);
    frame->setGeometry(place);
    return frame;
}

QRadioButton* addOption(QGroupBox* frame, const QString& caption, const QRect& place, bool chosen)
{
    auto* option = new QRadioButton(caption, frame);
    option->setGeometry(place);
    option->setChecked(chosen);
    return option;
}

QLineEdit* addBox(QWidget* parent, const QString& text, const QRect& place, double pointSize,
                  Qt::Alignment alignment)
{
    auto* box = new QLineEdit(text, parent);
    box->setGeometry(place);
    box->setFont(screenFont(kFaceName, pointSize));
    box->setAlignment(alignment);
    return box;
}

QPushButton* addButton(QWidget* parent, const QString& caption, const QRect& place)
{
    auto* button = new QPushButton(caption, parent);
    button->setGeometry(place);
    return button;
}

} // namespace

FileJoinWindow::FileJoinWindow(FileJoinModel& model, EditorDialogs& dialogs, QWidget* parent)
    : QWidget(parent, Qt::Tool), m_model(model), m_dialogs(dialogs)
{
    setWindowTitle(kTitle);
    setFont(screenFont(kFaceName, 9));
    using Version = FileJoinModel::Version;

    // Drawn first, so that the lists they point between lie over their edges.
    addLabel(this, QStringLiteral("⇒"), pxRect(1440, 600, 345, 270));
    addLabel(this, QStringLiteral("⇒"), pxRect(3000, 600, 345, 270));

    // Created in the order Tab goes through them.
    m_files = new QListWidget(this);
    m_files->setGeometry(pxRect(120, 120, 1335, 1890));
    // Enter on the file list is caught in eventFilter; the list has no pick of its own for that
    // key.
    m_files->installEventFilter(this);
    // A click picks the clicked item's text, which need not be the current item.
    connect(m_files, &QListWidget::itemClicked, this,
            [this](const QListWidgetItem* item) { pick(item->text()); });

    m_picked = new QListWidget(this);
    m_picked->setGeometry(pxRect(1800, 120, 1215, 1860));

    QGroupBox* numbering =
        addFrame(this, QStringLiteral("ナンバリング"), pxRect(3360, 0, 1815, 555));
    // Only Yes is connected. The two options share a frame and are auto-exclusive, so choosing NO
    // turns Yes off, and toggled(false) sets numbering off.
    QRadioButton* numberingOn = addOption(numbering, QStringLiteral("Yes"),
                                          pxRect(120, 240, 735, 270), m_model.numbering());
    addOption(numbering, QStringLiteral("NO"), pxRect(960, 240, 735, 270), !m_model.numbering());
    connect(numberingOn, &QRadioButton::toggled, this,
            [this](bool on) { m_model.setNumbering(on); });

    // Every keystroke updates the model's stem; Enter here runs the same execute as the button.
    QLineEdit* stem = addBox(this, m_model.outputStem(), pxRect(3360, 600, 1095, 270), 12,
                             Qt::AlignRight | Qt::AlignVCenter);
    connect(stem, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_model.setOutputStem(text); });
    // Enter in either box writes the file.
    connect(stem, &QLineEdit::returnPressed, this, &FileJoinWindow::execute);

    m_extension = addLabel(this, m_model.extension(), pxRect(4440, 600, 735, 270));
    m_extension->setFont(screenFont(kFaceName, 12));
    m_extension->setAlignment(Qt::AlignCenter);
    setPaletteColour(m_extension, QPalette::WindowText, Qt::red);

    QLineEdit* suffix =
        addBox(this, m_model.suffix(), pxRect(4320, 1005, 855, 450), 14.25, Qt::AlignCenter);
    connect(suffix, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_model.setSuffix(text); });
    connect(suffix, &QLineEdit::returnPressed, this, &FileJoinWindow::execute);

    QPushButton* executeButton =
        addButton(this, QStringLiteral("実行"), pxRect(3360, 960, 855, 495));
    setBackgroundColour(executeButton, QPalette::Button, QColor(0xFF, 0x80, 0x80));
    connect(executeButton, &QPushButton::clicked, this, &FileJoinWindow::execute);

    m_previewButton =
        addButton(this, m_model.previewButtonCaption(), pxRect(3360, 1560, 1815, 495));
    connect(m_previewButton, &QPushButton::clicked, this, &FileJoinWindow::togglePreview);

    QPushButton* resetButton =
        addButton(this, QStringLiteral("取消し"), pxRect(4320, 2280, 855, 495));
    connect(resetButton, &QPushButton::clicked, this, &FileJoinWindow::reset);

    QGroupBox* versions =
        addFrame(this, QStringLiteral("ファイルの選択"), pxRect(120, 2160, 4080, 615));
    QRadioButton* oldVersion =
        addOption(versions, QStringLiteral("旧バージョン（.moj）"), pxRect(120, 270, 1935, 270),
                  m_model.version() == Version::Old);
    QRadioButton* newVersion =
        addOption(versions, QStringLiteral("新バージョン（.mojx）"), pxRect(2070, 270, 1935, 270),
                  m_model.version() == Version::New);
    // clicked, unlike toggled, fires only for the user's own click; clicking the option already
    // chosen also re-lists the files.
    connect(oldVersion, &QRadioButton::clicked, this, [this] { chooseVersion(Version::Old); });
    connect(newVersion, &QRadioButton::clicked, this, [this] { chooseVersion(Version::New); });

    // For reading only: what is written comes from the lines read, not from this text.
    m_preview = new QPlainTextEdit(this);
    m_preview->setGeometry(pxRect(120, 2880, 4695, 2415));
    m_preview->setFont(screenFont(kFaceName, 8.25));
    m_preview->setReadOnly(true);
    m_preview->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_preview->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_preview->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    // Until here the lists and preview are empty and the window has no size; both calls fill them
    // from the model.
    refreshFiles();
    refresh();
}

bool FileJoinWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Only Return or Enter on the file list with a current item is consumed; every other key and
    // watched object goes on to the base filter.
    if (watched == m_files && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && m_files->currentItem()) {
            pick(m_files->currentItem()->text());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FileJoinWindow::pick(const QString& name)
{
    const FileJoinModel::Pick picked = m_model.pick(name);
    // Refreshed before the message box opens, so the picked list already shows the result while
    // the message is read.
    refresh();
    // No box when the model has nothing to say; the icon is information for an added file and a
    // warning otherwise.
    if (!picked.message.isEmpty())
        m_dialogs.inform(kTitle, picked.message,
                         picked.added ? EditorDialogs::Icon::Information
                                      : EditorDialogs::Icon::Warning);
}

void FileJoinWindow::execute()
{
    using Result = FileJoinModel::Execution::Result;
    // A two-step write: the first run only asks. If the model wants confirmation and the answer is
    // no, nothing is refreshed; a yes runs again with Replace.
    FileJoinModel::Execution run = m_model.execute(FileJoinModel::Overwrite::Ask);
    if (run.result == Result::NeedsConfirmation) {
        if (!m_dialogs.ask(kTitle, run.message, EditorDialogs::Icon::Question))
            return;
        run = m_model.execute(FileJoinModel::Overwrite::Replace);
    }
    // Only a written file can change what the folder holds.
    if (run.result == Result::Written)
        refreshFiles();
    refresh();
    if (!run.message.isEmpty())
        m_dialogs.inform(kTitle, run.message,
                         run.result == Result::Written ? EditorDialogs::Icon::Information
                                                       : EditorDialogs::Icon::Warning);
}

void FileJoinWindow::togglePreview()
{
    m_model.togglePreview();
    refresh();
}

void FileJoinWindow::reset()
{
    m_model.reset();
    refresh();
}

void FileJoinWindow::chooseVersion(FileJoinModel::Version version)
{
    m_model.setVersion(version);
    refreshFiles();
    refresh();
}

void FileJoinWindow::refreshFiles()
{
    // The current name is saved before clear() drops the items.
    const QString current = m_files->currentItem() ? m_files->currentItem()->text() : QString();
    m_files->clear();
    m_files->addItems(m_model.files());
    const QList<QListWidgetItem*> same = m_files->findItems(current, Qt::MatchExactly);
    // If "b" was current and is now at row 3, row 3 becomes current. If it has gone, or nothing
    // was current, row 0 becomes current, and on an empty list no item is current.
    m_files->setCurrentRow(same.isEmpty() ? 0 : m_files->row(same.front()));
}

void FileJoinWindow::refresh()
{
    m_picked->clear();
    m_picked->addItems(m_model.picked());
    // The text is replaced only when it differs, so a refresh that leaves the preview unchanged
    // keeps its scroll position.
    if (m_preview->toPlainText() != m_model.preview())
        m_preview->setPlainText(m_model.preview());
    m_extension->setText(m_model.extension());
    m_previewButton->setText(m_model.previewButtonCaption());
    m_preview->setVisible(m_model.previewShown());
    // The width is the model's constant and the height comes from the model, so showing or hiding
    // the preview resizes the window.
    setFixedSize(px(FileJoinModel::kWindowWidth), px(m_model.windowHeight() - kCaptionAndBorders));
}

} // namespace kakitori
