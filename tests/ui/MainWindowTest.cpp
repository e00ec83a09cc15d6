/*
 * Drives the main window as a user would, by triggering toolbar and menu actions, clicking grid
 * cells, and sending keys and input-method events to the edit box. It then checks both the widgets
 * and the editor state behind them. The toolbar and menus are checked entry by entry against the
 * tables toolButtons() and menuEntries(), so a change to either table shows up here. Tests that
 * rely on shortcuts first activate the window and wait for it, because Qt matches shortcuts
 * against the active window. File dialogs and questions are answered from the fixture's scripted
 * dialogs, and settings land in its temporary folder.
 */
#include "ui/MainWindow.h"
#include "ui/ButtonHelpWindow.h"
#include "ui/CellLabel.h"
#include "ui/EditBox.h"
#include "ui/KanjiPanelView.h"
#include "ui/RowGridView.h"
#include "ui/ScreenGeometry.h"
#include "ui/WidgetDialogs.h"

#include "MainWindowFixture.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>

#include <functional>

using namespace kakitori;

TEST_F(MainWindowTest, ToolbarFollowsTheCommandMap)
{
    const QList<QAction*> actions = window.toolbar()->actions();
    // The toolbar holds exactly one action per place in the command map, separators included.
    ASSERT_EQ(actions.size(), kToolbarPlaces);
    for (const ToolButtonInfo& info : toolButtons()) {
        SCOPED_TRACE(info.index);
        // Places in the table count from 1, so place 1 is actions[0].
        QAction* action = actions[info.index - 1];
        // A place whose command is Command::Count is a separator. Every other place must be the
        // very action toolAction() returns for its command.
        EXPECT_EQ(action->isSeparator(), info.command == Command::Count);
        if (info.command != Command::Count) {
            EXPECT_EQ(action, window.toolAction(info.command));
        }
    }
    EXPECT_EQ(window.toolAction(Command::Open)->toolTip(), QStringLiteral("ファイルを開く"));
    // Before a file is open, Save is disabled and the list-table button is hidden.
    EXPECT_FALSE(window.toolAction(Command::Save)->isEnabled());
    EXPECT_FALSE(window.toolAction(Command::ListTable)->isVisible());

    // The scripted dialog returns this copied sample as the chosen file, so triggering Open loads
    // it without a real dialog.
    dialogs.files.push_back(folder.copy(resourcePath(QStringLiteral("sample.mojx"))));
    window.toolAction(Command::Open)->trigger();
    // The sample has four pages, each listed by its heading.
    EXPECT_EQ(window.pageList()->count(), 4);
    EXPECT_EQ(window.windowTitle().left(5), QStringLiteral("かきとり　"));
    EXPECT_TRUE(window.menuAction(MenuEntry::PrintWriting)->isEnabled());
    EXPECT_TRUE(window.menuAction(MenuEntry::Limit15)->isChecked());
}

TEST_F(MainWindowTest, EveryEntryTheEditorTicksShowsItsTickMark)
{
    // Compares every menu entry's check mark with the flag the editor holds for it. It runs twice,
    // before and after the arrangement board is raised.
    const auto expectTicksShown = [this] {
        for (const MenuEntryInfo& info : menuEntries()) {
            SCOPED_TRACE(QString::fromUtf16(info.text).toStdString());
            const bool ticked = window.editor().state().entry(info.entry).checked;
            EXPECT_EQ(window.menuAction(info.entry)->isChecked(), ticked);
        }
    };
    openSample();
    // A choice of each kind the menus hold, so entries of every menu are ticked somewhere.
    for (const auto command : {Command::TargetGrade3, Command::CheckBeforePrint,
                               Command::AnswerKeys, Command::KeysHard, Command::Limit17})
        window.editor().run(command, Origin::Menu);
    expectTicksShown();
    // The arrangement board ticks its Go while it is up.
    window.editor().run(Command::ArrangeGo, Origin::Menu);
    // Asserted so that the second comparison covers a ticked ArrangeGo, not just another unticked
    // one.
    ASSERT_TRUE(window.editor().state().entry(MenuEntry::ArrangeGo).checked);
    expectTicksShown();
}

