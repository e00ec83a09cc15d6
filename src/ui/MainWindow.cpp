/*
 * Builds the main window around one Editor and turns the editor's state into widgets. The
 * constructor creates the editor, lays menus, toolbar, controls and the view classes onto a
 * fixed-size canvas inside a scroll area, wires widget signals to Editor slots or Editor::run(),
 * and then starts the editor. Each Editor::changed signal calls sync(), which reads EditorState,
 * pushes it into the widgets and subviews, and refits the window to the screen. The Editor is the
 * one shared state; the widgets here report user events to it and show what it holds after the
 * next sync.
 */
#include "ui/MainWindow.h"

#include "data/ProgramInfo.h"
#include "ui/CellLabel.h"
#include "ui/DeletedRowMemoryView.h"
#include "ui/EditBox.h"
#include "ui/KanjiPanelView.h"
#include "ui/PageListView.h"
#include "ui/Pictures.h"
#include "ui/QtPrintService.h"
#include "ui/RowGridView.h"
#include "ui/ScreenGeometry.h"
#include "ui/ToolWindows.h"
#include "ui/TutorialControls.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>

namespace kakitori {

namespace {

// Height of the toolbar strip across the top of the canvas, in the units px() converts; sync()
// stretches the toolbar to the canvas width.
constexpr double kToolbarHeight = 600;

// What a title bar is taken to need before the window manager has framed the window.
constexpr int kTitleBarEstimate = 32;

// The canvas in a scroll area that asks for the whole canvas: the window is as large as its
// content wherever the screen has room, and scrolls where it has not.
class CanvasArea : public QScrollArea {
public:
    using QScrollArea::QScrollArea;

