#pragma once

#include "print/PrintJob.h"

#include <QStringList>
#include <QTextStream>

#include <optional>

namespace kakitori {

// Where a print job of the command line goes: a PDF, a trace ("-" for standard output), a
// printer queue (empty: the default queue), or several of them.
struct JobOutputs {
    QString pdf;
    QString trace;
    std::optional<QString> printer;

    bool isEmpty() const { return pdf.isEmpty() && trace.isEmpty() && !printer; }
};

// Why an output must not be written (it is an input, a folder, a device), checked before any
// drawing; nothing when both may be.
std::optional<QString> jobOutputRefusal(const JobOutputs& outputs, const QStringList& inputs);

// Draws the job to each output and writes it whole or not at all: a PDF in memory first, the
// trace likewise. A face drawn by a stand-in and a failed write are told on err; the exit code.
int writeJobOutputs(const PrintJob& job, const JobOutputs& outputs, QTextStream& out,
                    QTextStream& err);

} // namespace kakitori