TEST_F(MainWindowTest, EveryEntryTicksAndAnswersToKeysAsTheMenuTableSays)
{
    using Keys = QList<QKeySequence>;
    // Entries missing from this map must have no shortcut at all, so a key added to the menu table
    // without being listed here fails the test.
    const std::map<MenuEntry, Keys> keys = {
        {MenuEntry::OpenFile, {QKeySequence(Qt::CTRL | Qt::Key_O)}},
        {MenuEntry::NewFile, {QKeySequence(Qt::CTRL | Qt::Key_N)}},
        {MenuEntry::SaveInPlace, {QKeySequence(Qt::CTRL | Qt::Key_S)}},
        {MenuEntry::SaveFile, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}},
        {MenuEntry::UserGuide, {QKeySequence(Qt::Key_F1)}},
        {MenuEntry::Exit, {QKeySequence(Qt::CTRL | Qt::Key_Q)}},
        {MenuEntry::Undo, {QKeySequence(Qt::CTRL | Qt::Key_Z)}},
        {MenuEntry::Redo,
         {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}},
    };
    for (const MenuEntryInfo& info : menuEntries()) {
        SCOPED_TRACE(QString::fromUtf16(info.text).toStdString());
        const QAction* action = window.menuAction(info.entry);
        EXPECT_EQ(action->isCheckable(), info.checkable);
        const auto listed = keys.find(info.entry);
        // Redo answers to two keys, and the order of the list matters to the comparison.
        EXPECT_EQ(action->shortcuts(), listed == keys.end() ? Keys{} : listed->second);
    }
    // The toolbar's keys press their buttons.
    const std::map<Command, Keys> buttonKeys = {
        {Command::PrintWriting, {QKeySequence(Qt::CTRL | Qt::Key_P)}},
    };
    for (const ToolButtonInfo& info : toolButtons()) {
        // Separators have no action, so they have no keys to check.
        if (info.command == Command::Count)
            continue;
        SCOPED_TRACE(QString::fromUtf16(info.tooltip).toStdString());
        const auto listed = buttonKeys.find(info.command);
        EXPECT_EQ(window.toolAction(info.command)->shortcuts(),
                  listed == buttonKeys.end() ? Keys{} : listed->second);
    }
}

TEST_F(MainWindowTest, KeysTypedInTheEditBoxRunTheWindowsEntriesAndButtons)
{
    openSample();
    // Shortcuts only resolve in the active window, so the test waits for activation before typing.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Clicking a cell moves focus into the edit box, which is where the keys are typed.
    QTest::mouseClick(cell(2, RowField::Lead), Qt::LeftButton);
    ASSERT_TRUE(window.editBox()->hasFocus());
    const struct {
        QKeyCombination keys;
        QAction* action;
    } presses[] = {
        {Qt::CTRL | Qt::Key_S, window.menuAction(MenuEntry::SaveInPlace)},
        {Qt::CTRL | Qt::SHIFT | Qt::Key_S, window.menuAction(MenuEntry::SaveFile)},
        {Qt::CTRL | Qt::Key_P, window.toolAction(Command::PrintWriting)},
        {QKeyCombination(Qt::Key_F1), window.menuAction(MenuEntry::UserGuide)},
    };
    for (const auto& press : presses) {
        SCOPED_TRACE(QKeySequence(press.keys).toString().toStdString());
        QSignalSpy triggered(press.action, &QAction::triggered);
        // Each action is disconnected from the editor here: only the key is looked at.
        press.action->disconnect(&window);
        QTest::keyClick(window.editBox(), press.keys.key(), press.keys.keyboardModifiers());
        // Each key must reach its action exactly once. It must not be swallowed by the box or fire
        // twice.
        EXPECT_EQ(triggered.size(), 1);
    }
}