    // The area built here has frame shape NoFrame, so frameWidth() is 0 and the hint is exactly
    // the canvas size; without a widget the default hint is used.
    QSize sizeHint() const override
    {
        const int frame = 2 * frameWidth();
        return widget() ? widget()->size() + QSize(frame, frame) : QScrollArea::sizeHint();
    }
};

// Null slots in info.shortcuts are skipped, so an entry with no keys gives an empty list.
// PortableText reads the texts in Qt's platform-independent key names.
QList<QKeySequence> shortcutsOf(const MenuEntryInfo& info)
{
    QList<QKeySequence> keys;
    for (const char* text : info.shortcuts)
        if (text)
            keys.append(
                QKeySequence::fromString(QString::fromLatin1(text), QKeySequence::PortableText));
    return keys;
}

} // namespace

// Missing dialogs or printing are replaced by owned real ones, the dialogs first because the print
// service is built on them. The views are created only after m_editor exists, since each keeps a
// reference to it, and the Undo/Redo keys go to the edit box only after buildMenus() has made
// those actions. startUp() runs last, after every connection, so what it changes reaches sync()
// and its notices reach the status bar.
MainWindow::MainWindow(EditorEnvironment environment, EditorDialogs* dialogs,
                       PrintService* printing, QWidget* parent)
    : QMainWindow(parent)
{
    if (!dialogs) {
        m_ownDialogs = std::make_unique<WidgetDialogs>(this);
        dialogs = m_ownDialogs.get();
    }
    if (!printing) {
        m_ownPrinting = std::make_unique<QtPrintService>(this, *dialogs);
        printing = m_ownPrinting.get();
    }
    m_dialogs = dialogs;
    // Without a clipboard hook from the caller, copying goes to the system clipboard.
    if (!environment.copyToClipboard)
        environment.copyToClipboard = [](const QString& text) {
            QGuiApplication::clipboard()->setText(text);
        };
    m_editor = std::make_unique<Editor>(*dialogs, measureCell, std::move(environment));
    m_editor->setPrintService(printing);

    auto* area = new CanvasArea(this);
    area->setFrameShape(QFrame::NoFrame);
    m_canvas = new QWidget;
    m_canvas->setAutoFillBackground(true);
    // Text on the canvas is black, as the window was designed, whatever the desktop's theme.
    setBackgroundColour(m_canvas, QPalette::Window, screenColour(colours::kWindow), Qt::black);
    area->setWidget(m_canvas);
    setCentralWidget(area);

    buildMenus();
    buildToolbar(m_canvas);
    buildControls(m_canvas);
    m_pageList = new PageListView(*m_editor, m_canvas);
    m_grid = new RowGridView(*m_editor, m_canvas);
    m_kanjiPanel = new KanjiPanelView(*m_editor, m_canvas);
    m_tutorial = new TutorialControls(*m_editor, m_canvas);
    m_deletedRows = new DeletedRowMemoryView(*m_editor, m_canvas);
    buildStatusBar();
    m_editBox->leaveKeysToWindow(m_menuActions.at(MenuEntry::Undo)->shortcuts() +
                                 m_menuActions.at(MenuEntry::Redo)->shortcuts());

    // The timer calls Editor::blinkTick every 500 ms while running; sync() starts and stops it
    // from hintArrowBlinking.
    m_blink = new QTimer(this);
    m_blink->setInterval(500);
    connect(m_blink, &QTimer::timeout, m_editor.get(), &Editor::blinkTick);

    connect(m_editor.get(), &Editor::changed, this, &MainWindow::sync);
    connect(m_editor.get(), &Editor::focusRequested, this, &MainWindow::focus);
    connect(m_editor.get(), &Editor::quitRequested, this, &QWidget::close);
    // Queued: a notice of the start (settings carried over) comes before the window is shown,
    // and only a shown status bar hides its panels under the message.
    connect(
        m_editor.get(), &Editor::notice, this,
        [this](const QString& text) { statusBar()->showMessage(text, 10000); },
        Qt::QueuedConnection);
    // The lookup uses std::map::at, which throws for a command that has no toolbar button.
    m_windows = new ToolWindows(*m_editor, *m_dialogs, *this, *m_toolbar,
                                [this](Command command) { return m_toolActions.at(command); });
    m_editor->startUp();
}

MainWindow::~MainWindow() = default;

ButtonHelpWindow* MainWindow::buttonHelpWindow() const
{
    return m_windows->buttonHelp();
}

DataHelpWindow* MainWindow::dataHelpWindow() const
{
    return m_windows->dataHelp();
}

UserGuideWindow* MainWindow::userGuideWindow() const
{
    return m_windows->userGuide();
}

QComboBox* MainWindow::pageList() const
{
    return m_pageList->comboBox();
}

// An entry becomes a submenu when some other entry names it as parent, and a plain action
// otherwise. menuEntries() must list each parent before its children, because menus.at() throws
// for a parent not yet built; a submenu whose parent is MenuEntry::Count goes on the menu bar.
// Each entry, submenu or leaf, has its QAction stored in m_menuActions so sync() can enable it,
// set its tooltip and check it.
void MainWindow::buildMenus()
{
    // Nine menus share the narrow window's menu bar.
    menuBar()->setFont(screenFont(QStringLiteral("ＭＳ Ｐゴシック"), 8.25));
    std::map<MenuEntry, QMenu*> menus;
    // Linear scan over all entries, true as soon as one names e as its parent.
    const auto hasChildren = [](MenuEntry e) {
        for (const MenuEntryInfo& info : menuEntries())
            if (info.parent == e)
                return true;
        return false;
    };
    for (const MenuEntryInfo& info : menuEntries()) {
        const QString text = menuEntryText(info);
        QMenu* parentMenu = info.parent == MenuEntry::Count ? nullptr : menus.at(info.parent);
        QAction* action = nullptr;
        if (hasChildren(info.entry)) {
            QMenu* menu = parentMenu ? parentMenu->addMenu(text) : menuBar()->addMenu(text);
            menu->setToolTipsVisible(true);
            menus[info.entry] = menu;
            action = menu->menuAction();
        } else {
            action = parentMenu->addAction(text);
            action->setCheckable(info.checkable);
            action->setShortcuts(shortcutsOf(info));
            // The keys work wherever the focus is in this window, and only there: the tool
            // windows keep their own.
            action->setShortcutContext(Qt::WindowShortcut);
            const MenuEntry entry = info.entry;
            // Entries without a command still get an action for sync() to enable and label, but
            // triggering them runs nothing from here.
            if (const auto command = commandOfMenuEntry(entry))
                connect(action, &QAction::triggered, this,
                        [this, command] { m_editor->run(*command, Origin::Menu); });
        }
        m_menuActions[info.entry] = action;
    }
}

// Entries whose command is Count become separators and get no action or map slot. A button has at
// most one key, limited to this window like the menu keys, and sync() later replaces its icon and
// may clear its tooltip from the button state.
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
        if (info.shortcut) {
            action->setShortcut(QKeySequence::fromString(QString::fromLatin1(info.shortcut),
                                                         QKeySequence::PortableText));
            action->setShortcutContext(Qt::WindowShortcut);
        }
        const Command command = info.command;
        connect(action, &QAction::triggered, this,
                [this, command] { m_editor->run(command, Origin::Toolbar); });
        m_toolActions[command] = action;
    }
}

