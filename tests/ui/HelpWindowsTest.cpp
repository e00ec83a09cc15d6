// The help menu on the real main window: the two help windows, the tutorial's button and
// pointer, and the user guide.
#include "ui/ButtonHelpWindow.h"
#include "ui/CellLabel.h"
#include "ui/DataHelpWindow.h"
#include "ui/MainWindow.h"
#include "ui/RowGridView.h"
#include "ui/ScreenGeometry.h"
#include "ui/TutorialControls.h"

#include "MainWindowFixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QToolBar>
#include <QUrl>

using namespace kakitori;

namespace {

// Catches what the window asks the desktop to open.
class UrlCatcher : public QObject {
    Q_OBJECT

public:
    QList<QUrl> urls;

public slots:
    void open(const QUrl& url) { urls.append(url); }
};

class HelpWindowsTest : public MainWindowTest {
protected:
    // Runs the deletions a closed window asked for.
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    template <class Button> static Button* buttonNamed(const QWidget& parent, const QString& name)
    {
        for (Button* b : parent.findChildren<Button*>())
            if (b->accessibleName() == name || b->text() == name)
                return b;
        ADD_FAILURE() << "no button " << name.toStdString();
        return nullptr;
    }

    static QList<QAbstractButton*> closeMarks(const QWidget& parent)
    {
        QList<QAbstractButton*> marks;
        for (QAbstractButton* b : parent.findChildren<QAbstractButton*>())
            if (b->accessibleName() == QStringLiteral("閉じる"))
                marks.append(b);
        return marks;
    }

    static QString allText(const QWidget& parent)
    {
        QString text;
        for (const QLabel* label : parent.findChildren<QLabel*>())
            text += label->text() + u'\n';
        return text;
    }

    static void expectBorderlessToolWindow(const QWidget& help, double width, double height)
    {
        EXPECT_TRUE(help.isVisible());
        EXPECT_TRUE(help.windowFlags().testFlag(Qt::FramelessWindowHint));
        EXPECT_EQ(help.windowFlags() & Qt::WindowType_Mask, Qt::Tool) << "not in the task bar";
        EXPECT_EQ(help.size(), QSize(px(width), px(height)));
    }
};

} // namespace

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
        const QPoint offset = help->geometry().center() - window.frameGeometry().center();
        if (screen.contains(help->geometry().translated(-offset)))
            EXPECT_LE(offset.manhattanLength(), 2) << "centred on the main window";
        else
            EXPECT_TRUE(screen.contains(help->geometry()) ||
                        help->height() > screen.height() || help->width() > screen.width())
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
    for (const QLabel* label : help.findChildren<QLabel*>())
        if (label->geometry() == pxRect(60, 540, 9720, 1305))
            toolbarPicture = label;
    ASSERT_NE(toolbarPicture, nullptr);
    const QImage picture = toolbarPicture->pixmap().toImage();
    const QImage toolbar = window.toolbar()->grab().toImage();
    const QRect help19 = window.toolbar()->actionGeometry(window.toolAction(Command::Help));
    const QPoint inside = help19.center();
    EXPECT_EQ(picture.pixel(inside + QPoint(0, picture.height() - toolbar.height())),
              toolbar.pixel(inside));
}

TEST_F(HelpWindowsTest, TheDataHelpOpensFromItsEntryAndTheGreenButtonAndLeadsBack)
{
    window.menuAction(MenuEntry::DataHelp)->trigger();
    DataHelpWindow* data = window.dataHelpWindow();
    ASSERT_NE(data, nullptr);
    expectBorderlessToolWindow(*data, 9825, 11925);
    EXPECT_EQ(data->pos(), window.pos() + QPoint(px(870), px(1050)));
    const QString text = allText(*data);
    for (const QString& caption : DataHelpWindow::captions())
        EXPECT_TRUE(text.contains(caption)) << caption.toStdString();
    int pictures = 0;
    for (const QLabel* label : data->findChildren<QLabel*>())
        pictures += !label->pixmap().isNull() && label->pixmap().width() > 100;
    EXPECT_EQ(pictures, 5) << "the screenshots are compiled in";
    for (const QWidget* w : data->findChildren<QWidget*>())
        EXPECT_TRUE(data->rect().contains(w->geometry())) << w->metaObject()->className();

    // The picture button opens the button help; its green button brings the data help back.
    QTest::mouseClick(buttonNamed<QAbstractButton>(*data, QStringLiteral("ボタンの説明")),
                      Qt::LeftButton);
    ASSERT_NE(window.buttonHelpWindow(), nullptr);
    buttonNamed<QPushButton>(*data, QStringLiteral("閉じる"))->click();
    settle();
    EXPECT_EQ(window.dataHelpWindow(), nullptr);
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
    for (RowField kind : {RowField::Lead, RowField::FirstWord, RowField::Middle,
                          RowField::SecondWord, RowField::Tail})
        sentence += window.grid().cellLabel(1, kind)->text();
    EXPECT_EQ(sentence, QStringLiteral("きょうは遠足の日です"));
    EXPECT_TRUE(window.grid().cellLabel(1, RowField::SecondWord)->isVisible());

    QTest::keyClick(button, Qt::Key_Space); // the last step, from the keyboard
    EXPECT_FALSE(button->isVisible());
    EXPECT_FALSE(pointer->isVisible());
    EXPECT_TRUE(window.grid().cellLabel(1, RowField::Lead)->text().isEmpty());
    EXPECT_FALSE(window.grid().cellLabel(1, RowField::SecondWord)->isVisible());
}

TEST_F(HelpWindowsTest, TheWebSiteEntryOpensTheUserGuide)
{
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    window.menuAction(MenuEntry::WebSite)->trigger();
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    ASSERT_EQ(catcher.urls.size(), 1);
    EXPECT_TRUE(catcher.urls[0].toLocalFile().endsWith(QStringLiteral("/guide.md")));
    EXPECT_TRUE(QFileInfo(catcher.urls[0].toLocalFile()).isFile());
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

#include "HelpWindowsTest.moc"
