// The help menu on the real main window: the two help windows, the tutorial's button and
// pointer, and the user guide.
#include "ui/ButtonHelpWindow.h"
#include "ui/CellLabel.h"
#include "ui/DataHelpWindow.h"
#include "ui/MainWindow.h"
#include "ui/RowGridView.h"
#include "ui/ScreenGeometry.h"
#include "ui/TutorialControls.h"
#include "ui/UserGuideWindow.h"

#include "MainWindowFixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolBar>
#include <QUrl>

using namespace kakitori;

namespace {

// Catches what the window asks the desktop to open.
class UrlCatcher : public QObject {
    Q_OBJECT

public:
    // Each URL handed to open, in the order it came.
    QList<QUrl> urls;

public slots:
    // Registered by the name "open" with QDesktopServices::setUrlHandler, so it receives the file
    // URLs in place of the desktop.
    void open(const QUrl& url) { urls.append(url); }
};

class HelpWindowsTest : public MainWindowTest {
protected:
    // Runs the deletions a closed window asked for.
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Matches the accessible name or the text, so icon-only buttons can be found too. Returns the
    // first match in findChildren order.
    template <class Button> static Button* buttonNamed(const QWidget& parent, const QString& name)
    {
        for (Button* b : parent.findChildren<Button*>())
            if (b->accessibleName() == name || b->text() == name)
                return b;
        ADD_FAILURE() << "no button " << name.toStdString();
        return nullptr;
    }

    // Only the accessible name is matched. A button whose text alone is "閉じる" is not counted,
    // which is why the data help reports one mark.
    static QList<QAbstractButton*> closeMarks(const QWidget& parent)
    {
        QList<QAbstractButton*> marks;
        for (QAbstractButton* b : parent.findChildren<QAbstractButton*>())
            if (b->accessibleName() == QStringLiteral("閉じる"))
                marks.append(b);
        return marks;
    }

    // Joins every label's text, one per line, so one contains() can search the whole window.
    static QString allText(const QWidget& parent)
    {
        QString text;
        for (const QLabel* label : parent.findChildren<QLabel*>())
            text += label->text() + u'\n';
        return text;
    }

    // The window type is compared under Qt::WindowType_Mask to be exactly Qt::Tool. The expected
    // size is the designed size bounded by the screen's available size.
    static void expectBorderlessToolWindow(const QWidget& help, double width, double height)
    {
        EXPECT_TRUE(help.isVisible());
        EXPECT_TRUE(help.windowFlags().testFlag(Qt::FramelessWindowHint));
        EXPECT_EQ(help.windowFlags() & Qt::WindowType_Mask, Qt::Tool) << "not in the task bar";
        // As designed where the screen has room; on a smaller screen as large as it, the page
        // inside scrolling.
        const QSize designed(px(width), px(height));
        EXPECT_EQ(help.size(), designed.boundedTo(help.screen()->availableGeometry().size()));
    }
};

} // namespace

// Rows 0 and 1 close the window with close mark 0 and 1; row 2 closes it with Esc. Each row
// reopens it, so the menu entry is checked on a fresh window after a close.
TEST_F(HelpWindowsTest, TheButtonHelpOpensFromItsEntryAndButton19AndEachCloseMarkOrEscClosesIt)
{
    const std::function<void()> openers[] = {
        [this] { window.menuAction(MenuEntry::ButtonHelp)->trigger(); },
        [this] { window.toolAction(Command::Help)->trigger(); },
        [this] { window.menuAction(MenuEntry::ButtonHelp)->trigger(); },
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        openers[i]();
        ButtonHelpWindow* help = window.buttonHelpWindow();
        ASSERT_NE(help, nullptr);
        expectBorderlessToolWindow(*help, 9855, 10665);
        // Centred on the main window, as far as the screen lets it: never past an edge.
        const QRect screen = window.screen()->availableGeometry();
        // If moving the window back by this offset keeps it on the screen, it was free to centre,
        // and it must lie within 2 px of the centre. Otherwise it must be on the screen, or larger
        // than the screen.
        const QPoint offset = help->geometry().center() - window.frameGeometry().center();
        if (screen.contains(help->geometry().translated(-offset)))
            EXPECT_LE(offset.manhattanLength(), 2) << "centred on the main window";
        else
            EXPECT_TRUE(screen.contains(help->geometry()) || help->height() > screen.height() ||
                        help->width() > screen.width())
                << "kept on the screen";
        const QList<QAbstractButton*> marks = closeMarks(*help);
        ASSERT_EQ(marks.size(), 2);
        if (i < 2) {
            QTest::mouseClick(marks[i], Qt::LeftButton);
        } else {
            help->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(help));
            QTest::keyClick(help, Qt::Key_Escape);
        }
        settle();
        EXPECT_EQ(window.buttonHelpWindow(), nullptr);
    }
}

