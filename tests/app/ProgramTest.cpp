// The program as a shell starts it: what it answers without a window (and without a display),
// the version the build gives it, and a sheet whose face the machine lacks.
#include "TestFiles.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace {

// Path of the built program, supplied at compile time by the KAKITORI_PROGRAM macro.
const QString kProgram = QStringLiteral(KAKITORI_PROGRAM);

struct Outcome {
    int code = -1;
    QString out;
    QString err;
};

// Starts the program as a separate process with standard input on the null device, so it cannot
// wait for typed input, and collects both outputs as UTF-8. If it runs past 60 seconds or does not
// exit normally, it is killed and the returned Outcome keeps code -1 and empty texts, which fails
// any test that expects a real exit code.
Outcome run(const QStringList& args, const QProcessEnvironment& environment)
{
    QProcess process;
    process.setProgram(kProgram);
    process.setArguments(args);
    process.setProcessEnvironment(environment);
    process.setStandardInputFile(QProcess::nullDevice());
    process.start();
    Outcome o;
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
        process.kill();
        process.waitForFinished();
        return o;
    }
    o.code = process.exitCode();
    o.out = QString::fromUtf8(process.readAllStandardOutput());
    o.err = QString::fromUtf8(process.readAllStandardError());
    return o;
}

// A session without any display.
QProcessEnvironment noDisplay()
{
    // Starts from the current environment and removes the variables by which Qt finds an X11 or
    // Wayland display or is told a platform plugin, so the child gets neither a display nor a
    // chosen platform.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    return environment;
}

} // namespace

// Help and version go to standard output with an empty standard error. Usage errors exit with 2,
// leave standard output empty and put exactly one message line plus the hint line on standard
// error. The version text must match KAKITORI_PROJECT_VERSION from the build.
TEST(Program, AnswersHelpVersionAndUsageErrorsWithoutADisplay)
{
    const QString usageTail = QStringLiteral("詳しくは kakitori --help\n");
    struct Case {
        QStringList args;
        int code;
        QString out; // the start of standard output
        QString err; // all of standard error
    } cases[] = {
        {{QStringLiteral("--version")},
         0,
         QStringLiteral("kakitori %1\n").arg(QStringLiteral(KAKITORI_PROJECT_VERSION)),
         {}},
        {{QStringLiteral("-v")},
         0,
         QStringLiteral("kakitori %1\n").arg(QStringLiteral(KAKITORI_PROJECT_VERSION)),
         {}},
        {{QStringLiteral("-h")}, 0, QStringLiteral("使い方:\n  kakitori [FILE]"), {}},
        {{QStringLiteral("render"), QStringLiteral("--help")},
         0,
         QStringLiteral("使い方: kakitori render FILE --sheet KIND"),
         {}},
        {{QStringLiteral("rendr")},
         2,
         {},
         QStringLiteral("kakitori: 不明なコマンド rendr です。\n") + usageTail},
        {{QStringLiteral("render"), QStringLiteral("--shet")},
         2,
         {},
         QStringLiteral("kakitori: 不明なオプション --shet です。\n") + usageTail},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        const Outcome o = run(c.args, noDisplay());
        EXPECT_EQ(o.code, c.code);
        EXPECT_TRUE(o.out.startsWith(c.out)) << o.out.left(300).toStdString();
        EXPECT_EQ(o.err, c.err);
        // Only failing runs must keep standard output empty; successful ones are compared by
        // prefix.
        if (c.code != 0) {
            EXPECT_TRUE(o.out.isEmpty());
        }
    }
}

TEST(Program, AMissingStrokeOrderFaceIsAFailureInOneLine)
{
    // The machine's fonts without the stroke-order face.
    TestFolder folder;
    // A fontconfig file that includes the system configuration and then rejects the
    // KanjiStrokeOrders family, so the machine's other fonts stay available.
    const QString config = folder.write(
        QStringLiteral("fonts.conf"),
        "<?xml version=\"1.0\"?>\n<fontconfig>\n"
        "<include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>\n"
        "<selectfont><rejectfont><pattern><patelt name=\"family\"><string>KanjiStrokeOrders"
        "</string></patelt></pattern></rejectfont></selectfont>\n</fontconfig>\n");
    QProcessEnvironment environment = noDisplay();
    // FONTCONFIG_FILE points the child process at that file, so a stroke-order practice book finds
    // no such face.
    environment.insert(QStringLiteral("FONTCONFIG_FILE"), config);
    const Outcome o =
        run({QStringLiteral("paper"), QStringLiteral("practice-book"), QStringLiteral("--kanji"),
             QStringLiteral("学"), QStringLiteral("--stroke-order"), QStringLiteral("--trace"),
             QStringLiteral("-")},
            environment);
    // The run must end with exit code 1, exactly one line on standard error naming the package to
    // install, and no trace at all.
    EXPECT_EQ(o.code, 1) << o.err.toStdString();
    EXPECT_EQ(o.err, QStringLiteral("筆順の書体（KanjiStrokeOrders）がありません。"
                                    "fonts-kanjistrokeorders パッケージを入れてください。\n"));
    EXPECT_TRUE(o.out.isEmpty());
}