// Five sunken labels: the first has stretch 1 and fills the bar, so its width of 0 is never
// applied; the others get fixed widths through px(). sync() fills them in this order with file,
// font, font size, page and publisher.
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
    m_watermark = new QLabel(kProgramName, canvas);
    QFont times(QStringLiteral("Times New Roman"));
    times.setPointSize(48);
    m_watermark->setFont(times);
    setPaletteColour(m_watermark, QPalette::WindowText, QColor(0xE0, 0xE0, 0xE0));
    m_watermark->setGeometry(pxRect(1680, 4680, 7095, 1095));
    // Clicks pass through the watermark to whatever lies under it.
    m_watermark->setAttribute(Qt::WA_TransparentForMouseEvents);

    // The heading and editing indicator get no geometry here; sync() sizes them to their text and
    // places the indicator right after the heading.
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

    // Four pad labels forward a click to arrowPad with their arrow; the centre label gets no click
    // connection, so its arrow field is not read.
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

// Pushes EditorState into the widgets in order: window size and fit, menus, toolbar, status
// panels, canvas labels, subviews, then the page-editor controls. The subviews are synced before
// the page-editor visibility is applied, so hideAll() and the setVisible calls below override
// whatever the grid showed during its own sync.
void MainWindow::sync()
{
    const EditorState& s = m_editor->state();
    setWindowTitle(s.caption);
    const QSize client(px(s.windowWidth), px(s.canvasHeight));
    // Fixing the canvas size makes it the scroll area's size hint, which fitToScreen() then reads.
    m_canvas->setFixedSize(client);
    m_toolbar->setGeometry(0, 0, client.width(), px(kToolbarHeight));
    fitToScreen();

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
        // The tooltip text comes from the static button table when the state allows one, and is
        // cleared otherwise.
        action->setToolTip(b.hasTooltip ? QString::fromUtf16(info.tooltip) : QString());
    }
    const std::array<const QString*, 5> panels = {
        &s.status.file, &s.status.font, &s.status.fontSize, &s.status.page, &s.status.publisher};
    for (size_t i = 0; i < panels.size(); ++i)
        m_panels[i]->setText(*panels[i]);

    m_watermark->setVisible(s.watermarkVisible);
    m_tracingIndicator->setText(s.tracingIndicator);
    m_tracingIndicator->setVisible(s.tracingIndicatorVisible);
    m_windows->sync();
    m_headingLabel->setText(s.headingLabel);
    m_headingLabel->adjustSize();
    m_headingLabel->move(px(240), px(720));
    m_editingIndicator->setText(s.editingIndicator);
    m_editingIndicator->adjustSize();
    // adjustSize() on the heading first gives it its text width, so the indicator starts exactly
    // where the heading ends.
    m_editingIndicator->move(m_headingLabel->x() + m_headingLabel->width(), px(720));
    m_editingIndicator->setVisible(s.pageEditorShown && s.editingIndicatorVisible);

    m_pageList->sync(s);
    m_registration->setEnabled(s.registrationEnabled);
    m_registration->setText(s.registrationCaption);

    // start() on a running timer restarts its interval, so it is only started when idle; repeated
    // syncs then keep the blink at a steady rate.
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
    for (QWidget* w :
         std::initializer_list<QWidget*>{m_editBox, m_headingLabel, m_pageList->comboBox()})
        w->setVisible(editor);
    m_registration->setVisible(editor && s.registrationVisible);

    // QLineEdit::setText moves the cursor to the end and clears the selection and undo history, so
    // it is skipped when the text already matches.
    if (m_editBox->text() != s.editBoxText)
        m_editBox->setText(s.editBoxText);
    m_editBox->setEnabled(s.editBoxEnabled);
    setBackgroundColour(m_editBox, QPalette::Base, screenColour(s.editBoxColour));
    m_length->setText(QString::number(s.lengthShown) + QStringLiteral("文字"));
    m_length->adjustSize();
    // The count sits at 7200 beside the edit box while the page editor shows, and at 2200
    // otherwise.
    m_length->move(px(editor ? 7200 : 2200), px(8160));
    // lengthMarks of 0 hides both marks, 1 shows only the left one, 2 or more shows both.
    m_marks[0]->setVisible(s.lengthMarks >= 1);
    m_marks[1]->setVisible(s.lengthMarks >= 2);
    for (int i = 0; i < 5; ++i)
        m_pad[i]->setVisible(editor && s.padVisible[i]);
}