TEST_F(HelpWindowsTest, TheButtonHelpShowsTheToolbarPicturesTheLetterListAndBothNotes)
{
    window.toolAction(Command::Help)->trigger();
    const ButtonHelpWindow& help = *window.buttonHelpWindow();
    const QString text = allText(help);
    EXPECT_TRUE(text.contains(QStringLiteral("ボタンの説明")));
    for (const QString& entry : ButtonHelpWindow::letterList())
        EXPECT_TRUE(text.contains(entry)) << entry.toStdString();
    // Seventeen entries in the letter list.
    EXPECT_EQ(ButtonHelpWindow::letterList().size(), 17);
    for (const char16_t* line :
         {u"日本語フォントについて・・・\nフォントはその字体によって高さや幅が異なっています。\n"
          u"このソフトでは、P（プロポーショナル）フォントもしくは等倍フォントを使用されることを"
          u"お勧めします。",
          u"mojxファイルについて…\nmojxファイルは＊.txt（.csv）ファイルの形式と変わりません。"
          u"エディターで読むことが可能ですが、他のファイルと識別するために*.mojxとしました。"})
        EXPECT_TRUE(text.contains(QString::fromUtf16(line)));

    // The first picture is the toolbar itself, taken as the window opened.
    const QLabel* toolbarPicture = nullptr;
    // The toolbar picture is told apart from the other labels by its designed place.
    for (const QLabel* label : help.findChildren<QLabel*>())
        if (label->geometry() == pxRect(60, 540, 9720, 1305))
            toolbarPicture = label;
    ASSERT_NE(toolbarPicture, nullptr);
    const QImage picture = toolbarPicture->pixmap().toImage();
    const QImage toolbar = window.toolbar()->grab().toImage();
    const QRect help19 = window.toolbar()->actionGeometry(window.toolAction(Command::Help));
    const QPoint inside = help19.center();
    // The picture holds the toolbar at its bottom. With a picture 120 px tall and a toolbar 40 px
    // tall, the pixel at the Help button's centre is read 80 px lower in the picture.
    EXPECT_EQ(picture.pixel(inside + QPoint(0, picture.height() - toolbar.height())),
              toolbar.pixel(inside));
}