TEST_F(MainWindowTest, NoTwoActionsOfTheWindowShareAKey)
{
    // Qt runs neither of two shortcuts with one key.
    std::map<QKeySequence, QString> owners;
    const auto own = [&](const QKeySequence& key, const QString& owner) {
        // emplace fails on a key already owned and leaves `at` on the earlier owner, so the
        // failure message names both claimants.
        const auto [at, added] = owners.emplace(key, owner);
        EXPECT_TRUE(added) << key.toString().toStdString() << ": " << owner.toStdString() << " and "
                           << at->second.toStdString();
    };
    for (const QAction* action : window.findChildren<QAction*>())
        for (const QKeySequence& key : action->shortcuts())
            own(key, action->text());
    for (const QShortcut* shortcut : window.findChildren<QShortcut*>())
        own(shortcut->key(), QString::fromLatin1(shortcut->parent()->metaObject()->className()));
    // This guards against an empty scan. Without it, a window whose actions could not be found
    // would pass trivially.
    EXPECT_TRUE(owners.contains(QKeySequence(Qt::CTRL | Qt::Key_Z)));
}

TEST_F(MainWindowTest, UndoAndRedoCloseTheEditMenuAndHaveNoButtons)
{
    const QList<QAction*> entries = window.menuAction(MenuEntry::EditToolMenu)->menu()->actions();
    // Undo and Redo must be the last two entries of the edit menu, in that order.
    ASSERT_GE(entries.size(), 2);
    EXPECT_EQ(entries[entries.size() - 2], window.menuAction(MenuEntry::Undo));
    EXPECT_EQ(entries.last(), window.menuAction(MenuEntry::Redo));
    EXPECT_EQ(window.menuAction(MenuEntry::Undo)->text(), QStringLiteral("元に戻す"));
    EXPECT_EQ(window.menuAction(MenuEntry::Redo)->text(), QStringLiteral("やり直し"));
    // No toolbar button may carry the text of Undo or Redo.
    for (const QAction* button : window.toolbar()->actions())
        for (MenuEntry entry : {MenuEntry::Undo, MenuEntry::Redo})
            EXPECT_NE(button->text(), window.menuAction(entry)->text());
}

TEST_F(MainWindowTest, ClickingACellShowsItsTextInTheEditBox)
{
    openSample();
    QTest::mouseClick(cell(1, RowField::FirstWord), Qt::LeftButton);
    EXPECT_EQ(window.editBox()->text(), QStringLiteral("筆丸"));
    // Selecting a cell also gives the edit box a fixed highlight background.
    EXPECT_EQ(window.editBox()->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0x80));
    EXPECT_EQ(cell(1, RowField::FirstWord)->text(), QStringLiteral("筆丸"));
    // Only row 1 of the sample's first page has a second part, so row 2's second-word cell stays
    // hidden.
    EXPECT_TRUE(cell(1, RowField::SecondWord)->isVisible()) << "row 1 has a second part";
    EXPECT_FALSE(cell(2, RowField::SecondWord)->isVisible());
}

TEST_F(MainWindowTest, TypingReLaysTheRowOutAndTheReadingComesFromTheInputMethod)
{
    openSample();
    QTest::mouseClick(cell(1, RowField::Lead), Qt::LeftButton);
    // The positions are recorded before typing so the shift caused by the longer lead text can be
    // measured.
    const int wordLeft = cell(1, RowField::FirstWord)->x();
    const int readingLeft = cell(1, RowField::FirstReading)->x();
    QTest::keyClicks(window.editBox(), QStringLiteral("ab"));
    // Typed letters are appended to the lead text that was already there.
    EXPECT_EQ(cell(1, RowField::Lead)->text(), QStringLiteral("むこうのab"));
    const int grown = cell(1, RowField::FirstWord)->x() - wordLeft;
    EXPECT_GT(grown, 10);
    // The reading moves by exactly as much as the word, so the cells after the lead keep their
    // spacing.
    EXPECT_EQ(cell(1, RowField::FirstReading)->x() - readingLeft, grown);
    // The word starts right at the lead's right edge, with no gap between them.
    EXPECT_EQ(cell(1, RowField::FirstWord)->x(),
              cell(1, RowField::Lead)->x() + cell(1, RowField::Lead)->width());

    QTest::mouseClick(cell(5, RowField::FirstWord), Qt::LeftButton);
    // Preedit events carry the text still being composed. The last one is the converted form, and
    // the kana before it are the reading.
    for (const char* preedit : {"え", "えん", "えんそく", "遠足"}) {
        QInputMethodEvent event(QString::fromUtf8(preedit), {});
        QApplication::sendEvent(window.editBox(), &event);
    }
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("遠足"));
    QApplication::sendEvent(window.editBox(), &commit);
    // Only the commit changes the cell. The reading cell gets the kana typed before conversion,
    // not the converted text.
    EXPECT_EQ(cell(5, RowField::FirstWord)->text(), QStringLiteral("遠足"));
    EXPECT_EQ(cell(5, RowField::FirstReading)->text(), QStringLiteral("えんそく"));

    // Return moves the cursor on to the middle field of the same row and leaves the box empty.
    QTest::keyClick(window.editBox(), Qt::Key_Return);
    EXPECT_EQ(window.editor().state().cursor, (CellPosition{5, RowField::Middle}));
    EXPECT_TRUE(window.editBox()->text().isEmpty());
}

