#pragma once

#include "editor/RuledPaperModel.h"

#include <QWidget>

class QLabel;

namespace kakitori {

// "罫線用紙印刷": a small tool window that shows and changes a RuledPaperModel. "印刷" asks for a
// print only when the line count can be used; otherwise the window says why below its controls.
class RuledPaperWindow : public QWidget {
    Q_OBJECT

public:
    RuledPaperWindow(RuledPaperModel& model, QWidget* parent);

    // Why the last press of "印刷" printed nothing, or empty.
    QString error() const;

signals:
    void printRequested();
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void print();
    void showError(const QString& error);

    RuledPaperModel& m_model;
    QWidget* m_panel = nullptr;
    QLabel* m_error = nullptr;
};

} // namespace kakitori
