#include "ui/MainWindow.h"

#include "ui/ButtonHelpWindow.h"
#include "ui/CellLabel.h"
#include "ui/DataHelpWindow.h"
#include "ui/DeletedRowMemoryView.h"
#include "ui/FileJoinWindow.h"
#include "ui/EditBox.h"
#include "ui/KanjiPanelView.h"
#include "ui/ManuscriptPaperWindow.h"
#include "ui/PasswordWindow.h"
#include "ui/Pictures.h"
#include "ui/PourInWindow.h"
#include "ui/PrintOptionWindows.h"
#include "ui/PrinterService.h"
#include "ui/RawDataEditorWindow.h"
#include "ui/RowGridView.h"
#include "ui/RuledPaperWindow.h"
#include "ui/ScreenGeometry.h"
#include "ui/TutorialControls.h"
#include "ui/UserGuide.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

#include <algorithm>

namespace kakitori {

namespace {

constexpr double kToolbarHeight = 600;

// Entries that form a choice and show a tick mark.
constexpr MenuEntry kTickable[] = {
    MenuEntry::GradeChartShow,  MenuEntry::GradeChartHide, MenuEntry::TwoSheetReading,
    MenuEntry::AnswerKeys,      MenuEntry::PrintPreview,   MenuEntry::WritingFrameOn,
    MenuEntry::WritingFrameOff, MenuEntry::TracingOff,     MenuEntry::TracingOn,
    MenuEntry::SpacingNormal,   MenuEntry::SpacingNarrow,  MenuEntry::JoinFiles,
    MenuEntry::EditFileText,    MenuEntry::FontPersistent, MenuEntry::FontTemporary,
    MenuEntry::KeysHard,        MenuEntry::KeysSoft,       MenuEntry::KeysDownOnly,
    MenuEntry::PrinterNormal,   MenuEntry::PrinterDirect,  MenuEntry::PassReading,
    MenuEntry::NoPassReading,   MenuEntry::Limit15,        MenuEntry::Limit10,
    MenuEntry::Limit17,         MenuEntry::SampleDisplay,  MenuEntry::StrokeOrder,
};

QColor pageListColour(PageListColour colour)
{
    switch (colour) {
    case PageListColour::White:
        return Qt::white;
    case PageListColour::Yellow:
        return screenColour(colours::kYellow);
    case PageListColour::Green:
        return screenColour(colours::kBatchGreen);
    }
    return Qt::white;
}

} // namespace

MainWindow::MainWindow(EditorEnvironment environment, EditorDialogs* dialogs,
                       PrintService* printing, QWidget* parent)
    : QMainWindow(parent)
{
    if (!dialogs) {
        m_ownDialogs = std::make_unique<WidgetDialogs>(this);
        dialogs = m_ownDialogs.get();
    }
    if (!printing) {
        m_ownPrinting = std::make_unique<PrinterService>(this, *dialogs);
        printing = m_ownPrinting.get();
    }
    m_dialogs = dialogs;
    if (!environment.copyToClipboard)
        environment.copyToClipboard = [](const QString& text) {
            QGuiApplication::clipboard()->setText(text);
        };
    m_editor = std::make_unique<Editor>(*dialogs, measureCell, std::move(environment));
    m_editor->setPrintService(printing);

    m_canvas = new QWidget(this);
    m_canvas->setAutoFillBackground(true);
    setPaletteColour(m_canvas, QPalette::Window, screenColour(colours::kWindow));
    setCentralWidget(m_canvas);

    buildMenus();
    buildToolbar(m_canvas);
    buildControls(m_canvas);
    m_grid = new RowGridView(*m_editor, m_canvas);
    m_kanjiPanel = new KanjiPanelView(*m_editor, m_canvas);
    m_tutorial = new TutorialControls(*m_editor, m_canvas);
    m_deletedRows = new DeletedRowMemoryView(*m_editor, m_canvas);
    buildStatusBar();

    m_blink = new QTimer(this);
    m_blink->setInterval(500);
    connect(m_blink, &QTimer::timeout, m_editor.get(), &Editor::blinkTick);

    connect(m_editor.get(), &Editor::changed, this, &MainWindow::sync);
    connect(m_editor.get(), &Editor::focusRequested, this, &MainWindow::focus);
    connect(m_editor.get(), &Editor::quitRequested, this, &QWidget::close);
    connect(m_editor.get(), &Editor::notice, this,
            [this](const QString& text) { statusBar()->showMessage(text, 10000); });
    connect(m_editor.get(), &Editor::colourWindowRequested, this, &MainWindow::showColourWindow);
    connect(m_editor.get(), &Editor::kanaWindowRequested, this, &MainWindow::showKanaWindow);
    connect(m_editor.get(), &Editor::publisherWindowRequested, this,
            &MainWindow::showPublisherWindow);
    connect(m_editor.get(), &Editor::publisherWindowCloseRequested, this, [this] {
        if (m_publisherWindow)
            m_publisherWindow->close();
    });
    connect(m_editor.get(), &Editor::paperWindowsRequested, this, &MainWindow::showPaperWindows);
    connect(m_editor.get(), &Editor::pourInWindowRequested, this, &MainWindow::showPourInWindow);
    connect(m_editor.get(), &Editor::buttonHelpRequested, this, &MainWindow::showButtonHelp);
    connect(m_editor.get(), &Editor::dataHelpRequested, this, &MainWindow::showDataHelp);
    connect(m_editor.get(), &Editor::userGuideRequested, this,
            [this] { openUserGuide(*m_dialogs); });
    connect(m_editor.get(), &Editor::passwordWindowRequested, this,
            &MainWindow::showPasswordWindow);
    // Once the password window has closed, so the tool comes up in front.
    connect(m_editor.get(), &Editor::rawEditorRequested, this, &MainWindow::showRawDataEditor,
            Qt::QueuedConnection);
    connect(m_editor.get(), &Editor::joinToolRequested, this, &MainWindow::showFileJoinWindow,
            Qt::QueuedConnection);
    m_editor->startUp();
}

MainWindow::~MainWindow() = default;

ButtonHelpWindow* MainWindow::buttonHelpWindow() const
{
    return m_buttonHelp;
}

DataHelpWindow* MainWindow::dataHelpWindow() const
{
    return m_dataHelp;
}

void MainWindow::buildMenus()
{
    // Nine menus share the narrow window's menu bar.
    menuBar()->setFont(screenFont(QStringLiteral("ＭＳ Ｐゴシック"), 8.25));
    std::map<MenuEntry, QMenu*> menus;
    const auto hasChildren = [](MenuEntry e) {
        for (const MenuEntryInfo& info : menuEntries())
            if (info.parent == e)
                return true;
        return false;
    };
    for (const MenuEntryInfo& info : menuEntries()) {
        const QString text = QString::fromUtf16(info.text);
        QMenu* parentMenu = info.parent == MenuEntry::Count ? nullptr : menus.at(info.parent);
        QAction* action = nullptr;
        if (hasChildren(info.entry)) {
            QMenu* menu = parentMenu ? parentMenu->addMenu(text) : menuBar()->addMenu(text);
            menu->setToolTipsVisible(true);
            menus[info.entry] = menu;
            action = menu->menuAction();
        } else {
            action = parentMenu->addAction(text);
            action->setCheckable(std::find(std::begin(kTickable), std::end(kTickable),
                                           info.entry) != std::end(kTickable));
            const MenuEntry entry = info.entry;
            if (const auto command = commandOfMenuEntry(entry))
                connect(action, &QAction::triggered, this,
                        [this, command] { m_editor->run(*command, Origin::Menu); });
        }
        m_menuActions[info.entry] = action;
    }
    m_menuActions[MenuEntry::OpenFile]->setShortcut(QKeySequence::Open);
    m_menuActions[MenuEntry::NewFile]->setShortcut(QKeySequence::New);
    m_menuActions[MenuEntry::SaveFile]->setShortcut(QKeySequence::Save);
    m_menuActions[MenuEntry::Exit]->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
}

void MainWindow::buildToolbar(QWidget* canvas)
{
    m_toolbar = new QToolBar(canvas);
    m_toolbar->setIconSize(QSize(24, 24));
    m_toolbar->setMovable(false);
    m_toolbar->setAutoFillBackground(true);
    for (const ToolButtonInfo& info : toolButtons()) {
        if (info.command == Command::Count) {
            m_toolbar->addSeparator();
            continue;
        }
        QAction* action =
            m_toolbar->addAction(toolIcon(info.picture), QString::fromUtf16(info.tooltip));
        action->setToolTip(QString::fromUtf16(info.tooltip));
        const Command command = info.command;
        connect(action, &QAction::triggered, this,
                [this, command] { m_editor->run(command, Origin::Toolbar); });
        m_toolActions[command] = action;
    }
}

void MainWindow::buildStatusBar()
{
    statusBar()->setSizeGripEnabled(false);
    const double widths[5] = {0, 2000, 1600, 1000, 1440};
    for (int i = 0; i < 5; ++i) {
        auto* panel = new QLabel(this);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        if (i > 0)
            panel->setFixedWidth(px(widths[i]));
        statusBar()->addWidget(panel, i == 0 ? 1 : 0);
        m_panels[i] = panel;
    }
}

void MainWindow::buildControls(QWidget* canvas)
{
    m_watermark = new QLabel(QStringLiteral("2020Fdmr3plus"), canvas);
    QFont times(QStringLiteral("Times New Roman"));
    times.setPointSize(48);
    m_watermark->setFont(times);
    setPaletteColour(m_watermark, QPalette::WindowText, QColor(0xE0, 0xE0, 0xE0));
    m_watermark->setGeometry(pxRect(1680, 4680, 7095, 1095));
    m_watermark->setAttribute(Qt::WA_TransparentForMouseEvents);

    m_headingLabel = new QLabel(canvas);
    m_headingLabel->setFont(screenFont(QStringLiteral("ＭＳ Ｐゴシック"), 9.75));
    setPaletteColour(m_headingLabel, QPalette::WindowText, QColor(0x80, 0xFF, 0x80));
    m_editingIndicator = new QLabel(canvas);
    m_editingIndicator->setFont(m_headingLabel->font());
    setPaletteColour(m_editingIndicator, QPalette::WindowText, QColor(0x80, 0xFF, 0x80));

    m_tracingIndicator = new CellLabel(canvas);
    m_tracingIndicator->setFrameShape(QFrame::NoFrame);
    m_tracingIndicator->setAutoFillBackground(false);
    m_tracingIndicator->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connect(m_tracingIndicator, &CellLabel::clicked, m_editor.get(),
            &Editor::tracingIndicatorClicked);
    setPaletteColour(m_tracingIndicator, QPalette::WindowText, QColor(0x00, 0xFF, 0xFF));
    m_tracingIndicator->setGeometry(pxRect(4200, 720, 1875, 300));

    m_pageList = new QComboBox(canvas);
    m_pageList->setEditable(true);
    m_pageList->setInsertPolicy(QComboBox::NoInsert);
    m_pageList->setGeometry(pxRect(6240, 720, 1815, 300));
    m_pageList->setToolTip(QStringLiteral("見出しの選択"));
    connect(m_pageList, &QComboBox::activated, m_editor.get(), &Editor::choosePage);
    connect(m_pageList->lineEdit(), &QLineEdit::textEdited, m_editor.get(),
            &Editor::setPageListText);
    connect(m_pageList->lineEdit(), &QLineEdit::returnPressed, m_editor.get(),
            &Editor::pageListEnter);

    m_registration = new QPushButton(canvas);
    m_registration->setGeometry(pxRect(8160, 720, 1215, 300));
    connect(m_registration, &QPushButton::clicked, m_editor.get(), &Editor::registerHeading);

    m_hintArrow = new QLabel(canvas);
    m_hintArrow->setGeometry(pxRect(6480, 1080, 480, 480));
    m_hintArrow->setPixmap(hintArrowPixmap(px(480)));

    m_editBox = new EditBox(canvas);
    m_editBox->setGeometry(pxRect(3960, 8040, 3135, 390));
    m_editBox->setFont(screenFont(QStringLiteral("ＭＳ Ｐ明朝"), 12));
    m_editBox->setToolTip(QStringLiteral("文字を入力して編集"));
    connect(m_editBox, &EditBox::inputMethodText, m_editor.get(), &Editor::inputMethodEvent);
    connect(m_editBox, &QLineEdit::textEdited, m_editor.get(), &Editor::editBoxEdited);
    connect(m_editBox, &EditBox::enterPressed, m_editor.get(), &Editor::editBoxEnter);
    connect(m_editBox, &EditBox::arrowPressed, m_editor.get(), &Editor::arrowKey);

    m_length = new QLabel(canvas);
    m_length->setFont(screenFont(QStringLiteral("ＭＳ Ｐゴシック"), 15.75, true));
    setPaletteColour(m_length, QPalette::WindowText, QColor(0xFF, 0xFF, 0x80));
    m_length->move(px(7200), px(8160));
    for (int i = 0; i < 2; ++i) {
        m_marks[i] = new QLabel(QStringLiteral("▲"), canvas);
        setPaletteColour(m_marks[i], QPalette::WindowText, QColor(0xFF, 0x80, 0x80));
        m_marks[i]->move(px(i == 0 ? 4920 : 6075), px(8445));
    }

    const struct {
        PadPicture picture;
        double left, top;
        Arrow arrow;
    } pad[] = {{PadPicture::Up, 8280, 7080, Arrow::Up},
               {PadPicture::Down, 8280, 8040, Arrow::Down},
               {PadPicture::Left, 7800, 7560, Arrow::Left},
               {PadPicture::Right, 8760, 7560, Arrow::Right},
               {PadPicture::Centre, 8280, 7560, Arrow::Up}};
    for (int i = 0; i < 5; ++i) {
        auto* label = new CellLabel(canvas);
        label->setFrameShape(QFrame::NoFrame);
        label->setAutoFillBackground(false);
        label->setPixmap(padPixmap(pad[i].picture, px(480)));
        label->setGeometry(pxRect(pad[i].left, pad[i].top, 480, 480));
        if (pad[i].picture != PadPicture::Centre) {
            const Arrow arrow = pad[i].arrow;
            connect(label, &CellLabel::clicked, this, [this, arrow] { m_editor->arrowPad(arrow); });
        }
        m_pad[i] = label;
    }
}

void MainWindow::sync()
{
    const EditorState& s = m_editor->state();
    setWindowTitle(s.caption);
    const QSize client(px(s.windowWidth), px(s.canvasHeight));
    m_canvas->setFixedSize(client);
    m_toolbar->setGeometry(0, 0, client.width(), px(kToolbarHeight));
    setFixedSize(sizeHint().expandedTo(QSize(client.width(), 0)));

    for (const MenuEntryInfo& info : menuEntries()) {
        QAction* action = m_menuActions.at(info.entry);
        action->setEnabled(s.entry(info.entry).enabled);
        action->setToolTip(s.entry(info.entry).tooltip);
        if (action->isCheckable())
            action->setChecked(s.entry(info.entry).checked);
    }
    for (const auto& [command, action] : m_toolActions) {
        const ToolButtonState& b = s.button(command);
        const ToolButtonInfo& info = *toolButtonOf(command);
        action->setVisible(b.visible);
        action->setEnabled(b.enabled);
        action->setIcon(toolIcon(b.picture));
        action->setToolTip(b.hasTooltip ? QString::fromUtf16(info.tooltip) : QString());
    }
    const std::array<const QString*, 5> panels = {
        &s.status.file, &s.status.font, &s.status.fontSize, &s.status.page, &s.status.publisher};
    for (size_t i = 0; i < panels.size(); ++i)
        m_panels[i]->setText(*panels[i]);

    m_watermark->setVisible(s.watermarkVisible);
    m_tracingIndicator->setText(s.tracingIndicator);
    m_tracingIndicator->setVisible(s.tracingIndicatorVisible);
    if (m_kanaWindow)
        m_kanaWindow->sync();
    m_headingLabel->setText(s.headingLabel);
    m_headingLabel->adjustSize();
    m_headingLabel->move(px(240), px(720));
    m_editingIndicator->setText(s.editingIndicator);
    m_editingIndicator->adjustSize();
    m_editingIndicator->move(m_headingLabel->x() + m_headingLabel->width(), px(720));
    m_editingIndicator->setVisible(s.pageEditorShown && s.editingIndicatorVisible);

    {
        const QSignalBlocker block(m_pageList);
        if (m_pageList->count() != s.pageListEntries.size() || [&] {
                for (int i = 0; i < m_pageList->count(); ++i)
                    if (m_pageList->itemText(i) != s.pageListEntries[i])
                        return true;
                return false;
            }()) {
            m_pageList->clear();
            m_pageList->addItems(s.pageListEntries);
        }
        // Pages that hold kanji the pupils have not learned, without a reading, carry a red mark.
        static const QIcon untaughtMark = [] {
            QPixmap dot(12, 12);
            dot.fill(Qt::transparent);
            QPainter painter(&dot);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setBrush(QColor(0xD0, 0x20, 0x20));
            painter.setPen(Qt::NoPen);
            painter.drawEllipse(2, 2, 8, 8);
            return QIcon(dot);
        }();
        for (int i = 0; i < m_pageList->count(); ++i) {
            const bool marked = i < s.untaughtPages.size() && s.untaughtPages[i];
            m_pageList->setItemIcon(i, marked ? untaughtMark : QIcon());
            m_pageList->setItemData(
                i, marked ? QStringLiteral("まだ習わない漢字がふりがななしで入っています")
                          : QString(),
                Qt::ToolTipRole);
        }
        // The entry shown is the current one, so its mark is the one beside the text.
        if (const int current = int(s.pageListEntries.indexOf(s.pageListText));
            m_pageList->currentIndex() != current)
            m_pageList->setCurrentIndex(current);
        if (m_pageList->currentText() != s.pageListText)
            m_pageList->setEditText(s.pageListText);
        m_pageList->setEnabled(s.pageListEnabled);
        setPaletteColour(m_pageList, QPalette::Base, pageListColour(s.pageListColour));
        setPaletteColour(m_pageList->lineEdit(), QPalette::Base, pageListColour(s.pageListColour));
    }
    m_registration->setEnabled(s.registrationEnabled);
    m_registration->setText(s.registrationCaption);

    if (s.hintArrowBlinking && !m_blink->isActive())
        m_blink->start();
    else if (!s.hintArrowBlinking)
        m_blink->stop();
    m_hintArrow->setVisible(s.hintArrowVisible);

    m_grid->sync(s);
    m_kanjiPanel->sync(s);
    m_tutorial->sync(m_editor->tutorial());
    m_deletedRows->sync(s);
    // The arrangement board takes the place of the page editor.
    const bool editor = s.pageEditorShown;
    if (!editor)
        m_grid->hideAll();
    for (QWidget* w : std::initializer_list<QWidget*>{m_editBox, m_headingLabel, m_pageList})
        w->setVisible(editor);
    m_registration->setVisible(editor && s.registrationVisible);

    if (m_editBox->text() != s.editBoxText)
        m_editBox->setText(s.editBoxText);
    m_editBox->setEnabled(s.editBoxEnabled);
    setPaletteColour(m_editBox, QPalette::Base, screenColour(s.editBoxColour));
    m_length->setText(QString::number(s.lengthShown) + QStringLiteral("文字"));
    m_length->adjustSize();
    m_length->move(px(editor ? 7200 : 2200), px(8160));
    m_marks[0]->setVisible(s.lengthMarks >= 1);
    m_marks[1]->setVisible(s.lengthMarks >= 2);
    for (int i = 0; i < 5; ++i)
        m_pad[i]->setVisible(editor && s.padVisible[i]);
}

void MainWindow::focus(FocusTarget target)
{
    if (target == FocusTarget::EditBox)
        m_editBox->setFocus();
    else
        m_pageList->setFocus();
}

void MainWindow::showColourWindow()
{
    auto* window = new ColourWindow(*m_editor, this);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
}

void MainWindow::showKanaWindow()
{
    if (!m_kanaWindow) {
        m_kanaWindow = new KanaPositionWindow(*m_editor, this);
        m_kanaWindow->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_kanaWindow->sync();
    m_kanaWindow->show();
    m_kanaWindow->raise();
}

void MainWindow::showPublisherWindow()
{
    if (!m_publisherWindow) {
        m_publisherWindow = new PublisherWindow(*m_editor, this);
        m_publisherWindow->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_publisherWindow->show();
    m_publisherWindow->raise();
}

// The two paper windows open and close together where asked: closing either closes the other,
// and the manuscript window writes its settings as it closes.
void MainWindow::showPaperWindows(bool manuscript, bool ruled)
{
    const auto raise = [](QWidget* window) {
        window->show();
        window->raise();
        window->activateWindow();
    };
    if (manuscript) {
        if (!m_manuscriptWindow) {
            m_editor->openManuscriptPaper();
            m_manuscriptWindow = new ManuscriptPaperWindow(m_editor->manuscriptPaper(), this);
            m_manuscriptWindow->setAttribute(Qt::WA_DeleteOnClose);
            connect(m_manuscriptWindow, &ManuscriptPaperWindow::printRequested, this,
                    [this](PaperButton button) {
                        const bool printed = m_editor->printManuscriptPaper(button);
                        if (m_manuscriptWindow)
                            m_manuscriptWindow->printFinished(button, !printed);
                    });
            connect(m_manuscriptWindow, &ManuscriptPaperWindow::closed, this, [this] {
                m_manuscriptWindow = nullptr;
                m_editor->manuscriptPaperClosed();
                if (m_ruledWindow)
                    m_ruledWindow->close();
            });
            // Beside the main window, so the page stays in view while paper is printed.
            m_manuscriptWindow->move(frameGeometry().topRight() + QPoint(8, 0));
        }
        raise(m_manuscriptWindow);
    }
    if (ruled) {
        if (!m_ruledWindow) {
            m_ruledWindow = new RuledPaperWindow(m_editor->ruledPaper(), this);
            m_ruledWindow->setAttribute(Qt::WA_DeleteOnClose);
            connect(m_ruledWindow, &RuledPaperWindow::printRequested, this,
                    [this] { m_editor->printRuledPaper(); });
            connect(m_ruledWindow, &RuledPaperWindow::closed, this, [this] {
                m_ruledWindow = nullptr;
                if (m_manuscriptWindow)
                    m_manuscriptWindow->close();
            });
            const QPoint below = m_manuscriptWindow
                                     ? m_manuscriptWindow->frameGeometry().bottomLeft()
                                     : frameGeometry().topRight();
            m_ruledWindow->move(below + QPoint(m_manuscriptWindow ? 0 : 8, 8));
        }
        raise(m_ruledWindow);
    }
}

// Beside the main window, as the paper windows: the rows it pours into stay in view. Its text
// lives in the editor, so a window opened again shows what the teacher left in it.
void MainWindow::showPourInWindow()
{
    if (!m_pourInWindow) {
        m_pourInWindow = new PourInWindow(m_editor->pourIn(), this);
        m_pourInWindow->setAttribute(Qt::WA_DeleteOnClose);
        connect(m_pourInWindow, &PourInWindow::pourRequested, m_editor.get(), &Editor::pourText);
        connect(m_pourInWindow, &PourInWindow::eraseBodyRequested, m_editor.get(),
                &Editor::eraseBody);
        m_pourInWindow->move(frameGeometry().topRight() + QPoint(8, 0));
    }
    m_pourInWindow->show();
    m_pourInWindow->raise();
    m_pourInWindow->activateWindow();
}

// Each help window opens once and comes to the front when asked again.
void MainWindow::showButtonHelp()
{
    if (!m_buttonHelp) {
        m_buttonHelp = new ButtonHelpWindow(
            *m_toolbar, [this](Command command) { return m_toolActions.at(command); }, this);
        m_buttonHelp->setAttribute(Qt::WA_DeleteOnClose);
        connect(m_buttonHelp, &ButtonHelpWindow::dataHelpRequested, this,
                &MainWindow::showDataHelp);
        // Centred on the main window, but never past the screen's edge (it is the taller one).
        const QRect screen = this->screen()->availableGeometry();
        const QPoint centred = frameGeometry().center() - m_buttonHelp->rect().center();
        m_buttonHelp->move(
            std::clamp(centred.x(), screen.left(),
                       std::max(screen.left(), screen.right() - m_buttonHelp->width())),
            std::clamp(centred.y(), screen.top(),
                       std::max(screen.top(), screen.bottom() - m_buttonHelp->height())));
    }
    m_buttonHelp->show();
    m_buttonHelp->raise();
    m_buttonHelp->activateWindow();
}

void MainWindow::showDataHelp()
{
    if (!m_dataHelp) {
        m_dataHelp = new DataHelpWindow(this);
        m_dataHelp->setAttribute(Qt::WA_DeleteOnClose);
        connect(m_dataHelp, &DataHelpWindow::buttonHelpRequested, this,
                &MainWindow::showButtonHelp);
        m_dataHelp->move(pos() + QPoint(px(870), px(1050)));
    }
    m_dataHelp->show();
    m_dataHelp->raise();
    m_dataHelp->activateWindow();
}

void MainWindow::showPasswordWindow()
{
    auto* window = new PasswordWindow(*m_editor, this);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->open();
}

void MainWindow::showRawDataEditor()
{
    if (!m_rawEditorWindow) {
        m_editor->openRawDataEditor();
        m_rawEditorWindow = new RawDataEditorWindow(m_editor->rawDataEditor(), *m_dialogs, this);
        m_rawEditorWindow->setAttribute(Qt::WA_DeleteOnClose);
        connect(m_rawEditorWindow, &RawDataEditorWindow::saved, m_editor.get(),
                &Editor::rawDataEditorSaved);
    }
    m_rawEditorWindow->show();
    m_rawEditorWindow->raise();
    m_rawEditorWindow->activateWindow();
}

void MainWindow::showFileJoinWindow()
{
    if (!m_fileJoinWindow) {
        m_fileJoinWindow = new FileJoinWindow(m_editor->fileJoin(), *m_dialogs, this);
        m_fileJoinWindow->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_fileJoinWindow->show();
    m_fileJoinWindow->raise();
    m_fileJoinWindow->activateWindow();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (!m_editor->confirmClose()) {
        event->ignore();
        return;
    }
    if (m_manuscriptWindow) // its settings are written as it closes
        m_manuscriptWindow->close();
    m_editor->windowClosing();
    event->accept();
}

} // namespace kakitori
