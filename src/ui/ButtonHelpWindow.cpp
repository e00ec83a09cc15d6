#include "ui/ButtonHelpWindow.h"

#include "ui/ScreenGeometry.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolBar>

namespace kakitori {

namespace {

constexpr double kWidth = 9855;
constexpr double kHeight = 10665;
constexpr double kMargin = 60;
constexpr double kPictureWidth = 9720;
constexpr double kPictureHeight = 1305;
constexpr int kCellGap = 4; // between the buttons of the second picture, in pixels

// The letter rows over the two pictures: which letters each picture names.
const QString kFirstLetters =
    QStringLiteral(" A   B   C    D   E    F    G    H     I    J     K     L     M    N　　O");
const QString kSecondLetters = QStringLiteral("     J     K     L     M    N    O    P　 Q");

// The buttons the letters name, from A.
constexpr Command kLettered[] = {
    Command::Open,
    Command::NewFile,
    Command::AddPage,
    Command::Save,
    Command::PrintWriting,
    Command::PrintPractice,
    Command::PrintReading,
    Command::PrintThree,
    Command::PrintSentence,
    Command::KanjiPanel,
    Command::ManuscriptPaper,
    Command::Font,
    Command::DeleteRows,
    Command::Help,
    Command::Exit,
    Command::Publisher,
    Command::PourIn,
};

QStringList lettersOf(const QString& row)
{
    // The rows space their letters with both kinds of blank.
    return row.split(QRegularExpression(QStringLiteral("[\\s\u3000]+")), Qt::SkipEmptyParts);
}

Command commandOfLetter(const QString& letter)
{
    return kLettered[letter.front().unicode() - u'A'];
}

// A letter centred over each place, in the band above the button pictures.
void drawLetters(QPainter& p, const std::vector<std::pair<QString, QRect>>& places)
{
    p.setFont(screenFont(QStringLiteral("ＭＳ Ｐゴシック"), 11, true));
    p.setPen(QColor(0x000080));
    for (const auto& [letter, place] : places)
        p.drawText(place, Qt::AlignCenter, letter);
}

// A white picture of size (in pixels of the window) at the screen's resolution, so what is
// drawn on it is as sharp as the toolbar it shows.
QPixmap blankPicture(QSize size, qreal ratio)
{
    QPixmap picture(size * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::white);
    return picture;
}

// The toolbar as it stands now, A to O over the buttons that show.
QPixmap wholeToolbarPicture(const QToolBar& toolbar,
                            const std::function<QAction*(Command)>& actionOf, QSize size)
{
    QPixmap grabbed = const_cast<QToolBar&>(toolbar).grab();
    const qreal ratio = grabbed.devicePixelRatio();
    // Measured in the window's pixels: the grab holds the screen's.
    const QSizeF grabbedSize = grabbed.deviceIndependentSize();
    const double scale = std::min(1.0, size.width() / grabbedSize.width());
    if (scale < 1.0) {
        grabbed = grabbed.scaledToWidth(qRound(grabbed.width() * scale), Qt::SmoothTransformation);
        grabbed.setDevicePixelRatio(ratio);
    }
    const int top = size.height() - qRound(grabbedSize.height() * scale);
    QPixmap picture = blankPicture(size, ratio);
    QPainter p(&picture);
    p.drawPixmap(QPointF(0, top), grabbed);
    std::vector<std::pair<QString, QRect>> places;
    for (const QString& letter : lettersOf(kFirstLetters)) {
        QAction* action = actionOf(commandOfLetter(letter));
        if (!action || !action->isVisible())
            continue;
        const QRect at = toolbar.actionGeometry(action);
        places.emplace_back(letter,
                            QRect(qRound(at.left() * scale), 0, qRound(at.width() * scale), top));
    }
    drawLetters(p, places);
    return picture;
}

// J to Q side by side: the buttons of the kanji panel's toolbar, shown or not at the moment.
QPixmap kanjiPanelButtonsPicture(const QToolBar& toolbar,
                                 const std::function<QAction*(Command)>& actionOf, QSize size)
{
    QAction* help = actionOf(Command::Help);
    const QSize cell = toolbar.widgetForAction(help)->size();
    const int top = size.height() - cell.height();
    QPixmap picture = blankPicture(size, toolbar.devicePixelRatioF());
    QPainter p(&picture);
    std::vector<std::pair<QString, QRect>> places;
    int left = 0;
    for (const QString& letter : lettersOf(kSecondLetters)) {
        QWidget* button = toolbar.widgetForAction(actionOf(commandOfLetter(letter)));
        if (!button)
            continue;
        // A hidden button was never laid out: it takes the size of the others to be drawn.
        if (button->isHidden())
            button->resize(cell);
        p.drawPixmap(QPointF(left, top), button->grab());
        places.emplace_back(letter, QRect(left, 0, cell.width(), top));
        left += cell.width() + kCellGap;
    }
    drawLetters(p, places);
    return picture;
}

QLabel* addPicture(QWidget& window, const QPixmap& picture, const QRect& place)
{
    auto* label = new QLabel(&window);
    label->setPixmap(picture);
    label->setGeometry(place);
    label->setFrameShape(QFrame::Box);
    return label;
}

// A note in a frame on its own background.
QLabel* addNote(QWidget& window, const QStringList& lines, const QString& face, QRgb background)
{
    QLabel* note = addTextLabel(window, lines.join(u'\n'), face, 12);
    note->setFrameShape(QFrame::Box);
    note->setAutoFillBackground(true);
    note->setMargin(px(60));
    QPalette pal = note->palette();
    setBackgroundColour(pal, QPalette::Window, QColor::fromRgb(background));
    note->setPalette(pal);
    return note;
}

} // namespace

QStringList ButtonHelpWindow::letterList()
{
    const QString indent = QStringLiteral("\n　　　");
    return {
        QStringLiteral("A　【ファイルを開く】　*.mojファイルまたは　*.mojxファイルを開きます。"),
        QStringLiteral("B　【新規作成】　新規の　*.mojxファイルを作ります。"),
        QStringLiteral("C　【白紙ページ作成】　新しいページを追加します。"),
        QStringLiteral("D　【保存】　*.mojまたは　*.mojxファイルの追加や変更を　*.mojxファイルで"
                       "保存します。"),
        QStringLiteral("E　【書き方】　書き取り用フォーマットに表示されている「よみがな」を"
                       "印字します。"),
        QStringLiteral("F　【練習】　練習用フォーマットに表示されている「漢字」を印字します。"),
        QStringLiteral("G　【読み方】　読み方用フォーマットで表示文字を印字します。") + indent +
            QStringLiteral("フォントサイズの変更も可能です。"),
        QStringLiteral("H　【３票一括印刷】　書き方・練習・読み方の３つのフォーマットを、"
                       "続けて一度に印字します。"),
        QStringLiteral(
            "  I　【文作り】　文作り用フォーマットに表示されている「漢字」を印字します。"),
        QStringLiteral("J　【単漢字表示】　単漢字入力用の画面に拡大できます。") + indent +
            QStringLiteral("もとの画面にもどします。"),
        QStringLiteral("K　【原稿用紙】　３つのフォーマットの原稿用紙を作成します。"),
        QStringLiteral("L　【フォント設定】　フォントネームとフォントサイズを取得します。"),
        QStringLiteral("M　【表示項目全削除】　表示されている全項目削除します。一時記憶もします。"),
        QStringLiteral("N　【ヘルプ】　この画面を表示します。"),
        QStringLiteral("O　【終了】　終了です。"),
        QStringLiteral("P　【教科書会社選択】　単漢字の新出順を教科書会社に準拠しています。"),
        QStringLiteral("Q　【文章流し込みツール】任意の文章をマス目に印字します。"),
    };
}

ButtonHelpWindow::ButtonHelpWindow(const QToolBar& toolbar,
                                   const std::function<QAction*(Command)>& actionOf,
                                   QWidget* parent)
    : HelpWindow(kWidth, kHeight, parent)
{
    setWindowTitle(QStringLiteral("ボタンの説明"));

    QLabel* title =
        addTextLabel(page(), QStringLiteral("ボタンの説明"), QStringLiteral("ＭＳ Ｐゴシック"), 14);
    title->setGeometry(pxRect(kMargin * 2, kMargin, 4000, 420));
    addCloseMark(page(), kWidth - kMargin - 480, kMargin);

    const QRect first = pxRect(kMargin, 540, kPictureWidth, kPictureHeight);
    addPicture(page(), wholeToolbarPicture(toolbar, actionOf, first.size()), first);
    const QRect second = pxRect(kMargin, 1905, 5400, kPictureHeight);
    addPicture(page(), kanjiPanelButtonsPicture(toolbar, actionOf, second.size()), second);

    auto* dataHelp = new QPushButton(QStringLiteral("データ作成の説明\nヘルプを開く"), &page());
    dataHelp->setGeometry(pxRect(6000, 2040, 2640, 1035));
    dataHelp->setFont(screenFont(QStringLiteral("ＭＳ Ｐゴシック"), 10.5, true));
    QPalette pal = dataHelp->palette();
    setBackgroundColour(pal, QPalette::Button, QColor(0x00, 0xC0, 0x00), Qt::white);
    dataHelp->setPalette(pal);
    connect(dataHelp, &QPushButton::clicked, this, &ButtonHelpWindow::dataHelpRequested);
    addCloseMark(page(), kWidth - kMargin - 480, 2310);

    // The list and the two notes one under the other, each as tall as its lines need.
    const int width = px(kWidth - 4 * kMargin);
    int top = px(3330);
    const auto stack = [&](QLabel* label, int gap) {
        label->setFixedWidth(width);
        label->setFixedHeight(label->heightForWidth(width));
        label->move(px(2 * kMargin), top);
        top += label->height() + gap;
    };
    stack(addTextLabel(page(), letterList().join(u'\n'), QStringLiteral("ＭＳ Ｐゴシック"), 9),
          px(120));
    stack(addNote(page(),
                  {QStringLiteral("日本語フォントについて・・・"),
                   QStringLiteral("フォントはその字体によって高さや幅が異なっています。"),
                   QStringLiteral("このソフトでは、P（プロポーショナル）フォントもしくは等倍"
                                  "フォントを使用されることをお勧めします。")},
                  QStringLiteral("ＭＳ Ｐゴシック"), 0xFFE0C0),
          px(60));
    stack(addNote(page(),
                  {QStringLiteral("mojxファイルについて…"),
                   QStringLiteral("mojxファイルは＊.txt（.csv）ファイルの形式と変わりません。"
                                  "エディターで読むことが可能ですが、他のファイルと識別するために"
                                  "*.mojxとしました。")},
                  QStringLiteral("ＭＳ Ｐ明朝"), 0x80FF80),
          0);
}

} // namespace kakitori