TEST_F(HelpWindowsTest, TheDataHelpOpensFromItsEntryAndTheGreenButtonAndLeadsBack)
{
    window.menuAction(MenuEntry::DataHelp)->trigger();
    DataHelpWindow* data = window.dataHelpWindow();
    ASSERT_NE(data, nullptr);
    expectBorderlessToolWindow(*data, 9825, 11925);
    // Over the main window, as far as the screen lets it: never past an edge.
    const QRect screen = window.screen()->availableGeometry();
    // The data help is placed at a fixed offset from the main window's corner. If that does not
    // fit on the screen, it goes where keptOnScreen moves that rectangle.
    const QPoint designed = window.pos() + QPoint(px(870), px(1050));
    if (screen.contains(QRect(designed, data->size()))) {
        EXPECT_EQ(data->pos(), designed);
    } else {
        EXPECT_EQ(data->pos(), keptOnScreen(QRect(designed, data->size()), screen));
    }
    const QString text = allText(*data);
    for (const QString& caption : DataHelpWindow::captions())
        EXPECT_TRUE(text.contains(caption)) << caption.toStdString();
    int pictures = 0;
    for (const QLabel* label : data->findChildren<QLabel*>())
        pictures += !label->pixmap().isNull() && label->pixmap().width() > 100;
    EXPECT_EQ(pictures, 5) << "the screenshots are compiled in";
    EXPECT_TRUE(screen.contains(data->geometry())) << "wholly on the screen";
    // Every part within what holds it; the page itself may be taller than the window.
    for (const QWidget* w : data->findChildren<QWidget*>()) {
        // Widgets inside a scroll area's viewport are skipped, since the page may be taller than
        // its window.
        if (w->parentWidget()->objectName() != QStringLiteral("qt_scrollarea_viewport")) {
            EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry()))
                << w->metaObject()->className();
        }
    }

    // The picture button opens the button help; its green button brings the data help back.
    QTest::mouseClick(buttonNamed<QAbstractButton>(*data, QStringLiteral("ボタンの説明")),
                      Qt::LeftButton);
    ASSERT_NE(window.buttonHelpWindow(), nullptr);
    buttonNamed<QPushButton>(*data, QStringLiteral("閉じる"))->click();
    settle();
    EXPECT_EQ(window.dataHelpWindow(), nullptr);
    // The green button is found on the button help, which is still open after the data help
    // closed.
    QPushButton* green = buttonNamed<QPushButton>(*window.buttonHelpWindow(),
                                                  QStringLiteral("データ作成の説明\nヘルプを開く"));
    ASSERT_NE(green, nullptr);
    QTest::keyClick(green, Qt::Key_Space);
    ASSERT_NE(window.dataHelpWindow(), nullptr);
    EXPECT_TRUE(window.dataHelpWindow()->isVisible());
    const QList<QAbstractButton*> marks = closeMarks(*window.dataHelpWindow());
    ASSERT_EQ(marks.size(), 1);
    marks[0]->click();
    settle();
    EXPECT_EQ(window.dataHelpWindow(), nullptr);
}

TEST_F(HelpWindowsTest, TheTutorialButtonWalksTheSevenStepsWithThePointerBesideEach)
{
    window.menuAction(MenuEntry::Tutorial)->trigger();
    // Triggering the entry shows step 1 and the pointer. Each of the six clicks that follow moves
    // to the next step and to a new pointer place.
    QPushButton* button = window.tutorialControls().button();
    QLabel* pointer = window.tutorialControls().pointer();
    EXPECT_TRUE(button->isVisible());
    EXPECT_EQ(button->geometry(), pxRect(1680, 4320, 6855, 375));
    EXPECT_EQ(button->text(), QStringLiteral("1)《新規作成》のアイコンをクリック"));
    EXPECT_EQ(QRect(window.tutorialControls().pointerPlace(), pointer->size()),
              pxRect(600, 720, 480, 480));
    EXPECT_TRUE(pointer->isVisible());

    const struct {
        const char16_t* caption;
        double left, top;
    } steps[] = {
        {u"2)《見出し》を入力してはじめます", 6960, 1080},
        {u"3)下のテキストボックスに文を書きます", 5160, 8520},
        {u"4)カーソルを使って移動します", 8880, 8040},
        {u"5)練習したい漢字を書きます", 5160, 8520},
        {u"6)先頭の緑のラベルをクリックすると削除できます", 360, 1560},
        {u"7)《チェックボックス》で文の追加ができます", 0, 1560},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(QString::fromUtf16(step.caption).toStdString());
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(button->text(), QString::fromUtf16(step.caption));
        EXPECT_EQ(window.tutorialControls().pointerPlace(), QPoint(px(step.left), px(step.top)));
        EXPECT_TRUE(pointer->isVisible());
    }
    QString sentence;
    // Joins the five fields of row 1 in order, to check the sentence the steps filled in.
    for (RowField kind : {RowField::Lead, RowField::FirstWord, RowField::Middle,
                          RowField::SecondWord, RowField::Tail})
        sentence += window.grid().cellLabel(1, kind)->text();
    EXPECT_EQ(sentence, QStringLiteral("きょうは遠足の日です"));
    EXPECT_TRUE(window.grid().cellLabel(1, RowField::SecondWord)->isVisible());

    // After step 7, one more press ends the tutorial: the button and the pointer hide, row 1
    // empties and its second word hides.
    QTest::keyClick(button, Qt::Key_Space); // the last step, from the keyboard
    EXPECT_FALSE(button->isVisible());
    EXPECT_FALSE(pointer->isVisible());
    EXPECT_TRUE(window.grid().cellLabel(1, RowField::Lead)->text().isEmpty());
    EXPECT_FALSE(window.grid().cellLabel(1, RowField::SecondWord)->isVisible());
}

