// Makes the data help window's pictures (resources/help/data-help-N.png): a real main window,
// offscreen, driven into the state each caption describes, cut to the part the caption talks
// about, with the circled numbers the captions refer to.
//
//   help_screenshots OUTPUT_FOLDER
#include "ui/MainWindow.h"
#include "ui/ScreenGeometry.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QTemporaryDir>

#include <cstdio>

using namespace kakitori;

namespace {

// Says yes to every question and chooses nothing in the file and font dialogs.
class AgreeingDialogs : public EditorDialogs {
public:
    bool ask(const QString&, const QString&, Icon) override { return true; }
    void inform(const QString&, const QString&, Icon) override {}
    std::optional<QString> chooseFileToOpen(const QString&) override { return std::nullopt; }
    std::optional<QString> chooseFileToSave(const QString&, const QString&) override
    {
        return std::nullopt;
    }
    std::optional<FontChoice> chooseFont(const std::optional<FontChoice>&) override
    {
        return std::nullopt;
    }
    void beep() override {}
};

struct Mark {
    QString number;   // "①" …
    double left, top; // twips of the main window's canvas: the mark's centre
};

class Shooter {
public:
    Shooter(MainWindow& window, QDir out) : m_window(window), m_out(std::move(out)) {}

    // Saves the canvas part (twips) as data-help-N.png with the marks drawn on it.
    bool shoot(int n, double top, double height, const std::vector<Mark>& marks)
    {
        QApplication::processEvents();
        QWidget* canvas = m_window.centralWidget();
        const QRect part = pxRect(0, top, 9700, height);
        QPixmap picture = canvas->grab(part);
        QPainter p(&picture);
        p.setRenderHint(QPainter::Antialiasing);
        QFont font = screenFont(QStringLiteral("ＭＳ Ｐゴシック"), 1, true);
        font.setPixelSize(17);
        p.setFont(font);
        for (const Mark& mark : marks) {
            const QPointF centre(px(mark.left), px(mark.top) - part.top());
            const QRectF disc(centre - QPointF(10, 10), QSizeF(20, 20));
            p.setPen(QPen(QColor(0xD00000), 1.5));
            p.setBrush(Qt::white);
            p.drawEllipse(disc);
            p.setPen(QColor(0xD00000));
            p.drawText(disc, Qt::AlignCenter, mark.number);
        }
        p.end();
        const QString path = m_out.filePath(QStringLiteral("data-help-%1.png").arg(n));
        if (!picture.save(path)) {
            std::fprintf(stderr, "help_screenshots: cannot write %s\n", qPrintable(path));
            return false;
        }
        std::printf("%s\n", qPrintable(path));
        return true;
    }

private:
    MainWindow& m_window;
    QDir m_out;
};

// Where the right edge of a row-10 cell stands, a little past it, for a mark beside the cell.
Mark besideCell(const Editor& editor, RowField kind, const QString& number)
{
    const CellBox box = editor.state().rows[9].geometry.cells[static_cast<int>(kind)];
    return {number, box.left + box.width + 180, box.top - 120};
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: help_screenshots OUTPUT_FOLDER\n");
        return 2;
    }
    QTemporaryDir work;
    AgreeingDialogs dialogs;
    MainWindow window(
        EditorEnvironment{QDir(work.path()).filePath(QStringLiteral("FM3.ini")), QDir(work.path())},
        &dialogs);
    window.show();
    Editor& editor = window.editor();
    Shooter shooter(window, QDir(QString::fromLocal8Bit(argv[1])));
    bool ok = true;

    // ① the buttons that start, ② the heading typed into the page list, ③ its registration.
    editor.run(Command::NewFile, Origin::Toolbar);
    editor.setPageListText(QStringLiteral("テスト"));
    editor.blinkTick(); // the arrow that points at the page list shows
    ok &= shooter.shoot(1, 0, 1560,
                        {{QStringLiteral("①"), 1560, 840},
                         {QStringLiteral("②"), 6000, 870},
                         {QStringLiteral("③"), 9520, 870}});

    // ④ what registration shows beside the heading.
    editor.registerHeading();
    QApplication::processEvents();
    double indicatorEnd = 4000;
    for (const QLabel* label : window.centralWidget()->findChildren<QLabel*>())
        if (label->isVisible() && label->text().contains(QStringLiteral("編集中")))
            indicatorEnd = (label->x() + label->width()) * kTwipsPerPixel;
    ok &= shooter.shoot(2, 600, 1000, {{QStringLiteral("④"), indicatorEnd + 210, 870}});

    // ⑤ a clicked cell, ⑥ the edit box that took what was typed.
    editor.clickCell(10, RowField::Lead);
    editor.inputMethodEvent(QString(), QStringLiteral("きょうは"));
    editor.editBoxEdited(QStringLiteral("きょうは"));
    ok &= shooter.shoot(3, 6350, 2230,
                        {besideCell(editor, RowField::Lead, QStringLiteral("⑤")),
                         {QStringLiteral("⑥"), 3720, 8235}});

    // Return moves on: ⑦ the word converted with its reading; the box takes the next colour.
    editor.editBoxEnter();
    editor.inputMethodEvent(QStringLiteral("えんそく"), QString());
    editor.inputMethodEvent(QStringLiteral("遠足"), QString());
    editor.inputMethodEvent(QString(), QStringLiteral("遠足"));
    editor.editBoxEdited(QStringLiteral("遠足"));
    editor.editBoxEnter();
    ok &= shooter.shoot(4, 6350, 2230,
                        {{QStringLiteral("⑥"), 3720, 8235},
                         besideCell(editor, RowField::FirstWord, QStringLiteral("⑦"))});

    // ⑧ the five-cell switch shows the row's second word.
    editor.inputMethodEvent(QString(), QStringLiteral("の"));
    editor.editBoxEdited(QStringLiteral("の"));
    editor.toggleFiveCellSwitch(10);
    editor.inputMethodEvent(QStringLiteral("ひ"), QString());
    editor.inputMethodEvent(QStringLiteral("日"), QString());
    editor.inputMethodEvent(QString(), QStringLiteral("日"));
    editor.editBoxEdited(QStringLiteral("日"));
    editor.clickCell(10, RowField::Tail);
    editor.inputMethodEvent(QString(), QStringLiteral("です"));
    editor.editBoxEdited(QStringLiteral("です"));
    ok &= shooter.shoot(5, 6350, 620, {{QStringLiteral("⑧"), 250, 6500}});
    return ok ? 0 : 1;
}
