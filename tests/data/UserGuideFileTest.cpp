// Where the program finds the teachers' guide: the file KAKITORI_GUIDE names, then beside the
// program; never a folder of the build compiled in.
#include "data/UserGuideFile.h"

#include "TestFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <optional>

namespace {

// Sets KAKITORI_GUIDE (or clears it) for one test and puts the test run's value back.
class GuideVariable {
public:
    // Records whether the variable existed and its raw bytes before changing it, so the destructor
    // can put back an unset variable as unset rather than as empty.
    explicit GuideVariable(const std::optional<QString>& value)
        : m_had(qEnvironmentVariableIsSet("KAKITORI_GUIDE")), m_old(qgetenv("KAKITORI_GUIDE"))
    {
        // A value is stored in the local 8-bit encoding; nullopt removes the variable so the
        // lookup falls back to places beside the program.
        if (value)
            qputenv("KAKITORI_GUIDE", value->toLocal8Bit());
        else
            qunsetenv("KAKITORI_GUIDE");
    }
    ~GuideVariable()
    {
        if (m_had)
            qputenv("KAKITORI_GUIDE", m_old);
        else
            qunsetenv("KAKITORI_GUIDE");
    }
    // Copying is deleted so that only one destructor restores the variable.
    GuideVariable(const GuideVariable&) = delete;
    GuideVariable& operator=(const GuideVariable&) = delete;

private:
    // Tells an empty value apart from no variable at all.
    bool m_had;
    QByteArray m_old;
};

} // namespace

TEST(UserGuideFile, TheVariableIsFollowedFirstAndALinkToItsTarget)
{
    TestFolder folder;
    const QString guide = folder.write(QStringLiteral("guide.md"), "# guide\n");
    // A symlink in a build subfolder points at the guide; following it must give the canonical
    // target, not a path in the link's folder.
    QDir(folder.path(QString())).mkpath(QStringLiteral("build"));
    const QString link = folder.path(QStringLiteral("build/guide.md"));
    ASSERT_TRUE(QFile::link(guide, link));
    const QString canonicalGuide = QFileInfo(guide).canonicalFilePath();

    struct Case {
        const char* name;
        std::optional<QString> variable;
        QString expected; // empty: not this file
    } cases[] = {
        {"the file named", guide, QDir::cleanPath(guide)},
        {"a link, followed to the guide beside its pictures", link, canonicalGuide},
        {"a file that is not there", folder.path(QStringLiteral("none.md")), QString()},
        {"a folder", folder.path(QString()), QString()},
        {"unset", std::nullopt, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The guard sets the variable for this iteration only and restores it at the end of the
        // loop body.
        const GuideVariable variable(c.variable);
        const QStringList candidates = kakitori::userGuideCandidates();
        if (c.variable) {
            EXPECT_EQ(candidates.value(0), *c.variable) << "the variable comes first";
        }
        // Where this guide must not be chosen, whatever path is found is compared by canonical
        // path, so a link to the guide would also count as a wrong pick.
        if (c.expected.isEmpty()) {
            EXPECT_NE(QFileInfo(kakitori::userGuidePath()).canonicalFilePath(), canonicalGuide);
        } else {
            // The named file comes back as a cleaned path, the link case as its canonical target.
            EXPECT_EQ(kakitori::userGuidePath(), c.expected);
        }
    }
}

TEST(UserGuideFile, WithoutTheVariableOnlyPlacesBesideTheProgramAreTried)
{
    const GuideVariable unset(std::nullopt);
    const QString program = QDir::cleanPath(QCoreApplication::applicationDirPath());
    const QString installed = QDir::cleanPath(program + QStringLiteral("/../share/doc/kakitori"));
    const QStringList candidates = kakitori::userGuideCandidates();
    // Without the variable there are exactly two candidates: the install share folder above the
    // program first, then the program's own folder, each ending in guide.md.
    ASSERT_EQ(candidates.size(), 2);
    EXPECT_EQ(QFileInfo(candidates[0]).absolutePath(), installed);
    EXPECT_EQ(QFileInfo(candidates[1]).absolutePath(), program);
    for (const QString& candidate : candidates)
        EXPECT_TRUE(candidate.endsWith(QStringLiteral("/guide.md"))) << candidate.toStdString();
}