// Returns early unless the whole-canvas size changed. The maximum is the full size plus one scroll
// bar for each direction that overflows, and the window is resized to that, bounded by the
// screen's room minus the frame. With full 800×1000, room 1200×900 and a 16-pixel bar, the height
// overflows, so the width gains the bar: largest is 816×1000 and the window becomes 816×900 with a
// vertical scroll bar.
void MainWindow::fitToScreen()
{
    centralWidget()->updateGeometry(); // the canvas's size is the area's size hint
    // expandedTo keeps the width at least that of the canvas, in case the hint comes out narrower.
    const QSize full = sizeHint().expandedTo(QSize(m_canvas->width(), 0));
    if (full == m_fullSize)
        return; // the size the teacher gave the window stays while its content does
    m_fullSize = full;
    QScreen* screen = this->screen();
    // With no screen there is nothing to fit to, so the window is fixed at the full size.
    if (!screen) {
        setFixedSize(full);
        return;
    }
    // Before the window is shown its frame cannot be measured, so only a title bar's height is
    // reserved.
    const QSize frame =
        isVisible() ? frameGeometry().size() - geometry().size() : QSize(0, kTitleBarEstimate);
    const QRect available = screen->availableGeometry();
    const QSize room = available.size() - frame;
    // Where the screen is too small, the canvas scrolls, and the scroll bars take their room.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    QSize largest = full;
    if (full.height() > room.height())
        largest.rwidth() += bar;
    if (full.width() > room.width())
        largest.rheight() += bar;
    // The minimum is the full size capped at 320×240, so on a small screen the window can still be
    // shrunk that far.
    setMinimumSize(full.boundedTo(QSize(320, 240)));
    setMaximumSize(largest);
    resize(largest.boundedTo(room));
    // Once shown, the frame-inclusive rectangle is moved to where keptOnScreen places it within
    // the available area.
    if (isVisible())
        move(keptOnScreen(QRect(pos(), size() + frame), available));
}

// Any target other than EditBox focuses the page list's combo box.
void MainWindow::focus(FocusTarget target)
{
    if (target == FocusTarget::EditBox)
        m_editBox->setFocus();
    else
        m_pageList->comboBox()->setFocus();
}

// If confirmClose() refuses, the event is ignored and nothing is torn down. Otherwise the
// manuscript paper window is closed before the editor is told the window is closing.
void MainWindow::closeEvent(QCloseEvent* event)
{
    if (!m_editor->confirmClose()) {
        event->ignore();
        return;
    }
    m_windows->closeManuscriptPaper();
    m_editor->windowClosing();
    event->accept();
}

} // namespace kakitori
