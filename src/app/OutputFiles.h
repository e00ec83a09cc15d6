#pragma once

#include "data/ProblemFile.h"

#include <QByteArray>
#include <QStringList>
#include <QTextStream>

#include <optional>

namespace kakitori {

// Why a subcommand must not write to output: it is one of the inputs (a PDF written over the
// problem file it was made from), or an existing folder, device or pipe, which a write through a
// temporary file and a rename would replace. Nothing when output may be written.
std::optional<QString> outputRefusal(const QString& output, const QStringList& inputs);

// The path a problem file is saved under, as the save dialog makes it: a name without an
// extension gets ".mojx".
QString problemOutputPath(const QString& path);

// outputRefusal() for a problem file, which also refuses an empty name and an output whose
// backup (NAMEBK.mojx) would replace one of the inputs.
std::optional<QString> problemOutputRefusal(const QString& output, const QStringList& inputs);

// A problem file that a window holds open is left alone: says so and returns true.
bool refuseHeldOutput(const QString& output, QTextStream& err);

// The end of a subcommand that saved a problem file: the error (exit 1), or a warning and the
// path written on standard output (exit 0).
int reportProblemSave(const ProblemSave& saved, const QString& target, QTextStream& out,
                      QTextStream& err);

} // namespace kakitori
