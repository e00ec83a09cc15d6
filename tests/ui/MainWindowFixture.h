#pragma once

#include "ui/CellLabel.h"
#include "ui/MainWindow.h"
#include "ui/RowGridView.h"

#include "EditorFixture.h"

#include <QTest>

// The main window started in a temporary folder with scripted dialogs, shown and exposed. What
// it puts on the clipboard lands in clipboard, never on the desktop's.
class MainWindowTest : public testing::Test {
protected:
    MainWindowTest()
        : window(
              [this] {
                  kakitori::EditorEnvironment env{folder.path(QStringLiteral("FM3.ini")),
                                                  QDir(folder.path(QString()))};
                  env.copyToClipboard = [this](const QString& text) { clipboard = text; };
                  return env;
              }(),
              &dialogs)
    {
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Opens a copy of the sample problem and shows one of its pages.
    void openSample(int page = 0)
    {
        ASSERT_TRUE(
            window.editor().openFile(folder.copy(resourcePath(QStringLiteral("sample.mojx")))));
        window.editor().choosePage(page);
    }

    kakitori::CellLabel* cell(int row, kakitori::RowField kind) const
    {
        return window.grid().cellLabel(row, kind);
    }

    TestFolder folder;
    ScriptedDialogs dialogs;
    QString clipboard; // the last text put on the clipboard
    kakitori::MainWindow window;
};
