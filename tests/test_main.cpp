#include <QLocale>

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
    // Widget tests run without a display, also while CTest lists them.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    // The program finds no guide in the source tree by itself; the tests read that one.
    if (!qEnvironmentVariableIsSet("KAKITORI_GUIDE"))
        qputenv("KAKITORI_GUIDE", KAKITORI_SOURCE_GUIDE);
    TestApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
