#include "app/CommandLine.h"
#include "data/ProgramInfo.h"
#include "data/Settings.h"
#include "data/SettingsFolders.h"
#include "kanji/MecabReadings.h"
#include "render/FontSubstitution.h"
#include "ui/MainWindow.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTextStream>

#include <QTranslator>
#include <csignal>

namespace {

// The program says what went wrong in its own words (on standard error, or in a message box);
// Qt's notes about the session it runs in (no runtime folder, a platform plugin's limits) are no
// concern of a teacher or of a script that calls a subcommand.
void keepOnlyFatalQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtFatalMsg || type == QtCriticalMsg)
        QTextStream(stderr) << message << '\n';
}

// Subcommands run without a window.
int runSubcommandWithoutWindow(int argc, char* argv[])
{
    // Sheets are drawn with the system's fonts, which need a GUI application but no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // A reader that stops early (kakitori render … --trace - | head) makes writes fail with
    // EPIPE, which runSubcommand takes as a quiet end, instead of killing the program.
    std::signal(SIGPIPE, SIG_IGN);
    QTextStream out(stdout);
    QTextStream err(stderr);
    return kakitori::runSubcommand(QCoreApplication::arguments().mid(1), out, err).value_or(0);
}

// Without a display Qt would abort when the window is created; a platform named explicitly (as
// the tests' offscreen one) is taken as given.
bool hasDisplay()
{
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
           !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

QStringList argumentsOf(int argc, char* argv[])
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));
    return args;
}

// The arguments ask for the window: nothing, or the FILE to open. Anything else (a subcommand,
// -h, -v, a usage error) is answered without one.
bool asksForWindow(const QStringList& args)
{
    QString ignored;
    QTextStream out(&ignored);
    QTextStream err(&ignored);
    return args.isEmpty() ||
           (!kakitori::isSubcommand(args[0]) && !kakitori::runSubcommand(args, out, err));
}

int runDesktop(int argc, char* argv[])
{
    {
        QTextStream out(stdout);
        QTextStream err(stderr);
        if (const auto refusal =
                kakitori::desktopStartRefusal(argumentsOf(argc, argv), hasDisplay(), out, err))
            return *refusal;
    }
    QApplication app(argc, argv);
    // The desktop matches the windows to the menu's entry (kakitori.desktop) and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("kakitori"));
    QApplication::setWindowIcon(QIcon::fromTheme(
        QStringLiteral("kakitori"), QIcon(QStringLiteral(":/icons/kakitori-256.png"))));
    // The platform's dialogs (file, print) speak Japanese like the rest of the tool.
    QTranslator qtDialogs;
    if (qtDialogs.load(QLocale(QLocale::Japanese), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&qtDialogs);
    QStringList args = QCoreApplication::arguments().mid(1);
    args.removeOne(QStringLiteral("--")); // kakitori -- -FILE.mojx
    // New problems are offered in the folder the program is started in. Started from the
    // desktop's menu (or a file manager) it stands in the home folder; they then go to
    // ~/kakitori, where ./run keeps them too, not among the teacher's own files. The settings
    // live in ~/.config/kakitori wherever it is started.
    QDir work = QDir::current();
    if (work == QDir::home() && QDir::home().mkpath(QStringLiteral("kakitori")))
        work.setPath(QDir::home().filePath(QStringLiteral("kakitori")));
    const QString settingsFolder = kakitori::userSettingsFolder();
    QDir().mkpath(settingsFolder); // a failure is told when a setting cannot be written
    kakitori::EditorEnvironment environment{
        QDir(settingsFolder).filePath(kakitori::kSettingsFileName), work};
    environment.systemSettingsFolders = kakitori::systemSettingsFolders();
    environment.previousSettingsFolders = kakitori::previousSettingsFolders(work, settingsFolder);
    environment.faceInstalled = kakitori::isFamilyInstalled;
    environment.readings = &kakitori::MecabReadings::shared();
    kakitori::MainWindow window(environment);
    window.show();
    if (!args.isEmpty())
        window.editor().openFile(QFileInfo(args[0]).absoluteFilePath());
    return app.exec();
}

} // namespace

int main(int argc, char* argv[])
{
    // One name for the settings folder (~/.config/kakitori) and the version of this build, for
    // the window and the subcommands alike.
    QCoreApplication::setOrganizationName(QString());
    QCoreApplication::setApplicationName(kakitori::kSettingsFolderName);
    QCoreApplication::setApplicationVersion(kakitori::programVersion());
    qInstallMessageHandler(keepOnlyFatalQtMessages);
    if (asksForWindow(argumentsOf(argc, argv)))
        return runDesktop(argc, argv);
    return runSubcommandWithoutWindow(argc, argv);
}
