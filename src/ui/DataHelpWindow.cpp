/*
 * Builds the data help window: a button-help button and a close mark along the top, then five
 * captions stacked downward, each followed by its screenshot, and a pink close button at the foot.
 * captions and picturePaths are parallel lists that the constructor reads by the same index, so
 * they must keep the same length and order. The button-help button only emits buttonHelpRequested
 * and leaves the response to whoever connects to it.
 */
#include "ui/DataHelpWindow.h"

#include "ui/Pictures.h"
#include "ui/ScreenGeometry.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace kakitori {

namespace {

constexpr double kWidth = 9825;
constexpr double kHeight = 11925;
constexpr double kMargin = 120;
constexpr double kButtonRow = 480; // the picture buttons at the top, the pink button at the foot

} // namespace

QStringList DataHelpWindow::captions()
{
    // Each caption's second line starts after a line break and five full-width spaces.
    const QString indent = QStringLiteral("\n　　　　　");
    return {
        QStringLiteral("操作①　ボタンで【データの呼び出し】か【新規作成】を選びます。") + indent +
            QStringLiteral("操作②　見出しを登録します。"),
        QStringLiteral("操作③　【見出し登録】ボタンを押すと④に【＊＊編集中】と表示されます。"),
        QStringLiteral("操作⑤　入力したいラベルをクッリクすると⑥のテキストボックスがアクティブに"
                       "なります。") +
            indent + QStringLiteral("必要なデータを入力すると⑤のラベルに表示されます。"),
        QStringLiteral("操作⑦　入力後リターンキーで⑥のテキストボックスの色が変更され、入力の箇所が"
                       "変わります。") +
            indent + QStringLiteral("⑦の箇所が漢字の問題や練習に使われるデータになります。"),
        QStringLiteral(
            "操作⑧　チェックボックスをクッリクするともう一つ【漢字の問題】を加えられます。"),
    };
}

QStringList DataHelpWindow::picturePaths()
{
    return {QStringLiteral(":/help/data-help-1.png"), QStringLiteral(":/help/data-help-2.png"),
            QStringLiteral(":/help/data-help-3.png"), QStringLiteral(":/help/data-help-4.png"),
            QStringLiteral(":/help/data-help-5.png")};
}

DataHelpWindow::DataHelpWindow(QWidget* parent) : HelpWindow(kWidth, kHeight, parent)
{
    setWindowTitle(QStringLiteral("データ作成の説明"));

    auto* buttonHelp = new QToolButton(&page());
    buttonHelp->setIcon(toolIcon(ToolPicture::Help));
    buttonHelp->setIconSize(QSize(px(400), px(400)));
    // The button ends 60 units left of the close mark: with kWidth 9825 and kMargin 120 it spans
    // 8685 to 9165, and the mark starts at 9225.
    buttonHelp->setGeometry(pxRect(kWidth - kMargin - 1020, kMargin / 2, 480, 480));
    buttonHelp->setAutoRaise(true);
    buttonHelp->setToolTip(QStringLiteral("ボタンの説明"));
    buttonHelp->setAccessibleName(QStringLiteral("ボタンの説明"));
    buttonHelp->setFocusPolicy(Qt::StrongFocus);
    connect(buttonHelp, &QToolButton::clicked, this, &DataHelpWindow::buttonHelpRequested);
    addCloseMark(page(), kWidth - kMargin - 480, kMargin / 2);

    // Captions and pictures one under the other; each picture at its own size, narrowed to the
    // window where it is wider.
    const int width = px(kWidth - 2 * kMargin);
    // The first caption starts below the row that holds the top buttons.
    int top = px(kMargin / 2 + kButtonRow);
    const QStringList texts = captions();
    const QStringList pictures = picturePaths();
    for (qsizetype i = 0; i < texts.size(); ++i) {
        QLabel* caption = addTextLabel(page(), texts[i], QStringLiteral("ＭＳ Ｐゴシック"), 9);
        caption->setFixedWidth(width);
        // The height is what the caption's wrapped lines need at this width.
        caption->setFixedHeight(caption->heightForWidth(width));
        caption->move(px(kMargin), top);
        top += caption->height() + 2;
        QPixmap picture(pictures[i]);
        // Narrower pictures keep their own size and are never enlarged.
        if (picture.width() > width)
            picture = picture.scaledToWidth(width, Qt::SmoothTransformation);
        auto* shot = new QLabel(&page());
        shot->setPixmap(picture);
        shot->setFrameShape(QFrame::Box);
        // Two pixels more than the picture leave room for the box frame's border.
        shot->setGeometry(px(kMargin), top, picture.width() + 2, picture.height() + 2);
        top += shot->height() + px(90);
    }

    auto* close = new QPushButton(QStringLiteral("閉じる"), &page());
    // The close button is placed from the window's bottom edge, whatever height the stacked
    // pictures reach.
    close->setGeometry(pxRect(kWidth - kMargin - 1455, kHeight - kMargin - 420, 1455, 420));
    QPalette pal = close->palette();
    setBackgroundColour(pal, QPalette::Button, QColor(0xFF, 0xC0, 0xFF));
    close->setPalette(pal);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
}

} // namespace kakitori