TEST_F(HelpWindowsTest, TheUserGuideEntryShowsTheGuideWithItsPicturesInAWindowOfItsOwn)
{
    // Nothing goes to the desktop's viewer, which a bare desktop may not have.
    UrlCatcher catcher;
    // Catches file URLs only while the entry is triggered, then lets them go again, so a URL
    // handed to the desktop would show up in catcher.urls.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    EXPECT_EQ(window.menuAction(MenuEntry::UserGuide)->text(), QStringLiteral("使い方ガイド"));
    window.menuAction(MenuEntry::UserGuide)->trigger();
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    EXPECT_TRUE(catcher.urls.isEmpty());
    EXPECT_TRUE(dialogs.messages.isEmpty());

    UserGuideWindow* guide = window.userGuideWindow();
    ASSERT_NE(guide, nullptr);
    EXPECT_TRUE(guide->isVisible());
    EXPECT_EQ(guide->windowTitle(), QStringLiteral("使い方ガイド"));
    EXPECT_TRUE(guide->model().path().endsWith(QStringLiteral("/guide.md")));
    EXPECT_TRUE(QFileInfo(guide->model().path()).isFile());
    const QString text = guide->browser()->toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("使い方ガイド")));
    EXPECT_FALSE(text.contains(QStringLiteral("![](")))
        << "the Markdown is shown as a document, not as its text";

    // Every picture the guide names is found beside it, and none is wider than the page.
    QStringList pictures;
    // Walks every fragment of the document and keeps the name of each image.
    for (QTextBlock b = guide->browser()->document()->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                pictures.append(it.fragment().charFormat().toImageFormat().name());
    EXPECT_GE(pictures.size(), 10);
    for (const QString& name : pictures) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_TRUE(name.startsWith(QStringLiteral("screenshots/")));
        // Each image is loaded through the browser from the name the guide uses, and its width is
        // divided by the device pixel ratio so it is compared in the browser's own units.
        const QVariant loaded =
            guide->browser()->loadResource(QTextDocument::ImageResource, QUrl(name));
        const QImage image = loaded.value<QImage>();
        ASSERT_FALSE(image.isNull());
        EXPECT_LE(image.width() / image.devicePixelRatio(), guide->browser()->width());
    }

    // Asked again, the one window comes to the front; Esc closes it.
    window.menuAction(MenuEntry::UserGuide)->trigger();
    // Triggering the entry again brings the same window forward instead of opening a second one.
    EXPECT_EQ(window.userGuideWindow(), guide);
    guide->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(guide));
    QTest::keyClick(guide->browser(), Qt::Key_Escape);
    settle();
    EXPECT_EQ(window.userGuideWindow(), nullptr);
}

TEST_F(HelpWindowsTest, TheGuideOpensOnTheMainWindowsScreenAndWhollyOnIt)
{
    const QRect screen = window.screen()->availableGeometry();
    // One row with the main window at the left, one with it flush at the right edge, and one with
    // it partly past the bottom right. The guide must open on the same screen and wholly inside
    // its available area each time.
    const struct {
        const char* what;
        QPoint mainAt;
    } cases[] = {
        {"main window at the left", screen.topLeft()},
        {"main window at the right edge",
         QPoint(screen.right() - window.frameGeometry().width(), screen.top())},
        {"main window partly past the bottom right", screen.bottomRight() - QPoint(100, 100)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        window.move(c.mainAt);
        window.menuAction(MenuEntry::UserGuide)->trigger();
        UserGuideWindow* guide = window.userGuideWindow();
        ASSERT_NE(guide, nullptr);
        EXPECT_EQ(guide->screen(), window.screen());
        EXPECT_TRUE(screen.contains(guide->frameGeometry()))
            << "guide at " << guide->frameGeometry().x() << "," << guide->frameGeometry().y() << " "
            << guide->frameGeometry().width() << "x" << guide->frameGeometry().height();
        // Closing and then deleting the guide makes the next row open a new window placed from the
        // new position.
        guide->close();
        settle();
    }
}

#include "HelpWindowsTest.moc"