TEST_F(MainWindowTest, UndoAndRedoKeysTypedInTheEditBoxRunTheWindowsEntries)
{
    openSample();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::mouseClick(cell(2, RowField::Lead), Qt::LeftButton);
    ASSERT_TRUE(window.editBox()->hasFocus());
    QTest::keyClicks(window.editBox(), QStringLiteral("xy"));
    // The box could undo this typing itself, so a passing test shows the window's Undo entry takes
    // the key first.
    ASSERT_TRUE(window.editBox()->isUndoAvailable()) << "a line edit would undo this itself";

    QSignalSpy undos(window.menuAction(MenuEntry::Undo), &QAction::triggered);
    QSignalSpy redos(window.menuAction(MenuEntry::Redo), &QAction::triggered);
    const struct {
        QKeyCombination keys;
        int undos, redos; // triggered so far
    } presses[] = {
        {Qt::CTRL | Qt::Key_Z, 1, 0},
        {Qt::CTRL | Qt::Key_Y, 1, 1},
        {Qt::CTRL | Qt::Key_Z, 2, 1},
        {Qt::CTRL | Qt::SHIFT | Qt::Key_Z, 2, 2},
    };
    for (const auto& press : presses) {
        SCOPED_TRACE(QKeySequence(press.keys).toString().toStdString());
        QTest::keyClick(window.editBox(), press.keys.key(), press.keys.keyboardModifiers());
        EXPECT_EQ(undos.size(), press.undos);
        EXPECT_EQ(redos.size(), press.redos);
    }

    // With the entry disabled (nothing to undo), the box does not undo on its own either.
    window.menuAction(MenuEntry::Undo)->setEnabled(false);
    // With Undo disabled, Ctrl+Z must leave the text as it is and must not reach the entry either.
    const QString text = window.editBox()->text();
    QTest::keyClick(window.editBox(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(window.editBox()->text(), text);
    EXPECT_EQ(undos.size(), 2);
}

TEST_F(MainWindowTest, CtrlZUndoesTheTypingOnScreenAndTheEntriesFollowTheHistory)
{
    openSample();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QAction* undo = window.menuAction(MenuEntry::Undo);
    QAction* redo = window.menuAction(MenuEntry::Redo);
    // Right after a file is opened there is no history, so both entries start disabled.
    EXPECT_FALSE(undo->isEnabled()) << "nothing typed yet";
    EXPECT_FALSE(redo->isEnabled());

    const QString before = cell(2, RowField::Lead)->text();
    QTest::mouseClick(cell(2, RowField::Lead), Qt::LeftButton);
    QTest::keyClicks(window.editBox(), QStringLiteral("xy"));
    const QString typed = cell(2, RowField::Lead)->text();
    ASSERT_NE(typed, before);
    EXPECT_TRUE(undo->isEnabled());

    QTest::keyClick(window.editBox(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(cell(2, RowField::Lead)->text(), before) << "both keys at once";
    EXPECT_EQ(window.editBox()->text(), before) << "the box mirrors the cell";
    // After undoing back to the state the file opened in, Undo is disabled again and the document
    // counts as unsaved no more.
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_TRUE(redo->isEnabled());
    EXPECT_FALSE(window.editor().hasUnsavedChanges());

    QTest::keyClick(window.editBox(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(cell(2, RowField::Lead)->text(), typed);
    // Redoing makes the document differ from the file again.
    EXPECT_TRUE(window.editor().hasUnsavedChanges());
}

TEST_F(MainWindowTest, CloseBoxAsksWhileChangesAreUnsaved)
{
    openSample();
    QTest::mouseClick(cell(2, RowField::Lead), Qt::LeftButton);
    QTest::keyClicks(window.editBox(), QStringLiteral("x"));
    // The scripted dialog's default answer refuses, so close() returns false and the window stays
    // open.
    EXPECT_FALSE(window.close()) << "answered No";
    EXPECT_EQ(dialogs.questions.last(), QStringLiteral("保存されていませんが、終了しますか？"));
    dialogs.answers = {true};
    EXPECT_TRUE(window.close());
    // Closing writes the settings file into the folder the fixture gave the editor.
    EXPECT_TRUE(folder.exists(QStringLiteral("FM3.ini")));
}

TEST_F(MainWindowTest, TheWideViewAndTheArrangementBoardThroughTheWindow)
{
    openSample();
    window.toolAction(Command::KanjiPanel)->trigger();
    // Opening the kanji panel widens the central canvas to a fixed scaled width.
    EXPECT_EQ(window.centralWidget()->width(), px(12300));
    QTest::mouseClick(window.kanjiPanel().gradeButton(1), Qt::LeftButton);
    EXPECT_TRUE(window.kanjiPanel().cell(0)->isVisible());
    // For grade 1, cell 0 is filled and cell 110 is hidden, so grade 1 uses fewer cells than the
    // full board.
    EXPECT_FALSE(window.kanjiPanel().cell(110)->isVisible());
    EXPECT_FALSE(window.kanjiPanel().cell(1)->text().isEmpty());
    QTest::mouseClick(window.kanjiPanel().halfSwitch(), Qt::LeftButton);
    EXPECT_EQ(window.kanjiPanel().halfSwitch()->text(), QStringLiteral("戻る"));

    // The arrangement board replaces the page. The title changes, the grid and edit box hide, and
    // all 220 cells (0 to 219) show.
    window.menuAction(MenuEntry::ArrangeGo)->trigger();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("くみたて坊"));
    EXPECT_TRUE(window.kanjiPanel().board()->isVisible());
    EXPECT_TRUE(window.kanjiPanel().cell(219)->isVisible());
    EXPECT_FALSE(window.editBox()->isVisible());
    EXPECT_FALSE(window.grid().cellLabel(1, RowField::Lead)->isVisible());
    QTest::mouseClick(window.kanjiPanel().gradeButton(2), Qt::LeftButton);
    QTest::mouseClick(window.kanjiPanel().cell(1), Qt::LeftButton);
    // The board starts empty, so after one cell is clicked the board holds exactly that cell's
    // text.
    EXPECT_EQ(window.kanjiPanel().board()->toPlainText(), window.kanjiPanel().cell(1)->text());

    window.menuAction(MenuEntry::ArrangeCancel)->trigger();
    // Cancelling hides the board and brings back the grid and edit box.
    EXPECT_FALSE(window.kanjiPanel().board()->isVisible());
    EXPECT_TRUE(window.grid().cellLabel(1, RowField::Lead)->isVisible());
    EXPECT_TRUE(window.editBox()->isVisible());
}

TEST_F(MainWindowTest, AfterRegisteringAHeadingTheFirstKeyLandsInTheFirstCell)
{
    openSample();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.editor().run(Command::AddPage, Origin::Menu);
    // The new page's heading is typed into the page list's combo box and confirmed with Return.
    window.pageList()->setFocus();
    QTest::keyClicks(window.pageList(), QStringLiteral("four"));
    QTest::keyClick(window.pageList(), Qt::Key_Return);
    // Confirming the heading hands focus to the edit box, so the next keys go to the first cell,
    // not into the heading.
    EXPECT_TRUE(window.editBox()->hasFocus());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("abc"));
    EXPECT_EQ(window.editor().state().cells.rows[0][RowField::Lead], QStringLiteral("abc"));
    EXPECT_EQ(window.editor().state().pageListEntries.last(), QStringLiteral("four"))
        << "the keys did not go into the heading";
}

TEST(WidgetDialogs, ASaveDialogAddsTheExtensionOfItsOwnFilter)
{
    // Each filter yields its extension without the dot, taken from its pattern.
    EXPECT_EQ(extensionOfFilter(QStringLiteral("問題ファイル(*.mojx) (*.mojx)")),
              QStringLiteral("mojx"));
    EXPECT_EQ(extensionOfFilter(QStringLiteral("csvファイル(*.csv) (*.csv)")),
              QStringLiteral("csv"));
    EXPECT_EQ(extensionOfFilter(QStringLiteral("テキストファイル(*.txt) (*.txt)")),
              QStringLiteral("txt"));
}

TEST_F(MainWindowTest, TheTwoPaperWindowsOpenTogetherAndCloseTogether)
{
    openSample();
    // Returns the first visible top-level window with this title, or null when there is none.
    const auto topLevel = [](const QString& title) -> QWidget* {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowTitle() == title)
                return w;
        return nullptr;
    };
    // The manuscript-paper toolbar command opens both paper windows at once.
    window.toolAction(Command::ManuscriptPaper)->trigger();
    QWidget* manuscript = topLevel(QStringLiteral("原稿用紙-クリックで印刷"));
    QWidget* ruled = topLevel(QStringLiteral("罫線用紙印刷"));
    ASSERT_TRUE(manuscript && ruled) << "toolbar 13 opens both windows";

    ruled->close();
    // Pending events are processed so the partner window's close has happened before the check.
    QApplication::processEvents();
    EXPECT_FALSE(topLevel(QStringLiteral("原稿用紙-クリックで印刷")))
        << "closing either closes the other";
    EXPECT_TRUE(QFileInfo::exists(folder.path(QStringLiteral("FN.txt"))))
        << "the manuscript window writes its settings as it closes";

    window.menuAction(MenuEntry::RuledPaper)->trigger();
    EXPECT_TRUE(topLevel(QStringLiteral("罫線用紙印刷")));
    // The ruled-paper menu entry opens only the ruled window.
    EXPECT_FALSE(topLevel(QStringLiteral("原稿用紙-クリックで印刷"))) << "the menu opens its own";
}

// The tests' screen is 1366×768, the smallest the window is made for.
TEST_F(MainWindowTest, TheWindowFitsASmallScreenInEveryViewAndScrollsWhatDoesNotFit)
{
    const QRect screen = window.screen()->availableGeometry();
    ASSERT_EQ(screen.size(), QSize(1366, 768));
    const auto* area = qobject_cast<QScrollArea*>(window.centralWidget());
    ASSERT_NE(area, nullptr);
    // The views are applied in order, each building on the one before: the board is raised from
    // the kanji panel, and the last step cancels it.
    const struct {
        const char* what;
        std::function<void()> show;
        bool whole; // the whole canvas in view, with room for a title bar on a 1366×768 screen
    } views[] = {
        {"at start", [] {}, true},
        {"a page", [this] { openSample(); }, true},
        {"the kanji panel",
         [this] {
             window.toolAction(Command::KanjiPanel)->trigger();
             QTest::mouseClick(window.kanjiPanel().gradeButton(1), Qt::LeftButton);
         },
         true},
        // The board's 220 kanji are taller than the screen.
        {"the arrangement board", [this] { window.menuAction(MenuEntry::ArrangeGo)->trigger(); },
         false},
        {"back to the page", [this] { window.menuAction(MenuEntry::ArrangeCancel)->trigger(); },
         true},
    };
    for (const auto& view : views) {
        SCOPED_TRACE(view.what);
        view.show();
        QApplication::processEvents(); // the scroll area follows the window's new size
        const QWidget* canvas = area->widget();
        // In every view, the whole window frame stays on the available screen.
        EXPECT_TRUE(screen.contains(window.frameGeometry()));
        const QSize shown = area->viewport()->size();
        if (view.whole) {
            EXPECT_EQ(shown, canvas->size()) << "the whole canvas, unscrolled";
            // This leaves 32 pixels of the screen's height free above the frame for a title bar.
            EXPECT_LE(window.frameGeometry().height() + 32, screen.height());
        }
        // What the window cannot show at once can be scrolled to.
        EXPECT_EQ(area->verticalScrollBar()->maximum(),
                  std::max(0, canvas->height() - shown.height()));
        EXPECT_EQ(area->horizontalScrollBar()->maximum(),
                  std::max(0, canvas->width() - shown.width()));
        // The canvas always fills the viewport's width, so the horizontal range above is always 0.
        EXPECT_EQ(canvas->width(), shown.width()) << "as wide as the screen lets the canvas be";
        // Nothing on the canvas reaches past it.
        for (const QWidget* child : canvas->findChildren<QWidget*>()) {
            // Only the canvas's direct visible children are checked, since their geometry is in
            // canvas coordinates.
            if (child->isVisibleTo(canvas) && child->parentWidget() == canvas) {
                EXPECT_TRUE(canvas->rect().contains(child->geometry()))
                    << child->metaObject()->className() << " "
                    << child->accessibleName().toStdString();
            }
        }
    }
}

TEST_F(MainWindowTest, TheTeacherCanMakeTheWindowSmallerAndLargerAgainUpToItsContent)
{
    openSample();
    const QSize full = window.size();
    // Once a page is open, the window's largest size is the size that shows all of it.
    EXPECT_EQ(window.maximumSize(), full);
    window.resize(full - QSize(200, 200));
    EXPECT_EQ(window.size(), full - QSize(200, 200));
    const auto* area = qobject_cast<QScrollArea*>(window.centralWidget());
    ASSERT_NE(area, nullptr);
    EXPECT_GT(area->verticalScrollBar()->maximum(), 0) << "the rest scrolls into view";
    // Changing page must not reset a size the user chose.
    window.editor().choosePage(1);
    EXPECT_EQ(window.size(), full - QSize(200, 200)) << "the teacher's size stays";
    window.resize(full + QSize(200, 200));
    // Enlarging past the maximum is clamped back to the full size.
    EXPECT_EQ(window.size(), full) << "no larger than what it shows";
}

// A dark desktop theme gives light text; where the program chose a light background, its text
// stays dark.
TEST_F(MainWindowTest, ADarkDesktopThemeKeepsTheTextOnTheProgramsColoursReadable)
{
    // The application palette is shared by every widget in the process, so the light one is kept
    // and restored at the end.
    const QPalette light = QApplication::palette();
    QPalette dark = light;
    for (const auto& [role, colour] : std::initializer_list<std::pair<QPalette::ColorRole, QColor>>{
             {QPalette::Base, Qt::black},
             {QPalette::Text, Qt::white},
             {QPalette::Window, QColor(0x20, 0x20, 0x20)},
             {QPalette::WindowText, Qt::white},
             {QPalette::Button, QColor(0x30, 0x30, 0x30)},
             {QPalette::ButtonText, Qt::white}})
        dark.setColor(role, colour);
    QApplication::setPalette(dark);
    openSample();
    QTest::mouseClick(cell(1, RowField::FirstWord), Qt::LeftButton);
    // Help opens the button-help window, so that window's palette can be checked too.
    window.toolAction(Command::Help)->trigger();

    const struct {
        const char* what;
        const QWidget* widget;
        QPalette::ColorRole background;
    } boxes[] = {
        {"heading box", window.pageList()->lineEdit(), QPalette::Base},
        {"heading list", window.pageList(), QPalette::Base},
        {"edit box", window.editBox(), QPalette::Base},
        {"a cell", cell(1, RowField::FirstWord), QPalette::Window},
        {"the button help", window.buttonHelpWindow(), QPalette::Window},
    };
    for (const auto& box : boxes) {
        SCOPED_TRACE(box.what);
        ASSERT_NE(box.widget, nullptr);
        const QPalette& pal = box.widget->palette();
        const QColor background = pal.color(box.background);
        // The text colour is read from the role paired with that background, so each widget is
        // judged on the colours it actually draws with.
        const QColor text = pal.color(textRoleOn(box.background));
        // A lightness above 160 for the background and below 96 for the text keeps the pair
        // readable whatever the desktop palette is.
        EXPECT_GT(background.lightness(), 160) << "the program's light colour";
        EXPECT_LT(text.lightness(), 96) << "dark text on it";
    }
    QApplication::setPalette(light);
}
