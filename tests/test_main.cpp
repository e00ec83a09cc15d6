#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#ifdef KAKITORI_TEST_GUI
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    QLocale::setDefault(QLocale::c());
#ifdef KAKITORI_TEST_GUI
    // Widget tests run without a display, also while CTest lists them, on a screen of the
    // smallest size the window is made for (1366×768).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || qgetenv("QT_QPA_PLATFORM") == "offscreen")
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" KAKITORI_TEST_SCREEN);
#endif
    // No test reads or writes the settings of the machine or the user running it: the settings
    // folders ($XDG_CONFIG_HOME, $XDG_CONFIG_DIRS) are temporary ones of this run.
    const QTemporaryDir settings;
    if (!settings.isValid())
        return 1;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings.filePath(QStringLiteral("config"))));
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(settings.filePath(QStringLiteral("xdg"))));
    // The program finds no guide in the source tree by itself; the tests read that one.
    if (!qEnvironmentVariableIsSet("KAKITORI_GUIDE"))
        qputenv("KAKITORI_GUIDE", KAKITORI_SOURCE_GUIDE);
    TestApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
